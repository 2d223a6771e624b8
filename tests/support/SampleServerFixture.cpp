/*
 * Runs a sample server inside the test process and passes scripting and inspection calls on to it.
 * Construction registers the classes, builds the server from the stored options and starts
 * listening, so the port and addresses can be read straight afterwards. The typed scripting
 * helpers each build one Script and hand it to script(), the single path to the server's scripts.
 * callCount() and lastCall() are both derived from callsTo().
 */
#include "tests/support/SampleServerFixture.h"

#include "app/beans/BeanClasses.h"
#include "runtime/remoting/Messages.h"

#include <QTcpServer>

namespace qor::testsupport {

SampleServerFixture::SampleServerFixture(qor::server::SampleServerOptions options)
    : m_options(std::move(options))
{
    qor::beans::registerClasses();
    runtime::remoting::registerMessageClasses();
    // Built from m_options, not from the parameter, which has already been moved from.
    m_server = std::make_unique<qor::server::SampleServer>(m_options);
    m_server->setCallLog(true); // the fixture's tests read what the server received
    // Port 0 asks the system for a free port, and a result of 0 means that listening failed. That
    // only warns, and the fixture is still constructed, so tests check isRunning() first.
    if (m_server->listen(0) == 0)
        qWarning("SampleServerFixture: the sample server could not listen on 127.0.0.1");
}

SampleServerFixture::~SampleServerFixture() = default;

quint16 SampleServerFixture::port() const
{
    return m_server->port();
}

QString SampleServerFixture::endpoint() const
{
    return m_server->endpoint();
}

QString SampleServerFixture::brokerBase() const
{
    return m_server->brokerBase();
}

QString SampleServerFixture::origin() const
{
    return m_server->origin();
}

// Read from the options the server was constructed with, so the server is not asked.
QString SampleServerFixture::demoEmail() const
{
    return m_options.demoEmail;
}

QString SampleServerFixture::demoPassword() const
{
    return m_options.demoPassword;
}

void SampleServerFixture::script(const QString& operation, const Script& script, Times times)
{
    m_server->script(operation, script, times);
}

void SampleServerFixture::scriptResult(const QString& operation, const QVariant& result, Times times)
{
    script(operation, Script::resultOf(result), times);
}

void SampleServerFixture::scriptFault(const QString& operation, const QString& faultCode, const QString& faultString,
                                      const QString& faultDetail, Times times)
{
    script(operation, Script::fault(faultCode, faultString, faultDetail), times);
}

void SampleServerFixture::scriptHttpStatus(const QString& operation, int status, Times times)
{
    script(operation, Script::httpError(status), times);
}

void SampleServerFixture::scriptDelay(const QString& operation, int milliseconds, Times times)
{
    script(operation, Script::delayed(milliseconds), times);
}

void SampleServerFixture::scriptDrop(const QString& operation, Times times)
{
    script(operation, Script::drop(), times);
}

void SampleServerFixture::scriptRawReply(const QString& operation, const QByteArray& body,
                                         const QByteArray& contentType, Times times)
{
    script(operation, Script::raw(body, contentType), times);
}

void SampleServerFixture::clearScripts()
{
    m_server->clearScripts();
}

QList<ReceivedCall> SampleServerFixture::calls() const
{
    return m_server->calls();
}

QList<ReceivedCall> SampleServerFixture::callsTo(const QString& operation) const
{
    return m_server->callsTo(operation);
}

int SampleServerFixture::callCount(const QString& operation) const
{
    return int(callsTo(operation).size());
}

ReceivedCall SampleServerFixture::lastCall(const QString& operation) const
{
    const auto found = callsTo(operation);
    // last() must not be called on an empty list, hence the default-constructed call. Use
    // callCount() to tell "no call" from a call with empty fields.
    return found.isEmpty() ? ReceivedCall{} : found.last();
}

int SampleServerFixture::brokerRequests() const
{
    return m_server->brokerRequests();
}

int SampleServerFixture::malformedRequests() const
{
    return m_server->malformedRequests();
}

void SampleServerFixture::clearCalls()
{
    m_server->clearCalls();
}

quint16 SampleServerFixture::unusedPort()
{
    // Bind a free port, then let it go: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before close(), because a server that is not listening reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace qor::testsupport

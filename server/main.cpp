// qor-sample-server: the sample application server for the QOR app, on 127.0.0.1.
//
//   qor-sample-server [--port N] [--demo-password TEXT] [--fail OPERATION:KIND[:COUNT]]...
//
// Prints the port it listens on (port 0 picks a free one), then every mail it would send.

#include "server/FailureRule.h"
#include "server/SampleServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // The pictures are drawn with fonts, which need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qor-sample-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample application server for the QOR app."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."),
                                        QStringLiteral("N"), QStringLiteral("8080"));
    const QCommandLineOption passwordOption(QStringLiteral("demo-password"),
                                            QStringLiteral("Password of the demo customer."), QStringLiteral("TEXT"));
    const QCommandLineOption failOption(
        QStringLiteral("fail"),
        QStringLiteral("Make OPERATION (a remoting operation, or ping, login, logout) fail COUNT times (default: "
                       "always) with KIND: %1. Repeatable.")
            .arg(qor::server::failureKindNames().join(QStringLiteral(", "))),
        QStringLiteral("OPERATION:KIND[:COUNT]"));
    parser.addOption(portOption);
    parser.addOption(passwordOption);
    parser.addOption(failOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    QTextStream err(stderr);
    if (!ok || port > 65535) {
        err << "Invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    QTextStream out(stdout);
    qor::server::SampleServerOptions options;
    if (parser.isSet(passwordOption))
        options.demoPassword = parser.value(passwordOption);
    options.mailLog = &out; // the mails it would send (passwords of new customers) are printed here
    QList<qor::server::FailureRule> failures;
    for (const QString& text : parser.values(failOption)) {
        const auto parsed = qor::server::parseFailureRule(text);
        if (parsed.hasError()) {
            err << "qor-sample-server: " << parsed.errorString() << Qt::endl;
            return 2;
        }
        failures.append(parsed.rule);
    }
    qor::server::SampleServer server(options);
    for (const auto& failure : failures)
        qor::server::applyFailure(server, failure);
    const quint16 listening = server.listen(quint16(port));
    if (listening == 0) {
        err << "Cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    out << "Listening on port " << listening << Qt::endl;
    out << "Endpoint " << server.endpoint() << Qt::endl;
    out << "Demo customer " << options.demoEmail << Qt::endl;
    return app.exec();
}

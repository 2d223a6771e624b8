// qor-sample-server: the sample application server for the QOR app, on 127.0.0.1.
//
//   qor-sample-server [--port N] [--demo-password TEXT] [--fail OPERATION:KIND[:COUNT]]... [--log-calls]
//
// Prints the port it listens on (port 0 picks a free one), then every mail it would send, and with --log-calls
// every remoting call it received, with its arguments field by field.

#include "server/FailureRule.h"
#include "server/SampleServer.h"

#include "runtime/amf/Value.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QTextStream>
#include <QTimer>

namespace {

// One received value as a line of text: records and plain objects field by field, lists item by item.
QString describe(const QVariant& value, int depth = 0)
{
    // Depths 0 to 4 are written out and anything nested deeper becomes "...". This also ends the
    // recursion when records refer back to each other.
    if (depth > 4)
        return QStringLiteral("...");
    if (runtime::amf::isNull(value))
        return QStringLiteral("null");
    if (const auto object = runtime::amf::objectOf(value)) {
        QStringList fields;
        if (const auto* plain = qobject_cast<const runtime::amf::GenericObject*>(object.data())) {
            for (const auto& [name, field] : plain->fields())
                fields.append(name + QStringLiteral(": ") + describe(field, depth + 1));
        } else {
            const QMetaObject* meta = object->metaObject();
            // The loop starts after QObject's own properties, so objectName is left out, while
            // properties inherited from a record's base classes are still listed.
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                if (property.isStored())
                    fields.append(QString::fromLatin1(property.name()) + QStringLiteral(": ") +
                                  describe(property.read(object.data()), depth + 1));
            }
        }
        // className() gives the qualified name and only the part after the last "::" is kept, so
        // qor::beans::OfferBean is printed as OfferBean.
        return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1) +
               QStringLiteral(" {") + fields.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (const auto list = runtime::amf::listOf(value)) {
        QStringList items;
        // Reads the source and not the visible items, so a filter set on the list hides nothing
        // from the log.
        for (const QVariant& item : list->source())
            items.append(describe(item, depth + 1));
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (runtime::amf::bytesOf(value))
        return QStringLiteral("<%1 bytes>").arg(runtime::amf::bytesOf(value)->size());
    // The quotes tell a text from a number: "12" is a string, 12 is not. Quotes inside the text
    // are not escaped.
    if (value.metaType() == QMetaType::fromType<QString>())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

} // namespace

int main(int argc, char* argv[])
{
    // The pictures are drawn with fonts, which need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it. A
    // platform chosen in the environment is kept.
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
    const QCommandLineOption logCallsOption(QStringLiteral("log-calls"),
                                            QStringLiteral("Print every remoting call received, with its arguments."));
    parser.addOption(logCallsOption);
    // process() ends the program by itself on --help or on an option it does not know, so the code
    // below sees only declared options.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    QTextStream err(stderr);
    // toUInt() clears ok for text that is no number and for negative values. The upper bound
    // matters because the port is narrowed to 16 bits below, where 65616 would turn into 80.
    if (!ok || port > 65535) {
        err << "Invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    QTextStream out(stdout);
    qor::server::SampleServerOptions options;
    if (parser.isSet(passwordOption))
        options.demoPassword = parser.value(passwordOption);
    // The stream is declared before the server and so destroyed after it, which keeps this pointer
    // valid for the server's whole life.
    options.mailLog = &out; // the mails it would send (passwords of new customers) are printed here
    QList<qor::server::FailureRule> failures;
    // All rules are parsed before the server exists, so one bad rule ends the program with code 2
    // before a port is opened.
    for (const QString& text : parser.values(failOption)) {
        const auto parsed = qor::server::parseFailureRule(text);
        if (parsed.hasError()) {
            err << "qor-sample-server: " << parsed.errorString() << Qt::endl;
            return 2;
        }
        failures.append(parsed.rule);
    }
    qor::server::SampleServer server(options);
    // The failures are in place before listen(), so they already apply to the first request.
    for (const auto& failure : failures)
        qor::server::applyFailure(server, failure);
    // The returned port is the one really in use, which differs from the requested one when that
    // was 0. A return value of 0 means that listening failed.
    const quint16 listening = server.listen(quint16(port));
    if (listening == 0) {
        err << "Cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    out << "Listening on port " << listening << Qt::endl;
    out << "Endpoint " << server.endpoint() << Qt::endl;
    out << "Demo customer " << options.demoEmail << Qt::endl;
    QTimer callLog;
    // The number of calls already printed, which is also the index of the next one to print.
    qsizetype printed = 0;
    if (parser.isSet(logCallsOption)) {
        server.setCallLog(true);
        // Each tick prints only what was added since the last one: with 3 printed and 5 recorded,
        // it prints entries 3 and 4. The lambda captures locals of main() by reference, which
        // works because they live until exec() has returned.
        QObject::connect(&callLog, &QTimer::timeout, &server, [&] {
            const auto& calls = server.calls();
            for (; printed < calls.size(); ++printed) {
                const auto& call = calls.at(printed);
                QStringList arguments;
                for (const QVariant& argument : call.arguments)
                    arguments.append(describe(argument));
                out << "Call " << call.destination << '.' << call.operation << '('
                    << arguments.join(QStringLiteral(", ")) << ')' << Qt::endl;
            }
        });
        callLog.start(100);
    }
    return app.exec();
}

#include "server/FailureRule.h"

#include "server/SampleServer.h"

namespace qor::server {

namespace {

constexpr int kMaxCount = 10000;

struct KindName {
    const char* name;
    FailureRule::Kind kind;
};

constexpr KindName kKinds[] = {
    {"http500", FailureRule::Kind::Http500}, {"fault", FailureRule::Kind::Fault},
    {"garbage", FailureRule::Kind::Garbage}, {"drop", FailureRule::Kind::Drop},
    {"hang", FailureRule::Kind::Hang},
};

// Bytes that no AMF reader takes for a packet, sent as if they were one.
const QByteArray kGarbage("\xff\xfe not an AMF packet \x00\x01\x02", 25);

QString commandKey(const QString& operation)
{
    if (operation == QLatin1String("ping"))
        return QString::fromLatin1(command::ping);
    if (operation == QLatin1String("login"))
        return QString::fromLatin1(command::login);
    if (operation == QLatin1String("logout"))
        return QString::fromLatin1(command::logout);
    return operation;
}

FailureRuleResult failed(const QString& text, const QString& why)
{
    FailureRuleResult result;
    result.error = QStringLiteral("bad failure \"%1\": %2 (expected OPERATION:KIND[:COUNT], KIND one of %3)")
                       .arg(text, why, failureKindNames().join(QStringLiteral(", ")));
    return result;
}

} // namespace

QStringList failureKindNames()
{
    QStringList names;
    for (const auto& k : kKinds)
        names.append(QString::fromLatin1(k.name));
    return names;
}

Script FailureRule::script() const
{
    switch (kind) {
    case Kind::Http500:
        return Script::httpError(500, "Internal Server Error", "text/plain");
    case Kind::Fault:
        return Script::fault(QStringLiteral("Server.Processing"), QStringLiteral("Scripted failure of %1").arg(key),
                             QStringLiteral("--fail"));
    case Kind::Garbage:
        return Script::raw(kGarbage, "application/x-amf");
    case Kind::Drop:
        return Script::drop();
    case Kind::Hang:
        return Script::hang();
    }
    return Script::answer();
}

FailureRuleResult parseFailureRule(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return failed(text, QStringLiteral("wrong number of parts"));
    const QString operation = parts.at(0);
    if (operation.isEmpty())
        return failed(text, QStringLiteral("no operation"));
    for (const QChar c : operation) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return failed(text, QStringLiteral("the operation is not a name"));
    }
    FailureRuleResult result;
    result.rule.key = commandKey(operation);
    bool known = false;
    for (const auto& k : kKinds) {
        if (parts.at(1) == QLatin1String(k.name)) {
            result.rule.kind = k.kind;
            known = true;
        }
    }
    if (!known)
        return failed(text, QStringLiteral("unknown kind \"%1\"").arg(parts.at(1)));
    if (parts.size() == 3) {
        bool ok = false;
        const int count = parts.at(2).toInt(&ok);
        if (!ok || count < 1 || count > kMaxCount || !parts.at(2).at(0).isDigit())
            return failed(text, QStringLiteral("the count is not a number from 1 to %1").arg(kMaxCount));
        result.rule.count = count;
    }
    return result;
}

void applyFailure(SampleServer& server, const FailureRule& rule)
{
    if (rule.count == 0) {
        server.script(rule.key, rule.script(), Times::Always);
        return;
    }
    for (int i = 0; i < rule.count; ++i)
        server.script(rule.key, rule.script(), Times::Once);
}

} // namespace qor::server

#pragma once

// Failures scripted from the command line, so that a person can rehearse the app's fault handling by hand:
//
//   qor-sample-server --fail getAllData:http500 --fail login:fault:2
//
// A rule is OPERATION:KIND[:COUNT]. OPERATION is a remoting operation ("getAllNews") or one of the commands ping,
// login and logout; KIND is http500, fault, garbage, drop or hang; COUNT is how many calls fail before the operation
// answers normally again (all of them when it is left out).

#include "server/TestControl.h"

#include <QString>
#include <QStringList>

namespace qor::server {

class SampleServer;

struct FailureRule {
    enum class Kind { Http500, Fault, Garbage, Drop, Hang };
    QString key; // the script key: the operation, or the command's key (command::login)
    Kind kind = Kind::Fault;
    int count = 0; // 0: every call

    Script script() const;
};

struct FailureRuleResult {
    FailureRule rule;
    QString error; // empty when the rule is good
    bool hasError() const { return !error.isEmpty(); }
    QString errorString() const { return error; }
};

FailureRuleResult parseFailureRule(const QString& text);
QStringList failureKindNames();
// Scripts the failure on the server: `count` times once, or always.
void applyFailure(SampleServer& server, const FailureRule& rule);

} // namespace qor::server

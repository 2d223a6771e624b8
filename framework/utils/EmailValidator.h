#pragma once

// Checks a typed e-mail address before it is sent, and says what is wrong with it.
//
//   EmailValidator validator;
//   const QString problem = validator.validate(field->text());   // empty when the address is valid
//   if (!problem.isEmpty())
//       ApplicationManager::ShowPopUp(this, {}, problem, false);
//
// An address is one local part, one "@" and a domain of at least two dot-separated labels, without blanks.
// The local part takes letters, digits and the usual punctuation, with no leading, trailing or doubled dot; each
// label of the domain takes letters, digits and inner hyphens. Leading and trailing blanks are not trimmed.

#include <QString>

namespace velmora::utils {

class EmailValidator {
public:
    static inline const QString MissingMessage = QStringLiteral("Please enter an e-mail address.");
    static inline const QString AtSignMessage = QStringLiteral("An e-mail address must contain exactly one @ sign.");
    static inline const QString LocalPartMessage =
        QStringLiteral("The part of the e-mail address before the @ sign is not valid.");
    static inline const QString DomainMessage = QStringLiteral("The domain of the e-mail address is not valid.");

    // The message for what is wrong with `address`; empty when it is valid.
    QString validate(const QString& address) const;
    bool isValid(const QString& address) const { return validate(address).isEmpty(); }
};

} // namespace velmora::utils

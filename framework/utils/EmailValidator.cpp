/*
 * Checks an address in stages and returns the message of the first stage that fails, or an empty
 * text when it passes them all. The single "@" is established before the address is split there,
 * so the local part and the domain are unambiguous when their own checks run.
 */
#include "framework/utils/EmailValidator.h"

#include <QStringList>

namespace velmora::utils {

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    // Explicit ranges keep this to ASCII; QChar::isLetter() would also accept "é".
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isLocalPartValid(const QString& local)
{
    static const QString punctuation = QStringLiteral("!#$%&'*+-/=?^_`{|}~.");
    if (local.isEmpty() || local.size() > 64 || local.startsWith(QLatin1Char('.')) ||
        local.endsWith(QLatin1Char('.')) || local.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : local) {
        if (!isAsciiLetterOrDigit(c) && !punctuation.contains(c))
            return false;
    }
    return true;
}

bool isDomainValid(const QString& domain)
{
    if (domain.isEmpty() || domain.size() > 253)
        return false;
    // Empty parts are kept by split(), so "a..com" yields an empty label that the loop below
    // refuses.
    const QStringList labels = domain.split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label) {
            if (!isAsciiLetterOrDigit(c) && c != QLatin1Char('-'))
                return false;
        }
    }
    // The last label names a top-level domain: letters only.
    for (const QChar c : labels.constLast()) {
        // Other scripts were refused above, so isLetter() only has digits and hyphens left to
        // exclude: "example.c0m" fails here.
        if (!c.isLetter())
            return false;
    }
    return true;
}

} // namespace

QString EmailValidator::validate(const QString& address) const
{
    if (address.isEmpty())
        return MissingMessage;
    if (address.count(QLatin1Char('@')) != 1)
        return AtSignMessage;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // "@x.com" has its sign at 0, which gives an empty local part and this message.
    if (!isLocalPartValid(address.left(at)))
        return LocalPartMessage;
    if (!isDomainValid(address.mid(at + 1)))
        return DomainMessage;
    return {};
}

} // namespace velmora::utils

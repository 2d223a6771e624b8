#pragma once

// The data of the e-mail share screen: a plain object with the keys `subject` (the first text of the Subject
// input) and `content` (the HTML body, previewed and sent unchanged). Other keys are ignored.
//
//   pushView(ViewClass::named(QStringLiteral("EmailView")), EmailData{subject, body}.toVariant());
//   const EmailData data = EmailData::from(viewData());     // missing keys read as empty texts

#include <QString>
#include <QVariant>

namespace qor::views {

struct EmailData {
    QString subject;
    QString content;

    // A plain object with the two keys, as the screen is pushed with it.
    QVariant toVariant() const;
    static EmailData from(const QVariant& data);
};

} // namespace qor::views

#pragma once

// What a screen hands to the e-mail screen: the initial subject and the HTML body, which is shown in the preview
// and sent unchanged. It also builds the common e-mail footer that every body made on the device ends with.
//
//   QString body = "<b>" + EmailData::escaped(news.name) + "</b><br>" + EmailData::escaped(news.description);
//   body += EmailData::footer();                       // or comparisonFooter() after the comparison's notes
//   pushView(ViewClass::named("EmailView"), EmailData{subject, body}.toVariant());
//
// Record text (names, descriptions, anything a server or a user wrote) goes into a body through escaped() only,
// so that it shows as the text it is and never as markup.

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace qor::views {

struct EmailData {
    QString subject;
    QString content;

    // The data of a pushed screen: an EmailData, or a map or plain object with the keys "subject" and "content"
    // (other keys are ignored). Anything else gives empty texts.
    static EmailData from(const QVariant& data);
    QVariant toVariant() const { return QVariant::fromValue(*this); }

    // The footer's settings: the branch list (HTML) and the web site's host name.
    static QString branches();
    static QString website();
    // The common footer, appended directly after a body's last text.
    static QString footer();
    // The specification comparison's form of it, which also closes the document.
    static QString comparisonFooter();
    // Text for an HTML body: &, <, > and quotes as entities.
    static QString escaped(const QString& text);
};

} // namespace qor::views

Q_DECLARE_METATYPE(qor::views::EmailData)

/*
 * Turns loosely typed screen data into a subject and body, and builds the HTML footers from two
 * build settings. from() accepts a ready EmailData first and otherwise picks the two fields by
 * name; the remaining functions are independent text helpers that keep no state.
 */
#include "app/views/EmailData.h"

#include "runtime/amf/Value.h"

#include <BuildSettings.h>

namespace qor::views {

namespace {

QString textField(const QVariant& data, const QString& name)
{
    // Only a QVariantMap is read by key here; other values go to the AMF field lookup.
    const QVariant value = data.metaType() == QMetaType::fromType<QVariantMap>() ? data.toMap().value(name)
                                                                                 : runtime::amf::field(data, name);
    // Strict about type: a subject given as the number 5 becomes an empty text, not "5".
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

} // namespace

EmailData EmailData::from(const QVariant& data)
{
    if (data.metaType() == QMetaType::fromType<EmailData>())
        return data.value<EmailData>();
    return {textField(data, QStringLiteral("subject")), textField(data, QStringLiteral("content"))};
}

QString EmailData::branches()
{
    return QString::fromUtf8(buildsettings::footerBranches);
}

QString EmailData::website()
{
    return QString::fromUtf8(buildsettings::footerWebsite);
}

QString EmailData::footer()
{
    // Leaves body and document open, unlike comparisonFooter(), after which nothing more may be
    // appended.
    return QStringLiteral("<br><br><font size=2>Sent from QOR Application<br>Qorvane sal</font><br><br>"
                          "<font color=grey size=1>") +
           branches() + QStringLiteral("</font><br><font size=1>Website: ") + website() +
           QStringLiteral("  </font><br><br><font color=green size=1> Think of the environment; please don't print "
                          "this e-mail unless you really need to.</font>");
}

QString EmailData::comparisonFooter()
{
    return QStringLiteral("<br><br><br><br>Sent from QOR Application<br>Qorvane sal</font><br><br><font color=grey>") +
           branches() + QStringLiteral("</font><br><font size=1>Website: ") + website() +
           QStringLiteral("  </font><br><br><font color=green> Think of the environment; please don't print this "
                          "e-mail unless you really need to.</font></body></html>");
}

QString EmailData::escaped(const QString& text)
{
    // Apply it once per text: a second pass would escape the ampersands of the entities made by
    // the first, and the reader would see the entity codes.
    return text.toHtmlEscaped();
}

} // namespace qor::views

/*
 * Builds the two closing blocks for HTML mails and escapes text for their bodies. Each call
 * assembles a new string from fixed markup and the two build settings, with no state kept between
 * calls.
 */
#include "app/views/EmailFooter.h"

#include "BuildSettings.h"

namespace qor::views {

namespace {

QString branches()
{
    // The setting's bytes are decoded as UTF-8 and go into the footer unescaped, so markup in the
    // branch list takes effect.
    return QString::fromUtf8(buildsettings::footerBranches);
}

QString website()
{
    return QString::fromUtf8(buildsettings::footerWebsite);
}

} // namespace

QString commonEmailFooter()
{
    return QStringLiteral("<br><br><font size=2>Sent from QOR Application<br>Qorvane sal</font><br><br>"
                          "<font color=grey size=1>") +
           branches() + QStringLiteral("</font><br><font size=1>Website: ") + website() + QStringLiteral("  </font>") +
           QStringLiteral("<br><br><font color=green size=1> Think of the environment; please don't print this "
                          "e-mail unless you really need to.</font>");
}

QString comparisonEmailFooter()
{
    // Ends the body and the document, so it has to be the last thing appended.
    return QStringLiteral("<br><br><br><br>Sent from QOR Application<br>Qorvane sal</font><br><br><font color=grey>") +
           branches() + QStringLiteral("</font><br><font size=1>Website: ") + website() + QStringLiteral("  </font>") +
           QStringLiteral("<br><br><font color=green> Think of the environment; please don't print this e-mail "
                          "unless you really need to.</font></body></html>");
}

QString htmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace qor::views

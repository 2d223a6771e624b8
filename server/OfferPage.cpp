/*
 * Builds the offer page as one HTML string. html() turns the offer's fields into table rows
 * through row(), which escapes label and value, and then sets the rows and the style into the page
 * frame.
 */
#include "server/OfferPage.h"

namespace qor::server {

namespace {

QString row(const QString& label, const QString& value)
{
    // Both texts go into one arg() call, so a value that itself holds %1 or %2 is not expanded
    // again.
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(OfferPage::escape(label), OfferPage::escape(value));
}

const char* const kStyle = "body{font-family:sans-serif;margin:2em;color:#222}"
                           "table{border-collapse:collapse}th,td{text-align:left;padding:4px 12px;"
                           "border-bottom:1px solid #ddd}h1{color:#2c3e50}";

} // namespace

QString OfferPage::escape(const QString& text)
{
    // toHtmlEscaped() leaves the single quote alone. It is replaced afterwards because, done
    // first, the ampersand of its entity would be escaped again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString OfferPage::html(const OfferPageData& offer)
{
    QString body;
    body += QStringLiteral("<h1>Offer %1</h1>\n<table>\n").arg(escape(offer.offerNumber));
    body += row(QStringLiteral("Date"), offer.date);
    body += row(QStringLiteral("Customer"), offer.customerName);
    body += row(QStringLiteral("Product"), offer.productName);
    body += row(QStringLiteral("Model"), offer.modelName);
    body += row(QStringLiteral("Model type"), offer.modelTypeName);
    body += row(QStringLiteral("Colour"), offer.colour);
    // One Option row per line and none for an empty list; the other rows appear even when their
    // value is empty.
    for (const QString& line : offer.lines)
        body += row(QStringLiteral("Option"), line);
    body += row(QStringLiteral("Total price"), offer.price);
    body += row(QStringLiteral("Comment"), offer.comment);
    body += QStringLiteral("</table>\n");
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>QOR Offer %1</title>"
                          "<style>%2</style></head>\n<body>\n%3</body></html>\n")
        .arg(escape(offer.offerNumber), QString::fromLatin1(kStyle), body);
}

QString OfferPage::notFound()
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>QOR Offer</title></head>"
                          "<body><h1>Offer not found</h1></body></html>\n");
}

} // namespace qor::server

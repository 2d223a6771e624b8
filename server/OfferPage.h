#pragma once

// The printable page of a saved offer, as a small HTML document. Every text from the store is escaped.

#include <QString>
#include <QStringList>

namespace qor::server {

struct OfferPageData {
    QString offerNumber;
    QString date;
    QString customerName;
    QString productName;
    QString modelName;
    QString modelTypeName;
    QString colour;
    QString price; // already formatted
    QString comment;
    QStringList lines; // accessories and charges, formatted
};

class OfferPage {
public:
    static QString html(const OfferPageData& offer);
    static QString notFound();
    static QString escape(const QString& text);
};

} // namespace qor::server

/*
 * Declares a photo record whose URL, bytes and extension are independent properties, each with its
 * own change signal.
 */
#pragma once

// One photo: on the server (iconUrl) or taken on the device (icon bytes).

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class PhotoBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(QString iconUrl READ iconUrl WRITE setIconUrl NOTIFY iconUrlChanged)
    Q_PROPERTY(runtime::amf::BytesPtr icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString extension READ extension WRITE setExtension NOTIFY extensionChanged)
public:
    explicit PhotoBean(QObject* parent = nullptr);
    ~PhotoBean() override;

    QString iconUrl() const { return m_iconUrl; }
    void setIconUrl(const QString& value);
    runtime::amf::BytesPtr icon() const { return m_icon; }
    // Leaves iconUrl and extension as they are, so a photo can carry both a URL and bytes; a
    // caller that switches from one to the other must clear the old one.
    void setIcon(const runtime::amf::BytesPtr& value);
    QString extension() const { return m_extension; }
    void setExtension(const QString& value);

signals:
    void iconUrlChanged();
    void iconChanged();
    void extensionChanged();

private:
    Q_DISABLE_COPY(PhotoBean)

    QString m_iconUrl;
    runtime::amf::BytesPtr m_icon;
    // Held as given: it is not derived from iconUrl or checked against the bytes.
    QString m_extension;
};

} // namespace qor::beans

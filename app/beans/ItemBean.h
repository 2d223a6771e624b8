#pragma once

// A node of the catalogue tree: a brand, a model, or (through the subclasses) a category, a model type or a product.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QtNumeric>

namespace qor::beans {

class ItemBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(double id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString parentName READ parentName WRITE setParentName NOTIFY parentNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(runtime::amf::BytesPtr icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString iconUrl READ iconUrl WRITE setIconUrl NOTIFY iconUrlChanged)
    Q_PROPERTY(runtime::amf::ListPtr accessories READ accessories WRITE setAccessories NOTIFY accessoriesChanged)
    Q_PROPERTY(runtime::amf::ListPtr charges READ charges WRITE setCharges NOTIFY chargesChanged)
    Q_PROPERTY(runtime::amf::ListPtr children READ childNodes WRITE setChildren NOTIFY childrenChanged)
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY categoryNameChanged)
    Q_PROPERTY(double categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
public:
    explicit ItemBean(QObject* parent = nullptr);
    ~ItemBean() override;

    double id() const { return m_id; }
    void setId(double value);
    QString name() const { return m_name; }
    void setName(const QString& value);
    QString parentName() const { return m_parentName; }
    void setParentName(const QString& value);
    QString description() const { return m_description; }
    void setDescription(const QString& value);
    runtime::amf::BytesPtr icon() const { return m_icon; }
    void setIcon(const runtime::amf::BytesPtr& value);
    QString iconUrl() const { return m_iconUrl; }
    void setIconUrl(const QString& value);
    runtime::amf::ListPtr accessories() const { return m_accessories; }
    void setAccessories(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr charges() const { return m_charges; }
    void setCharges(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr childNodes() const { return m_children; }
    void setChildren(const runtime::amf::ListPtr& value);
    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString& value);
    double categoryId() const { return m_categoryId; }
    void setCategoryId(double value);

    // A new list over every entry of socialMedias (also those its own filter hides), showing only the entries whose
    // brandName equals this node's name. The given list and its filter are left as they are.
    Q_INVOKABLE runtime::amf::ListPtr getSocialMedias(const runtime::amf::ListPtr& socialMedias) const;
    // Whether a social-link entry belongs to this node: its brandName equals the node's name, exactly.
    Q_INVOKABLE bool filterFunction(const QVariant& entry) const;

signals:
    void idChanged();
    void nameChanged();
    void parentNameChanged();
    void descriptionChanged();
    void iconChanged();
    void iconUrlChanged();
    void accessoriesChanged();
    void chargesChanged();
    void childrenChanged();
    void categoryNameChanged();
    void categoryIdChanged();

private:
    Q_DISABLE_COPY(ItemBean)

    double m_id = qQNaN();
    QString m_name;
    QString m_parentName;
    QString m_description;
    runtime::amf::BytesPtr m_icon;
    QString m_iconUrl;
    runtime::amf::ListPtr m_accessories;
    runtime::amf::ListPtr m_charges;
    runtime::amf::ListPtr m_children;
    QString m_categoryName;
    double m_categoryId = qQNaN();
};

} // namespace qor::beans

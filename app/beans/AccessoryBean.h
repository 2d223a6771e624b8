/*
 * Holds one accessory as an observable record: stored fields with a change signal each, a
 * selection mark, and two display names worked out from the stored fields when read. Writes go
 * through the setters, which pass them to NotifyingRecord::assign(); the derived names have no
 * setter and follow itemName and typeName through signal links made in the constructor. copy()
 * makes an independent accessory whose later changes do not touch this one.
 */
#pragma once

// An accessory offered for a catalogue node.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace qor::beans {

// STORED false marks selected, name and productName for code that walks the metaobject; their
// getters work like the others. priority is stored, yet copy() leaves it at 0, so a field added
// here needs a separate decision for each of the two.
class AccessoryBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int typeId READ typeId WRITE setTypeId NOTIFY typeIdChanged)
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    Q_PROPERTY(QString itemName READ itemName WRITE setItemName NOTIFY itemNameChanged)
    Q_PROPERTY(int groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(int price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged STORED false)
    // Derived, stay on the device.
    Q_PROPERTY(QString name READ name NOTIFY nameChanged STORED false)
    Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged STORED false)
public:
    explicit AccessoryBean(QObject* parent = nullptr);
    ~AccessoryBean() override;

    int id() const { return m_id; }
    void setId(int value);
    int typeId() const { return m_typeId; }
    void setTypeId(int value);
    QString typeName() const { return m_typeName; }
    void setTypeName(const QString& value);
    QString itemName() const { return m_itemName; }
    void setItemName(const QString& value);
    int groupId() const { return m_groupId; }
    void setGroupId(int value);
    int price() const { return m_price; }
    void setPrice(int value);
    QString icon() const { return m_icon; }
    void setIcon(const QString& value);
    int priority() const { return m_priority; }
    void setPriority(int value);
    // A mark on this object alone: two copies of the same accessory can differ in it.
    bool selected() const { return m_selected; }
    void setSelected(bool value);

    // itemName, "- ", typeName.
    QString name() const;
    // typeName.
    QString productName() const { return m_typeName; }

    // A new accessory with the same id, typeId, typeName, itemName, groupId, price and icon; priority 0, not selected.
    QSharedPointer<AccessoryBean> copy() const;

signals:
    void idChanged();
    void typeIdChanged();
    // Also sets off nameChanged and productNameChanged, so a new way of changing typeName must
    // send this signal to keep both names current.
    void typeNameChanged();
    void itemNameChanged();
    void groupIdChanged();
    void priceChanged();
    void iconChanged();
    void priorityChanged();
    void selectedChanged();
    // No setter sends this itself; it is relayed from itemNameChanged and typeNameChanged.
    // Changing both fields can therefore send it twice, with a half-updated name in between.
    void nameChanged();
    void productNameChanged();

private:
    // Duplicates are made with copy(), which returns a shared pointer to an object without a
    // parent.
    Q_DISABLE_COPY(AccessoryBean)

    int m_id = 0;
    int m_typeId = 0;
    QString m_typeName;
    QString m_itemName;
    int m_groupId = 0;
    int m_price = 0;
    QString m_icon;
    int m_priority = 0;
    bool m_selected = false;
};

} // namespace qor::beans

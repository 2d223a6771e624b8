/*
 * Extends the catalogue node with a second picture beside the inherited icon; both report changes
 * through the inherited assign().
 */
#pragma once

// A vehicle category; its children are its brands.

#include "app/beans/ItemBean.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class CategoryBean : public ItemBean {
    Q_OBJECT
    Q_PROPERTY(runtime::amf::BytesPtr selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged)
public:
    explicit CategoryBean(QObject* parent = nullptr);
    ~CategoryBean() override;

    runtime::amf::BytesPtr selectedIcon() const { return m_selectedIcon; }
    // Editing the bytes in place raises no signal; only handing over a different pointer notifies.
    void setSelectedIcon(const runtime::amf::BytesPtr& value);

signals:
    void selectedIconChanged();

private:
    Q_DISABLE_COPY(CategoryBean)

    runtime::amf::BytesPtr m_selectedIcon;
};

} // namespace qor::beans

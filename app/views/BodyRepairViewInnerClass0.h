#pragma once

// One photo category of the body-repair screen: the category's name and a button that opens its photos, labelled
// "Upload/View Photos" when the category holds photos, else "Upload Photos".
//
//   auto* row = new BodyRepairViewInnerClass0(cell);
//   row->setOuterDocument(screen);
//   row->setItem(category);                    // a plain item { name, photos }
//
// Its height follows its layout.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BodyRepairView;

class BodyRepairViewInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString name READ name NOTIFY itemChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY itemChanged)
public:
    static inline const QString ViewPhotosLabel = QStringLiteral("Upload/View Photos");
    static inline const QString UploadLabel = QStringLiteral("Upload Photos");

    explicit BodyRepairViewInnerClass0(QQuickItem* parent = nullptr);
    ~BodyRepairViewInnerClass0() override;

    void setOuterDocument(BodyRepairView* screen) { m_outerDocument = screen; }
    void setItem(const QVariant& category);
    QVariant item() const { return m_item; }

    QString name() const;
    QString buttonLabel() const;

    Q_INVOKABLE void button_clickHandler();

signals:
    void itemChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "BodyRepairViewInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(BodyRepairViewInnerClass0)

    QPointer<BodyRepairView> m_outerDocument;
    QVariant m_item;
};

} // namespace qor::views

#pragma once

// One row of the comparison table: the type's name, picker 1's value and (unless in one-product mode) picker
// 2's value. When the two values differ the name and value 2 are red (#FF0000), otherwise white. The row reads
// its texts again whenever its screen refreshes the table.
//
//   auto* row = new SpecificationInnerClass0(cell);
//   row->setData(screen, dataType);     // a record of DataModel::specsType()

#include "runtime/ui/LayoutItem.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Specification;

class SpecificationInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their table.")
    Q_PROPERTY(QString name READ name NOTIFY rowChanged)
    Q_PROPERTY(QString value1 READ value1 NOTIFY rowChanged)
    Q_PROPERTY(QString value2 READ value2 NOTIFY rowChanged)
    Q_PROPERTY(bool value2Visible READ value2Visible NOTIFY rowChanged)
    Q_PROPERTY(QColor nameColor READ nameColor NOTIFY rowChanged)
    Q_PROPERTY(QColor value2Color READ value2Color NOTIFY rowChanged)
public:
    static inline const QColor Red = QColor(0xFF, 0x00, 0x00);
    static inline const QColor White = QColor(0xFF, 0xFF, 0xFF);

    explicit SpecificationInnerClass0(QQuickItem* parent = nullptr);
    ~SpecificationInnerClass0() override;

    void setData(Specification* screen, const QVariant& dataType);
    QVariant data() const { return m_type; }

    QString name() const { return m_name; }
    QString value1() const { return m_value1; }
    QString value2() const { return m_value2; }
    bool value2Visible() const { return m_value2Visible; }
    bool isRed() const { return m_red; }
    QColor nameColor() const { return m_red ? Red : White; }
    QColor value2Color() const { return m_red ? Red : White; }

signals:
    void rowChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "SpecificationInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(SpecificationInnerClass0)
    void refresh();

    QPointer<Specification> m_screen;
    QVariant m_type;
    QString m_name;
    QString m_value1;
    QString m_value2;
    bool m_value2Visible = true;
    bool m_red = false;
};

} // namespace qor::views

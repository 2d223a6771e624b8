#pragma once

// "SPECIFICATIONS": the technical data of a model type's products, one row per data type with
// one value column per picked product. Two pickers (`buttonOneCompare`, `buttonTwoCompare`) choose the products;
// a row whose two values differ is drawn red. The share menu mails the table through EmailView. Pushed by the
// model-type page with the model type's products:
//
//   pushView(ViewClass::named(QStringLiteral("Specification")), runtime::amf::wrap(modelType->childNodes()));
//
// Picker 1 lists the pushed products and starts on the first; picker 2 lists, for categories 2 and 3, the
// category's products of the cache file "product-<category id>", otherwise the pushed products, and starts
// without a pick. A single product of another category is the one-product mode: picker 2 and the second value
// column are hidden. An empty list leaves the heading empty and both pickers without items.
//
// The screen stays alive while covered (the picks stay while the e-mail screen is open).

#include "framework/components/ApplicationMenu.h"
#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace velmora::components {
class DropDownButton;
}

namespace qor::views {

class Specification : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(bool oneProductMode READ oneProductMode NOTIFY oneProductModeChanged)
    Q_PROPERTY(QVariant pickerOneItems READ pickerOneItems NOTIFY pickerItemsChanged)
    Q_PROPERTY(QVariant pickerTwoItems READ pickerTwoItems NOTIFY pickerItemsChanged)
    Q_PROPERTY(QObject* specsModel READ specsModel CONSTANT)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl shareIconSource READ shareIconSource CONSTANT)
    Q_PROPERTY(int shareFontSize READ shareFontSize CONSTANT)
public:
    static inline const QString Title = QStringLiteral("SPECIFICATIONS");
    static inline const QString NoPickCaption = QStringLiteral("Compare Category");
    static inline const QString NoValue = QStringLiteral("-");

    explicit Specification(QQuickItem* parent = nullptr);
    ~Specification() override;

    QString heading() const { return m_heading; }
    bool oneProductMode() const { return m_oneProductMode; }
    runtime::collections::ListPtr products() const { return m_products; }
    QVariant pickerOneItems() const { return runtime::amf::wrap(m_pickerOneItems); }
    QVariant pickerTwoItems() const { return runtime::amf::wrap(m_pickerTwoItems); }
    QObject* specsModel() const;
    // The rows shown: the catalogue's technical data types, in catalogue order.
    runtime::collections::ListPtr specsType() const { return m_specsType; }
    QUrl homeIconSource() const;
    QUrl shareIconSource() const;
    int shareFontSize() const { return m_shareFontSize; }

    velmora::components::DropDownButton* buttonOneCompare() const;
    velmora::components::DropDownButton* buttonTwoCompare() const;

    // After a pick of either picker: the rows again, then the table.
    void updateSelectedItemHandler();
    // The value of a data type in the picked product's technical data: "-" without a pick or without a map; a null
    // text when the map lacks the type.
    QString getButtonItemSpecification(const velmora::components::DropDownButton* picker, const QString& typeId) const;

    // The texts of one row as shown: value "-" for no value; `red` when the name and value 2 are red.
    struct Row {
        QString name;
        QString value1;
        QString value2;
        bool red = false;
    };
    Row rowFor(const QVariant& dataType) const;

    // The e-mail of the table (subject and HTML body) as EmailView is pushed with it.
    QVariant emailData() const;
    QString emailBody() const;

    // A data type's id as a key of a product's technical data: whole numbers without a fraction ("1", not "1.0").
    static QString idText(const QVariant& id);

    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    Q_INVOKABLE void homeImage_clickHandler();
    Q_INVOKABLE void additionalIcon_clickHandler();
    void email_clickHandler();
    velmora::components::ApplicationMenu* shareMenu() const { return m_shareMenu; }

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void headingChanged();
    void oneProductModeChanged();
    void pickerItemsChanged();
    // The rows or the picks changed: every row reads its texts again.
    void tableRefreshed();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Specification.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(Specification)

    void recomputeSpecs();
    QString emailTableRow(const QVariant& dataType) const;

    runtime::collections::ListPtr m_products;
    runtime::collections::ListPtr m_pickerOneItems;
    runtime::collections::ListPtr m_pickerTwoItems;
    runtime::collections::ListPtr m_specsType;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QPointer<velmora::components::ApplicationMenu> m_shareMenu;
    QString m_heading;
    bool m_oneProductMode = false;
    QString m_homeIconName;
    QString m_shareIconName;
    int m_shareFontSize = 0;
};

} // namespace qor::views

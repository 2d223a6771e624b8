#pragma once

// "EDIT ACCOUNT": the logged-in customer's details in a form; `save` sends them ("editCustomer" on "qorService",
// with the customer's id and a new record filled from the inputs) and keeps the saved record as the logged-in
// customer. Pushed without data by the account screen.
//
//   pushView(ViewClass::named(QStringLiteral("EditProfile")));
//
// The screen reads the logged-in customer once, when it is made; the inputs start with its fields. A saved
// record replaces the logged-in customer for every screen and, when the customer is remembered on this device
// ("customerLogIn" holds a customer), the remembered record too, so that a restart shows the saved details. A
// null answer changes nothing and shows nothing. A fault runs the common fault policy.

#include "app/model/DataModel.h"
#include "framework/views/AbstractView.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class VLTextInput;
}

namespace qor::views {

class EnterChain;

class EditProfile : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    // The customer's fields by their record names (givenName, familyName, address, phone, cellPhone, workPhone,
    // workPhoneExt, email); empty texts without a customer.
    Q_PROPERTY(QVariant customerFields READ customerFieldsValue CONSTANT)
public:
    static inline const QString Title = QStringLiteral("EDIT ACCOUNT");
    static inline const QString SavedMessage = QStringLiteral("Your information has been saved.");

    // Enter moves the focus along these inputs.
    static const QStringList& enterChain();

    explicit EditProfile(QQuickItem* parent = nullptr);
    ~EditProfile() override;

    // The logged-in customer when the screen was made (the same record).
    qor::model::CustomerPtr customer() const { return m_customer; }
    QVariantMap customerFields() const;
    QVariant customerFieldsValue() const { return customerFields(); }

    QString inputText(const QString& objectName) const;
    velmora::components::VLTextInput* input(const QString& objectName) const;
    // The record that `save` sends, filled from the inputs.
    QSharedPointer<qor::beans::CustomerDataBean> editedRecord() const;

    Q_INVOKABLE void save_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "EditProfile.ui.qml"); }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(EditProfile)

    void editCustomerResult(const QVariant& result);
    void savedPopUpClose(bool commit);

    qor::model::CustomerPtr m_customer;
    EnterChain* m_chain = nullptr;
};

} // namespace qor::views

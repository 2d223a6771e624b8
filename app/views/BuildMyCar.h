#pragma once

// The configurator: one product of a model type turned into an offer. Pushed by the product list with the
// product:
//
//   pushView(ViewClass::named(QStringLiteral("BuildMyCar")), product);   // a ProductBean
//
// The screen owns the offer (`offerBean`, an OfferBean made with the screen) and shows it in five summary
// sections; every change of the offer rebuilds all five at once. The colour and accessory pickers
// ("SelectionColors", "AddAccessory") are pushed with the offer itself and fill it in place; the charge menu
// (`chooseCharges`, in the bottom menu) chooses at most one optional charge, the always-included ones (type 1)
// staying in. `confirm` sets the offer's price to its total, goes through the login gate ("loginFinishEvent")
// when no customer is logged in, asks for a comment (CommentForm, in the bottom menu) and a confirmation, and
// sends "saveOffer". Any answer is success (a thank-you popup whose OK returns to the first screen); a fault shows
// the server's text as it comes.
//
// Every listener and answer is bound to the screen: the gate and comment listeners are registered at most once,
// removed at their first delivery and when the screen goes; an answer that arrives after the screen has left does
// nothing.

#include "app/beans/ChargeBean.h"
#include "app/beans/OfferBean.h"
#include "app/views/BuildMyCarChargesMenu.h"
#include "app/views/CommentForm.h"
#include "framework/events/Event.h"
#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"
#include "runtime/remoting/Fault.h"

#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCar : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* offerBean READ offerBeanObject CONSTANT)
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
    Q_PROPERTY(qreal confirmWidth READ confirmWidth NOTIFY confirmWidthChanged)

public:
    static constexpr int kIncludedChargeType = 1;
    static constexpr qreal kDenseConfirmWidth = 500;
    static constexpr qreal kConfirmWidth = 360;
    static inline const QString Title = QStringLiteral("BUILD MY CAR");
    static inline const QString LoginEvent = QStringLiteral("loginFinishEvent");
    static inline const QString OfferQuestion = QStringLiteral("Are you sure you want to create an offer?");
    static inline const QString OfferThanks =
        QStringLiteral("Thank you for creating an offer. You will be contacted shortly. You can view your offers in "
                       "'My Account' Module under 'My offers'.");
    static inline const QString TotalTooLargeMessage =
        QStringLiteral("The total of this offer is too large to be saved. Please remove some accessories or charges.");

    explicit BuildMyCar(QQuickItem* parent = nullptr);
    ~BuildMyCar() override;

    qor::beans::OfferBean* offerBean() const { return m_offerBean.data(); }
    QSharedPointer<qor::beans::OfferBean> offer() const { return m_offerBean; }
    QObject* offerBeanObject() const { return m_offerBean.data(); }
    // The copies of the product's charges that the charge menu shows (null before it was first opened).
    runtime::amf::ListPtr charges() const { return m_charges; }
    BuildMyCarChargesMenu* chooseCharges() const { return m_chooseCharges; }
    CommentForm* commentForm() const { return m_commentForm; }
    int buttonFontSize() const { return m_buttonFontSize; }
    qreal confirmWidth() const;

    // ---- taps
    Q_INVOKABLE void buttonSelectColors_clickHandler();
    Q_INVOKABLE void accessories_clickHandler();
    Q_INVOKABLE void chargers_clickHandler();
    Q_INVOKABLE void confirm_clickHandler();
    // Chooses a charge: chargesIds becomes the always-included charges and this one, in the menu's order.
    void numberButton_clickHandler(const qor::beans::ChargeBean* charge);

    // Rebuilds the five summary sections from the offer (accessories, colour, product, charges, total).
    void refreshSummary();

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void confirmWidthChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCar.ui.qml"); }
    void creationCompleteHandler() override;
    void onRemoved() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(BuildMyCar)

    runtime::amf::ListPtr productList(const QString& field) const;
    void watchIdList(QMetaObject::Connection& connection, const runtime::amf::ListPtr& list);
    void offerChanged(const QString& name);
    void loginFinished(const velmora::events::Event& event);
    void openCommentPanel();
    void commentAdded(const velmora::events::Event& event);
    void offerPopUpClose(bool commit);
    void saveOfferResult();
    void saveOfferFault(const runtime::remoting::Fault& fault);
    void stopListening();

    QSharedPointer<qor::beans::OfferBean> m_offerBean;
    runtime::amf::ListPtr m_charges;
    QPointer<BuildMyCarChargesMenu> m_chooseCharges;
    QPointer<CommentForm> m_commentForm;
    QMetaObject::Connection m_accessoriesIdsWatch;
    QMetaObject::Connection m_chargesIdsWatch;
    int m_buttonFontSize = 0;
    bool m_denseConfirm = false;
};

} // namespace qor::views

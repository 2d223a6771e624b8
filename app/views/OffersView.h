#pragma once

// "MY OFFERS": the offers the logged-in customer saved with the configurator, asked of the server
// ("findOffersByCustomerIdMobileOnline" with the customer's id) at the first activation, under the busy indicator.
// A row opens the offer's printable page in the web browser; `newOfferButton` opens the showroom's category list.
// Pushed without data by the account screen.
//
//   pushView(ViewClass::named(QStringLiteral("OffersView")));
//
// Without offers `offerLabel` takes the list's place and the list takes no room. The content group `mainGroup`
// shows once the answer is in; after a fault the common fault policy runs and it stays hidden. The list is asked
// for once per screen: a return from the category list shows the same offers.

#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class OffersView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* offersModel READ offersModel CONSTANT)
    Q_PROPERTY(bool hasOffers READ hasOffers NOTIFY offersChanged)
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY contentShownChanged)
public:
    static inline const QString Title = QStringLiteral("MY OFFERS");

    explicit OffersView(QQuickItem* parent = nullptr);
    ~OffersView() override;

    // The offers shown, in the server's order (empty until the answer).
    runtime::collections::ListPtr offers() const { return m_offers; }
    QObject* offersModel() const;
    bool hasOffers() const { return m_offers && !m_offers->isEmpty(); }
    bool contentShown() const { return m_contentShown; }

    // The row of one list cell, made in the cell for the offer at `index`.
    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    Q_INVOKABLE void newOfferButton_clickHandler();

signals:
    void offersChanged();
    void contentShownChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "OffersView.ui.qml"); }
    void viewActivateHandler() override;

private:
    Q_DISABLE_COPY(OffersView)

    void findOffersResult(const QVariant& result);
    void setContentShown(bool shown);

    runtime::collections::ListPtr m_offers;
    runtime::collections::ObservableListModel* m_model = nullptr;
    bool m_contentShown = false;
};

} // namespace qor::views

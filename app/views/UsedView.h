#pragma once

// The used vehicles of one kind ("CARS" or "BIKES", the title), one row each (UsedViewInnerClass0): description,
// colour, mileage, price and the first photo. Pushed by UsedVehicles with a plain object:
//
//   pushView(ViewClass::named(QStringLiteral("UsedView")), UsedVehicles::usedViewData("CARS", vehicles));
//
// A tap on a row's photo opens ViewPhotos with the vehicle (a failed photo retries instead; a loading one or a
// placeholder does nothing). A tap elsewhere on a row selects the vehicle and asks for an offer on it: with a
// customer logged in "Are you sure you want to create an Offer for this used vehicle?" opens at once; without one
// AccountView is pushed as the login gate with "UsedViewloginFinishEvent" and the question follows the login (the
// vehicle sent is the one tapped before it). OK sends "SaveUsedList" with the vehicle and the customer record,
// whose fullName is set first to given name, a blank and family name; the answer "1" thanks the customer, and
// the thank-you's OK returns to Home. Any other answer says the request was not taken and stays.
//
// The row pictures are decoded in the cache group "_Used" (cleared again when the rows at positions 10 and 20 of
// longer lists are drawn, with "_ViewPhotos") and stored in the picture folder "Qor/Used/". The visit ends, and
// with it everything of it in memory and on disk (endVisit()), when the screen's own back button or home button
// leaves it, or the hardware back key pops it; the return to Home after the thank-you keeps the folder.
//
// The screen stays alive under ViewPhotos and AccountView. The gate's bus listener is added once however often
// the customer taps, and removed at the event and when the screen goes; every answer is bound to the screen.

#include "framework/events/Event.h"
#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class UsedViewInnerClass0;

class UsedView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QUrl backIconSource READ backIconSource CONSTANT)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
public:
    static inline const QString PictureGroup = QStringLiteral("_Used");
    static inline const QString PhotosGroup = QStringLiteral("_ViewPhotos");
    static inline const QString PictureFolder = QStringLiteral("Qor/Used/");
    static inline const QString LoginEvent = QStringLiteral("UsedViewloginFinishEvent");
    static inline const QString OfferQuestion =
        QStringLiteral("Are you sure you want to create an Offer for this used vehicle?");
    static inline const QString OfferThanks =
        QStringLiteral("Thank you for creating an offer. You will be contacted shortly.");
    static inline const QString OfferNotTaken =
        QStringLiteral("Your offer request could not be taken. Please try again later.");

    explicit UsedView(QQuickItem* parent = nullptr);
    ~UsedView() override;

    // Ends a used-vehicle visit: the loads into "Qor/Used/" still running are ended, the groups "_ViewPhotos" and
    // "_Used" are cleared and the folder is deleted with its content.
    static void endVisit();
    // Whether the row at `index` of a list of `count` clears the groups when it is drawn (10 and 20).
    static bool clearsMemory(int index, int count);

    runtime::amf::ListPtr items() const { return m_items; }
    QObject* itemsModel() const;
    QUrl backIconSource() const;
    QUrl homeIconSource() const;
    QList<UsedViewInnerClass0*> rows() const;
    // The vehicle chosen by the last tap on a row (null before).
    QVariant selectedItem() const { return m_selectedItem; }

    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    Q_INVOKABLE void backImage_clickHandler();
    Q_INVOKABLE void homeImage_clickHandler();

    // From the rows: the photo of a vehicle was tapped (it shows its first photo), or the rest of its row.
    void showPhotos(const QVariant& vehicle);
    void list_changeHandler(const QVariant& vehicle);

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "UsedView.ui.qml"); }
    void creationCompleteHandler() override;
    void layoutReady() override;
    void onBackKey() override;
    void onRemoved() override;

private:
    Q_DISABLE_COPY(UsedView)
    void loginFinished(const velmora::events::Event& event);
    void confirmOffer();
    void offerPopUpClose(bool commit);
    void saveUsedListResult(const QVariant& result);
    void thanksPopUpClose(bool commit);

    runtime::amf::ListPtr m_items;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<UsedViewInnerClass0>> m_rows;
    QVariant m_selectedItem;
    QString m_backIconName;
    QString m_homeIconName;
};

} // namespace qor::views

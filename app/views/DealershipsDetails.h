#pragma once

// One dealer: its name as the title, the address (city immediately followed by the address), its brands, the
// opening hours (one DealershipsDetailsInnerClass0 row each), the buttons `showOnMap` (its map link, opened only
// when it is a web link) and `contactStore` (its telephone as a "tel:" link), and a picture of the place loaded
// from `locationPic` into the group "_DealerShipsItemRenderer" and the folder "Qor/Dealers/". Pushed by the
// dealer list with the tapped dealer:
//
//   pushView(ViewClass::of<DealershipsDetails>(), dealer);   // a ShowroomBean record
//
// A press held on the shown picture for saveDelay() milliseconds (1000) asks "Do you want to save this
// picture?"; OK saves it through the app's picture saver. A press while the picture loads, after it failed or
// while none is shown asks nothing. The screen stays alive while covered.

#include "framework/views/AbstractView.h"
#include "framework/components/LazyImage.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class DealershipsDetails : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QString cityAdress READ cityAdress NOTIFY dealerChanged)
    Q_PROPERTY(QString showroomBrands READ showroomBrands NOTIFY dealerChanged)
    Q_PROPERTY(QObject* hoursModel READ hoursModel CONSTANT)
    Q_PROPERTY(bool hasHours READ hasHours NOTIFY dealerChanged)
    Q_PROPERTY(int headingFontSize READ headingFontSize CONSTANT)
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
public:
    static inline const QString DefaultTitle = QStringLiteral("DEALER");
    static inline const QString SaveQuestion = QStringLiteral("Do you want to save this picture?");
    static inline const QString PictureGroup = QStringLiteral("_DealerShipsItemRenderer");
    static inline const QString PictureFolder = QStringLiteral("Qor/Dealers/");
    static constexpr int kSaveDelay = 1000;

    explicit DealershipsDetails(QQuickItem* parent = nullptr);
    ~DealershipsDetails() override;

    // The dealer shown (the screen's data).
    QVariant dealer() const { return viewData(); }
    QString cityAdress() const { return m_cityAdress; }
    QString showroomBrands() const { return m_showroomBrands; }
    QObject* hoursModel() const;
    runtime::collections::ListPtr hours() const { return m_hours; }
    bool hasHours() const { return !m_hours->isEmpty(); }
    int headingFontSize() const { return m_headingFontSize; }
    int buttonFontSize() const { return m_buttonFontSize; }
    velmora::components::LazyImage* lazyImageClass() const { return m_lazyImage; }
    QTimer* saveTimer() { return &m_saveTimer; }

    // The row of one hours cell, for the entry at `index`; `item` is the cell's item as the model gives it.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});

    // ---- taps
    Q_INVOKABLE void showOnMap_clickHandler();
    Q_INVOKABLE void contactStore_clickHandler();
    Q_INVOKABLE void picture_pressHandler();
    Q_INVOKABLE void picture_releaseHandler();

signals:
    void dealerChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "DealershipsDetails.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(DealershipsDetails)

    void askToSave();
    void savePopUpClose(bool commit);

    runtime::collections::ListPtr m_hours;
    runtime::collections::ObservableListModel* m_hoursModel = nullptr;
    QPointer<velmora::components::LazyImage> m_lazyImage;
    QTimer m_saveTimer;
    QString m_cityAdress;
    QString m_showroomBrands;
    int m_headingFontSize = 0;
    int m_buttonFontSize = 0;
};

} // namespace qor::views

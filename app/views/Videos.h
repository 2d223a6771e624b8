#pragma once

// "VIDEO": the videos of one model type, one row each, in the list's order. A tap on a row opens the video's address
// outside the app (web addresses only: http and https); a tap on a row's Facebook or Twitter icon pushes that share
// screen with a share object for the video. Pushed by the model-type page with the model type's video list:
//
//   pushView(ViewClass::named(QStringLiteral("Videos")), runtime::amf::wrap(detailRecord->videos()));
//
// The share object is a plain record: isShared, isNews and isModelType false, isVideo true, videoShare the video
// record. Leaving the screen clears the cache group "_Videos"; the screen stays alive while covered. Null data is an
// empty list.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class VideosInnerClass0;

class Videos : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* videosModel READ videosModel CONSTANT)
public:
    static inline const QString Title = QStringLiteral("VIDEO");
    static inline const QString PictureGroup = QStringLiteral("_Videos");
    static inline const QString FacebookScreen = QStringLiteral("Facebook");
    static inline const QString TwitterScreen = QStringLiteral("Twitter");

    explicit Videos(QQuickItem* parent = nullptr);
    ~Videos() override;

    // The share object of a video record.
    static QVariant shareData(const QVariant& video);

    runtime::amf::ListPtr videos() const { return m_videos; }
    QObject* videosModel() const;
    QList<VideosInnerClass0*> rows() const;

    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // Opens the record's videoUrl when it is a web address; true when it was handed on.
    bool openVideo(const QVariant& video);
    // Pushes the share screen of that name with the record's share object.
    void share(const QString& screenClass, const QVariant& video);

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Videos.ui.qml"); }
    void creationCompleteHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Videos)

    runtime::amf::ListPtr m_videos;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<VideosInnerClass0>> m_rows;
};

} // namespace qor::views

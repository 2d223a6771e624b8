#pragma once

// "360 View": the vehicle of one model type turned under the finger. Pushed by the model-type page with the
// model type's detail record:
//
//   pushView(ViewClass::named(QStringLiteral("View360")), detailRecord);   // a ModelTypeBean
//
// The record's exterior and interior frames (picture bytes, in turning order) are the groups "Exterior" and
// "Interior", one tab each; models of categories 2 and 3 have only "Exterior", shown with no tab selected. A
// group is decoded once, off the GUI thread, the first time it is shown (the exterior at the first activation),
// and shows its frame 0 when every frame has decoded. A slide of more than `Speed` pixels per move turns one
// frame (to the left: on, to the right: back), the left arrow shows the next frame and the right arrow the
// previous one, wrapping at both ends; each group keeps its own frame.
//
// The decoders belong to the screen: when it is left, every frame, picture and decoder is dropped at once (a
// decode still running ends unseen) and the runtime is asked to reclaim memory. While on the stage the screen is
// locked to landscape; its first activation sets single touch points (application-wide, for good). The action
// bar is hidden; the screen has its own back button.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::ui {
class PictureItem;
}

namespace qor::views {

class View360 : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QStringList view360GroupList READ view360GroupList NOTIFY groupsChanged)
    Q_PROPERTY(bool selectionRequired READ selectionRequired NOTIFY groupsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool exteriorShown READ exteriorShown NOTIFY exteriorShownChanged)
    Q_PROPERTY(bool arrowsVisible READ arrowsVisible NOTIFY arrowsVisibleChanged)
    Q_PROPERTY(QSizeF exteriorFrameSize READ exteriorFrameSize NOTIFY frameSizeChanged)
    Q_PROPERTY(QSizeF interiorFrameSize READ interiorFrameSize NOTIFY frameSizeChanged)
    Q_PROPERTY(QUrl backIconSource READ backIconSource CONSTANT)
    Q_PROPERTY(QUrl leftArrowSource READ leftArrowSource CONSTANT)
    Q_PROPERTY(QUrl rightArrowSource READ rightArrowSource CONSTANT)
public:
    static inline const QString Title = QStringLiteral("360 View");
    static inline const QString Exterior = QStringLiteral("Exterior");
    static inline const QString Interior = QStringLiteral("Interior");
    // The swipe threshold: pixels per touch move.
    static constexpr int Speed = 4;
    // Room kept beside a frame (the arrows) and under the tab bar.
    static constexpr int WidthMargin = 70;
    static constexpr int HeightTest = 20;
    static constexpr int HeightLimit = 30;

    explicit View360(QQuickItem* parent = nullptr);
    ~View360() override;

    // The groups in tab order, by name.
    QStringList view360GroupList() const;
    bool selectionRequired() const { return m_selectionRequired; }
    // The selected tab, -1 for none.
    int selectedTab() const { return m_selectedTab; }
    // The group shown: the selected tab's, else the first.
    QString shownGroup() const;
    bool exteriorShown() const { return m_exteriorShown; }
    bool arrowsVisible() const { return m_arrowsVisible; }
    QSizeF exteriorFrameSize() const;
    QSizeF interiorFrameSize() const;
    QUrl backIconSource() const;
    QString backIconName() const { return m_backIconName; }
    QUrl leftArrowSource() const;
    QUrl rightArrowSource() const;

    // ---- a group, by name (an unknown name reads as empty)
    // The group's frames as the record gives them; null when released or absent.
    runtime::amf::ListPtr frames(const QString& group) const;
    QQuickItem* container(const QString& group) const;
    int currentIndex(const QString& group) const;
    // Decoders made so far (one per frame, once per visit) and how many have finished with a picture.
    int decoderCount(const QString& group) const;
    int finishedDecoders(const QString& group) const;
    // The picture elements, in frame order; empty until the group is rendered.
    QList<runtime::ui::PictureItem*> decodedFrames(const QString& group) const;
    // The element the group's container shows, or null.
    runtime::ui::PictureItem* shownFrame(const QString& group) const;

    // One step in the shown group: the next frame (true) or the previous one.
    Q_INVOKABLE void rotate(bool next);
    // Makes the picture elements of a group whose frames have all decoded and shows its frame 0.
    void renderImages(const QString& group);

    // ---- taps and touches
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    Q_INVOKABLE void graphicLeftButton_clickHandler();
    Q_INVOKABLE void graphicRightArrow_clickHandler();
    Q_INVOKABLE void backButton_clickHandler();
    Q_INVOKABLE void mainGroup_touchBeginHandler(qreal x);
    Q_INVOKABLE void mainGroup_touchMoveHandler(qreal x);

signals:
    void groupsChanged();
    void selectedTabChanged();
    void exteriorShownChanged();
    void arrowsVisibleChanged();
    void frameSizeChanged();
    // A group's frame 0 is shown for the first time.
    void groupRendered(const QString& group);

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "View360.ui.qml"); }
    void creationCompleteHandler() override;
    void viewActivateHandler() override;
    void addedToStage() override;
    void onRemoved() override;

private:
    Q_DISABLE_COPY(View360)

    struct Group {
        QString name;
        runtime::amf::ListPtr frames;
        QPointer<QQuickItem> container;
        int index = 0;
        bool decodingStarted = false;
        // Owns the group's decoders (and so their connections); deleted when the screen is left.
        QPointer<QObject> decoders;
        int decoderCount = 0;
        int finished = 0;
        QList<QImage> pictures;
        QList<QPointer<runtime::ui::PictureItem>> elements;
        QSizeF frameSize;
    };

    Group* groupNamed(const QString& name);
    const Group* groupNamed(const QString& name) const;
    void decode(Group& group);
    void frameDecoded(const QString& group, int frame, const QImage& picture);
    void showFrame(Group& group);
    void setExteriorShown(bool shown);
    void releaseAll();

    QList<Group> m_groups;
    bool m_selectionRequired = true;
    int m_selectedTab = -1;
    bool m_exteriorShown = true;
    bool m_arrowsVisible = true;
    qreal m_previousX = 0;
    QString m_backIconName;
};

} // namespace qor::views

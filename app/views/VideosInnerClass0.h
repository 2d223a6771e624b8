#pragma once

// One row of the video list: the video's picture (`itemIcon`, decoded in the cache group "_Videos") and name
// (`itemName`) with an arrow, and the share icons `facebook` and `twitter`. A tap on the row opens the video; a tap
// on an icon opens that share screen for the video and nothing else.
//
//   auto* row = new VideosInnerClass0(cell);
//   row->setOuterDocument(videos);
//   row->setData(videoRecord);        // read by name, image (picture bytes, may be absent) and videoUrl
//
// The row's pictures and layout follow the device class, once, when the row is made: the arrow is "arrow160" on a
// small screen at the 300 dpi bound (every system), else "arrow400" at 400 dpi or more, else "arrow"; the share icons
// take the 160 and 400 variants on Android only (small screen at the 200 dpi bound, dense screen). Android small
// screens (wide below 300 dpi, tall below 200 dpi) take the compact layout; Android large and dense screens space the
// icons their own way; on iOS screens less than 1100 high the Facebook icon sits 50 from the right edge. The row
// height is the style ("newsItemRendererView", "rowHeight").

#include "runtime/device/DeviceFacts.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Videos;

class VideosInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(bool compactLayout READ compactLayout CONSTANT)
    Q_PROPERTY(qreal pictureMaxWidth READ pictureMaxWidth CONSTANT)
    Q_PROPERTY(qreal nameGap READ nameGap CONSTANT)
    Q_PROPERTY(qreal iconSpacing READ iconSpacing CONSTANT)
    Q_PROPERTY(qreal facebookRightMargin READ facebookRightMargin CONSTANT)
public:
    static inline const QString StyleSelector = QStringLiteral(".newsItemRendererView");
    static inline const QString PictureGroup = QStringLiteral("_Videos");
    static constexpr qreal DefaultRowHeight = 150;

    // The row's layout for a device.
    enum class Layout { Normal, Compact, AndroidLargeOrDense, IosShort };
    struct Looks {
        Layout layout = Layout::Normal;
        QString arrow;
        QString facebook;
        QString twitter;
        qreal pictureMaxWidth = 0;
        qreal nameGap = 0;
        qreal iconSpacing = 0;
        qreal facebookRightMargin = 0;
    };
    static Looks looksFor(const runtime::device::DeviceFacts& facts);

    explicit VideosInnerClass0(QQuickItem* parent = nullptr);
    ~VideosInnerClass0() override;

    void setOuterDocument(Videos* outer) { m_outerDocument = outer; }
    Videos* outerDocument() const { return m_outerDocument; }
    void setData(const QVariant& record);
    QVariant data() const { return m_record; }

    QString name() const { return m_name; }
    const Looks& looks() const { return m_looks; }
    bool compactLayout() const { return m_looks.layout == Layout::Compact; }
    qreal pictureMaxWidth() const { return m_looks.pictureMaxWidth; }
    qreal nameGap() const { return m_looks.nameGap; }
    qreal iconSpacing() const { return m_looks.iconSpacing; }
    qreal facebookRightMargin() const { return m_looks.facebookRightMargin; }

    Q_INVOKABLE void row_clickHandler();
    Q_INVOKABLE void facebook_clickHandler();
    Q_INVOKABLE void twitter_clickHandler();

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "VideosInnerClass0.ui.qml"); }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(VideosInnerClass0)
    void showPicture();

    QPointer<Videos> m_outerDocument;
    QVariant m_record;
    QString m_name;
    Looks m_looks;
};

} // namespace qor::views

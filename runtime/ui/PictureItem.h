#pragma once

// An item that draws one picture: a bitmap given directly, or one read from a local or resource URL.
//
//   auto* picture = new PictureItem(parent);
//   picture->setSource(QUrl("qrc:/assets/Background_portrait.png"));
//   picture->setFillMode(PictureItem::FillMode::Letterbox);   // whole picture visible, proportions kept
//
// Remote URLs are not read here (pictures from the network go through the picture cache).

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace runtime::ui {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY imageChanged)
public:
    enum class FillMode { Stretch, Letterbox, Crop };

    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    QSize sourceSize() const { return m_image.size(); }
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);

    // Where the picture is drawn inside the item for the fill mode.
    QRectF paintedRect() const;

    // Reads a qrc:/, file: or plain path URL; a null image when it cannot.
    static QImage load(const QUrl& url);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void imageChanged();

private:
    Q_DISABLE_COPY(PictureItem)

    QUrl m_source;
    QImage m_image;
    FillMode m_fillMode = FillMode::Stretch;
};

} // namespace runtime::ui

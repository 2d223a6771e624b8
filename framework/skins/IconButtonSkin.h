#pragma once

// The skin of ImageButton ("ImageButtonSkin"): the picture `image` above the label `labelDisplay`.
//
// It reads the button's styles: `width` and `height` (the button's size; when not 0 the picture takes it),
// `upImage` (the normal look) and `downImage` (every other look; `upImage` when absent). The state "up" shows
// `upImage`; "over", "down" and "disabled" show `downImage`; "disabled" is drawn at alpha 0.5. Pictures go through
// CacheManager in the group "_Global": embedded pictures by loadClassFromCache, bytes by loadFromCache.
// Style changes apply at once, so shown buttons follow a run-time change of the class selector's size.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class ImageButton;
}

namespace velmora::skins {

class IconButtonSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its button.")
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY labelChanged)
    Q_PROPERTY(int labelFontSize READ labelFontSize NOTIFY labelChanged)
    Q_PROPERTY(int labelLines READ labelLines NOTIFY labelChanged)
    Q_PROPERTY(qreal imageWidth READ imageWidth NOTIFY sizeChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight NOTIFY sizeChanged)
public:
    static constexpr qreal MinimumSize = 21;

    explicit IconButtonSkin(QQuickItem* parent = nullptr);
    ~IconButtonSkin() override;

    // Draws this button: fills it, builds the layout and runs the set-up.
    void attach(velmora::components::ImageButton* button);

    static QString skinName() { return QStringLiteral("ImageButtonSkin"); }
    // "up", "over", "down" or "disabled".
    QString skinState() const { return m_state; }
    QString label() const;
    bool labelVisible() const { return !label().isEmpty(); }
    int labelFontSize() const;
    int labelLines() const;
    // The picture's size from the styles; 0 when the style is 0 or unset (the picture takes the button's room).
    qreal imageWidth() const { return m_imageWidth; }
    qreal imageHeight() const { return m_imageHeight; }

    QQuickItem* image() const { return child(QStringLiteral("image")); }
    QQuickItem* labelDisplay() const { return child(QStringLiteral("labelDisplay")); }
    QVariant upImage() const { return m_upImage; }
    QVariant downImage() const { return m_downImage; }

signals:
    void skinStateChanged();
    void labelChanged();
    void sizeChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;

private:
    Q_DISABLE_COPY(IconButtonSkin)
    void onStyleChanged(const QString& name);
    void applySize();
    void readImages();
    void updateState();
    void showLook();

    QPointer<velmora::components::ImageButton> m_button;
    QString m_state = QStringLiteral("up");
    qreal m_imageWidth = 0;
    qreal m_imageHeight = 0;
    QVariant m_upImage;
    QVariant m_downImage;
};

} // namespace velmora::skins

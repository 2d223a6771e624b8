#pragma once

// A picture button with an optional label under the picture, drawn by IconButtonSkin.
//
//   auto* button = new ImageButton(tileHolder);
//   button->setLabel(tr("Showroom"));
//   button->setStyle("upImage", QVariant::fromValue(EmbeddedPicture(":/assets/icons/Showroom.png")));
//   button->setStyle("downImage", QVariant::fromValue(EmbeddedPicture(":/assets/selectedicon/showroomSelected.png")));
//   connect(button, &ImageButton::clicked, this, &Home::showroom_clickHandler);
//
// Its size comes from the styles "width" and "height": the button's own style when set, else the class selector
// "com.velmora.components.ImageButton", which the app sets per device class and may change at run time
// (Utils::setStyleManager); shown buttons follow such a change at once. `upImage` and `downImage` are an
// EmbeddedPicture or picture bytes (runtime::amf::BytesPtr); the kind of `upImage` decides how both are shown.

#include <QQuickItem>
#include <QVariantHash>

namespace velmora::skins {
class IconButtonSkin;
}

namespace velmora::components {

class ImageButton : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int useMaxDisplayLine READ useMaxDisplayLine WRITE setUseMaxDisplayLine NOTIFY useMaxDisplayLineChanged)
    Q_PROPERTY(bool useCache READ useCache WRITE setUseCache NOTIFY useCacheChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
public:
    static inline const QString StyleSelector = QStringLiteral("com.velmora.components.ImageButton");

    explicit ImageButton(QQuickItem* parent = nullptr);
    ~ImageButton() override;

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    // The label's font size; 0 (the default) for the base font size minus 4.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    // The label's largest number of lines; 0 (the default) for 1.
    int useMaxDisplayLine() const { return m_useMaxDisplayLine; }
    void setUseMaxDisplayLine(int lines);
    // Carried for the callers; it does not change how the button is drawn.
    bool useCache() const { return m_useCache; }
    void setUseCache(bool useCache);

    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

    // Styles of this button: its own value when set, else the class selector's.
    QVariant getStyle(const QString& name) const;
    void setStyle(const QString& name, const QVariant& value);
    void clearStyle(const QString& name);

    velmora::skins::IconButtonSkin* skin() const { return m_skin; }

signals:
    void clicked();
    void labelChanged();
    void fontSizeChanged();
    void useMaxDisplayLineChanged();
    void useCacheChanged();
    void pressedChanged();
    void hoveredChanged();
    // A style that this button reads changed (its own or the class selector's).
    void styleChanged(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Q_DISABLE_COPY(ImageButton)
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void onRegistryChanged(const QString& selector, const QString& name);

    QString m_label;
    int m_fontSize = 0;
    int m_useMaxDisplayLine = 0;
    bool m_useCache = false;
    bool m_pressed = false;
    bool m_hovered = false;
    QVariantHash m_styles;
    velmora::skins::IconButtonSkin* m_skin = nullptr;
};

} // namespace velmora::components

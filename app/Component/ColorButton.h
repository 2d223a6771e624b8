#pragma once

// A colour swatch button with a hand cursor, drawn by ColorButtonSkin; its label is optional.
//
//   auto* swatch = new ColorButton(holder);
//   swatch->setStyle("backgroundColor", QColor(0xC0, 0x10, 0x20));   // the swatch's colour
//   swatch->setStyle("borderColor", 0);                              // black
//   connect(swatch, &ColorButton::clicked, this, &Swatch::tapped);
//
// Styles: the button's own value when set, else the selector "Component.ColorButton" of the style registry
// (buttonWidth, buttonHeight, radiusX, radiusY, ...), followed live. The button takes buttonWidth by buttonHeight,
// never less than 21 by 21.

#include <QQuickItem>
#include <QVariantHash>

namespace qor::Component {

class ColorButtonSkin;

class ColorButton : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
public:
    static inline const QString StyleSelector = QStringLiteral("Component.ColorButton");
    static constexpr qreal MinimumSize = 21;

    explicit ColorButton(QQuickItem* parent = nullptr);
    ~ColorButton() override;

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

    QVariant getStyle(const QString& name) const;
    void setStyle(const QString& name, const QVariant& value);

    ColorButtonSkin* skin() const { return m_skin; }

signals:
    void clicked();
    void labelChanged();
    void pressedChanged();
    void hoveredChanged();
    void styleChanged(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    Q_DISABLE_COPY(ColorButton)
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void applySize();
    void onRegistryChanged(const QString& selector, const QString& name);

    QString m_label;
    bool m_pressed = false;
    bool m_hovered = false;
    QVariantHash m_styles;
    ColorButtonSkin* m_skin = nullptr;
};

} // namespace qor::Component

#pragma once

// The skin of ColorButton: the rectangle `fill` with a vertical two-stop gradient and a border, and the label
// `labelDisplay`. Styles of the button read at each drawing: backgroundColor (both stops), borderColor, radiusX,
// radiusY. States "up", "over", "down" and "disabled"; only "disabled" differs: the swatch at half opacity and both
// stops at 0.85 opacity.

#include "runtime/ui/LayoutItem.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::Component {

class ColorButton;

class ColorButtonSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its button.")
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QColor topColor READ topColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor READ bottomColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal radiusX READ radiusX NOTIFY lookChanged)
    Q_PROPERTY(qreal radiusY READ radiusY NOTIFY lookChanged)
    Q_PROPERTY(qreal swatchOpacity READ swatchOpacity NOTIFY skinStateChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY labelChanged)
public:
    static constexpr qreal DisabledOpacity = 0.5;
    static constexpr qreal DisabledStopAlpha = 0.85;

    explicit ColorButtonSkin(QQuickItem* parent = nullptr);
    ~ColorButtonSkin() override;

    void attach(ColorButton* button);

    QString skinState() const { return m_state; }
    // The gradient's stops: the swatch's colour, at 0.85 alpha when disabled.
    QColor topColor() const { return stopColor(); }
    QColor bottomColor() const { return stopColor(); }
    QColor borderColor() const;
    qreal radiusX() const;
    qreal radiusY() const;
    qreal swatchOpacity() const { return m_state == QLatin1String("disabled") ? DisabledOpacity : 1.0; }
    QString label() const;
    bool labelVisible() const { return !label().isEmpty(); }

signals:
    void skinStateChanged();
    void lookChanged();
    void labelChanged();

protected:
    QUrl layoutUrl() const override;

private:
    Q_DISABLE_COPY(ColorButtonSkin)
    QColor stopColor() const;
    void updateState();

    QPointer<ColorButton> m_button;
    QString m_state = QStringLiteral("up");
};

} // namespace qor::Component

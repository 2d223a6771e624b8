#pragma once

// The background of the app's action bar, drawn over the bar's whole width and height from the styles
// ("ActionBar", "chromeColor"), a 24-bit colour C, and ("ActionBar", "backgroundAlpha"), A:
//
//   auto* skin = new qor::skin::ActionBarSkin(bar);
//   bar->setBackgroundItem(skin);
//
// Five colours are made from C by scaled brightness changes of +60, +60, +10, -30 and +40 percent and run from top
// to bottom at the ratios 0, 0, 125, 125 and 255 (of 255), each at alpha A: from C lightened by 60 at the top to C
// lightened by 10 just above ratio 125, where it jumps to C darkened by 30 and runs to C lightened by 40 at the
// bottom. A gradient merges stops at one position, so the layout draws the two runs as two fills that meet at the
// step. The colours follow changes of the two styles.

#include "runtime/ui/LayoutItem.h"

#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace qor::skin {

class ActionBarSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application sets it as the action bar's background.")
    Q_PROPERTY(QColor topColor READ topColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor aboveStepColor READ aboveStepColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor belowStepColor READ belowStepColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor bottomColor READ bottomColor NOTIFY colorsChanged)
    Q_PROPERTY(qreal stepRatio READ stepRatio CONSTANT)
public:
    static inline const QString StyleSelector = QStringLiteral("ActionBar");
    static constexpr int StepRatio = 125; // of 255

    explicit ActionBarSkin(QQuickItem* parent = nullptr);
    ~ActionBarSkin() override;

    // One scaled brightness change of a 24-bit colour: each channel c becomes c + (255 - c) * p / 100 for a positive
    // p and c * (100 + p) / 100 for a negative one, cut to a whole number.
    static QRgb brightness(QRgb color, int percent);
    // The five gradient colours of C at alpha A, in ratio order.
    static QList<QColor> gradientColors(QRgb chrome, qreal alpha);

    // The colours in force: the ratio 0 entries, the two at the step, the bottom one.
    QList<QColor> colors() const { return m_colors; }
    QColor topColor() const { return m_colors.at(1); }
    QColor aboveStepColor() const { return m_colors.at(2); }
    QColor belowStepColor() const { return m_colors.at(3); }
    QColor bottomColor() const { return m_colors.at(4); }
    qreal stepRatio() const { return StepRatio / 255.0; }

signals:
    void colorsChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "ActionBarSkin.ui.qml"); }

private:
    Q_DISABLE_COPY(ActionBarSkin)
    void readStyles();

    QList<QColor> m_colors;
};

} // namespace qor::skin

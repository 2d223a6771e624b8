#pragma once

// The skin of ToggleSwitch: the frame `switchButton` with its mask `maskRect`, and inside it the strip
// `contentGroup` that slides horizontally: `selectedGroup` (with `selectedLabelField`), the `thumb`, and
// `deselectedGroup` (with `deselectedLabelField`), which starts where the selected group ends. `labelDisplay`, the
// switch's own label, stands beside the frame.
//
// The strip stands at 0 when the switch is selected (the selected label shows) and at minus the travel when it is
// not; the travel is the label groups' width minus half the thumb's width. A press on the frame starts a drag that
// follows the pointer anywhere; the release decides: moved more than 2 pixels, the side of the middle of the
// course where the strip stands (the middle itself is the deselected side); else a tap, which inverts the switch.
// Every change of `selected`, whoever makes it, slides the strip (`moveEffect` inside `slideEffect`).

#include "runtime/ui/LayoutItem.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class ToggleSwitch;
}

namespace velmora::skins {

class ToggleSwitchSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its switch.")
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelsChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString deselectedLabel READ deselectedLabel NOTIFY labelsChanged)
    Q_PROPERTY(int labelFontSize READ labelFontSize NOTIFY labelsChanged)
    Q_PROPERTY(qreal frameWidth READ frameWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal frameHeight READ frameHeight NOTIFY geometryChanged)
    Q_PROPERTY(qreal groupWidth READ groupWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal thumbWidth READ thumbWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal stripPosition READ stripPosition WRITE setStripPosition NOTIFY stripPositionChanged)
public:
    static constexpr qreal DragThreshold = 2; // pixels; a release this close to the press is a tap
    static constexpr qreal DefaultSwitchWidth = 80;
    static constexpr qreal CornerRadius = 5;
    static constexpr int SlideDuration = 150; // ms

    explicit ToggleSwitchSkin(QQuickItem* parent = nullptr);
    ~ToggleSwitchSkin() override;

    // Draws this switch: fills it, builds the layout and runs the set-up.
    void attach(velmora::components::ToggleSwitch* toggle);

    // "up", "over", "down", "disabled", or one of them followed by "AndSelected".
    QString skinState() const { return m_state; }
    QString label() const;
    QString selectedLabel() const;
    QString deselectedLabel() const;
    int labelFontSize() const;

    // The skin's own width for the frame; the frame grows beyond it to hold the wider label.
    qreal switchWidth() const { return m_switchWidth; }
    void setSwitchWidth(qreal width);

    qreal frameWidth() const { return m_frameWidth; }
    qreal frameHeight() const { return m_frameHeight; }
    qreal groupWidth() const { return m_groupWidth; }
    qreal thumbWidth() const { return m_thumbWidth; }
    qreal travel() const { return qMax<qreal>(0, m_groupWidth - m_thumbWidth / 2); }
    qreal stripPosition() const { return m_stripPosition; }
    void setStripPosition(qreal position);
    bool isSliding() const { return m_slideEffect.state() == QAbstractAnimation::Running; }

    QParallelAnimationGroup* slideEffect() { return &m_slideEffect; }
    QPropertyAnimation* moveEffect() const { return m_moveEffect; }

signals:
    void skinStateChanged();
    void labelsChanged();
    void geometryChanged();
    void stripPositionChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    Q_DISABLE_COPY(ToggleSwitchSkin)
    void updateSizes();
    void slideTo(bool selected);
    void placeAt(bool selected);
    qreal positionFor(bool selected) const { return selected ? 0 : -travel(); }
    void updateState();
    bool onFrame(const QPointF& position) const;

    QPointer<velmora::components::ToggleSwitch> m_toggle;
    QString m_state = QStringLiteral("up");
    qreal m_switchWidth = DefaultSwitchWidth;
    qreal m_frameWidth = DefaultSwitchWidth;
    qreal m_frameHeight = 28;
    qreal m_groupWidth = 0;
    qreal m_thumbWidth = 28;
    qreal m_stripPosition = 0;
    // The press in progress: where the pointer and the strip were.
    bool m_pressed = false;
    bool m_hovered = false;
    qreal m_pressPointerX = 0;
    qreal m_pressStripPosition = 0;

    QParallelAnimationGroup m_slideEffect;
    QPropertyAnimation* m_moveEffect = nullptr; // owned by m_slideEffect
};

} // namespace velmora::skins

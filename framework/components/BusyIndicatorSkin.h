#pragma once

// The busy indicator: a spinner, a text and, when asked, a percentage that climbs on a 13 ms timer without
// measuring anything (it stops at 98 % until the indicator closes).
//
//   indicator->init(true, "Downloading Content...");   // each opening runs init first
//   indicator->open(layer);                             // the timer starts with the layout
//   indicator->close();                                 // stops the timer
//
// The indicator's width and height are set by whoever opens it; the spinner's side is busyIndicatorWidth.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace runtime::ui {
class OverlayLayer;
}

namespace velmora::components {

class BusyIndicatorSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The overlay layer makes the busy indicator.")
    Q_PROPERTY(QString labelText READ labelText NOTIFY labelChanged)
    Q_PROPERTY(int labelFontSize READ labelFontSize NOTIFY labelChanged)
    Q_PROPERTY(bool showPercentage READ showPercentage NOTIFY labelChanged)
    Q_PROPERTY(QString percentageText READ percentageText NOTIFY percentageChanged)
    Q_PROPERTY(
        qreal busyIndicatorWidth READ busyIndicatorWidth WRITE setBusyIndicatorWidth NOTIFY busyIndicatorWidthChanged)

public:
    static constexpr int TickInterval = 13;

    explicit BusyIndicatorSkin(QQuickItem* parent = nullptr);
    ~BusyIndicatorSkin() override;

    // Shows the percentage or not; a null or empty text shows "Loading..." at the base font size + 5, a text at the
    // base font size. Restarts the simulation (the percentage text keeps what it showed until the next step).
    void init(bool showPercentage = false, const QString& text = QString());
    // Opens modally on top of the layer and lays it out, which starts the timer.
    void open(runtime::ui::OverlayLayer* layer);
    // Closes and stops the timer; the next opening starts it again.
    void close();
    bool isOpen() const;

    void setBusyIndicatorWidth(qreal width);
    qreal busyIndicatorWidth() const { return m_busyIndicatorWidth; }
    bool showPercentage() const { return m_showPercentage; }
    QString labelText() const { return m_labelText; }
    int labelFontSize() const { return m_labelFontSize; }
    int percentage() const { return m_percentage; }
    QString percentageText() const { return m_percentageText; }
    bool isTimerActive() const { return m_timer.isActive(); }

    // One 13 ms step of the simulation.
    void tick();
    // On by default; tests switch the real timer off and call tick() themselves.
    void setTimerEnabled(bool enabled);

signals:
    void labelChanged();
    void percentageChanged();
    void busyIndicatorWidthChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void layoutPass();

    QString m_labelText = QStringLiteral("Loading...");
    int m_labelFontSize = 0;
    bool m_showPercentage = false;
    QString m_percentageText;
    qreal m_busyIndicatorWidth = 60;
    int m_pace = 3;
    int m_percentage = 1;
    int m_counter = 0;
    bool m_timerEnabled = true;
    QPointer<runtime::ui::OverlayLayer> m_layer;
    QTimer m_timer;

    Q_DISABLE_COPY(BusyIndicatorSkin)
};

} // namespace velmora::components

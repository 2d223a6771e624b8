#pragma once

// The hardware back key. Android's back key arrives as Qt::Key_Back; on a desktop Escape stands in for it.
// The filter sits on the window, so it sees the key before any item of the scene (a popup included): the press
// is swallowed and the release is reported once through released().
//
//   auto* backKey = new runtime::device::BackKeyFilter(window, this);
//   connect(backKey, &BackKeyFilter::released, this, &AbstractMainView::backKeyHandler);

#include <QObject>
#include <QPointer>

namespace runtime::device {

class BackKeyFilter : public QObject {
    Q_OBJECT
public:
    // Watches `target` (a window, or the application for every window).
    explicit BackKeyFilter(QObject* target, QObject* parent = nullptr);
    ~BackKeyFilter() override;

    static bool isBackKey(int key);

signals:
    void released();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(BackKeyFilter)
    QPointer<QObject> m_target;
};

} // namespace runtime::device

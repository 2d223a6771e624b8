#pragma once

// What the popups of the overlay layer (PopUpForm, LocalNotificationPopUpForm) share: they open once, modally, on
// top of a layer, close once, and leave the layer when they go. A popup nobody owns goes with the layer it opens in.
//
//   void MyPopUp::open(OverlayLayer* layer) { if (openOnce(layer)) startSomething(); }
//   void MyPopUp::close() { if (!closeOnce()) return; emit closed(); deleteLater(); }

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::ui {
class OverlayLayer;
}

namespace velmora::components {

class OverlayPopUp : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~OverlayPopUp() override;

    bool isOpen() const;

protected:
    explicit OverlayPopUp(QQuickItem* parent = nullptr);

    // Opens modally on top of the layer; false (and nothing done) without a layer or when opened before.
    bool openOnce(runtime::ui::OverlayLayer* layer);
    // Takes the popup off its layer; false (and nothing done) when closed before.
    bool closeOnce();

private:
    bool m_opened = false;
    bool m_closed = false;
    QPointer<runtime::ui::OverlayLayer> m_layer;

    Q_DISABLE_COPY(OverlayPopUp)
};

} // namespace velmora::components

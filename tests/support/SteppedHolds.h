#pragma once

// Hold timers of one kind made by hand while the holds live, stepped together:
//
//   SteppedHolds<GalleryPhotoItemRenderer::HoldTimerOverride> holds;   // before the cells are made
//   holds.advance(999);                                                // every timer made since moves on

#include "runtime/ui/OneShotTimer.h"

#include <QList>
#include <QPointer>

namespace qor::testsupport {

template <class Override> struct SteppedHolds {
    SteppedHolds()
        : override([this](QObject* parent) {
            auto* timer = new runtime::ui::ManualOneShotTimer(parent);
            timers.append(timer);
            return timer;
        })
    {
    }
    void advance(int milliseconds)
    {
        for (const auto& timer : timers) {
            if (timer)
                timer->advance(milliseconds);
        }
    }
    QList<QPointer<runtime::ui::ManualOneShotTimer>> timers;
    Override override;
};

} // namespace qor::testsupport

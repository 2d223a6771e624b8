#include "runtime/device/Stage.h"

namespace runtime::device {

Stage& Stage::instance()
{
    static Stage* stage = new Stage; // lives for the whole run
    return *stage;
}

Stage::Stage() = default;

Stage::~Stage() = default;

void Stage::setAspectRatio(AspectRatio ratio)
{
    m_aspectRatio = ratio;
    ++m_aspectRatioRequests;
    emit aspectRatioRequested(ratio);
}

void Stage::setTouchMode(TouchMode mode)
{
    if (m_touchMode == mode)
        return;
    m_touchMode = mode;
    emit touchModeChanged(mode);
}

void Stage::setResizeForSoftKeyboard(bool resize)
{
    m_resizeForSoftKeyboard = resize;
}

void Stage::reset()
{
    m_aspectRatio = AspectRatio::Any;
    m_aspectRatioRequests = 0;
    m_touchMode = TouchMode::Gesture;
    m_resizeForSoftKeyboard = false;
}

} // namespace runtime::device

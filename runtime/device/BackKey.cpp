#include "runtime/device/BackKey.h"

#include <QEvent>
#include <QKeyEvent>

namespace runtime::device {

BackKeyFilter::BackKeyFilter(QObject* target, QObject* parent)
    : QObject(parent)
    , m_target(target)
{
    if (target)
        target->installEventFilter(this);
}

BackKeyFilter::~BackKeyFilter()
{
    if (m_target)
        m_target->removeEventFilter(this);
}

bool BackKeyFilter::isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

bool BackKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    const auto type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isBackKey(key->key()))
            return false;
        if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            emit released();
        key->accept();
        return true;
    }
    return false;
}

} // namespace runtime::device

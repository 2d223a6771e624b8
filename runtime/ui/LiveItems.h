#pragma once

// The items of a guarded list that still exist, in order (content handed to the action bar).
//
//   m_actionBar->setActionContent(live(m_defaultAction));

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace runtime::ui {

inline QList<QQuickItem*> live(const QList<QPointer<QQuickItem>>& items)
{
    QList<QQuickItem*> out;
    for (const auto& item : items) {
        if (item)
            out.append(item);
    }
    return out;
}

} // namespace runtime::ui

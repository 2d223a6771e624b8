/*
 * Filters the key presses of the text fields inside the named inputs and, on Return or Enter,
 * passes the focus along the list of names.
 */
#include "app/views/EnterChain.h"

#include "framework/components/VLTextInput.h"
#include "runtime/ui/LayoutItem.h"

#include <QKeyEvent>

namespace qor::views {

namespace {

using velmora::components::VLTextInput;

} // namespace

EnterChain::EnterChain(runtime::ui::LayoutItem* screen, QStringList chain)
    : QObject(screen)
    , m_screen(screen)
    , m_chain(std::move(chain))
{
    for (const QString& name : m_chain) {
        auto* field = screen->childAs<VLTextInput>(name);
        // The layout is ensured before textField() is asked for. A text input in last place is
        // watched too, but eventFilter() finds no successor for it.
        if (field && field->ensureLayout() && field->textField())
            field->textField()->installEventFilter(this);
    }
}

EnterChain::~EnterChain() = default;

bool EnterChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_screen)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    // With three names, only positions 0 and 1 are tried, so each match has a successor.
    for (qsizetype at = 0; at + 1 < m_chain.size(); ++at) {
        auto* from = m_screen->childAs<VLTextInput>(m_chain.at(at));
        if (!from || from->textField() != watched)
            continue;
        from->enter_keyDownHandler();
        if (auto* next = m_screen->child(m_chain.at(at + 1)))
            next->forceActiveFocus(Qt::TabFocusReason);
        // Consumes the key, as the input's handler has already been called above.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qor::views

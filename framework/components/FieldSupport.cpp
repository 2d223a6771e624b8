/*
 * Finds the layout object and the scroll container around a text field, and reads or sets the
 * position of either kind of container, MyScroller or Flickable, through one pair of functions.
 * scrollerOf calls documentOf again to reject scrollers that belong to a nested layout. The free
 * functions keep no state; the keyboard flag lives in the application skin. SoftKeyboardWatcher
 * listens to the soft keyboard only while its editor has the active focus.
 */
#include "framework/components/FieldSupport.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "framework/components/Form.h"
#include "framework/components/FormItem.h"
#include "framework/components/MyScroller.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/SoftKeyboard.h"
#include "framework/utils/Utils.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/StyleRegistry.h"

#include <QQmlContext>
#include <QQuickWindow>

namespace velmora::components::fieldsupport {

namespace {

constexpr int kFallbackFontSize = 16;

// Controls of this package that have a layout of their own but are never a field's document.
bool isControl(const QObject* object)
{
    return qobject_cast<const MyScroller*>(object) || qobject_cast<const Form*>(object) ||
           qobject_cast<const VLTextInput*>(object) || qobject_cast<const VLTextArea*>(object) ||
           qobject_cast<const DropDownButton*>(object);
}

QQuickItem* asScrollContainer(const QVariant& value)
{
    // A missing property or a value that is no object gives null here, and isScrollContainer
    // answers null with false.
    auto* object = value.value<QObject*>();
    return isScrollContainer(object) ? qobject_cast<QQuickItem*>(object) : nullptr;
}

} // namespace

QQuickItem* documentOf(const QQuickItem* field)
{
    if (!field)
        return nullptr;
    // The class of the layout the field was declared in: a layout is built in a context that its class owns.
    for (QQmlContext* context = qmlContext(field); context; context = context->parentContext()) {
        if (auto* view = qobject_cast<QQuickItem*>(context->parent())) {
            // A context owned by the field itself says nothing about its surroundings, so the
            // search goes on with the parent items instead.
            if (view != field)
                return view;
            break;
        }
    }
    // Controls are passed over here: for a VLTextInput in a FormItem of a Form on a screen, the
    // Form is skipped and the screen is returned.
    for (QQuickItem* item = field->parentItem(); item; item = item->parentItem()) {
        if (qobject_cast<runtime::ui::LayoutItem*>(item) && !isControl(item))
            return item;
    }
    return nullptr;
}

QQuickItem* scrollerOf(const QObject* document, bool allowHost)
{
    if (!document)
        return nullptr;
    if (auto* scroller = asScrollContainer(document->property("scroll")))
        return scroller;
    if (const auto* layoutItem = qobject_cast<const runtime::ui::LayoutItem*>(document)) {
        // The document's own item named "scroll", not one of a nested layout (a menu content made by the screen).
        if (QQuickItem* root = layoutItem->layoutRoot()) {
            QList<QQuickItem*> named = root->findChildren<QQuickItem*>(QStringLiteral("scroll"));
            // findChildren does not return the item it is called on, so the root is added by hand,
            // in case it is the scroller itself.
            named.prepend(root);
            for (QQuickItem* item : std::as_const(named)) {
                if (item->objectName() == QLatin1String("scroll") && isScrollContainer(item) &&
                    documentOf(item) == document)
                    return item;
            }
        }
    }
    if (allowHost) {
        if (auto* host = asScrollContainer(document->property("host")))
            return host;
    }
    return nullptr;
}

bool isScrollContainer(const QObject* object)
{
    // QQuickFlickable is a private Qt class, hence the match by name; a ListView inherits from it
    // and so counts too.
    return object && (qobject_cast<const MyScroller*>(object) || object->inherits("QQuickFlickable"));
}

QQuickItem* scrollContentOf(const QQuickItem* scroller)
{
    if (const auto* myScroller = qobject_cast<const MyScroller*>(scroller))
        return myScroller->contentItem();
    if (scroller && scroller->inherits("QQuickFlickable"))
        return scroller->property("contentItem").value<QQuickItem*>();
    return nullptr;
}

qreal verticalScrollPosition(const QQuickItem* scroller)
{
    if (const auto* myScroller = qobject_cast<const MyScroller*>(scroller))
        return myScroller->verticalScrollPosition();
    return scroller ? scroller->property("contentY").toReal() : 0;
}

void setVerticalScrollPosition(QQuickItem* scroller, qreal position)
{
    if (auto* myScroller = qobject_cast<MyScroller*>(scroller))
        myScroller->setVerticalScrollPosition(position);
    else if (scroller)
        scroller->setProperty("contentY", position);
}

qreal contentPosition(const QQuickItem* element, const QQuickItem* scroller)
{
    if (!element)
        return 0;
    const QQuickItem* content = scrollContentOf(scroller);
    // Mapping adds up the offsets in between: an element at y 10 in a group at y 200 of the
    // content gives 210. The scroll position does not enter, because the content itself is the
    // reference.
    if (content && content->isAncestorOf(element))
        return element->mapToItem(content, QPointF(0, 0)).y();
    return element->y();
}

bool isHorizontalGroup(const QQuickItem* item)
{
    return item && (item->inherits("QQuickRow") || item->inherits("QQuickRowLayout"));
}

QQuickItem* listHolding(const QQuickItem* document)
{
    for (QQuickItem* item = document ? document->parentItem() : nullptr; item; item = item->parentItem()) {
        if (item->inherits("QQuickListView"))
            return item;
    }
    return nullptr;
}

bool isKeyboardFlagSet()
{
    auto* skin = velmora::views::ApplicationManager::skin();
    return skin && skin->isKeyboardOpen();
}

void setKeyboardFlag(bool open)
{
    if (auto* skin = velmora::views::ApplicationManager::skin())
        skin->setKeyboardOpen(open);
}

int inheritedFontSize(const QQuickItem* control)
{
    for (QQuickItem* item = control ? control->parentItem() : nullptr; item; item = item->parentItem()) {
        if (const auto* form = qobject_cast<const Form*>(item)) {
            // The nearest Form decides alone: if its size is not positive, outer forms are not
            // asked and the base size follows.
            if (form->fontSize() > 0)
                return form->fontSize();
            break;
        }
    }
    const int base = int(velmora::utils::Utils::baseFontSize());
    return base > 0 ? base : kFallbackFontSize;
}

int promptFontSize(const QString& selector)
{
    const QVariant value = runtime::ui::StyleRegistry::instance().value(selector, QStringLiteral("fontSize"));
    bool ok = false;
    // A missing or non-numeric style leaves ok false; zero and negative sizes also end as 0, the
    // value for "not set".
    const int size = value.toInt(&ok);
    return ok && size > 0 ? size : 0;
}

void dropFocusAndCloseKeyboard(QQuickItem* field)
{
    if (QQuickWindow* window = field ? field->window() : nullptr) {
        QQuickItem* root = window->contentItem();
        // Focus is cleared on the focused item and on each parent below the window's root.
        // Clearing the inner item alone would leave an enclosing focus scope with the active
        // focus.
        for (QQuickItem* item = window->activeFocusItem(); item && item != root; item = item->parentItem())
            item->setFocus(false);
    }
    // Runs even without a field or window. A focused editor has lost its focus by now, so its
    // SoftKeyboardWatcher no longer hears this closing.
    runtime::device::SoftKeyboard::instance()->hide();
}

SoftKeyboardWatcher::SoftKeyboardWatcher(QQuickItem* editor, Opening opening, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
    , m_opening(std::move(opening))
{
    if (editor)
        connect(editor, &QQuickItem::activeFocusChanged, this, &SoftKeyboardWatcher::editorFocusChanged);
}

SoftKeyboardWatcher::~SoftKeyboardWatcher() = default;

void SoftKeyboardWatcher::editorFocusChanged()
{
    // Dropped on every focus change, so regaining focus does not stack a second connection and an
    // editor without focus hears nothing.
    disconnect(m_keyboardConnection);
    if (!m_editor || !m_editor->hasActiveFocus())
        return;
    auto* keyboard = runtime::device::SoftKeyboard::instance();
    m_keyboardConnection = connect(keyboard, &runtime::device::SoftKeyboard::visibleChanged, this,
                                   &SoftKeyboardWatcher::keyboardVisibleChanged);
    // Read before m_opening runs, because the callback may set the flag itself; the stored value
    // also serves a keyboard that opens later.
    m_flagAtFocus = isKeyboardFlagSet();
    if (keyboard->isVisible() && m_opening)
        m_opening(m_flagAtFocus);
}

void SoftKeyboardWatcher::keyboardVisibleChanged(bool visible)
{
    if (!m_editor || !m_editor->hasActiveFocus())
        return;
    if (!visible) {
        // Closing the keyboard clears the flag; the next opening finds the keyboard closed before.
        m_flagAtFocus = false;
        return;
    }
    // A keyboard closed and reopened while the editor keeps its focus is reported again, this time
    // with false.
    if (m_opening)
        m_opening(m_flagAtFocus);
}

} // namespace velmora::components::fieldsupport

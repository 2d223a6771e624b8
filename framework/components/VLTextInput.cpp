/*
 * Reacts to the soft keyboard opening for a one-line field by shifting the rows around it and
 * scrolling its screen. softKeyboardActivatingHandler() looks up the document and its scroller
 * once and hands both to moveRowsUp() (iOS) and then to scrollTo(), so scroll positions are read
 * after the rows have moved. Both helpers choose their case by the document's type and by the
 * field's parent item, called the row.
 */
#include "framework/components/VLTextInput.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/components/FieldSupport.h"
#include "framework/components/FormItem.h"
#include "framework/views/ApplicationManager.h"

namespace velmora::components {

namespace {

using velmora::views::ApplicationManager;
namespace fs = fieldsupport;

// The FormItem that holds `row`, looking no further up than `document`.
FormItem* formItemHolding(const QQuickItem* row, const QQuickItem* document)
{
    // The search starts above row, so row itself is never the answer. With a null document it runs
    // up to the top of the item tree.
    for (QQuickItem* item = row ? row->parentItem() : nullptr; item && item != document; item = item->parentItem()) {
        if (auto* formItem = qobject_cast<FormItem*>(item))
            return formItem;
    }
    return nullptr;
}

} // namespace

VLTextInput::VLTextInput(QQuickItem* parent)
    : VLTextFieldBase(PromptSelector, QStringLiteral("textInput"), parent)
{
}

VLTextInput::~VLTextInput() = default;

void VLTextInput::setDisplayAsPassword(bool masked)
{
    if (m_displayAsPassword == masked)
        return;
    m_displayAsPassword = masked;
    emit displayAsPasswordChanged();
}

void VLTextInput::textInput_changeHandler(const QString& text)
{
    // setText() returns early on an equal text, so a repeated change signals nothing, and it
    // leaves the cursor alone while the control has the active focus.
    setText(text);
}

void VLTextInput::softKeyboardActivatingHandler(bool flagWasSet)
{
    const bool ios = ApplicationManager::isIOS();
    const bool android = ApplicationManager::isAndroid();
    // Must come before the flag is tested below, since that test decides whether the rows move.
    if (ios)
        fs::setKeyboardFlag(true);
    if (android)
        markNeedsSoftKeyboard();
    QQuickItem* document = fs::documentOf(this);
    QQuickItem* scroller = fs::scrollerOf(document, true);
    if (ios && fs::isKeyboardFlagSet())
        moveRowsUp(document, scroller);
    if (android && flagWasSet)
        return; // the keyboard was already open: the screen stays where it is
    scrollTo(document, scroller);
}

void VLTextInput::moveRowsUp(QQuickItem* document, QQuickItem* scroller)
{
    QQuickItem* row = parentItem();
    if (!row)
        return;
    // In an ApplicationMenu only the row moves, to half its position (200 becomes 100), with or
    // without a scroller.
    if (qobject_cast<ApplicationMenu*>(document)) {
        row->setY(row->y() / 2);
        return;
    }
    if (!scroller)
        return;
    const bool tablet = ApplicationManager::isTablet();
    // In a horizontal group the FormItem to move is an ancestor of the row; in the other branch
    // the row itself is the FormItem.
    if (fs::isHorizontalGroup(row)) {
        if (FormItem* formItem = formItemHolding(row, document))
            formItem->setY(formItem->y() / 2);
        if (tablet)
            row->setY(row->y() / 2);
    } else if (auto* formItem = qobject_cast<FormItem*>(row)) {
        // A FormItem at 300 goes to 150 on a tablet and to 150 + 60 = 210 on a phone; on a phone
        // one at 120 stays where it is.
        formItem->setY(tablet ? formItem->y() / 2 : formItem->y() / 2 + kPhoneRowOffset);
    }
    // On a tablet the field's own position inside the row is halved too, whatever kind of row it
    // is.
    if (tablet)
        setY(y() / 2);
}

void VLTextInput::scrollTo(QQuickItem* document, QQuickItem* scroller)
{
    QQuickItem* row = parentItem();
    if (!row)
        return;
    if (qobject_cast<ApplicationMenu*>(document)) {
        if (scroller)
            fs::setVerticalScrollPosition(scroller, fs::contentPosition(row, scroller));
        return;
    }
    if (scroller) {
        if (fs::isHorizontalGroup(row)) {
            // Falls back to the row when no FormItem lies between it and the document.
            FormItem* formItem = formItemHolding(row, document);
            fs::setVerticalScrollPosition(scroller, fs::contentPosition(formItem ? formItem : row, scroller));
            return;
        }
        if (auto* formItem = qobject_cast<FormItem*>(row)) {
            qreal position = fs::contentPosition(formItem, scroller);
            QQuickItem* form = formItem->parentItem();
            // The larger position wins: with the FormItem at 80 and the form's container at 120
            // the scroller goes to 120. Without a container the FormItem's position stands.
            if (QQuickItem* container = form ? form->parentItem() : nullptr)
                position = qMax(position, fs::contentPosition(container, scroller));
            fs::setVerticalScrollPosition(scroller, position);
            return;
        }
        fs::setVerticalScrollPosition(scroller, fs::contentPosition(this, scroller));
    }
    // A field in a row of a list brings the list's selected row up.
    if (QQuickItem* list = fs::listHolding(document)) {
        // Reached without a scroller, or after scrolling to the field itself. A negative index
        // counts as the first row. A field at y 25 with index 2 gives 125 - 25 + 100 * 2 = 300.
        const int index = qMax(0, list->property("currentIndex").toInt());
        list->setProperty("contentY", kListBase - y() + kListRowStep * index);
    }
}

} // namespace velmora::components

/*
 * Feeds edits from the layout's text control into the shared field base and scrolls the
 * surrounding document when the soft keyboard opens. The scroll target depends on the platform,
 * the document's height and, outside iOS, on where the field's row ends.
 */
#include "framework/components/VLTextArea.h"

#include "framework/components/FieldSupport.h"
#include "framework/views/ApplicationManager.h"

namespace velmora::components {

namespace {

using velmora::views::ApplicationManager;
namespace fs = fieldsupport;

} // namespace

VLTextArea::VLTextArea(QQuickItem* parent)
    : VLTextFieldBase(PromptSelector, QStringLiteral("textArea"), parent)
{
}

VLTextArea::~VLTextArea() = default;

void VLTextArea::textArea_changeHandler(const QString& text)
{
    setText(text);
}

void VLTextArea::softKeyboardActivatingHandler(bool flagWasSet)
{
    const bool ios = ApplicationManager::isIOS();
    if (ios) {
        // Done before the early return below, so the keyboard state is recorded even when nothing
        // can scroll.
        fs::setKeyboardFlag(true);
    } else if (ApplicationManager::isAndroid()) {
        markNeedsSoftKeyboard();
    }
    QQuickItem* document = fs::documentOf(this);
    QQuickItem* scroller = fs::scrollerOf(document, false);
    if (!document || !scroller)
        return;
    const qreal height = document->height();
    qreal position = 0;
    if (ios) {
        position = ApplicationManager::isTablet() ? height / 2 : height - kPhoneBottomMargin;
    } else {
        if (flagWasSet)
            return; // the keyboard was already open: nothing is scrolled
        QQuickItem* row = parentItem();
        // In a document 800 high, a row ending at 500 scrolls it to 400, one ending at 350 to 0.
        const qreal bottom = row ? fs::contentPosition(row, scroller) + row->height() : 0;
        position = bottom > height / 2 ? height / 2 : 0;
    }
    fs::setVerticalScrollPosition(scroller, position);
}

} // namespace velmora::components

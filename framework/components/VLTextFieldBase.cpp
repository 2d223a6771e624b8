/*
 * Holds a form field's text, prompt and font size. The size to draw with is worked out at each
 * read of displayFontSize(), so the setters, style changes and a change of parent signal
 * displayFontSizeChanged to make readers ask again. Both completion and entering a window ask for
 * the layout; layoutReady() then picks up the text control, which the focus is passed on to and
 * the keyboard watcher is given.
 */
#include "framework/components/VLTextFieldBase.h"

#include "framework/components/FieldSupport.h"
#include "runtime/ui/StyleRegistry.h"

namespace velmora::components {

namespace fs = fieldsupport;

VLTextFieldBase::VLTextFieldBase(const QString& promptSelector, const QString& editorName, QQuickItem* parent)
    : LayoutItem(parent)
    , m_promptSelector(promptSelector)
    , m_editorName(editorName)
{
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            &VLTextFieldBase::styleChanged);
}

VLTextFieldBase::~VLTextFieldBase() = default;

void VLTextFieldBase::setText(const QString& text)
{
    if (m_text == text)
        return;
    const bool wasEmpty = m_text.isEmpty();
    m_text = text;
    emit textChanged();
    // Text set by the screen shows from its start while the field is not being edited.
    if (m_editor && !m_editor->hasActiveFocus())
        m_editor->setProperty("cursorPosition", 0);
    // The size depends only on whether there is text: going from "" to "a" signals, "a" to "ab"
    // does not.
    if (wasEmpty != m_text.isEmpty())
        emit displayFontSizeChanged();
}

void VLTextFieldBase::setPrompt(const QString& prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
    emit displayFontSizeChanged();
}

void VLTextFieldBase::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
    emit displayFontSizeChanged();
}

int VLTextFieldBase::displayFontSize() const
{
    // With a prompt size of 14 and an own size of 20, an empty field with a prompt answers 14 and
    // a filled one 20. A prompt size of 0 falls through to the own size, and an own size of 0 or
    // less to the inherited one.
    if (m_text.isEmpty() && !m_prompt.isEmpty()) {
        if (const int prompt = fs::promptFontSize(m_promptSelector))
            return prompt;
    }
    return m_fontSize > 0 ? m_fontSize : fs::inheritedFontSize(this);
}

void VLTextFieldBase::enter_keyDownHandler()
{
    fs::dropFocusAndCloseKeyboard(this);
}

void VLTextFieldBase::markNeedsSoftKeyboard()
{
    if (m_needsSoftKeyboard)
        return;
    m_needsSoftKeyboard = true;
    emit needsSoftKeyboardChanged();
}

void VLTextFieldBase::layoutReady()
{
    m_editor = child(m_editorName);
    // m_editor can stay null here, which is why setText() and focusInEvent() test it before use.
    if (!layoutRoot() || !m_editor)
        return;
    followLayoutImplicitSize(Qt::Horizontal | Qt::Vertical);
    m_watcher = new fs::SoftKeyboardWatcher(
        m_editor, [this](bool flagWasSet) { softKeyboardActivatingHandler(flagWasSet); }, this);
}

void VLTextFieldBase::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void VLTextFieldBase::focusInEvent(QFocusEvent* event)
{
    LayoutItem::focusInEvent(event);
    // The focus belongs to the text control inside.
    if (m_editor)
        m_editor->forceActiveFocus(event->reason());
}

void VLTextFieldBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    // Leaving a window brings the same change with a null window. Before completion nothing is
    // asked for, because componentComplete() does so itself.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout();
    if (change == ItemParentHasChanged)
        emit displayFontSizeChanged();
}

void VLTextFieldBase::styleChanged(const QString& selector, const QString& name)
{
    // The selector is not compared: a fontSize change under any selector may touch the prompt size
    // or the inherited one.
    if (name == QLatin1String("fontSize"))
        emit displayFontSizeChanged();
    Q_UNUSED(selector)
}

} // namespace velmora::components

#include "framework/components/VLTextInput.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/components/FieldSupport.h"
#include "framework/components/FormItem.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/StyleRegistry.h"

#include <QQmlEngine>

namespace velmora::components {

namespace {

using velmora::views::ApplicationManager;
namespace fs = fieldsupport;

void registerType()
{
    qmlRegisterType<VLTextInput>("com.velmora.components", 1, 0, "VLTextInput");
}

// The FormItem that holds `row`, looking no further up than `document`.
FormItem* formItemHolding(const QQuickItem* row, const QQuickItem* document)
{
    for (QQuickItem* item = row ? row->parentItem() : nullptr; item && item != document; item = item->parentItem()) {
        if (auto* formItem = qobject_cast<FormItem*>(item))
            return formItem;
    }
    return nullptr;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

VLTextInput::VLTextInput(QQuickItem* parent)
    : LayoutItem(parent)
{
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            &VLTextInput::styleChanged);
}

VLTextInput::~VLTextInput() = default;

void VLTextInput::setText(const QString& text)
{
    if (m_text == text)
        return;
    const bool wasEmpty = m_text.isEmpty();
    m_text = text;
    emit textChanged();
    // Text set by the screen shows from its start while the field is not being edited.
    if (m_textField && !m_textField->hasActiveFocus())
        m_textField->setProperty("cursorPosition", 0);
    if (wasEmpty != m_text.isEmpty())
        emit displayFontSizeChanged();
}

void VLTextInput::setPrompt(const QString& prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
    emit displayFontSizeChanged();
}

void VLTextInput::setDisplayAsPassword(bool masked)
{
    if (m_displayAsPassword == masked)
        return;
    m_displayAsPassword = masked;
    emit displayAsPasswordChanged();
}

void VLTextInput::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
    emit displayFontSizeChanged();
}

int VLTextInput::displayFontSize() const
{
    if (m_text.isEmpty() && !m_prompt.isEmpty()) {
        if (const int prompt = fs::promptFontSize(PromptSelector))
            return prompt;
    }
    return m_fontSize > 0 ? m_fontSize : fs::inheritedFontSize(this);
}

void VLTextInput::textInput_changeHandler(const QString& text)
{
    setText(text);
}

void VLTextInput::enter_keyDownHandler()
{
    fs::dropFocusAndCloseKeyboard(this);
}

void VLTextInput::softKeyboardActivatingHandler(bool flagWasSet)
{
    const bool ios = ApplicationManager::isIOS();
    const bool android = ApplicationManager::isAndroid();
    if (ios)
        fs::setKeyboardFlag(true);
    if (android && !m_needsSoftKeyboard) {
        m_needsSoftKeyboard = true;
        emit needsSoftKeyboardChanged();
    }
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
    if (qobject_cast<ApplicationMenu*>(document)) {
        row->setY(row->y() / 2);
        return;
    }
    if (!scroller)
        return;
    const bool tablet = ApplicationManager::isTablet();
    if (fs::isHorizontalGroup(row)) {
        if (FormItem* formItem = formItemHolding(row, document))
            formItem->setY(formItem->y() / 2);
        if (tablet)
            row->setY(row->y() / 2);
    } else if (auto* formItem = qobject_cast<FormItem*>(row)) {
        formItem->setY(tablet ? formItem->y() / 2 : formItem->y() / 2 + kPhoneRowOffset);
    }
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
            FormItem* formItem = formItemHolding(row, document);
            fs::setVerticalScrollPosition(scroller, fs::contentPosition(formItem ? formItem : row, scroller));
            return;
        }
        if (auto* formItem = qobject_cast<FormItem*>(row)) {
            qreal position = fs::contentPosition(formItem, scroller);
            QQuickItem* form = formItem->parentItem();
            if (QQuickItem* container = form ? form->parentItem() : nullptr)
                position = qMax(position, fs::contentPosition(container, scroller));
            fs::setVerticalScrollPosition(scroller, position);
            return;
        }
        fs::setVerticalScrollPosition(scroller, fs::contentPosition(this, scroller));
    }
    // A field in a row of a list brings the list's selected row up.
    if (QQuickItem* list = fs::listHolding(document)) {
        const int index = qMax(0, list->property("currentIndex").toInt());
        list->setProperty("contentY", kListBase - y() + kListRowStep * index);
    }
}

void VLTextInput::layoutReady()
{
    QQuickItem* root = layoutRoot();
    m_textField = child(QStringLiteral("textInput"));
    if (!root || !m_textField)
        return;
    setImplicitSize(root->implicitWidth(), root->implicitHeight());
    connect(root, &QQuickItem::implicitWidthChanged, this, [this, root] { setImplicitWidth(root->implicitWidth()); });
    connect(root, &QQuickItem::implicitHeightChanged, this,
            [this, root] { setImplicitHeight(root->implicitHeight()); });
    m_watcher = new fs::SoftKeyboardWatcher(
        m_textField, [this](bool flagWasSet) { softKeyboardActivatingHandler(flagWasSet); }, this);
}

void VLTextInput::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void VLTextInput::focusInEvent(QFocusEvent* event)
{
    LayoutItem::focusInEvent(event);
    // The focus belongs to the text control inside.
    if (m_textField)
        m_textField->forceActiveFocus(event->reason());
}

void VLTextInput::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout();
    if (change == ItemParentHasChanged)
        emit displayFontSizeChanged();
}

void VLTextInput::styleChanged(const QString& selector, const QString& name)
{
    if (name == QLatin1String("fontSize"))
        emit displayFontSizeChanged();
    Q_UNUSED(selector)
}

} // namespace velmora::components

#include "framework/components/VLTextArea.h"

#include "framework/components/FieldSupport.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/StyleRegistry.h"

#include <QQmlEngine>

namespace velmora::components {

namespace {

using velmora::views::ApplicationManager;
namespace fs = fieldsupport;

void registerType()
{
    qmlRegisterType<VLTextArea>("com.velmora.components", 1, 0, "VLTextArea");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

VLTextArea::VLTextArea(QQuickItem* parent)
    : LayoutItem(parent)
{
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString&, const QString& name) {
                if (name == QLatin1String("fontSize"))
                    emit displayFontSizeChanged();
            });
}

VLTextArea::~VLTextArea() = default;

void VLTextArea::setText(const QString& text)
{
    if (m_text == text)
        return;
    const bool wasEmpty = m_text.isEmpty();
    m_text = text;
    emit textChanged();
    // Text set by the screen shows from its start while the field is not being edited.
    if (m_textArea && !m_textArea->hasActiveFocus())
        m_textArea->setProperty("cursorPosition", 0);
    if (wasEmpty != m_text.isEmpty())
        emit displayFontSizeChanged();
}

void VLTextArea::setPrompt(const QString& prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    emit promptChanged();
    emit displayFontSizeChanged();
}

void VLTextArea::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
    emit displayFontSizeChanged();
}

int VLTextArea::displayFontSize() const
{
    if (m_text.isEmpty() && !m_prompt.isEmpty()) {
        if (const int prompt = fs::promptFontSize(PromptSelector))
            return prompt;
    }
    return m_fontSize > 0 ? m_fontSize : fs::inheritedFontSize(this);
}

void VLTextArea::textArea_changeHandler(const QString& text)
{
    setText(text);
}

void VLTextArea::enter_keyDownHandler()
{
    fs::dropFocusAndCloseKeyboard(this);
}

void VLTextArea::softKeyboardActivatingHandler(bool flagWasSet)
{
    const bool ios = ApplicationManager::isIOS();
    if (ios) {
        fs::setKeyboardFlag(true);
    } else if (ApplicationManager::isAndroid() && !m_needsSoftKeyboard) {
        m_needsSoftKeyboard = true;
        emit needsSoftKeyboardChanged();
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
        const qreal bottom = row ? fs::contentPosition(row, scroller) + row->height() : 0;
        position = bottom > height / 2 ? height / 2 : 0;
    }
    fs::setVerticalScrollPosition(scroller, position);
}

void VLTextArea::layoutReady()
{
    QQuickItem* root = layoutRoot();
    m_textArea = child(QStringLiteral("textArea"));
    if (!root || !m_textArea)
        return;
    setImplicitSize(root->implicitWidth(), root->implicitHeight());
    connect(root, &QQuickItem::implicitWidthChanged, this, [this, root] { setImplicitWidth(root->implicitWidth()); });
    connect(root, &QQuickItem::implicitHeightChanged, this,
            [this, root] { setImplicitHeight(root->implicitHeight()); });
    m_watcher = new fs::SoftKeyboardWatcher(
        m_textArea, [this](bool flagWasSet) { softKeyboardActivatingHandler(flagWasSet); }, this);
}

void VLTextArea::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void VLTextArea::focusInEvent(QFocusEvent* event)
{
    LayoutItem::focusInEvent(event);
    if (m_textArea)
        m_textArea->forceActiveFocus(event->reason());
}

void VLTextArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout();
    if (change == ItemParentHasChanged)
        emit displayFontSizeChanged();
}

} // namespace velmora::components

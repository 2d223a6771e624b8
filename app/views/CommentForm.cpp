/*
 * Drives the comment panel: the constructor attaches the form to its owner and builds the layout,
 * and the two click handlers end the dialogue. Both handlers send the same event, so a listener
 * can't tell OK from Cancel by it; only the comment stored in the offer differs. Inputs and
 * buttons are looked up by object name on each use.
 */
#include "app/views/CommentForm.h"

#include "framework/components/VLTextInput.h"
#include "framework/events/Broadcaster.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"

namespace qor::views {

namespace {

using velmora::events::Broadcaster;
using velmora::events::Event;

} // namespace

CommentForm::CommentForm(QObject* owner)
    : m_buttonFontSize(velmora::utils::Utils::incrementFontSize(0))
{
    setParent(owner);
    setObjectName(QStringLiteral("commentForm"));
    setMenuTitle(Title);
    ensureLayout();
}

CommentForm::~CommentForm() = default;

velmora::components::VLTextInput* CommentForm::commentText() const
{
    return childAs<velmora::components::VLTextInput>(QStringLiteral("commentText"));
}

QQuickItem* CommentForm::scroll() const
{
    return child(QStringLiteral("scroll"));
}

void CommentForm::focusButton(const QString& objectName)
{
    if (auto* button = child(objectName))
        button->forceActiveFocus();
}

void CommentForm::okCommentButton_clickHandler()
{
    const auto* input = commentText();
    // A missing input counts as an empty text. The text isn't trimmed, so a single space passes as
    // a comment.
    const QString text = input ? input->text() : QString();
    if (text.isEmpty()) {
        velmora::views::ApplicationManager::ShowPopUp(this, {}, NoCommentMessage, false);
        return;
    }
    // Stored before the broadcast, so that listeners find the new comment in the offer. Without an
    // offer, only the event goes out.
    if (m_offerBean)
        m_offerBean->setComment(text);
    focusButton(QStringLiteral("okCommentButton"));
    Broadcaster::broadcastEvent(Event(CommentAddedEvent), false);
}

void CommentForm::cancelCommentButton_clickHandler()
{
    focusButton(QStringLiteral("cancelCommentButton"));
    Broadcaster::broadcastEvent(Event(CommentAddedEvent), false);
}

} // namespace qor::views

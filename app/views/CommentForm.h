#pragma once

// The comment panel of the configurator, shown in the bottom menu before an offer is saved: the text input
// `commentText` and the buttons `okCommentButton` and `cancelCommentButton`, titled "Add A Comment".
//
//   auto* form = new CommentForm(screen);               // owned by the screen
//   form->setOfferBean(offer);
//   ApplicationManager::showMenu(form);
//   Broadcaster::addBroadcastListener(CommentForm::CommentAddedEvent, screen, &Screen::commentAdded);
//
// OK with a text stores it as the offer's comment and broadcasts "commentAdded"; OK without a text asks for one
// and leaves the panel open; Cancel broadcasts "commentAdded" and leaves the comment as it was.

#include "app/beans/OfferBean.h"
#include "framework/components/ApplicationMenu.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class VLTextInput;
}

namespace qor::views {

class CommentForm : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(QQuickItem* scroll READ scroll CONSTANT)
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Add A Comment");
    static inline const QString CommentAddedEvent = QStringLiteral("commentAdded");
    static inline const QString NoCommentMessage =
        QStringLiteral("Please Add a Comment Or Click cancel to save your offer");

    explicit CommentForm(QObject* owner);
    ~CommentForm() override;

    qor::beans::OfferBean* offerBean() const { return m_offerBean; }
    void setOfferBean(qor::beans::OfferBean* offer) { m_offerBean = offer; }
    velmora::components::VLTextInput* commentText() const;
    // The panel's scroller, which the text input scrolls when the soft keyboard opens.
    QQuickItem* scroll() const;
    int buttonFontSize() const { return m_buttonFontSize; }

    Q_INVOKABLE void okCommentButton_clickHandler();
    Q_INVOKABLE void cancelCommentButton_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "CommentForm.ui.qml"); }

private:
    Q_DISABLE_COPY(CommentForm)

    void focusButton(const QString& objectName);

    QPointer<qor::beans::OfferBean> m_offerBean;
    int m_buttonFontSize = 0;
};

} // namespace qor::views

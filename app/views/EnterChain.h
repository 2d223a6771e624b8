#pragma once

// Enter in one text input of a form moves the focus to the next input of a fixed chain. The input's own Enter
// handling (it drops the focus, closing the soft keyboard) runs first, so that it cannot take the focus away from
// the next input again; Enter in the last input of the chain keeps only its own handling. The last name of the
// chain may be any item of the layout (a button that takes the focus).
//
//   m_chain = new EnterChain(this, {"oldPassword", "newPassword", "confirmPassword"});   // in layoutReady()

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace runtime::ui {
class LayoutItem;
}

namespace qor::views {

class EnterChain : public QObject {
    Q_OBJECT
public:
    // Watches the inputs of `screen` named in `chain` (missing ones are skipped); owned by the screen.
    EnterChain(runtime::ui::LayoutItem* screen, QStringList chain);
    ~EnterChain() override;

    const QStringList& names() const { return m_chain; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(EnterChain)

    QPointer<runtime::ui::LayoutItem> m_screen;
    QStringList m_chain;
};

} // namespace qor::views

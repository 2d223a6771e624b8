#pragma once

// Base of the app's skins for the toolkit's controls (buttons, check boxes, tab bars and their tabs). A skin draws
// the whole control, its label included; the control keeps its behaviour (press, hover, check, tap, focus).
//
//   Button {                                 // in a layout (import qor.skin)
//       id: submit
//       objectName: "submit"
//       text: "Login"
//       background: ButtonSkin { host: submit }
//   }
//
// Given its host, the skin puts itself in the host's delegate slot (hostSlot(): "background", or "contentItem" for
// a tab bar) when it is not there yet, and removes the toolkit's own delegates that it stands in for (the label
// `contentItem`, the check box's `indicator`). It follows the host's enabled, down, hovered, checked and text
// properties: `skinState` is the state name ("up", "over", "down", "disabled", each followed by "AndSelected" for a
// checked host of a selectable skin), `label` the host's text. The layout binds to both; the skin's implicit size is
// its layout root's, which the toolkit's control takes as its own.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qor::skin {

class ControlSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    explicit ControlSkin(QQuickItem* parent = nullptr);
    ~ControlSkin() override;

    QQuickItem* host() const { return m_host; }
    void setHost(QQuickItem* host);
    QString skinState() const { return m_state; }
    // The host's text; empty without a host.
    QString label() const;

    // The state of a button-like host: "disabled", else "down", else "over", else "up"; with `selectable`,
    // followed by "AndSelected" while the host is checked.
    static QString buttonState(const QQuickItem* host, bool selectable);

signals:
    void hostChanged();
    void skinStateChanged();
    void labelChanged();

protected:
    // The state name for the host as it is now (never called without a host).
    virtual QString stateOf(const QQuickItem* host) const { return buttonState(host, false); }
    // The host's delegate property that the skin occupies.
    virtual const char* hostSlot() const { return "background"; }
    // The host's own delegates that the skin draws in their place; they are removed.
    virtual QStringList replacedDelegates() const { return {QStringLiteral("contentItem")}; }
    // A new host has been taken (after the slots are set and before the state is read).
    virtual void hostTaken(QQuickItem* host) { Q_UNUSED(host) }

    void componentComplete() override;
    // The skin takes its layout root's implicit size.
    void layoutReady() override;

private slots:
    void refresh();

private:
    Q_DISABLE_COPY(ControlSkin)
    void takeHostLook();

    QPointer<QQuickItem> m_host;
    QString m_state = QStringLiteral("up");
    QString m_label;
    QList<QMetaObject::Connection> m_hostConnections;
};

} // namespace qor::skin

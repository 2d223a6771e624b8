#pragma once

// The message popup: a framed message with an OK and a Cancel button, optionally closing itself after a delay.
//
//   auto* popup = new PopUpForm;
//   popup->setOkLabel("Yes");                 // an empty label keeps "OK" / "Cancel"
//   popup->setButtons(true, true);
//   popup->setMessage("Do you want to save this picture?");
//   connect(popup, &PopUpForm::closed, owner, [](bool commit) { ... });
//   popup->open(layer);                       // modal, on top of the overlay layer
//
// OK closes with commit true, Cancel with commit false, the self-closing timer with commit true; whoever handles the
// back key calls close(false). A popup closes once: a second close() does nothing. A closed popup deletes itself.
// Width and position are set by whoever opens it; its implicit height follows its content.

#include "framework/components/OverlayPopUp.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class PopUpForm : public velmora::components::OverlayPopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++.")
    Q_PROPERTY(QString message READ message NOTIFY contentChanged)
    Q_PROPERTY(QString okLabel READ okLabel NOTIFY contentChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY contentChanged)
    Q_PROPERTY(bool showOk READ showOk NOTIFY contentChanged)
    Q_PROPERTY(bool showCancel READ showCancel NOTIFY contentChanged)
    Q_PROPERTY(bool showButtons READ showButtons NOTIFY contentChanged)
    Q_PROPERTY(bool selfClosing READ selfClosing NOTIFY contentChanged)
    Q_PROPERTY(int messageLineHeight READ messageLineHeight CONSTANT)
    Q_PROPERTY(int contentInset READ contentInset CONSTANT)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY contentChanged)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)

public:
    explicit PopUpForm(QQuickItem* parent = nullptr);
    ~PopUpForm() override;

    void setOkLabel(const QString& label);     // empty keeps "OK"
    void setCancelLabel(const QString& label); // empty keeps "Cancel"
    void setMessage(const QString& message);
    void setButtons(bool showOk, bool showCancel);
    // 0: no self-closing. Otherwise the popup is half as high, its message centred, and it closes itself with
    // commit true that many milliseconds after it is opened.
    void setDuration(int ms);

    // Opens modally on top of the layer; starts the self-closing timer. A popup opens once.
    void open(runtime::ui::OverlayLayer* layer);
    // Closes once; emits closed(commit) once; deletes itself later.
    Q_INVOKABLE void close(bool commit);

    QString message() const { return m_message; }
    QString okLabel() const { return m_okLabel; }
    QString cancelLabel() const { return m_cancelLabel; }
    bool showOk() const { return m_showOk; }
    bool showCancel() const { return m_showCancel; }
    int duration() const { return m_duration; }
    bool selfClosing() const { return m_duration != 0; }
    // The button row shows with at least one button; a self-closing popup shows it only with OK.
    bool showButtons() const;
    int messageLineHeight() const { return m_lineHeight; }
    int contentInset() const { return m_inset; }
    QColor labelColor() const;
    // The message's font size: the base font size when the popup was made.
    int fontSize() const { return m_fontSize; }

    // Line height of the message and inset of the content column by device class.
    struct MessageMetrics {
        int lineHeight = 40;
        int inset = 0;
    };
    static MessageMetrics messageMetricsFor(const QString& os, qreal dpi, int screenWidth, int screenHeight);

    Q_INVOKABLE void ok_clickHandler();     // close(true)
    Q_INVOKABLE void cancel_clickHandler(); // close(false)

signals:
    void closed(bool commit);
    void contentChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;

private:
    void updateImplicitHeight();

    QString m_message;
    QString m_okLabel = QStringLiteral("OK");
    QString m_cancelLabel = QStringLiteral("Cancel");
    bool m_showOk = true;
    bool m_showCancel = false;
    int m_duration = 0;
    int m_lineHeight = 40;
    int m_inset = 0;
    int m_fontSize = 0;
    QTimer m_timer;

    Q_DISABLE_COPY(PopUpForm)
};

} // namespace velmora::components

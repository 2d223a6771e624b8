#pragma once

// A popup with a title and a body that closes when its content is tapped (the back key leaves it open).
//
//   auto* note = new LocalNotificationPopUpForm;
//   note->setTitle(title);
//   note->setBody(body);
//   note->open(layer);          // width and position are set by whoever opens it
//
// A closed notification deletes itself.

#include "framework/components/OverlayPopUp.h"

#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class LocalNotificationPopUpForm : public velmora::components::OverlayPopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++.")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString body READ body NOTIFY contentChanged)
    Q_PROPERTY(int labelFontSize READ labelFontSize NOTIFY contentChanged)

public:
    explicit LocalNotificationPopUpForm(QQuickItem* parent = nullptr);
    ~LocalNotificationPopUpForm() override;

    void setTitle(const QString& title);
    void setBody(const QString& body);
    void open(runtime::ui::OverlayLayer* layer);
    // Closes once; emits closed() once; deletes itself later.
    Q_INVOKABLE void close();

    QString title() const { return m_title; }
    QString body() const { return m_body; }
    int labelFontSize() const { return m_labelFontSize; }

    Q_INVOKABLE void content_clickHandler(); // close()

signals:
    void closed();
    void contentChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;

private:
    void updateImplicitHeight();

    QString m_title;
    QString m_body;
    int m_labelFontSize = 0;

    Q_DISABLE_COPY(LocalNotificationPopUpForm)
};

} // namespace velmora::components

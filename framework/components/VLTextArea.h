#pragma once

// The multi-line text field of the app's forms. Enter (key code 13) drops the keyboard focus, which closes the
// soft keyboard (so Enter never starts a new line). When the soft keyboard opens for it, the field scrolls its
// document's `scroll`: on an iOS phone to the document's height - 100, on an iOS tablet to half its height; on
// Android, unless the keyboard was already open, to half the document's height when the field's row ends below
// half of it, else to the top.
//
//   VLTextArea {                                   // in a layout (import com.velmora.components)
//       objectName: "comment"
//       prompt: "Comment"
//       Layout.fillWidth: true; Layout.preferredHeight: 160
//   }
//
// Fonts as VLTextFieldBase (the prompt style is ("TextArea:prompt", "fontSize")).

#include "framework/components/VLTextFieldBase.h"

#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class VLTextArea : public velmora::components::VLTextFieldBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString PromptSelector = QStringLiteral("TextArea:prompt");
    // On an iOS phone the document scrolls to its height less this.
    static constexpr qreal kPhoneBottomMargin = 100;

    explicit VLTextArea(QQuickItem* parent = nullptr);
    ~VLTextArea() override;

    // The layout's text control (a TextArea named "textArea").
    QQuickItem* textArea() const { return editor(); }

    // The soft keyboard opens for this field. `flagWasSet`: the soft-keyboard flag was set before the field got
    // the focus.
    void softKeyboardActivatingHandler(bool flagWasSet) override;

    Q_INVOKABLE void textArea_changeHandler(const QString& text);

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.components", "VLTextArea.ui.qml");
    }

private:
    Q_DISABLE_COPY(VLTextArea)
};

} // namespace velmora::components

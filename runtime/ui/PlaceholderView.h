#pragma once

// The screen shown for a screen class that is not built yet: its title and a centred label are the class name.

#include "runtime/ui/View.h"

namespace runtime::ui {

class PlaceholderView : public runtime::ui::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes placeholder screens.")
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
public:
    explicit PlaceholderView(QString screenName, QQuickItem* parent = nullptr);
    ~PlaceholderView() override;
    QString screenName() const { return m_screenName; }

protected:
    QUrl layoutUrl() const override { return moduleLayoutUrl("runtime.ui", "PlaceholderView.ui.qml"); }

private:
    QString m_screenName;
};

} // namespace runtime::ui

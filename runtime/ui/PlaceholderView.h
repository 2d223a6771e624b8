#pragma once

// The screen shown for a screen class that is not built yet: its title and a centred label are the class name.

#include "runtime/ui/View.h"

namespace runtime::ui {

class PlaceholderView : public View {
    Q_OBJECT
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
public:
    explicit PlaceholderView(QString screenName, QQuickItem* parent = nullptr);
    ~PlaceholderView() override;
    QString screenName() const { return m_screenName; }

protected:
    QUrl layoutUrl() const override { return QUrl(QStringLiteral("qrc:/runtime/ui/PlaceholderView.ui.qml")); }

private:
    QString m_screenName;
};

} // namespace runtime::ui

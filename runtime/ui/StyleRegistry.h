#pragma once

// Style values by selector and style name, e.g. ("global", "fontSize") or ("ActionBar", "defaultButtonAppearance").
//
//   auto& styles = StyleRegistry::instance();
//   styles.setValue("global", "fontSize", 24);
//   styles.value("global", "fontSize").toInt();
//   styles.unset("global", "fontSize");               // back to "unset": value() answers an invalid QVariant
//
// Layouts read the same values through the context property `styles`, with live bindings:
//   font.pixelSize: styles.selector("global").fontSize
// and the "global" selector is also the context property `style`.

#include <QHash>
#include <QObject>
#include <QQmlPropertyMap>
#include <QVariant>

namespace runtime::ui {

class StyleRegistry : public QObject {
    Q_OBJECT
public:
    static StyleRegistry& instance();
    ~StyleRegistry() override;

    QVariant value(const QString& selector, const QString& name) const;
    bool isSet(const QString& selector, const QString& name) const;
    void setValue(const QString& selector, const QString& name, const QVariant& value);
    void unset(const QString& selector, const QString& name);
    // Removes every value (tests start from a clean registry).
    void clear();

    // The live map of one selector, for QML bindings. Owned by the registry.
    Q_INVOKABLE QQmlPropertyMap* selector(const QString& selector);

signals:
    void changed(const QString& selector, const QString& name);

private:
    StyleRegistry();
    Q_DISABLE_COPY(StyleRegistry)

    QHash<QString, QQmlPropertyMap*> m_selectors;
};

} // namespace runtime::ui

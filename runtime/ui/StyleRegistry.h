#pragma once

// Style values by selector and style name, e.g. ("global", "fontSize") or ("ActionBar", "defaultButtonAppearance").
//
//   auto& styles = StyleRegistry::instance();
//   styles.setValue("global", "fontSize", 24);
//   styles.value("global", "fontSize").toInt();
//   styles.unset("global", "fontSize");               // back to "unset": value() answers an invalid QVariant
//
// Layouts read the same values through the singleton `Styles` (import runtime.ui), with live bindings:
//   height: Styles.of("Button").buttonHeight
// and the "global" selector is also its property `global`: font.pixelSize: Styles.global.fontSize.
// Where a style that layouts read is unset, they see its default from the registry's one table (defaultValue()),
// so a layout writes no fallback of its own. value() and isSet() answer only what was set.

#include <QHash>
#include <QObject>
#include <QQmlPropertyMap>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace runtime::ui {

class StyleRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Styles)
    QML_SINGLETON
    // A selector's map is an untyped value in QML: its properties are the style names set so far.
    Q_PROPERTY(QVariant global READ global CONSTANT)
public:
    static StyleRegistry& instance();
    // The QML singleton: the one registry, owned by C++.
    static StyleRegistry* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    ~StyleRegistry() override;

    // The value set; invalid when the style is unset (whatever its default).
    QVariant value(const QString& selector, const QString& name) const;
    // The default that layouts see while the style is unset; invalid for a style without one.
    static QVariant defaultValue(const QString& selector, const QString& name);
    bool isSet(const QString& selector, const QString& name) const;
    void setValue(const QString& selector, const QString& name, const QVariant& value);
    void unset(const QString& selector, const QString& name);
    // Removes every value (tests start from a clean registry).
    void clear();

    // The live map of one selector, for QML bindings: the values set and, for the styles unset, their defaults.
    // Owned by the registry.
    QQmlPropertyMap* selector(const QString& selector);
    // The same map, for QML.
    Q_INVOKABLE QVariant of(const QString& selector);
    QVariant global() { return of(QStringLiteral("global")); }

signals:
    void changed(const QString& selector, const QString& name);

private:
    StyleRegistry();
    Q_DISABLE_COPY(StyleRegistry)

    QHash<QString, QVariantHash> m_values; // what was set, by selector and name
    QHash<QString, QQmlPropertyMap*> m_selectors;
};

} // namespace runtime::ui

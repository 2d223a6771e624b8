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

    QVariant value(const QString& selector, const QString& name) const;
    bool isSet(const QString& selector, const QString& name) const;
    void setValue(const QString& selector, const QString& name, const QVariant& value);
    void unset(const QString& selector, const QString& name);
    // Removes every value (tests start from a clean registry).
    void clear();

    // The live map of one selector, for QML bindings. Owned by the registry.
    QQmlPropertyMap* selector(const QString& selector);
    // The same map, for QML.
    Q_INVOKABLE QVariant of(const QString& selector);
    QVariant global() { return of(QStringLiteral("global")); }

signals:
    void changed(const QString& selector, const QString& name);

private:
    StyleRegistry();
    Q_DISABLE_COPY(StyleRegistry)

    QHash<QString, QQmlPropertyMap*> m_selectors;
};

} // namespace runtime::ui

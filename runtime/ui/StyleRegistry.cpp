#include "runtime/ui/StyleRegistry.h"

#include <QJSEngine>

namespace runtime::ui {

StyleRegistry& StyleRegistry::instance()
{
    static StyleRegistry* registry = new StyleRegistry; // lives for the whole run, after every layout
    return *registry;
}

StyleRegistry* StyleRegistry::create(QQmlEngine* qmlEngine, QJSEngine* jsEngine)
{
    Q_UNUSED(qmlEngine);
    Q_UNUSED(jsEngine);
    auto* registry = &instance();
    QJSEngine::setObjectOwnership(registry, QJSEngine::CppOwnership);
    return registry;
}

StyleRegistry::StyleRegistry() = default;

StyleRegistry::~StyleRegistry() = default;

QVariant StyleRegistry::value(const QString& selector, const QString& name) const
{
    const auto* map = m_selectors.value(selector);
    return map && map->contains(name) ? map->value(name) : QVariant();
}

bool StyleRegistry::isSet(const QString& selector, const QString& name) const
{
    const auto* map = m_selectors.value(selector);
    return map && map->contains(name);
}

void StyleRegistry::setValue(const QString& selector, const QString& name, const QVariant& value)
{
    auto* map = this->selector(selector);
    if (map->contains(name) && map->value(name) == value)
        return;
    map->insert(name, value);
    emit changed(selector, name);
}

void StyleRegistry::unset(const QString& selector, const QString& name)
{
    auto* map = m_selectors.value(selector);
    if (!map || !map->contains(name))
        return;
    map->clear(name);
    // A cleared key keeps its last value in QML; undefined makes bindings fall back.
    map->insert(name, QVariant());
    map->clear(name);
    emit changed(selector, name);
}

void StyleRegistry::clear()
{
    for (auto it = m_selectors.cbegin(); it != m_selectors.cend(); ++it) {
        const auto keys = it.value()->keys();
        for (const auto& key : keys)
            unset(it.key(), key);
    }
}

QQmlPropertyMap* StyleRegistry::selector(const QString& selector)
{
    auto*& map = m_selectors[selector];
    if (!map)
        map = new QQmlPropertyMap(this);
    return map;
}

QVariant StyleRegistry::of(const QString& selector)
{
    return QVariant::fromValue<QObject*>(this->selector(selector));
}

} // namespace runtime::ui

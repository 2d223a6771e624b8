/*
 * Keeps each style in two places: m_values holds what was set and answers the C++ queries, and a
 * property map per selector holds what layouts bind to, with defaults filled in. setValue() and
 * unset() are the two methods that change a style; they update both places and then emit
 * changed(), so the two stay in step.
 */
#include "runtime/ui/StyleRegistry.h"

#include <QJSEngine>

namespace runtime::ui {

namespace {

struct StyleDefault {
    const char* selector;
    const char* name;
    int value;
};

// The style sheet's defaults for the styles the framework's layouts read.
constexpr StyleDefault kDefaults[] = {
    {"global", "fontSize", 24}, {"Button", "buttonHeight", 64}, {"Button", "cornerRadius", 8},
    {"CheckBox", "width", 40},  {"CheckBox", "height", 40},
};

} // namespace

StyleRegistry& StyleRegistry::instance()
{
    static StyleRegistry* registry = new StyleRegistry; // lives for the whole run, after every layout
    return *registry;
}

// The engine would otherwise take ownership of the returned object and delete it, while instance()
// still hands out the same pointer.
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
    return m_values.value(selector).value(name);
}

QVariant StyleRegistry::defaultValue(const QString& selector, const QString& name)
{
    for (const StyleDefault& entry : kDefaults) {
        if (selector == QLatin1String(entry.selector) && name == QLatin1String(entry.name))
            return entry.value;
    }
    return {};
}

bool StyleRegistry::isSet(const QString& selector, const QString& name) const
{
    const auto it = m_values.constFind(selector);
    return it != m_values.cend() && it->contains(name);
}

void StyleRegistry::setValue(const QString& selector, const QString& name, const QVariant& value)
{
    QVariantHash& values = m_values[selector];
    // The contains() test matters for an invalid QVariant: a missing name also reads as invalid,
    // so comparing values alone would never record it. Setting fontSize to 24, its default, still
    // counts as set.
    if (values.contains(name) && values.value(name) == value)
        return;
    values.insert(name, value);
    this->selector(selector)->insert(name, value);
    emit changed(selector, name);
}

// Unsetting a buttonHeight of 80 puts 64 back in the live map, while value() turns invalid and
// isSet() false. A style that was not set changes nothing and emits nothing.
void StyleRegistry::unset(const QString& selector, const QString& name)
{
    const auto it = m_values.find(selector);
    if (it == m_values.end() || !it->contains(name))
        return;
    it->remove(name);
    auto* map = this->selector(selector);
    if (const QVariant fallback = defaultValue(selector, name); fallback.isValid()) {
        map->insert(name, fallback);
    } else {
        map->clear(name);
        // A cleared key keeps its last value in QML; undefined makes bindings see no value.
        map->insert(name, QVariant());
        map->clear(name);
    }
    emit changed(selector, name);
}

void StyleRegistry::clear()
{
    // The keys are copied first because unset() changes the hashes being walked. Going through
    // unset() also restores the defaults in the live maps and emits changed() for each style.
    const QStringList selectors = m_values.keys();
    for (const QString& selector : selectors) {
        const QStringList names = m_values.value(selector).keys();
        for (const QString& name : names)
            unset(selector, name);
    }
}

// Makes the map at the first request and keeps it, so bindings hold on to one object. Filling it
// with defaults alone is enough: setValue() also comes through here, so no value can have been set
// before the map exists.
QQmlPropertyMap* StyleRegistry::selector(const QString& selector)
{
    auto*& map = m_selectors[selector];
    if (!map) {
        map = new QQmlPropertyMap(this);
        for (const StyleDefault& entry : kDefaults) {
            if (selector == QLatin1String(entry.selector))
                map->insert(QString::fromLatin1(entry.name), entry.value);
        }
    }
    return map;
}

QVariant StyleRegistry::of(const QString& selector)
{
    return QVariant::fromValue<QObject*>(this->selector(selector));
}

} // namespace runtime::ui

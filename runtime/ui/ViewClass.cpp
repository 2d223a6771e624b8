/*
 * Maps class names to factories in one process-wide table and makes screens from them. A lookup
 * never fails: an unknown name gives a class whose factory builds a PlaceholderView.
 */
#include "runtime/ui/ViewClass.h"

#include "runtime/ui/PlaceholderView.h"

#include <QHash>

namespace runtime::ui {

namespace {

// Built at the first call, so registering from a static initializer works in any order.
QHash<QString, ViewClass::Factory>& registry()
{
    static QHash<QString, ViewClass::Factory> classes;
    return classes;
}

} // namespace

ViewClass::ViewClass(QString name, Factory factory)
    : m_name(std::move(name))
    , m_factory(std::move(factory))
{
}

void ViewClass::registerFactory(const QString& name, Factory factory)
{
    // Registering a name again replaces its factory; ViewClass values already handed out keep
    // their own copy.
    registry().insert(name, std::move(factory));
}

bool ViewClass::isRegistered(const QString& name)
{
    return registry().contains(name);
}

ViewClass ViewClass::named(const QString& name)
{
    if (auto it = registry().constFind(name); it != registry().constEnd())
        return ViewClass(name, it.value());
    ViewClass placeholder(name, [name] { return new PlaceholderView(name); });
    placeholder.m_placeholder = true;
    return placeholder;
}

QString ViewClass::shortName(const char* className)
{
    // For "qor::views::Settings" the last "::" is at 10, so the name starts at 12: "Settings".
    const QString full = QString::fromLatin1(className);
    const qsizetype at = full.lastIndexOf(QLatin1String("::"));
    return at < 0 ? full : full.mid(at + 2);
}

View* ViewClass::create() const
{
    return m_factory ? m_factory() : nullptr;
}

} // namespace runtime::ui

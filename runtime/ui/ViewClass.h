#pragma once

// A screen class as a value: a name and a factory. The navigator pushes ViewClasses, and a screen that must be
// shown again after it was destroyed (destruction policy Auto) is made again from its ViewClass.
//
//   pushView(ViewClass::of<Settings>(), data);       // registers Settings under "Settings" and answers it
//   ViewClass::registerClass<RentACar>();            // makes ViewClass::named("RentACar") resolve to it
//   ViewClass::named("RentACar");                    // the registered class, or a placeholder screen titled
//                                                    // with the name while that screen is not built yet
//
// The name of a class is its C++ class name without namespaces ("qor::views::Settings" -> "Settings").

#include "runtime/ui/View.h"

#include <QString>

#include <functional>

namespace runtime::ui {

class ViewClass {
public:
    using Factory = std::function<View*()>;

    ViewClass() = default; // the null class: nothing to push
    ViewClass(QString name, Factory factory);

    template <class T> static ViewClass of()
    {
        registerClass<T>();
        return named(shortName(T::staticMetaObject.className()));
    }
    template <class T> static void registerClass()
    {
        registerFactory(shortName(T::staticMetaObject.className()), [] { return new T; });
    }
    static void registerFactory(const QString& name, Factory factory);
    static bool isRegistered(const QString& name);
    // The registered class of that name, else a placeholder class with that name.
    static ViewClass named(const QString& name);
    static QString shortName(const char* className);

    bool isNull() const { return !m_factory; }
    bool isPlaceholder() const { return m_placeholder; }
    QString name() const { return m_name; }
    // A new screen object (owned by the caller), or null for the null class.
    View* create() const;

    bool operator==(const ViewClass& other) const { return m_name == other.m_name; }
    bool operator!=(const ViewClass& other) const { return !(*this == other); }

private:
    QString m_name;
    Factory m_factory;
    bool m_placeholder = false;
};

} // namespace runtime::ui

Q_DECLARE_METATYPE(runtime::ui::ViewClass)

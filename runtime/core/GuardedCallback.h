#pragma once

// A callable bound to a context object: calling it does nothing once the context is destroyed. It is the one
// way a callback is kept for later (an answer, a popup's close, a picture, a listener).
//
//   using Done = runtime::core::GuardedCallback<const QVariant&>;
//   Done done(this, [this](const QVariant& result) { show(result); });   // dropped once `this` is gone
//   Done always([](const QVariant&) { ... });                            // bound to nothing: always runs
//   done(result);                                                        // runs, or does nothing
//
// A context whose class answers isRemoved() (a screen: runtime::ui::View and every class built on it) binds
// more tightly: calling also does nothing once the context says it has been removed, although it still exists
// (a screen that has left the navigator and waits for its deletion). So a screen binds an answer to itself with
// `Handler(this, ...)` and needs no check of its own that it is still on the stack. The class is taken from the
// pointer's static type: pass the screen itself, not a QObject* to it, where the tighter binding is wanted.
//
// Without a context (a null pointer, or the one-argument constructor) the callback is bound to nothing and
// always runs. A default-constructed one is null and never runs. Copies share the context: each of them stops
// when the context goes.

#include <QObject>
#include <QPointer>

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace runtime::core {

// A context that can be taken off its stage while it still exists.
template <class Context>
concept RemovableContext = requires(const Context* context)
{
    bool(context->isRemoved());
};

template <class... Args> class GuardedCallback {
public:
    using Function = std::function<void(Args...)>;

    GuardedCallback() = default;
    explicit GuardedCallback(Function function)
        : m_function(std::move(function))
    {
    }
    GuardedCallback(std::nullptr_t, Function function)
        : m_function(std::move(function))
    {
    }
    template <std::derived_from<QObject> Context>
    GuardedCallback(const Context* context, Function function)
        : m_context(context)
        , m_bound(context != nullptr)
        , m_removed(removedTest<Context>())
        , m_function(std::move(function))
    {
    }

    // No function at all.
    bool isNull() const { return !m_function; }
    // Has a function, and its context (if it has one) is still there and not removed.
    bool isAlive() const
    {
        if (!m_function)
            return false;
        if (!m_bound)
            return true;
        const QObject* context = m_context.data();
        return context && !(m_removed && m_removed(context));
    }
    // Whether it was made with a context; a bound callback stays bound after its context has gone.
    bool isBound() const { return m_bound; }
    const QObject* context() const { return m_context.data(); }

    void operator()(Args... args) const
    {
        if (isAlive())
            m_function(std::forward<Args>(args)...);
    }

private:
    using RemovedTest = bool (*)(const QObject* context);

    template <class Context> static RemovedTest removedTest()
    {
        if constexpr (RemovableContext<Context>)
            return [](const QObject* context) { return bool(static_cast<const Context*>(context)->isRemoved()); };
        else
            return nullptr;
    }

    QPointer<const QObject> m_context;
    bool m_bound = false;
    RemovedTest m_removed = nullptr; // set for a context that can be removed while alive
    Function m_function;
};

} // namespace runtime::core

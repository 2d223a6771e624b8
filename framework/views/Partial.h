#pragma once

// partial: binds leading arguments of a function. The answer is a callable that, called with any arguments,
// calls the function with the bound values first and its own arguments after them, and answers the function's
// result. Handlers are therefore written with their bound values first and the event or server result last:
//
//   void Accessories::picture_saveHandler(int index, QQuickItem* copy);
//   auto handler = velmora::views::partial(&Accessories::picture_saveHandler, this, index);
//   handler(copy);                               // picture_saveHandler(this, index, copy)
//
//   auto add = velmora::views::partial([](int a, int b, int c) { return a + b + c; }, 1, 2);
//   add(3);                                      // 6
//
// The bound values are copied into the callable. Binding `this` of a QObject does not bind its lifetime: connect
// the callable with that object as the context (or hold it in a QPointer) as everywhere else.

#include <functional>
#include <utility>

namespace velmora::views {

template <class F, class... Bound> auto partial(F&& function, Bound&&... bound)
{
    return [function = std::forward<F>(function),
            ... bound = std::forward<Bound>(bound)](auto&&... args) mutable -> decltype(auto) {
        return std::invoke(function, bound..., std::forward<decltype(args)>(args)...);
    };
}

} // namespace velmora::views

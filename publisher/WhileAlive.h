// WhileAlive: binds a member function to a scene object through a weak handle, so a callback
// that outlives its component (SDK callbacks, class-wide events) does nothing instead of touching
// a destroyed object. The callback must run on the frame loop's thread.
#pragma once

#include <utility>

#include "engine/core/Ref.h"

namespace publisher {

template <class T, class Method>
auto WhileAlive(T* target, Method method) {
    return [self = engine::Ref<T>(target), method](auto&&... args) {
        if (T* live = self.Get()) (live->*method)(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace publisher

#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/runtime.h"

namespace overcoat {

/// Every component of one kind in the run, live or not, in the order of creation.
template <class T>
class Registry {
public:
    static void Add(T& component) {
        std::vector<Ref<T>>& all = Runtime::Service<Registry>()._all;
        if (all.size() == all.capacity()) {
            // A run that never draws never asks for the list, which must not grow without end there
            // either.
            std::erase_if(all, [](const Ref<T>& entry) { return !entry; });
            all.reserve(2 * all.size());
        }
        all.push_back(component);
    }

    /// Those for which `accepts` holds.
    template <class Predicate>
    static std::vector<T*> Where(Predicate accepts) {
        std::vector<T*> found;
        for (const Ref<T>& entry : Runtime::Service<Registry>()._all) {
            if (T* component = entry.Get(); component != nullptr && accepts(*component)) {
                found.push_back(component);
            }
        }
        return found;
    }

    static std::vector<T*> Live() {
        return Where([](const T& component) { return component.IsLive(); });
    }

private:
    std::vector<Ref<T>> _all;
};

}  // namespace overcoat

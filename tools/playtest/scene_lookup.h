#pragma once

#include "platform/core/runtime.h"
#include "platform/scene/scene.h"

namespace overcoat::playtest {

/// The scene's first `T`, remembered for as long as it lives. Throws when there is none.
template <class T>
T& InScene() {
    struct Found {
        Ref<T> component;
    };
    Ref<T>& component = Runtime::Service<Found>().component;
    if (!component) {
        const std::vector<T*> all = Scene::FindAll<T>();
        component = all.empty() ? nullptr : all.front();
    }
    return *component;
}

}  // namespace overcoat::playtest

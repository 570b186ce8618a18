/*
 * Keeps one table per component type, from the address of a scene object to the component
 * registered for it, and forwards each public method to the table of its type. The tables are
 * services of the runtime, so this file holds no state of its own. An add and a lookup meet only
 * through the object's address, so both must name the very same object.
 */
#include "foundation/objects/cache_controller.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"

namespace overcoat {
namespace {

template <class T>
class Registry {
public:
    // Throws while the object still has a live component of this type, and leaves that
    // registration as it was.
    void Add(const SceneObject& object, const Ref<T>& component) {
        // An empty entry is that of a destroyed object whose address is in use again.
        Ref<T>& entry = _entries[&object];
        if (entry) {
            throw std::logic_error(object.Path() + " is registered already");
        }
        entry = component;
    }

    // Uses `find` and not `operator[]`, so asking about an unknown object adds no entry. The
    // caller gets a plain pointer and no share in the component's lifetime.
    T* Find(const SceneObject& object) const {
        const auto entry = _entries.find(&object);
        return entry != _entries.end() ? entry->second.Get() : nullptr;
    }

    void Clear() { _entries.clear(); }

private:
    // The key serves as an address only and is never dereferenced here, so an entry may outlast
    // its object.
    std::unordered_map<const SceneObject*, Ref<T>> _entries;
};

// The type alone selects the table, so one object can be registered as a tower and as a turret
// without a clash.
template <class T>
Registry<T>& RegistryOf() {
    return Runtime::Service<Registry<T>>();
}

}  // namespace

void CacheController::AddCharacterHitColider(const SceneObject& object,
                                             const Ref<CharacterHitCollider>& collider) {
    RegistryOf<CharacterHitCollider>().Add(object, collider);
}

CharacterHitCollider* CacheController::GetCharacterHitCollider(const SceneObject& object) {
    return RegistryOf<CharacterHitCollider>().Find(object);
}

void CacheController::AddPaintedObject(const SceneObject& object,
                                       const Ref<PaintableObject>& paintable) {
    RegistryOf<PaintableObject>().Add(object, paintable);
}

PaintableObject* CacheController::GetPaintedObject(const SceneObject& object) {
    return RegistryOf<PaintableObject>().Find(object);
}

void CacheController::ClearPaintedObjects() {
    RegistryOf<PaintableObject>().Clear();
}

void CacheController::AddPaintablePlatform(const SceneObject& object,
                                           const Ref<PaintablePlatform>& platform) {
    RegistryOf<PaintablePlatform>().Add(object, platform);
}

PaintablePlatform* CacheController::GetPaintabelPlatform(const SceneObject& object) {
    return RegistryOf<PaintablePlatform>().Find(object);
}

void CacheController::ClearPaintablePlatforms() {
    RegistryOf<PaintablePlatform>().Clear();
}

void CacheController::AddTower(const SceneObject& object, const Ref<Tower>& tower) {
    RegistryOf<Tower>().Add(object, tower);
}

Tower* CacheController::GetTower(const SceneObject& object) {
    return RegistryOf<Tower>().Find(object);
}

void CacheController::ClearTowers() {
    RegistryOf<Tower>().Clear();
}

void CacheController::AddTurret(const SceneObject& object, const Ref<Turret>& turret) {
    RegistryOf<Turret>().Add(object, turret);
}

Turret* CacheController::GetTurret(const SceneObject& object) {
    return RegistryOf<Turret>().Find(object);
}

void CacheController::ClearTurrets() {
    RegistryOf<Turret>().Clear();
}

}  // namespace overcoat

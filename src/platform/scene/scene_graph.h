#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// Owns every scene object and decides when objects begin and end. Game code reaches it through
/// `Scene` and `SceneObject`.
class SceneGraph {
public:
    SceneObject& Create(std::string name, SceneObject* parent);
    /// Gives a component that was just attached its place in the order, and starts its hooks.
    void Introduce(Component& component);
    void Build(const Action& build);

    void Doom(SceneObject& object);
    void DestroyDoomed();
    /// Ends every object without its hooks.
    void ShutDown();

    void Register(int index, Action build);
    void AskForScene(int index);
    void SwitchSceneIfAsked();
    int ActiveIndex() const { return _activeIndex; }

    std::vector<SceneObject*>& Roots() { return _roots; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    void Retire(SceneObject& object);
    void Delete(SceneObject& top);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Ref<SceneObject>> _doomed;

    std::uint64_t _componentsCreated = 0;
    bool _building = false;
    std::vector<Component*> _heldBack;

    std::map<int, Action> _scenes;
    std::optional<int> _askedIndex;
    int _activeIndex = -1;
};

}  // namespace overcoat

/*
 * Owns the scene's objects and decides when their components' hooks may run. Components made in a
 * build are held back and released together when the outermost build ends; those made by a scene's
 * steps wait in the switch until it completes. `AdvanceSceneSwitch` moves a switch on by a step or
 * a readying frame, and `CompleteSceneSwitch` then swaps the scenes. Destruction is queued by
 * `Doom` and carried out by `DestroyDoomed`.
 */
#include "platform/scene/scene_graph.h"

#include <algorithm>
#include <utility>

#include "platform/scene/component.h"

namespace overcoat {
namespace {

/// Children come before their parents.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
    for (SceneObject* child : object.Children()) {
        CollectTree(*child, tree);
    }
    tree.push_back(&object);
}

}  // namespace

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    _objects.emplace(&object, std::move(owned));
    object._parent = parent;
    object.Siblings().push_back(&object);
    // Notes which roots belong to the scene being built, so that completing the switch spares them
    // and abandoning it removes them. Children go with their root.
    if (parent == nullptr && _inStep) {
        _switch->roots.emplace_back(object);
    }
    if (parent != nullptr) {
        object._layer = parent->_layer;
        object._activeInHierarchy = parent->_activeInHierarchy;
    }
    return object;
}

void SceneGraph::Introduce(Component& component) {
    component._creationOrder = ++_componentsCreated;
    Build([&] {
        // Queued before `OnAttach`, so that components which that hook adds are released after
        // this one. Outside any other build, the release follows as soon as `OnAttach` returns.
        _heldBack.push_back(&component);
        component.OnAttach();
    });
}

void SceneGraph::Build(const Action& build) {
    if (_building) {
        build();
        return;
    }
    _building = true;
    try {
        build();
    } catch (...) {
        _building = false;
        // After a failure the components stay unreleased, so their hooks do not run.
        _heldBack.clear();
        throw;
    }
    // Ended before the release, so that a hook that creates components starts a build of its own.
    _building = false;

    Release(std::exchange(_heldBack, {}));
}

// Released first and all together: a hook may switch on an object that was built later.
void SceneGraph::Release(const std::vector<Component*>& built) {
    for (Component* component : built) {
        component->_released = true;
    }
    for (Component* component : built) {
        component->Refresh();
    }
}

void SceneGraph::Doom(SceneObject& object) {
    _doomed.emplace_back(object);
}

void SceneGraph::DestroyDoomed() {
    // Hooks may doom further objects, which the next pass takes.
    while (!_doomed.empty()) {
        const auto doomed = std::exchange(_doomed, {});
        for (const Ref<SceneObject>& object : doomed) {
            // All are retired before any is deleted, so `OnDestroy` can still reach the other
            // doomed objects.
            Retire(*object);
        }
        for (const Ref<SceneObject>& object : doomed) {
            // Null when the object went with a doomed ancestor earlier in this loop.
            if (object) {
                Delete(*object);
            }
        }
        // Drops objects that were doomed during this pass but already deleted with a parent, since
        // the next pass retires its entries without a check.
        std::erase(_doomed, nullptr);
    }
}

void SceneGraph::ShutDown() {
    while (!_roots.empty()) {
        // Skips `Retire`, so no `OnDisable` or `OnDestroy` runs. `Delete` takes the root out of
        // the list, which ends the loop.
        Delete(*_roots.back());
    }
}

void SceneGraph::Register(int index, std::function<SceneSteps()> steps) {
    _scenes[index] = std::move(steps);
}

void SceneGraph::AddReadying(Readying readying) {
    _readyings.push_back(std::move(readying));
}

void SceneGraph::AddHold(std::function<bool()> isHolding) {
    _holds.push_back(std::move(isHolding));
}

bool SceneGraph::IsSwitchHeld() const {
    // The first scene is not held, whatever the holds say.
    return _askedIndex && _activeIndex >= 0 &&
           std::ranges::any_of(_holds, [](const std::function<bool()>& hold) { return hold(); });
}

void SceneGraph::AskForScene(int index) {
    if (!_scenes.contains(index)) {
        throw std::out_of_range("There is no scene " + std::to_string(index));
    }
    // A later request overwrites one that has not started yet.
    _askedIndex = index;
}

void SceneGraph::AdvanceSceneSwitch() {
    // Makes `_isBeginning` last from this call to the next, after a completed switch has set
    // `_isWaiting`.
    _isBeginning = std::exchange(_isWaiting, false);
    if (_askedIndex && !IsSwitchHeld()) {
        StartSwitch(*std::exchange(_askedIndex, std::nullopt));
    }
    if (!_switch) {
        return;
    }
    if (_activeIndex < 0) {
        // Nothing is on the screen to go on meanwhile.
        while (_switch->nextStep < _switch->steps.size()) {
            RunStep(_switch->steps.at(_switch->nextStep++));
        }
        // Filled in by hand to satisfy `IsReady`: the first scene skips the readying callbacks.
        _switch->readyingFrames = kReadyingFrames;
        CompleteSceneSwitch();
        _isWaiting = false;
    } else if (_switch->nextStep < _switch->steps.size()) {
        RunStep(_switch->steps.at(_switch->nextStep++));
    } else {
        // `IsReady` tests for equality, so `CompleteSceneSwitch` must be called after each
        // advance, or the count would run past its goal.
        ++_switch->readyingFrames;
        const std::vector<Component*> built = HeldBack();
        for (const Readying& readying : _readyings) {
            readying(built);
        }
    }
}

void SceneGraph::CompleteSceneSwitch() {
    if (!_switch || !IsReady()) {
        return;
    }
    // Both lists are taken out before the reset destroys them.
    const std::vector<Component*> built = HeldBack();
    const std::vector<Ref<SceneObject>> newRoots = std::move(_switch->roots);
    _activeIndex = _switch->index;
    _switch.reset();
    for (SceneObject* root : _roots) {
        const bool isNew = std::ranges::find(newRoots, root) != newRoots.end();
        if (!isNew && !root->_keptAcrossScenes) {
            Doom(*root);
        }
    }
    // The old scene's last hooks run before the first hooks of the new one.
    DestroyDoomed();
    Release(built);
    _isWaiting = true;
}

void SceneGraph::StartSwitch(int index) {
    AbandonSwitch();
    _switch.emplace();
    _switch->index = index;
    _switch->steps = _scenes.at(index)();
}

/// A scene that was asked for while another was being built replaces it.
void SceneGraph::AbandonSwitch() {
    if (!_switch) {
        return;
    }
    for (const Ref<SceneObject>& root : _switch->roots) {
        if (root && !root->_keptAcrossScenes) {
            Doom(*root);
        }
    }
    _switch.reset();
}

void SceneGraph::RunStep(const Action& step) {
    _inStep = true;
    try {
        Build([&] {
            step();
            // Emptied inside the build, so that `Build` finds nothing to release at its end. Kept
            // as `Ref`s, since a component may be destroyed before the switch completes;
            // `HeldBack` leaves those out.
            for (Component* component : std::exchange(_heldBack, {})) {
                _switch->components.emplace_back(*component);
            }
        });
    } catch (...) {
        _inStep = false;
        _switch.reset();
        throw;
    }
    _inStep = false;
}

bool SceneGraph::IsReady() const {
    return _switch->nextStep == _switch->steps.size() && _switch->readyingFrames == kReadyingFrames;
}

std::vector<Component*> SceneGraph::HeldBack() const {
    std::vector<Component*> built;
    for (const Ref<Component>& component : _switch->components) {
        if (component) {
            built.push_back(component.Get());
        }
    }
    return built;
}

void SceneGraph::Retire(SceneObject& object) {
    // Comes first, while the components are still released: afterwards `Refresh` would return
    // early and `OnDisable` would not run.
    object.SetActive(false);
    for (Component* component : object.FindAllInChildren<Component>()) {
        component->Retire();
    }
}

// Components end first, youngest first, so that their destructors still find a whole tree.
void SceneGraph::Delete(SceneObject& top) {
    std::vector<SceneObject*> tree;
    CollectTree(top, tree);
    for (SceneObject* object : tree) {
        while (!object->_components.empty()) {
            // Taken out of the object before it is destroyed, so its destructor does not find it
            // in the list.
            const std::unique_ptr<Component> component = std::move(object->_components.back());
            object->_components.pop_back();
            component->Expire();
        }
    }
    // Needs `top` alive, so it comes before the objects are erased.
    std::erase(top.Siblings(), &top);
    for (const SceneObject* object : tree) {
        _objects.erase(object);
    }
}

}  // namespace overcoat

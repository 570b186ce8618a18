#include "platform/scene/scene_graph.h"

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
    if (parent != nullptr) {
        object._layer = parent->_layer;
        object._activeInHierarchy = parent->_activeInHierarchy;
    }
    return object;
}

void SceneGraph::Introduce(Component& component) {
    component._creationOrder = ++_componentsCreated;
    Build([&] {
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
        _heldBack.clear();
        throw;
    }
    _building = false;

    // Released first and all together: a hook may switch on an object that was built later.
    const std::vector<Component*> built = std::exchange(_heldBack, {});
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
    while (!_doomed.empty()) {
        const auto doomed = std::exchange(_doomed, {});
        for (const Ref<SceneObject>& object : doomed) {
            Retire(*object);
        }
        for (const Ref<SceneObject>& object : doomed) {
            if (object) {
                Delete(*object);
            }
        }
        std::erase(_doomed, nullptr);
    }
}

void SceneGraph::ShutDown() {
    while (!_roots.empty()) {
        Delete(*_roots.back());
    }
}

void SceneGraph::Register(int index, Action build) {
    _scenes[index] = std::move(build);
}

void SceneGraph::AskForScene(int index) {
    if (!_scenes.contains(index)) {
        throw std::out_of_range("There is no scene " + std::to_string(index));
    }
    _askedIndex = index;
}

void SceneGraph::SwitchSceneIfAsked() {
    if (!_askedIndex) {
        return;
    }
    _activeIndex = *std::exchange(_askedIndex, std::nullopt);
    for (SceneObject* root : _roots) {
        if (!root->_keptAcrossScenes) {
            Doom(*root);
        }
    }
    DestroyDoomed();
    Build(_scenes.at(_activeIndex));
}

void SceneGraph::Retire(SceneObject& object) {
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
            const std::unique_ptr<Component> component = std::move(object->_components.back());
            object->_components.pop_back();
            component->Expire();
        }
    }
    std::erase(top.Siblings(), &top);
    for (const SceneObject* object : tree) {
        _objects.erase(object);
    }
}

}  // namespace overcoat

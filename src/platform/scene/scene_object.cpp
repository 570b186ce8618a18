/*
 * Moves, reorders, finds and switches objects in the scene tree, and passes creation, destruction
 * and the start of component hooks on to the scene graph. An object is listed either among its
 * parent's children or among the graph's roots, and `Siblings` picks that list from `_parent`.
 * Switching an object and giving it a new parent both end in `UpdateActivity`, which first works
 * out the flags in effect below the object and then refreshes the components on those whose flag
 * changed.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_graph.h"

namespace overcoat {
namespace {

SceneGraph& Graph() {
    return Runtime::Service<SceneGraph>();
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerRecursively(Layer layer) {
    _layer = layer;
    for (SceneObject* child : Children()) {
        child->SetLayerRecursively(layer);
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        UpdateActivity();
    }
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Graph().Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    // `IsInside` is also true of the object itself, so this refuses an object as its own parent as
    // well as a loop, before the tree has changed.
    if (parent != nullptr && parent->IsInside(*this)) {
        throw std::invalid_argument("\"" + Path() + "\" cannot be moved into itself");
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // `Siblings` follows `_parent`, so the object must leave the old list before the pointer
    // changes, and joins the new one, as its last entry, afterwards.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    // The setters below mark the pose stale only when a local value changes, and with
    // `Keep::LocalPose` they do not run.
    Invalidate();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    UpdateActivity();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The range is that of the list without this object: of four siblings, index 9 becomes 3, the
    // end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : Children()) {
        // A child's whole subtree is searched before the next child, so a deep match under the
        // first child wins over the second child itself.
        if (SceneObject* found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Descendant(std::string_view name) const {
    SceneObject* found = FindDescendant(name);
    if (found == nullptr) {
        ThrowMissing("descendant \"" + std::string(name) + "\"");
    }
    return *found;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() != nullptr && Parent()->IsInside(ancestor));
}

void SceneObject::Destroy() {
    Graph().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    _keptAcrossScenes = true;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before `Introduce`, which may start the hooks at once.
    added._object = this;
    Graph().Introduce(added);
}

bool SceneObject::IsComponentLive(std::size_t index) const {
    return _components[index]->IsLive();
}

void SceneObject::ThrowMissing(const std::string& what) const {
    throw std::out_of_range("\"" + Path() + "\" has no " + what);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : Graph().Roots();
}

// All flags are settled before the first hook runs, so that hooks see a consistent tree.
void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && (_parent == nullptr || _parent->_activeInHierarchy);
    // Where the flag in effect stays the same, nothing below can change either. An object whose
    // own flag is off stays off when its parent is switched on, and its subtree is skipped.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) {
        child->SpreadActivity(affected);
    }
}

}  // namespace overcoat

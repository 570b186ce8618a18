#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/layer.h"
#include "platform/scene/transform.h"

namespace overcoat {

class Component;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene with a transform and components. The scene owns it: make one with
/// `Scene::Create` or `AddChild`, and hold it by `Ref`.
class SceneObject final : public Referable, public Transform {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerRecursively(Layer layer);

    /// The object's own flag.
    bool IsActive() const { return _active; }
    /// Its own flag and those of all its ancestors.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the switch-on or switch-off hooks of everything below at once.
    void SetActive(bool active);

    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Null moves it to the top of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(Children().size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *Children().at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// The index is clamped to the siblings' range.
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not; or null.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Like `FindDescendant`, but throws when there is none.
    SceneObject& Descendant(std::string_view name) const;
    /// Also true of the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    /// Constructs a component on this object. Its hooks start at once, or when the surrounding
    /// `Scene::Build` ends.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (component == nullptr) {
            ThrowMissing(TypeName(typeid(T)));
        }
        return *component;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* FindInParents() const {
        T* own = Find<T>();
        return own != nullptr || Parent() == nullptr ? own : Parent()->FindInParents<T>();
    }

    /// Every `T` on this object and below it, depth first, active or not.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Calls `deliver(listener)` for each component here that implements the interface `Listener`,
    /// while it is live. An exception counts as that component's fault. Returns whether any did.
    template <class Listener, class Deliver>
    bool Notify(Deliver&& deliver) {
        bool delivered = false;
        for (std::size_t i = 0; i < _components.size(); ++i) {
            auto* listener = dynamic_cast<Listener*>(_components[i].get());
            if (listener != nullptr && IsComponentLive(i)) {
                Guarded(typeid(*listener), [&] { deliver(*listener); });
                delivered = true;
            }
        }
        return delivered;
    }

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    /// Moves it to the top of the scene and lets it survive scene switches.
    void KeepAcrossScenes();

private:
    friend class SceneGraph;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const SceneObject* child : Children()) {
            child->Collect(found);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    bool IsComponentLive(std::size_t index) const;
    [[noreturn]] void ThrowMissing(const std::string& what) const;
    std::vector<SceneObject*>& Siblings() const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    Layer _layer;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace overcoat

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// A template object: builds a fresh copy as a child of `parent` and returns its top.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

/// The objects of the running scene, and the switch from one scene to another.
class Scene {
public:
    /// A new object at the top of the scene.
    static SceneObject& Create(std::string name);

    /// Runs `build` with the hooks of new components held back, so that it can finish wiring them
    /// and switch objects off; then runs those hooks in the order of creation.
    static void Build(const Action& build);
    /// Builds a copy of a template, in the manner of `Build`.
    static SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent);

    static const std::vector<SceneObject*>& Roots();
    /// The first object of that name, active or not; or null. Slow: not for every frame.
    static SceneObject* Find(std::string_view name);

    /// Every `T` in the scene, active or not. Slow: not for every frame.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const SceneObject* root : Roots()) {
            const std::vector<T*> found = root->FindAllInChildren<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    static int ObjectCount();

    /// Names the function that builds the scene with this index.
    static void Register(int index, Action build);
    /// Names the function that gives the steps of the scene's build, which run a frame each.
    static void RegisterSteps(int index, std::function<std::vector<Action>()> steps);
    /// Builds the scene from the start of the next frame, while the present one goes on, and
    /// replaces the present one with it, but for objects kept across scenes, at the end of the
    /// frame in which it is ready. A scene that fails to build ends the run: `Runtime::RunFrame`
    /// passes the exception on.
    static void Load(int index);
    /// -1 before the first scene is loaded.
    static int ActiveIndex();
};

}  // namespace overcoat

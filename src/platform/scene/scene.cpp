/*
 * Forwards the static calls of `Scene` to the runtime's one `SceneGraph`, and adds the search by
 * name and the copying of templates.
 */
#include "platform/scene/scene.h"

#include "platform/core/runtime.h"
#include "platform/scene/scene_graph.h"

namespace overcoat {
namespace {

SceneGraph& Graph() {
    return Runtime::Service<SceneGraph>();
}

}  // namespace

SceneObject& Scene::Create(std::string name) {
    return Graph().Create(std::move(name), nullptr);
}

void Scene::Build(const Action& build) {
    Graph().Build(build);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject* copy = nullptr;
    // Sets `copy` before it returns, or throws. Inside another build the copy's hooks wait for the
    // outer one to end; otherwise they have run by the time the copy is returned.
    Build([&] { copy = &objectTemplate(parent); });
    return *copy;
}

const std::vector<SceneObject*>& Scene::Roots() {
    return Graph().Roots();
}

SceneObject* Scene::Find(std::string_view name) {
    for (SceneObject* root : Roots()) {
        // Searches each root's whole tree before the next root, so a descendant of the first root
        // wins over a second root of the same name.
        if (SceneObject* found = root->Name() == name ? root : root->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

int Scene::ObjectCount() {
    return Graph().ObjectCount();
}

void Scene::Register(int index, Action build) {
    // A single step, so the whole scene is built in one frame.
    Graph().Register(index, [build = std::move(build)] { return SceneSteps{build}; });
}

void Scene::RegisterSteps(int index, std::function<std::vector<Action>()> steps) {
    Graph().Register(index, std::move(steps));
}

void Scene::Load(int index) {
    Graph().AskForScene(index);
}

int Scene::ActiveIndex() {
    return Graph().ActiveIndex();
}

}  // namespace overcoat

/*
 * Supplies bursts of paint by name as scene objects that play ready-made meshes. `FlipBookShelf`,
 * a service of the runtime, builds a burst's meshes at the first request and keeps them, so later
 * objects of that name reuse the entry. `PrepareFlipBooks` fills the shelf ahead of time in
 * portions, and `FlipBookTemplate` puts off `BuildFlipBook` until an object is wanted.
 */
#include "scenes/paint/flip_books.h"

#include <map>
#include <optional>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "scenes/paint/burst_meshes.h"

namespace overcoat {

namespace {

struct FlipBook {
    MeshAnimator::Settings play;
    FramedMesh frames;
    std::optional<std::string> particles;  ///< An effect in assets/effects/ that plays along.
};

/// The flip-books of a run, each built once.
struct FlipBookShelf {
    // Nothing is removed, and a map leaves its entries in place as it grows, so the references
    // that `Get` returns stay valid.
    std::map<std::string, FlipBook> books;

    const FlipBook& Get(const std::string& name) {
        if (!books.contains(name)) {
            const ContentNode entry = Content::Load("tuning/flip_books.json")[name];
            entry.AllowOnly({"play", "shape", "particles"});
            books[name] = {entry.Read<MeshAnimator::Settings>("play"),
                           BuildBurstMeshes(entry.Read<BurstShape>("shape")),
                           entry.Read<std::optional<std::string>>("particles", std::nullopt)};
            // The frames are only ever drawn.
            for (const MeshPtr& frame : books[name].frames) {
                frame->KeepVerticesOnGpu();
            }
        }
        return books.at(name);
    }
};

}  // namespace

MeshAnimator& BuildFlipBook(SceneObject& parent, const std::string& name) {
    const FlipBook& book = Runtime::Service<FlipBookShelf>().Get(name);
    SceneObject& object = parent.AddChild("Splash " + name);
    object.Add<MeshRenderer>(book.frames.front(), Material::Shared("paint")).SetEnabled(false);
    // Stays empty for a burst without particles, and is passed to the animator either way.
    Ref<ParticleSystem> particles;
    if (book.particles) {
        particles = ParticleSystem::Build(*book.particles, object);
    }
    return object.Add<MeshAnimator>(book.play, book.frames, particles);
}

void PrepareFlipBooks(std::size_t part, std::size_t parts) {
    std::size_t index = 0;
    for (const auto& [name, entry] : Content::Load("tuning/flip_books.json").Members()) {
        // With 4 parts, part 1 takes the entries 1, 5 and 9, and calls with parts 0 to 3 cover
        // each entry once. `parts` must not be 0, and a `part` that is not below it builds
        // nothing.
        if (index++ % parts == part) {
            Runtime::Service<FlipBookShelf>().Get(name);
        }
    }
}

ObjectTemplate FlipBookTemplate(std::string name) {
    return [name = std::move(name)](SceneObject& parent) -> SceneObject& {
        return BuildFlipBook(parent, name).Object();
    };
}

}  // namespace overcoat

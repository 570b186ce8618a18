/*
 * Builds small interface effects out of images and a component that moves them. `BuildEffect` does
 * the common work, and the functions below it choose the component, the sprite and the count. The
 * burst is returned for its caller to start, while the shine starts at once.
 */
#include "scenes/menu/ui_effects.h"

#include <array>

#include "platform/content/content.h"
#include "progression/effects/ui_particles.h"

namespace overcoat {
namespace {

using namespace kit;

/// The effect with its images, which are unseen until it first moves them.
template <class Effect>
Effect& BuildEffect(Parent parent, const char* name, const char* sprite, int count, Vec2 size) {
    // The name serves twice, as the object's name and as the key of its settings in the tuning
    // file, so the two must change together.
    SceneObject& root = Group(parent, name, Sized({})).Object();
    for (int i = 0; i < count; ++i) {
        Group(root, "Particle", Sized(size))
            .Object()
            .Add<ui::Image>(ui::Image::Settings{ui::LoadSprite(sprite), Color::Clear()});
    }
    return root.Add<Effect>(
        Content::Load("tuning/ui_particles.json").Read<typename Effect::Settings>(name));
}

}  // namespace

KnobParticles& BuildStarBurst(Parent parent) {
    return BuildEffect<KnobParticles>(parent, "burst", "icons/star", 16, {40, 40});
}

void BuildShine(Parent parent) {
    BuildEffect<ShineMoveParticles>(parent, "shine", "ui/glow", 6, {}).StartAnimation();
}

void BuildTwinkle(Parent parent) {
    // Where each star shows first; later it chooses its own places.
    constexpr std::array<Vec3, 4> kFirstPlaces{{{-52, 24}, {48, -30}, {44, 36}, {-46, -40}}};
    // Taken from the array, so that each star has a place and `Child(i)` stays in range.
    const auto count = static_cast<int>(kFirstPlaces.size());
    const auto& stars = BuildEffect<StarParticle>(parent, "twinkle", "ui/sparkle", count, {30, 30});
    for (int i = 0; i < count; ++i) {
        stars.Object().Child(i).SetLocalPosition(kFirstPlaces.at(i));
    }
}

}  // namespace overcoat

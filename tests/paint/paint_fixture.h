/*
 * Opens an arena for tests that paint and finds the surfaces to paint on. Open has to come first,
 * since Aim and Ground cast rays at the arena's colliders.
 */
#pragma once

#include <optional>

#include "foundation/objects/cache_controller.h"
#include "paint/surfaces/paintable_platform.h"
#include "platform/physics/physics.h"
#include "playtest/bare_arena.h"
#include "support/runtime_fixture.h"

namespace overcoat {

/// A test on the first real arena, open for paint, with the camera over `kFloor`.
class PaintFixture : public RuntimeFixture {
protected:
    /// A point of a surface.
    struct Spot {
        PaintableObject* surface;
        Vec3 point;
        Vec3 normal;
    };

    static constexpr Vec3 kFloor{34.0F, 4.48F, 0.0F};

    void Open() {
        arena.emplace(1);
        arena->WatchFrom(kFloor);
        // Surfaces get their textures one a frame, so this runs one frame for each of them.
        RunFrames(static_cast<int>(arena->level->PaintableObjects().size()));
    }

    static Spot Aim(Vec3 from, Vec3 direction = Vec3::Down()) {
        const RaycastHit hit =
            Physics::Raycast(from - direction * 5.0F, direction, 20.0F,
                             LayerMask::Named({"PaintablePlatform", "PaintableEnvironment"}))
                .value();
        return {CacheController::GetPaintedObject(hit.collider->Object()), hit.point, hit.normal};
    }

    static PaintablePlatform& Ground() {
        return dynamic_cast<PaintablePlatform&>(*Aim(kFloor).surface);
    }

    // Empty until Open is called.
    std::optional<playtest::BareArena> arena;
};

}  // namespace overcoat

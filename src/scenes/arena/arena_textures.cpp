/*
 * Draws two square pictures by asking a function for the colour at each texel. The sea's shadow
 * depends on the plan and comes with the tiling that lays it over the world, while the paint's
 * lumps are the same for every arena and repeat without a seam. The shadow is drawn inside a job,
 * so it works from the plan alone and touches no scene object.
 */
#include "scenes/arena/arena_textures.h"

#include <limits>

#include "platform/core/runtime.h"
#include "platform/math/geometry.h"
#include "platform/math/random.h"
#include "platform/render/texture/texture.h"
#include "scenes/arena/mesh/arena_meshes.h"

namespace overcoat {

namespace {

constexpr int kSize = 128;
constexpr float kShadowWidth = 3.5F;  ///< Units from the hull to open water.

/// A picture from the colour at each texture coordinate.
template <class Paint>
Bitmap DrawBitmap(Paint colorAt) {
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples the texel's middle and turns the rows over, since v grows upwards: row 0 has
            // v = 127.5 / 128.
            const Vec2 texel{static_cast<float>(x) + 0.5F, static_cast<float>(kSize - y) - 0.5F};
            bitmap.Set(x, y, colorAt(texel / kSize));
        }
    }
    return bitmap;
}

float DistanceToLand(const ArenaPlan& plan, Vec2 place) {
    if (plan.IsLand(place)) {
        return 0.0F;
    }
    // Off the land, the nearest shore may be an island's or a pond's, so both lists are searched.
    float nearest = std::numeric_limits<float>::max();
    for (const auto* shores : {&plan.islands, &plan.ponds}) {
        for (const Outline& shore : *shores) {
            nearest = std::min(nearest, shore.DistanceTo(place));
        }
    }
    return nearest;
}

/// A sum of waves that each fit the picture a whole number of times, so that it tiles.
class Swells {
public:
    Swells(float longest, float shortest) {
        constexpr int kCount = 12;
        RandomStream random;
        for (int i = 0; i < kCount; ++i) {
            // Gives each wave its own 15 degree slice of a half circle. The other half would
            // repeat the same directions, as an opposite wave differs in phase alone.
            const float angle = kPi * (static_cast<float>(i) + random.Value()) / kCount;
            const float repeats = random.Range(longest, shortest);
            // Whole repeats along both axes make the edges meet: 6 repeats at 45 degrees give
            // (4.24, 4.24), which becomes (4, 4).
            const Vec2 fit{std::round(repeats * std::cos(angle)),
                           std::round(repeats * std::sin(angle))};
            _waves.push_back({fit * (2.0F * kPi), random.Range(0.0F, 2.0F * kPi)});
        }
    }

    /// The slope in x and y and the height in z, each mostly within -0.5..0.5.
    Vec3 At(Vec2 uv) const {
        constexpr float kStrength = 0.075F;
        Vec3 sum;
        for (const Wave& wave : _waves) {
            const float phase = Dot(wave.frequency, uv) + wave.phase;
            // The direction alone counts, so that short waves do not outweigh long ones in the
            // slope. From 2.5 repeats upwards one component rounds to at least 2, so the length is
            // not zero.
            const Vec2 slope = wave.frequency.Normalized() * std::cos(phase);
            sum += Vec3{slope.x, slope.y, std::sin(phase)};
        }
        // Twelve waves at full height would reach 0.9, but their phases differ and they seldom add
        // up.
        return sum * kStrength;
    }

private:
    struct Wave {
        Vec2 frequency;
        float phase = 0.0F;
    };

    std::vector<Wave> _waves;
};

struct LumpsPicture {
    LumpsPicture() {
        const Swells lumps(2.5F, 8.0F);
        const Swells grain(11.0F, 19.0F);
        const auto colorAt = [&](Vec2 uv) {
            // Moves values around 0 to the middle of a colour channel; a height of -0.2 is stored
            // as 0.3.
            const Vec3 lump = lumps.At(uv) + Vec3::All(0.5F);
            return Color{lump.x, lump.y, lump.z, grain.At(uv).z + 0.5F};
        };
        texture =
            Texture::Create(DrawBitmap(colorAt), {TextureFilter::Linear, TextureWrap::Repeat});
    }

    TexturePtr texture;
};

}  // namespace

SeaShadow DrawSeaShadow(const ArenaPlan& plan) {
    Bounds land;
    for (const Outline& island : plan.islands) {
        for (const Outline::Point& point : island.Points()) {
            land.Encapsulate(OnMap(point.place, 0.0F));
        }
    }
    // Leaves two shadow widths, 7 units, beyond the hull's reach, so the picture's rim lies in
    // open water.
    const Vec2 margin = Vec2::One() * (ArenaMeshes::kHullReach + 2.0F * kShadowWidth);
    const Vec2 corner = MapPlace(land.min) - margin;
    const Vec2 size = MapPlace(land.Size()) + margin * 2.0F;
    const auto colorAt = [&](Vec2 uv) {
        // Negative under the hull and on land. A place 1.75 units outside the hull gives 0.5 after
        // the division below.
        const float fromHull = DistanceToLand(plan, corner + uv * size) - ArenaMeshes::kHullReach;
        return Color::White().Shaded(fromHull / kShadowWidth);
    };
    // Scale and offset that turn a map place into a texture coordinate. With a corner at -20 and a
    // size of 40, they are 0.025 and 0.5, so place 0 falls on 0.5.
    return {Texture::Create(DrawBitmap(colorAt)),
            {1.0F / size.x, 1.0F / size.y, -corner.x / size.x, -corner.y / size.y}};
}

TexturePtr PaintLumps() {
    return Runtime::Service<LumpsPicture>().texture;
}

}  // namespace overcoat

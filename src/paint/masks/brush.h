#pragma once

#include "platform/content/content_fields.h"
#include "platform/math/color.h"

namespace overcoat {

/// What a stroke is made with; each has its own `BrushStyle`.
enum class BrushKind {
    Pistol,
    Sniper,
    Roller,
    MachineGun,
    Bazooka,
    AutomaticRifle,
    GrenadeGun,
    Bloblobber,
    ShotGun,
    Death,
};

/// A request for paint, in world space.
struct Stroke {
    BrushKind kind = BrushKind::Pistol;
    Vec3 position;
    Vec3 position2;  ///< A line's other end, or where a circle's ripple comes from.
    float radius = 0.0F;
};

/// How a brush grows on screen.
struct SmoothDrawProperties {
    float smoothDuration = 0.1F;  ///< Seconds.
    float startScale = 1.0F;      ///< The share of its radius that it starts with.
    float delay = 0.0F;           ///< Of a line, in multiples of `smoothDuration`.
};

struct BrushStyle {
    float hardness = 1.0F;  ///< 1 has a plain edge; the lower, the more lobes and droplets.
    float smoothDuration = 0.1F;
    float startScale = 1.0F;
    float delay = 0.0F;

    OPTIONAL_CONTENT_FIELDS(hardness, smoothDuration, startScale, delay)

    void Check(const ContentNode& node) const {
        node.Require(hardness >= 0.0F && hardness <= 1.0F, "must have a hardness from 0 to 1");
        node.Require(smoothDuration > 0.0F, "must have a smoothDuration above 0");
    }

    SmoothDrawProperties Growth() const { return {smoothDuration, startScale, delay}; }
};

/// One circle or line as a pass draws it.
struct Brush {
    enum class Shape { Circle, Line };

    Shape shape = Shape::Circle;
    Vec3 position;
    Vec3 position2;  ///< A line's other end; for a circle, its centre again.
    float radius = 0.0F;
    float hardness = 1.0F;
    Color color;       ///< The mask colour.
    bool useY = true;  ///< A line without it paints everything above and below it too.
};

}  // namespace overcoat

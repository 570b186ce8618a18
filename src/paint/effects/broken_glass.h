#pragma once

#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// One shard of a `BrokenGlass`, on an object with a `RigidBody` and a `MeshRenderer`.
class GlassPart : public Component {
public:
    /// Hides the shard and remembers its place.
    void Init();
    void ToDefault();
    /// Shows it and throws it away from `position`, spinning.
    void ForcePart(float force, Vec3 position, float radius);

private:
    void SetLoose(bool isLoose);

    Vec3 _defaultPosition;
    Quat _defaultRotation;
};

/// Shatters into shards that fly under physics, and is made whole again.
class BrokenGlass : public Component {
public:
    struct Settings {
        float destroyForce = 0.0F;  ///< An impulse; each shard gets up to 10 more or less.
        Vec3 destroyPosition;       ///< In the object's own space.
        float destroyRadius = 0.0F;
        float brokeDuration = 5.0F;  ///< Seconds until `BreakForAWhile` mends it.

        OPTIONAL_CONTENT_FIELDS(destroyForce, destroyPosition, destroyRadius, brokeDuration)
    };

    BrokenGlass(const Settings& settings, std::vector<Ref<GlassPart>> parts)
        : _settings(settings), _parts(std::move(parts)) {}

    void Init();
    /// The shards stay until `ToDefault`.
    void DestroyGlass();
    void ToDefault();

    /// Shatters it, and mends it again after a while.
    void BreakForAWhile();
    /// True during that while only.
    bool IsBroken() const { return _isBroken; }

private:
    void OnFrame() override;

    Settings _settings;
    std::vector<Ref<GlassPart>> _parts;
    float _brokeTime = 0.0F;
    bool _isBroken = false;
};

}  // namespace overcoat

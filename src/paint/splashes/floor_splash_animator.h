#pragma once

#include <memory>
#include <vector>

#include "paint/colors/color_set.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class FloorSplashPool;
class Mesh;
class MeshRenderer;

/// A blob of paint that hops off the floor, swelling, and drops back through it.
class FloorSplashAnimator : public Component {
public:
    struct Settings {
        float duration = 0.6F;  ///< Seconds.
        float maxHeight = 1.6F;
        float fallSpeed = 10.0F;     ///< The higher, the sooner it is at the top of its hop.
        float heightRandom = 0.18F;  ///< A hop is up to this much lower.
        float maxSize = 1.5F;
        float startSize = 0.3F;
        float scaleSpeed = 1.3F;  ///< It is full-grown after `duration` / `scaleSpeed`.
        float sizeRandom = 0.5F;  ///< A blob is up to this much smaller.

        OPTIONAL_CONTENT_FIELDS(duration, maxHeight, fallSpeed, heightRandom, maxSize, startSize,
                                scaleSpeed, sizeRandom)
    };

    /// Each hop shows one of `meshes` on the object's renderer.
    FloorSplashAnimator(const Settings& settings, std::vector<std::shared_ptr<Mesh>> meshes)
        : _settings(settings), _meshes(std::move(meshes)) {}

    void Init();
    void Play();
    /// Hides it, and returns it to its pool if it has one.
    void StopAnimation();

    void SetPool(FloorSplashPool& pool);
    void SetColor(const GlowingColor& color);
    void SetPosition(Vec3 position);

private:
    void OnFrame() override;
    /// 0 at the start, 1 at the top of the hop, and well below 0 at the end.
    float HeightSin(float time) const;

    Settings _settings;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    Ref<MeshRenderer> _meshRenderer;
    Ref<FloorSplashPool> _pool;
    Vec3 _currentPos;
    float _hopHeight = 0.0F;
    float _targetSize = 0.0F;
    float _time = 0.0F;  ///< 0..1.
};

}  // namespace overcoat

#pragma once

#include <memory>
#include <vector>

#include "foundation/objects/singleton.h"
#include "paint/splashes/splash_pool.h"

namespace overcoat {

/// The long blasts of all sniper rifles: one of several sizes, stretched to fit each shot.
class SniperRiffleSplash : public MonoSingleton<SniperRiffleSplash> {
public:
    struct Size {
        std::unique_ptr<SplashPool> pool;  ///< Of blasts that reach along their own -X.
        float length = 0.0F;               ///< How far they reach unstretched.
        float below = 0.0F;                ///< It serves shots shorter than this.
    };

    /// In rising order; the last also serves all longer shots.
    explicit SniperRiffleSplash(std::vector<Size> sizes) : _sizes(std::move(sizes)) {}

    /// `direction` is the shooter's right.
    void PlayShootSplash(Team team, Vec3 position, Vec3 direction, float distance);

private:
    void OnCreate() override;

    std::vector<Size> _sizes;
};

}  // namespace overcoat

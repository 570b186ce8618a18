#pragma once

#include "platform/content/content_fields.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace overcoat {

/// The sun, shining along its object's forward axis. The first live one lights the scene; with
/// none, a default does.
class Light : public Component {
public:
    struct Settings {
        /// What a surface in full light is multiplied by.
        Color color = Color::Hex(0xFFFDF7);
        bool castsShadows = true;
        OPTIONAL_CONTENT_FIELDS(color, castsShadows)
    };

    /// Euler angles of the default sun: high, and over the left shoulder of a camera that looks
    /// along -X.
    static constexpr Vec3 kDefaultAngles{56.0F, -32.0F, 0.0F};

    Light() = default;
    explicit Light(const Settings& settings) : _settings(settings) {}

    const Settings& GetSettings() const { return _settings; }

private:
    void OnAttach() override;

    Settings _settings;
};

}  // namespace overcoat

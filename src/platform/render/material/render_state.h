#pragma once

#include <string_view>

namespace overcoat {

/// What a camera draws, in order.
enum class RenderQueue {
    Scenery,      ///< Opaque and still, the highest first, since cameras look down.
    Backdrop,     ///< Water and sky: only what scenery leaves open is shaded.
    Decal,        ///< Lies on the scenery and under everything that moves.
    Opaque,       ///< Grouped by shader, then the nearest first.
    Outline,      ///< Mostly hidden by what it surrounds, so it follows that.
    Transparent,  ///< The farthest first.
    Overlay,      ///< Likewise, after all the rest.
};

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply, Max };
enum class CullMode { Off, Back, Front };

/// When and how a material's triangles reach the target.
struct RenderState {
    RenderQueue queue = RenderQueue::Opaque;
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool outline = false;  ///< Cameras add the passes of shaders/outline.glsl.

    static bool IsSetting(std::string_view name);
    /// Takes a setting as shaders and materials write it, such as "depth_write" and "off". Returns
    /// whether it is one.
    bool Apply(std::string_view name, std::string_view value);
};

}  // namespace overcoat

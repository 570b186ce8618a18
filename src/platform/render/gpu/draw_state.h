#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/gpu/vertex_layout.h"
#include "platform/render/material/render_state.h"
#include "platform/render/texture/texture.h"

namespace overcoat {

/// What a driver compiles a program for, of a texture that a draw samples.
struct SampledTexture {
    bool isDepth = false;
    bool isPowerOfTwoWide = true;
    bool isPowerOfTwoHigh = true;
    Sampling sampling;

    static SampledTexture Of(const Texture& texture);
    bool operator==(const SampledTexture&) const = default;
};

/// What a draw goes into: the window, or a render texture with these options.
struct DrawTarget {
    bool isWindow = true;
    bool hasDepth = false;
    bool multisampled = false;
    bool readableDepth = false;

    bool operator==(const DrawTarget&) const = default;
};

/// All that a driver compiles a program anew for: its shader and keywords, the blend and depth
/// state, the target, the vertex layout and the textures in its sampler units in order. One line
/// of text each, as `shader=toon keywords=RIM:1 blend=off depth_test=on depth_write=on
/// target=texture+depth+multisampled layout=mesh texture=colour+pot+pot+mipmaps+repeat`.
struct DrawState {
    std::string shader;
    std::vector<std::pair<std::string, int>> keywords;
    BlendMode blend = BlendMode::Off;
    bool depthTest = true;
    bool depthWrite = true;
    DrawTarget target;
    VertexLayout layout = VertexLayout::Mesh;
    std::vector<SampledTexture> textures;

    std::string ToLine() const;
    /// Empty when a word is not one of the line's.
    static std::optional<DrawState> FromLine(std::string_view line);
    bool operator==(const DrawState&) const = default;
};

/// The states that a game draws in, in the order first drawn: those that the screens after its
/// loading screen need, and after them those that it draws later.
struct DrawStateList {
    std::vector<DrawState> states;
    std::size_t needed = 0;  ///< How many of `states`, from the first, the first screens need.

    bool Holds(const DrawState& state) const;
};

/// The line that parts the states that the first screens need from those drawn later.
constexpr std::string_view kLaterLine = "later";

/// The lines of a file, a state each, and at most one line `later`, before which stand those that
/// the first screens need (all of them, without one). Blank lines and those starting with # are
/// skipped. Throws a `ContentError` naming the line that is not a state.
DrawStateList ReadDrawStates(std::string_view text, std::string_view fileName);

}  // namespace overcoat

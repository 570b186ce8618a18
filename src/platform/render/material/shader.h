#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material/property_block.h"
#include "platform/render/material/render_state.h"

namespace overcoat {

/// The source of both stages of a shader in `assets/shaders/`, with its includes, pragmas and the
/// default values of its uniforms taken in (docs/rendering.md). `Gpu` compiles it once for each set
/// of keywords.
class Shader {
public:
    /// "toon" is shaders/toon.glsl, read once per run. A mistake throws a `ContentError`.
    static std::shared_ptr<const Shader> Load(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    /// The files that make up the source, by the numbers that a compiler's messages give them.
    const std::vector<std::string>& Files() const { return _files; }
    const RenderState& State() const { return _state; }
    const PropertyBlock& Defaults() const { return _defaults; }

private:
    void Include(const std::string& file);
    /// Returns what the compiler is to see of the line.
    std::string TakeLine(const std::string& line, const std::string& file);
    std::string TakeDefault(const std::string& line, const std::string& file);

    std::string _name;
    std::string _source;
    std::vector<std::string> _files;
    RenderState _state;
    PropertyBlock _defaults;
};

}  // namespace overcoat

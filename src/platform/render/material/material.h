#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/material/property_block.h"
#include "platform/render/material/render_state.h"

namespace overcoat {

class ContentNode;
class Shader;

/// A shader with values for its properties, its keywords and its render state. It starts with the
/// shader's defaults.
class Material : public PropertyBlock {
public:
    explicit Material(std::string_view shaderName);

    /// A new material; "toon" is assets/shaders/toon.glsl.
    static MaterialPtr Create(std::string_view shaderName);
    /// The run's one material with that shader's defaults, for renderers that change only their own
    /// copy.
    static MaterialPtr Shared(std::string_view shaderName);
    /// A new material from `{"shader": "toon", "keywords": [...], "_Color": "#FF7A1A", ...}`
    /// (docs/models.md).
    static MaterialPtr Read(const ContentNode& node);
    MaterialPtr Clone() const;

    const Shader& GetShader() const { return *_shader; }
    RenderState& State() { return _state; }
    const RenderState& State() const { return _state; }

    /// A keyword is a macro of the shader, defined as `value`. Each set of keywords is compiled
    /// separately.
    void EnableKeyword(std::string_view keyword, int value = 1);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }

    const std::map<std::string, int, std::less<>>& Keywords() const { return _keywords; }
    /// The keywords as lines of GLSL.
    std::string Defines() const;
    /// The same for materials with the same shader and keywords.
    std::uint64_t ProgramKey() const { return _programKey; }

private:
    void UpdateProgramKey();

    std::shared_ptr<const Shader> _shader;
    RenderState _state;
    std::map<std::string, int, std::less<>> _keywords;
    std::uint64_t _programKey = 0;
};

}  // namespace overcoat

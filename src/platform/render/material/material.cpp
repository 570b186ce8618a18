/*
 * Combines a shader with the properties, render state and keywords that a draw needs. A material
 * starts from the shader's defaults, and code or a content node then changes it. Keywords are part
 * of the compiled program, so each change to them renews the program key; properties and render
 * state leave it alone.
 */
#include "platform/render/material/material.h"

#include <fmt/format.h>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/material/shader.h"
#include "platform/render/texture/texture.h"

namespace overcoat {
namespace {

// One material for each shader name, held as a service of the runtime.
struct SharedMaterials {
    std::map<std::string, MaterialPtr> byShader;
};

// The kind of value decides the kind of property: a number, an array, a text that starts with #
// for a colour, or else the path of a picture.
void ReadProperty(Material& material, const std::string& name, const ContentNode& value) {
    if (value.IsNumber()) {
        material.SetFloat(name, value.As<float>());
    } else if (value.IsArray()) {
        auto numbers = value.As<std::vector<float>>();
        // Checked before the resize, which would silently drop a fifth number. Shorter arrays are
        // filled with zeros: [0.5, 1] becomes (0.5, 1, 0, 0).
        value.Require(numbers.size() <= 4, "must have at most four numbers");
        numbers.resize(4);
        material.SetVector(name, Vec4{numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (const auto text = value.As<std::string>(); text.starts_with('#')) {
        material.SetColor(name, value.As<Color>());
    } else {
        value.Require(Content::Exists(text), "must be a colour or the path of a picture");
        material.SetTexture(name, Texture::Load(text));
    }
}

}  // namespace

Material::Material(std::string_view shaderName)
    : _shader(Shader::Load(shaderName)), _state(_shader->State()) {
    // Assigns the base part alone, so the properties start as the shader's defaults while _shader
    // and _state stay as initialised.
    PropertyBlock::operator=(_shader->Defaults());
    UpdateProgramKey();
}

MaterialPtr Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(shaderName);
}

MaterialPtr Material::Shared(std::string_view shaderName) {
    // The lookup adds an empty entry for a new name, and the reference lets the new material fill
    // it. If Create throws, the entry stays empty and the next call tries again. All callers share
    // the result, so a change by one shows for all.
    MaterialPtr& material = Runtime::Service<SharedMaterials>().byShader[std::string(shaderName)];
    if (!material) {
        material = Create(shaderName);
    }
    return material;
}

MaterialPtr Material::Read(const ContentNode& node) {
    const auto shaderName = node.Read<std::string>("shader");
    // Checked before the shader is loaded, so that the error points at the node that names it.
    node["shader"].Require(Content::Exists("shaders/" + shaderName + ".glsl"),
                           "must name a file in assets/shaders");
    MaterialPtr material = Create(shaderName);
    for (const auto& [key, value] : node.Members()) {
        if (key == "keywords") {
            for (const std::string& keyword : value.As<std::vector<std::string>>()) {
                material->EnableKeyword(keyword);
            }
        } else if (RenderState::IsSetting(key)) {
            // Applied over the state that came from the shader, so settings that the node leaves
            // out keep the shader's values.
            value.Require(material->_state.Apply(key, value.As<std::string>()),
                          "is not a value of this setting");
        } else if (key != "shader") {
            // The underscore keeps properties apart from settings, so a misspelt setting is
            // refused and not stored as a property.
            value.Require(key.starts_with('_'),
                          "is neither a setting nor a property, which starts with _");
            ReadProperty(*material, key, value);
        }
    }
    return material;
}

MaterialPtr Material::Clone() const {
    return std::make_shared<Material>(*this);
}

void Material::EnableKeyword(std::string_view keyword, int value) {
    // A keyword that is already there takes the new value.
    _keywords[std::string(keyword)] = value;
    UpdateProgramKey();
}

void Material::DisableKeyword(std::string_view keyword) {
    _keywords.erase(std::string(keyword));
    UpdateProgramKey();
}

// AttachStage puts these lines ahead of the shader's source. A keyword FOG with the value 1 gives
// "#define FOG 1" and a newline.
std::string Material::Defines() const {
    std::string lines;
    for (const auto& [keyword, value] : _keywords) {
        lines += fmt::format("#define {} {}\n", keyword, value);
    }
    return lines;
}

void Material::UpdateProgramKey() {
    // Hashes the very text that sets programs apart, so materials with the same shader name and
    // the same defines get equal keys, however their properties differ.
    _programKey = PropertyId(_shader->Name() + Defines()).Hash();
}

}  // namespace overcoat

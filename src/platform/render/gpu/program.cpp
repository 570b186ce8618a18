/*
 * Builds a GL program from a material's shader source and keywords, then feeds its uniforms at
 * each use. Construction compiles both stages, links them and lists the active uniforms with their
 * locations and texture units. Use walks that list, taking matrices from the draw and everything
 * else from the property blocks. A failure to compile or link ends in a ContentError that carries
 * the driver's log.
 */
#include "platform/render/gpu/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/content/content_node.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/material/material.h"
#include "platform/render/material/shader.h"
#include "platform/render/mesh/normal_matrix.h"
#include "platform/render/texture/texture.h"

namespace overcoat {
namespace {

constexpr PropertyId kModel = "uModel";
constexpr PropertyId kNormalMatrix = "uNormalMatrix";
constexpr PropertyId kShadowMatrix = "uShadowMatrix";
constexpr GLsizei kLongestText = 1024;

// Newlines become spaces to keep the error on one line. A log that ends in a newline thereby also
// gets its space before the parenthesis.
[[noreturn]] void Refuse(const Shader& shader, std::string message) {
    std::ranges::replace(message, '\n', ' ');
    throw ContentError(fmt::format("assets/shaders/{}.glsl: {}(files from 0: {})", shader.Name(),
                                   message, fmt::join(shader.Files(), ", ")));
}

void AttachStage(GLuint program, GLenum kind, const Material& material) {
    // Both stages compile the same source, which tells them apart by VERTEX or FRAGMENT. One
    // declaration with VARYING serves both: it is an output of the vertex stage and an input of
    // the fragment stage.
    const char* macros = kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                  : "#define FRAGMENT\n#define VARYING in\n";
    // The version directive has to be the very first line in GLSL ES 3.00, and the keywords'
    // defines must precede the source that tests them.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}{}{}", macros,
                    material.Defines(), material.GetShader().Source());
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // An attached stage lives on until its program ends.
    glDeleteShader(stage);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        // A longer log is cut to 1023 characters and its closing null.
        std::array<char, kLongestText> log{};
        glGetShaderInfoLog(stage, kLongestText, nullptr, log.data());
        Refuse(material.GetShader(), log.data());
    }
}

Mat4 MatrixFor(PropertyId id, const DrawMatrices& matrices) {
    if (id == kModel) {
        return matrices.model;
    }
    if (id == kNormalMatrix) {
        return NormalMatrix(matrices.model);
    }
    // Any other mat4 gets the view projection, whatever its name, so a new matrix uniform needs a
    // case here.
    return id == kShadowMatrix ? matrices.shadow : matrices.viewProjection;
}

// Earlier blocks win, so callers put overrides first. Null blocks are passed over, and null comes
// back when no block has the property.
const PropertyBlock::Property* FindIn(std::span<const PropertyBlock* const> blocks, PropertyId id) {
    for (const PropertyBlock* block : blocks) {
        if (const auto* property = block != nullptr ? block->Find(id) : nullptr) {
            return property;
        }
    }
    return nullptr;
}

void SetNumbers(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT:
            glUniform1f(location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(location, value.x, value.y, value.z, value.w);
            break;
        default:
            // Integers and booleans are stored as floats in the block too, and lose their fraction
            // here: 2.7 is set as 2.
            glUniform1i(location, static_cast<GLint>(value.x));
            break;
    }
}

}  // namespace

Program::Program(const Gpu& gpu, const Material& material) : _object(gpu, GlObject::Kind::Program) {
    AttachStage(_object.Name(), GL_VERTEX_SHADER, material);
    AttachStage(_object.Name(), GL_FRAGMENT_SHADER, material);
    glLinkProgram(_object.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_object.Name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, kLongestText> log{};
        glGetProgramInfoLog(_object.Name(), kLongestText, nullptr, log.data());
        Refuse(material.GetShader(), log.data());
    }
    // Only after linking, which is what gives uniforms their locations.
    FindUniforms();
}

void Program::Use(Gpu& gpu, const DrawMatrices& matrices,
                  std::span<const PropertyBlock* const> blocks) const {
    glUseProgram(_object.Name());
    for (const Uniform& uniform : _uniforms) {
        if (uniform.type == GL_FLOAT_MAT4) {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE,
                               MatrixFor(uniform.id, matrices).Data());
            // Matrices never come from the blocks, even if one holds a property of that name.
            continue;
        }
        const PropertyBlock::Property* property = FindIn(blocks, uniform.id);
        if (uniform.type == GL_SAMPLER_2D) {
            // A sampler without a texture reads white, which leaves a colour that is multiplied by
            // it unchanged.
            gpu.BindTexture(uniform.textureUnit, property != nullptr && property->texture
                                                     ? *property->texture
                                                     : gpu.WhiteTexture());
        } else {
            // Zeros are written even for a missing property: a program keeps its uniforms between
            // draws, so skipping one would leave the value of the draw before.
            SetNumbers(uniform.location, uniform.type,
                       property != nullptr ? property->value : Vec4{});
        }
    }
}

void Program::FindUniforms() {
    const GLuint program = _object.Name();
    // glUniform1i below writes to the program in use, so this one must be in use first.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int textureUnits = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kLongestText> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), kLongestText, nullptr, &length,
                           &type, text.data());
        const std::string declared = text.data();
        // GL reports an array once, with [0] after its name and its element count in length; a
        // plain uniform has a length of 1.
        const std::string name = declared.substr(0, declared.find('['));
        const bool isArray = name != declared;
        // Elements count from 0 in the shader but from 1 in property names: for uTint[2], property
        // uTint1 sets uTint[0] and uTint2 sets uTint[1].
        for (GLint element = 0; element < length; ++element) {
            const std::string inShader = isArray ? fmt::format("{}[{}]", name, element) : name;
            const std::string property = isArray ? fmt::format("{}{}", name, element + 1) : name;
            // Uniforms that are no samplers also note the next free unit, but Use reads it only
            // for samplers.
            _uniforms.push_back(
                {property, glGetUniformLocation(program, inShader.c_str()), type, textureUnits});
            if (type == GL_SAMPLER_2D) {
                // The unit of a sampler is fixed once here, so Use only has to bind textures to
                // units. Each element of a sampler array takes a unit of its own.
                glUniform1i(_uniforms.back().location, textureUnits++);
            }
        }
    }
    _samplers = textureUnits;
}

}  // namespace overcoat

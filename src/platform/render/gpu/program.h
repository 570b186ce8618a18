#pragma once

#include <span>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/render/gpu/gl_object.h"
#include "platform/render/material/property_block.h"

namespace overcoat {

/// The values of the `mat4` uniforms that shaders may declare.
struct DrawMatrices {
    Mat4 model;           ///< uModel, from which uNormalMatrix follows.
    Mat4 viewProjection;  ///< uViewProjection.
    Mat4 shadow;          ///< uShadowMatrix.
};

/// A material's shader, compiled with its keywords.
class Program {
public:
    /// Throws a `ContentError` with the compiler's message.
    Program(const Gpu& gpu, const Material& material);

    /// Makes it the program in use. Each uniform comes from the first of `blocks` that has it, or
    /// is zero.
    void Use(Gpu& gpu, const DrawMatrices& matrices,
             std::span<const PropertyBlock* const> blocks) const;
    /// Its sampler units, from 0 up.
    int SamplerCount() const { return _samplers; }

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int textureUnit;
    };

    void FindUniforms();

    GlObject _object;
    std::vector<Uniform> _uniforms;
    int _samplers = 0;
};

}  // namespace overcoat

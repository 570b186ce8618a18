/*
 * Bakes a gradient into a bitmap, one colour for each whole column, and makes a texture of it.
 */
#include "paint/colors/gradient_tex_gen.h"

#include "platform/render/texture/texture.h"

namespace overcoat::GradientTexGen {

TexturePtr Create(const Gradient& gradient, int width, int height) {
    Bitmap bitmap(width, height);
    for (int x = 0; x < width; ++x) {
        // At width 5, columns 0, 2 and 4 sample 0, 0.5 and 1.
        const Color color = gradient.Evaluate(
            InverseLerp(0.0F, static_cast<float>(width - 1), static_cast<float>(x)));
        for (int y = 0; y < height; ++y) {
            bitmap.Set(x, y, color);
        }
    }
    return Texture::Create(std::move(bitmap));
}

}  // namespace overcoat::GradientTexGen

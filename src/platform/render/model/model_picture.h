#pragma once

#include <functional>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/resources.h"
#include "platform/render/texture/bitmap.h"

namespace overcoat {

class SceneObject;
struct Model;

struct PictureSettings {
    int width = 256;
    int height = 256;
    /// Degrees about the vertical: 0 looks at the front (+Z) of the subject, 90 at its right side
    /// (+X).
    float yaw = 30.0F;
    float pitch = 15.0F;   ///< Degrees above the horizon.
    float roll = 0.0F;     ///< Degrees; tilts the subject clockwise.
    float margin = 0.05F;  ///< Share of the picture left free at each side.
    /// The world box to fill the picture with, instead of everything drawn.
    std::optional<Bounds> frame;
    Color background = Color::Clear();
    float pixelError = 0.4F;  ///< How far models may stray from their true shape.
};

/// Draws an object and its active descendants at once, alone and in a studio's light, filling the
/// picture. The object itself may be off. Alpha is straight; with no display the picture is empty.
Bitmap DrawPicture(SceneObject& subject, const PictureSettings& settings);
/// Sends the draws of `DrawPicture`, which the renderer carries out while the caller goes on; the
/// call that it returns reads the picture back, and waits for the renderer only if it is not done.
std::function<Bitmap()> BeginPicture(SceneObject& subject, const PictureSettings& settings);

/// A texture of a model, for cards and the shop. `dress` may tint and pose the copy that is drawn;
/// it is not called when there is no display.
TexturePtr ModelPicture(const Model& model, const PictureSettings& settings,
                        const std::function<void(SceneObject&)>& dress = {});
/// `ModelPicture` begun: the call that it returns makes the texture, best a frame later.
std::function<TexturePtr()> BeginModelPicture(const Model& model, const PictureSettings& settings,
                                              const std::function<void(SceneObject&)>& dress = {});

}  // namespace overcoat

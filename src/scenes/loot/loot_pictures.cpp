/*
 * Turns 3D models into painted sprites for the interface. Guns and boxes each choose a view and a
 * paint, and share one helper that hands the sprite system a callback to draw the picture. Box
 * pictures are kept per look in a runtime service, whereas a gun picture is requested anew on each
 * call, so its callers should hold on to the result.
 */
#include "scenes/loot/loot_pictures.h"

#include <map>

#include "platform/core/runtime.h"
#include "platform/render/components/renderer.h"
#include "platform/render/model/model.h"
#include "platform/render/model/model_picture.h"
#include "scenes/ui/theme.h"
#include "scenes/weapons/gun_catalogue.h"

namespace overcoat {
namespace {

constexpr int kBoxPixels = 384;

struct BoxPictures {
    std::map<BoxLook, ui::SpriteRef> made;
};

// Both lambdas capture by value, the model's name included, so the drawing callback doesn't lean
// on this call's locals.
ui::SpriteRef Render(const std::string& model, const PictureSettings& view, Color paint) {
    const auto tint = [paint](SceneObject& copy) { PaintModel(copy, paint); };
    const Vec2 size{static_cast<float>(view.width), static_cast<float>(view.height)};
    return ui::SpriteFromRendering(
        model, size, [=] { return BeginModelPicture(Model::Load(model), view, tint); });
}

Color PaintOf(BoxLook look) {
    switch (look) {
        case BoxLook::Short:
            return theme::kGreen;
        case BoxLook::Unplaced:
            return theme::kMuted;
        default:
            return theme::kBlue;
    }
}

}  // namespace

void PaintModel(SceneObject& model, Color paint) {
    for (Renderer* renderer : model.FindAllInChildren<Renderer>()) {
        renderer->Properties().SetColor("_Color", paint);
    }
}

ui::SpriteRef GunPicture(WeaponType type, int pixels) {
    PictureSettings view;
    view.width = pixels;
    // Keeps the picture at 4:3, so 320 pixels of width give 240 of height. Multiplying first
    // avoids losing the fraction early.
    view.height = pixels * 3 / 4;
    view.yaw = 62.0F;
    view.pitch = 14.0F;
    view.roll = -14.0F;
    view.margin = 0.03F;
    return Render(GunModel(type), view, theme::kOrange);
}

ui::SpriteRef BoxPicture(BoxLook look) {
    // The lookup adds an empty entry for a new look, which the code below then fills through this
    // reference.
    ui::SpriteRef& picture = Runtime::Service<BoxPictures>().made[look];
    if (!picture) {
        PictureSettings view;
        view.width = kBoxPixels;
        view.height = kBoxPixels;
        view.yaw = -24.0F;
        view.pitch = 18.0F;
        view.margin = 0.02F;
        picture = Render("loot/box", view, PaintOf(look));
    }
    return picture;
}

}  // namespace overcoat

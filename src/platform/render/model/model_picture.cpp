/*
 * Draws a scene object into an offscreen target and reads it back as a bitmap or texture.
 * `BeginPicture` gathers the renderers, fits a camera round them, sends the draws at double size
 * and returns a call that fetches the result. `BeginModelPicture` first sets up a temporary copy
 * of a model and wraps that call. The two functions without "Begin" make the returned call at
 * once, and so may wait for the renderer.
 */
#include "platform/render/model/model_picture.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/model/model.h"
#include "platform/render/pipeline/scene_pass.h"
#include "platform/render/pipeline/shadow_map.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/texture/render_texture.h"
#include "platform/scene/scene.h"

namespace overcoat {
namespace {

constexpr float kFieldOfView = 18.0F;
/// Towards the light, in the camera's space.
constexpr Vec3 kStudioLight{-0.45F, 0.7F, -0.55F};
// Far beyond the distance at which a subject is drawn, so it gets no fog.
constexpr float kNoFog = 1e6F;
/// A picture is small, so its outlines may take a larger share of its height than a screen's.
constexpr float kOutlineBoost = 2.6F;
/// The picture is drawn twice as wide and high, and `Bitmap::HalfSize` makes each of its pixels
/// the average of four, which smooths its edges. A multisampled target would do the same, but the
/// software renderer takes some 40 ms to resolve each new size of one.
constexpr int kSupersampling = 2;

// Only children are tested for being active; one that is off hides its whole subtree, while the
// starting object passes.
void Gather(const SceneObject& object, std::vector<Renderer*>& renderers) {
    if (auto* renderer = object.Find<Renderer>(); renderer != nullptr && renderer->IsEnabled()) {
        renderers.push_back(renderer);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            Gather(*child, renderers);
        }
    }
}

/// The box around every vertex, in the space that `toCamera` leads to.
Bounds Extent(const std::vector<Renderer*>& renderers, const Mat4& toCamera) {
    std::optional<Bounds> extent;
    for (const Renderer* renderer : renderers) {
        // Other kinds of renderers are drawn too, but do not widen the frame.
        const auto* solid = dynamic_cast<const MeshRenderer*>(renderer);
        if (solid == nullptr || !solid->GetMesh()) {
            continue;
        }
        const Mat4 matrix = toCamera * solid->DrawMatrix();
        for (const Vertex& vertex : solid->GetMesh()->Data().vertices) {
            const Vec3 point = matrix.TransformPoint(vertex.position);
            // Starts from the first point, so that the origin is not taken in by default.
            extent = extent.value_or(Bounds{point, point});
            extent->Encapsulate(point);
        }
    }
    // With nothing to measure, a box without size would put the camera at distance 0 with an empty
    // clip range.
    return extent.value_or(Bounds::Around({}, Vec3::One()));
}

View Frame(const std::vector<Renderer*>& renderers, const PictureSettings& settings) {
    // Half a turn is added because the camera looks along its forward axis: at a yaw of 0 it has
    // to face -Z to see the +Z side.
    const Quat rotation = Quat::Euler(settings.pitch, settings.yaw + kFullTurn / 2, settings.roll);
    const Mat4 toCamera = Mat4::Compose({}, rotation.Inverse());
    const Bounds extent =
        settings.frame ? settings.frame->Transformed(toCamera) : Extent(renderers, toCamera);
    const Vec2 pixels{static_cast<float>(settings.width), static_cast<float>(settings.height)};
    const Vec3 size = extent.Size();
    // The width counts as the height that it would need: a box 4 wide and 1 high in a 512 by 256
    // picture needs 4 * 256 / 512 = 2. A margin of 0.05 then makes that 2 / 0.9, about 2.22. The
    // margin must stay below 0.5.
    const float height =
        std::max(size.y, size.x * pixels.y / pixels.x) / (1.0F - 2.0F * settings.margin);
    Lens lens{.fieldOfView = kFieldOfView};
    // Half the depth is added so that the near face of the box fits, since perspective shows it
    // larger than the middle.
    const float distance = height / lens.HeightAt(1.0F) + size.z / 2.0F;
    lens.nearClip = distance / 10.0F;
    lens.farClip = distance * 10.0F;
    // The centre is in the camera's axes, so the step back is taken there before `rotation` leads
    // to the world.
    View view(rotation * (extent.Center() - Vec3::Forward() * distance), rotation, lens, pixels);
    view.pixelError = settings.pixelError;
    return view;
}

/// Blending and smoothed edges leave colours multiplied by their alpha.
void StraightenAlpha(Bitmap& bitmap) {
    for (std::size_t first = 0; first < bitmap.pixels.size(); first += Bitmap::kChannels) {
        // Alpha 0 is skipped, as it cannot be divided by. A colour of 64 at alpha 128 becomes 127;
        // one of 130 would become 258 and is held at 255.
        const int alpha = bitmap.pixels[first + Bitmap::kChannels - 1];
        for (std::size_t channel = first; alpha > 0 && channel < first + Bitmap::kChannels - 1;
             ++channel) {
            bitmap.pixels[channel] = static_cast<std::uint8_t>(
                std::min(bitmap.pixels[channel] * UINT8_MAX / alpha, UINT8_MAX));
        }
    }
}

}  // namespace

std::function<Bitmap()> BeginPicture(SceneObject& subject, const PictureSettings& settings) {
    PictureSettings large = settings;
    large.width *= kSupersampling;
    large.height *= kSupersampling;
    // An error in pixels covers half as much of the enlarged picture, so it is doubled to pick the
    // same detail as at the final size.
    large.pixelError *= kSupersampling;
    RenderTexturePtr target = RenderTexture::Create(large.width, large.height, {.hasDepth = true});
    if (Gpu* gpu = Graphics::Device()) {
        std::vector<Renderer*> renderers;
        Gather(subject, renderers);
        const View view = Frame(renderers, large);
        const Lighting studio{.toLight = view.rotation * kStudioLight.Normalized(),
                              .settings = {.fogStart = kNoFog, .fogEnd = 2.0F * kNoFog}};
        gpu->SetTarget(target.get());
        // The background is shaded by its own alpha, to match the division in `StraightenAlpha`.
        gpu->Clear(settings.background.Shaded(settings.background.a));
        ApplyView(*gpu, view, studio, ShadowMap());
        gpu->Globals().SetVector("uViewScale", Vec3{view.heightPerDepth * kOutlineBoost});
        DrawRenderers(*gpu, view, renderers);
        // The renderer starts on them now, while the caller goes on.
        Gpu::Submit();
    }
    // Holds the target but not the subject, which may be gone by the time of the call. Halving
    // comes before straightening, because averaging straight colours would let transparent pixels
    // tint the edges.
    return [target = std::move(target)] {
        Bitmap picture = target->Read().HalfSize();
        StraightenAlpha(picture);
        return picture;
    };
}

Bitmap DrawPicture(SceneObject& subject, const PictureSettings& settings) {
    return BeginPicture(subject, settings)();
}

std::function<TexturePtr()> BeginModelPicture(const Model& model, const PictureSettings& settings,
                                              const std::function<void(SceneObject&)>& dress) {
    if (!Graphics::IsOpen()) {
        return [settings] { return RenderTexture::Create(settings.width, settings.height); };
    }
    SceneObject& stage = Scene::Create("PictureStage");
    stage.SetActive(false);
    // Asked for early, so that the stage goes even if `dress` throws. This counts on the removal
    // being deferred, as the stage is still used below.
    stage.Destroy();
    SceneObject& subject = model.Instantiate(stage);
    if (dress) {
        dress(subject);
    }
    // The capture runs `BeginPicture` now; only the reading and the making of the texture wait for
    // the call.
    return [read = BeginPicture(subject, settings)]() -> TexturePtr {
        return Texture::Create(read(), {.filter = TextureFilter::Mipmaps});
    };
}

TexturePtr ModelPicture(const Model& model, const PictureSettings& settings,
                        const std::function<void(SceneObject&)>& dress) {
    return BeginModelPicture(model, settings, dress)();
}

}  // namespace overcoat

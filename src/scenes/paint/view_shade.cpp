#include "scenes/paint/view_shade.h"

#include "paint/effects/camera_textures.h"
#include "platform/content/content.h"
#include "platform/math/mat4.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

namespace {

/// The plane that the view spans, and the clear middle that the frame leaves, in its units.
constexpr float kSide = 10.0F;
constexpr float kClear = 5.2F;

/// Four strips around the clear middle, which is never shaded and so need not be drawn.
MeshData Frame() {
    const float band = (kSide - kClear) / 2.0F;
    const float offset = (kSide - band) / 2.0F;
    MeshData frame;
    for (const float side : {-1.0F, 1.0F}) {
        frame.Append(shapes::Plane({kSide, band}).Transform(Mat4::Compose({0, 0, side * offset})));
        frame.Append(shapes::Plane({band, kClear}).Transform(Mat4::Compose({side * offset, 0, 0})));
    }
    return frame;
}

}  // namespace

void BuildViewShade(SceneObject& eye) {
    SceneObject& shade = eye.AddChild("ViewShade");
    MaterialPtr material = Material::Create("view_shade");
    material->SetColor("_Color", Content::Load("tuning/cameras.json").Read<Color>("viewShade"));
    shade.Add<MeshRenderer>(Mesh::Create(Frame()), std::move(material)).SetCastsShadow(false);
    shade.Add<CameraPlane>().Init();
}

}  // namespace overcoat

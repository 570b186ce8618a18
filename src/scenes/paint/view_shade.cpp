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

/// The plane that the view spans, and where in it the haze begins, in its units from the middle.
constexpr float kSide = 10.0F;
constexpr float kHazeStart = 2.75F;

/// A strip along the far edge of the view, the only part that is ever hazed.
MeshData Band() {
    const float band = kSide / 2.0F - kHazeStart;
    return shapes::Plane({kSide, band}).Transform(Mat4::Compose({0, 0, -kHazeStart - band / 2.0F}));
}

}  // namespace

void BuildViewShade(SceneObject& eye) {
    SceneObject& shade = eye.AddChild("ViewHaze");
    MaterialPtr material = Material::Create("view_shade");
    material->SetColor("_Color", Content::Load("tuning/cameras.json").Read<Color>("viewShade"));
    shade.Add<MeshRenderer>(Mesh::Create(Band()), std::move(material)).SetCastsShadow(false);
    shade.Add<CameraPlane>().Init();
}

}  // namespace overcoat

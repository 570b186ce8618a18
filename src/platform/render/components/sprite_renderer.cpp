/*
 * Draws one picture as a quad mesh with the material named "sprite", writing its texture and tint
 * through `OwnMaterial` and reading the tint back through `SharedMaterial`, so the tint has no
 * field here.
 */
#include "platform/render/components/sprite_renderer.h"

#include <utility>

#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

SpriteRenderer::SpriteRenderer(TexturePtr texture, Vec2 size)
    : MeshRenderer(Mesh::Create(shapes::Quad(size)), Material::Shared("sprite")) {
    SetTexture(std::move(texture));
}

void SpriteRenderer::SetTexture(TexturePtr texture) {
    OwnMaterial().SetTexture("_MainTex", std::move(texture));
}

void SpriteRenderer::SetColor(Color color) {
    OwnMaterial().SetColor("_Color", color);
}

Color SpriteRenderer::GetColor() const {
    return SharedMaterial()->GetColor("_Color");
}

}  // namespace overcoat

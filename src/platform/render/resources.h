#pragma once

#include <memory>

namespace overcoat {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// Drawing resources are shared by whoever uses them. They live on the CPU and reach the GPU when
// first drawn, so all of them can be made and changed in a run that has no display.
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace overcoat

/*
 * Sets up what a `DrawState` describes and draws with it once, so that the driver does its
 * compiling then. A caller gets a material from `MaterialFor` and passes it with the same state to
 * `Draw`, which finds or makes textures and a target of the kinds named. These are kept by kind as
 * long as the object lives, so states that share a kind share them.
 */
#include "platform/render/pipeline/state_replay.h"

#include <algorithm>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/material/material.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

/// Texels on a side of a texture or target: drivers tell only sides that are powers of two from
/// those that are not.
constexpr int kPowerOfTwoSide = 4;
// The smallest side that is not a power of two.
constexpr int kOtherSide = 3;
constexpr int kSpeckVertices = 3;

int SideOf(bool isPowerOfTwo) {
    return isPowerOfTwo ? kPowerOfTwoSide : kOtherSide;
}

// Null when no kind is equal. The result points into the vector and holds only until the next
// `emplace_back`, so callers take what they need from it at once.
template <class Kind, class Made>
const Made* Find(const std::vector<std::pair<Kind, Made>>& made, const Kind& kind) {
    const auto found = std::ranges::find(made, kind, &std::pair<Kind, Made>::first);
    return found != made.end() ? &found->second : nullptr;
}

}  // namespace

// `MakeSpeck` uses `_gpu`, which must therefore stay declared before the specks, and calls OpenGL,
// so the context has to be current.
StateReplay::StateReplay(Gpu& gpu)
    : _gpu(gpu),
      _meshSpeck(MakeSpeck(VertexLayout::Mesh)),
      _canvasSpeck(MakeSpeck(VertexLayout::Canvas)) {}

// `Draw` takes the textures, target and layout from the state but the rest from the material, so
// the two must belong together.
MaterialPtr StateReplay::MaterialFor(const DrawState& state) {
    MaterialPtr material = Material::Create(state.shader);
    for (const auto& [keyword, value] : state.keywords) {
        material->EnableKeyword(keyword, value);
    }
    RenderState& render = material->State();
    render.blend = state.blend;
    render.depthTest = state.depthTest;
    render.depthWrite = state.depthWrite;
    return material;
}

void StateReplay::Draw(const DrawState& state, const Material& material) {
    // Made first, since a depth texture is made by binding its holder as the target.
    std::vector<const Texture*> textures;
    for (const SampledTexture& kind : state.textures) {
        // Stays valid while `_textures` grows, since it points at the texture that a shared
        // pointer owns, not at an element.
        textures.push_back(&TextureLike(kind));
    }
    const RenderTexture* target = TargetLike(state.target);
    _gpu.SetTarget(target);
    _gpu.Prepare({.material = &material});
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        _gpu.BindTexture(static_cast<int>(unit), *textures[unit]);
    }
    const Speck& speck = state.layout == VertexLayout::Mesh ? _meshSpeck : _canvasSpeck;
    glBindVertexArray(speck.vertexArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, kSpeckVertices);
    glBindVertexArray(0);
    _gpu.NoteWarmed(state.layout);
    if (target != nullptr) {
        // A multisampled target's resolve has programs of its own.
        target->Resolve(_gpu);
    }
}

StateReplay::Speck StateReplay::MakeSpeck(VertexLayout layout) const {
    Speck speck{GlObject(_gpu, GlObject::Kind::VertexArray),
                GlObject(_gpu, GlObject::Kind::Buffer)};
    glBindVertexArray(speck.vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, speck.vertices.Name());
    const std::size_t size = layout == VertexLayout::Mesh ? sizeof(Vertex) : sizeof(CanvasVertex);
    // Three equal vertices make a triangle without area.
    const std::vector<std::byte> zeros(size * kSpeckVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size()), zeros.data(),
                 GL_STATIC_DRAW);
    // Attribute pointers take the buffer that is bound at the time and are stored in the bound
    // vertex array, so both must still be bound here.
    SetUpVertexAttributes(layout);
    glBindVertexArray(0);
    return speck;
}

const Texture& StateReplay::TextureLike(const SampledTexture& kind) {
    if (const TexturePtr* made = Find(_textures, kind)) {
        return **made;
    }
    // A kind that is a power of two wide but not high gets 4 by 3 texels.
    const int width = SideOf(kind.isPowerOfTwoWide);
    const int height = SideOf(kind.isPowerOfTwoHigh);
    TexturePtr texture;
    if (kind.isDepth) {
        RenderTexturePtr holder =
            RenderTexture::Create(width, height, {.hasDepth = true, .readableDepth = true});
        holder->BindAsTarget(_gpu);
        texture = holder->DepthTexture();
        _depthHolders.push_back(std::move(holder));
    } else {
        texture = Texture::Create(Bitmap(width, height), kind.sampling);
    }
    return *_textures.emplace_back(kind, std::move(texture)).second;
}

const RenderTexture* StateReplay::TargetLike(const DrawTarget& kind) {
    if (kind.isWindow) {
        return nullptr;
    }
    if (const RenderTexturePtr* made = Find(_targets, kind)) {
        return made->get();
    }
    RenderTexturePtr target = RenderTexture::Create(kPowerOfTwoSide, kPowerOfTwoSide,
                                                    {.hasDepth = kind.hasDepth,
                                                     .multisampled = kind.multisampled,
                                                     .readableDepth = kind.readableDepth});
    return _targets.emplace_back(kind, std::move(target)).second.get();
}

}  // namespace overcoat

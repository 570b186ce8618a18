#pragma once

#include <vector>

#include "paint/colors/color_container.h"
#include "platform/content/content_fields.h"
#include "platform/math/geometry.h"
#include "platform/render/resources.h"
#include "platform/scene/component.h"

namespace overcoat {

class CommandList;
class MeshRenderer;
class PropertyId;

/// Owns the paint textures of one surface and keeps its material up to date. The mask holds one
/// colour set in each channel. Mask and ripples are each a pair of textures that take turns: a pass
/// reads the first and writes the second. The surface shows the second from the next frame on: in
/// the frame of the pass it shows the first, so that drawing it need not wait for the pass.
class PaintableRenderer : public Component {
public:
    struct Settings {
        int textureSize = 512;  ///< Of the mask; ripples are smooth enough for half of it.
        TexturePtr albedo = {};
        /// What passes draw in place of the surface's own mesh, if set: a simpler one, or one whose
        /// patches have margins.
        MeshPtr canvas = {};
        bool useDebugMask = false;  ///< Starts covered in the second colour set.
        /// If set, paint shows on this renderer's shared material, and the surface's own only gets
        /// the mask, as "_Mask".
        Ref<MeshRenderer> wallsRenderer = {};
        bool useCustomColor = false;
        bool useSpecular = false;
        float specularMultiplier = 1.0F;
        float roughness = 0.5F;
    };

    explicit PaintableRenderer(Settings settings) : _settings(std::move(settings)) {}

    /// Stands in for a mask while shaders are warmed. Mesa compiles a shader again for textures
    /// whose size is a power of two, so this one's is none, and neither is an arena's.
    static RenderTexturePtr BlankMask();

    void Init();
    void CreateTextures();
    void DestroyTextures();
    bool HasTextures() const { return _mask.second != nullptr; }
    /// Only floors have ripples.
    bool DrawWaves() const { return _drawWaves; }

    void SwapMask();
    void SwapWawes();
    /// Shows what the last passes wrote. Called each frame before its passes.
    void ShowNewestMask();
    void ShowNewestWaves();
    /// Index 1 is the texture that a pass reads; any other is the one that it writes.
    const RenderTexturePtr& GetMask(int index) const { return _mask.Get(index); }
    const RenderTexturePtr& GetWaves(int index) const { return _waves.Get(index); }
    /// The mesh that passes draw.
    const Mesh& Canvas() const;
    /// Of what shows the paint.
    Bounds WorldBounds() const;
    /// Adds the draws of a pass over the surface to `commands`.
    void AddPass(CommandList& commands, const MaterialPtr& material) const;

    /// Also ends all death sweeps.
    void SetTeamColors(const TeamPaintColors& colors, Color deathColor);
    void SetTeamColor(Team colorSet, Color color);
    void SetCustomColor(Color color);
    /// `range` is the sweep's centre and its radius.
    void SetDeadRange(Vec4 range, Team colorSet);
    void EnableDeathPaint();
    void DisableDeathPaint();

private:
    struct TexturePair {
        RenderTexturePtr first;
        RenderTexturePtr second;

        const RenderTexturePtr& Get(int index) const { return index == 1 ? first : second; }
    };

    void InitMaterial();
    void WarmShaders() const;
    void ShowMask(const TexturePtr& mask);
    void SetTexture(PropertyId id, const TexturePtr& texture);
    void SetVector(PropertyId id, Vec4 value);
    void ClearDeadRanges();

    Settings _settings;
    Ref<MeshRenderer> _renderer;
    std::vector<MaterialPtr> _materials;  ///< The one or two that show paint.
    TexturePair _mask;
    TexturePair _waves;
    bool _drawWaves = false;
    /// Whether the surface shows the texture that the last pass read, which is a frame older.
    bool _showsOlderMask = false;
    bool _showsOlderWaves = false;
};

}  // namespace overcoat

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/gpu/draw_state.h"
#include "platform/render/gpu/program.h"
#include "platform/render/texture/bitmap.h"

namespace overcoat {

/// One submesh with one material.
struct DrawCall {
    const Mesh* mesh = nullptr;
    std::size_t subMesh = 0;
    const Material* material = nullptr;
    Mat4 model;
    const PropertyBlock* overrides = nullptr;  ///< Holds over the material.
    /// Draws with this material's shader and state instead; its properties fill in what `material`
    /// lacks.
    const Material* pass = nullptr;
};

/// Counts since `Gpu::TakeStats` was last called.
struct DrawStats {
    int draws = 0;
    int triangles = 0;
    int programsCompiled = 0;
};

/// Of a window's surface, in pixels.
struct WindowPixels {
    int width = 0;
    int height = 0;
};

/// Issues draws to the current GL context. Every draw sets all the state that it needs, and the
/// driver drops what is unchanged, so other platform code may make GL calls of its own in between.
class Gpu {
public:
    /// For the screen's context, on its thread: the window is the screen.
    Gpu();
    /// For a context with a window of its own, which may be on another thread.
    explicit Gpu(WindowPixels window);

    /// Expires with the context.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }
    const Texture& WhiteTexture() const { return *_white; }

    /// Uniforms for every shader, where neither a renderer nor its material sets them.
    PropertyBlock& Globals() { return _globals; }
    void SetViewProjection(const Mat4& matrix) { _matrices.viewProjection = matrix; }
    void SetShadowMatrix(const Mat4& matrix) { _matrices.shadow = matrix; }

    /// Null is the window. Ends any scissor.
    void SetTarget(const RenderTexture* target);
    /// In pixels from the target's bottom left, rounded outwards.
    void SetScissor(const std::optional<Rect>& pixels);
    /// Clears depth, and colour when given one.
    void Clear(std::optional<Color> color);

    void Draw(const DrawCall& call);
    /// Sets the call's program, uniforms and state, for a caller that draws from vertex arrays of
    /// its own.
    void Prepare(const DrawCall& call);

    /// Binds a texture to a sampler unit, and notes what the unit holds.
    void BindTexture(int unit, const Texture& texture);
    /// Notes the state of a draw, made from vertex arrays of `layout` with what the last `Prepare`
    /// set, for `DrawnStates`.
    void NoteDraw(VertexLayout layout);
    /// Each state that has been drawn in, in the order first drawn.
    const std::vector<DrawState>& DrawnStates() const { return _drawnStates; }
    /// Notes that the state of a draw like `NoteDraw`'s has been compiled ahead of its first draw.
    void NoteWarmed(VertexLayout layout);
    /// Of `DrawnStates`, those first drawn in before they were compiled ahead, which the driver
    /// therefore compiled in the frame that drew them.
    const std::vector<DrawState>& ColdStates() const { return _coldStates; }

    /// Has the driver start on the draws so far, without waiting for it.
    static void Submit();

    DrawStats TakeStats();
    static Bitmap ReadPixels(unsigned framebuffer, int width, int height);

private:
    const Program& ProgramFor(const Material& material);
    std::uint64_t KeyOfDraw(VertexLayout layout) const;

    /// The most sampler units that a draw's state is told by.
    static constexpr int kNotedUnits = 16;

    /// Without one, the screen's, which is read on the screen's thread only.
    std::optional<WindowPixels> _window;
    std::shared_ptr<const void> _lifetime;
    TexturePtr _white;
    PropertyBlock _globals;
    DrawMatrices _matrices;
    std::unordered_map<std::uint64_t, Program> _programs;
    DrawStats _stats;
    DrawTarget _target;
    /// Of the last `Prepare`, until the next.
    const Material* _preparedMaterial = nullptr;
    int _preparedSamplers = 0;
    std::array<SampledTexture, kNotedUnits> _units{};
    std::unordered_set<std::uint64_t> _drawnKeys;
    std::unordered_set<std::uint64_t> _warmedKeys;
    std::vector<DrawState> _drawnStates;
    std::vector<DrawState> _coldStates;
};

}  // namespace overcoat

#pragma once

#include <functional>
#include <set>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/resources.h"
#include "platform/render/texture/bitmap.h"

namespace overcoat {
class Gpu;
}

namespace overcoat::ui {

/// A part of a texture.
struct Region {
    const Texture* texture = nullptr;
    Rect uv;
};

/// Packs small pictures onto the shelves of square textures.
class AtlasPages {
public:
    /// `pageSize` is in pixels, and at least 512.
    explicit AtlasPages(int pageSize) : _pageSize(pageSize) {}

    Region Add(const Bitmap& bitmap);
    /// Frees every texture but these; what lay on them is lost.
    void KeepOnly(const std::set<const Texture*>& kept);
    /// Frees shared pages, those that `worth` rates lowest first, until all its textures take at
    /// most `texels` or no shared page is left; the textures of large pictures stay.
    void ForgetPagesDownTo(int texels, const std::function<float(const Texture*)>& worth);
    bool Holds(const Texture* texture) const;
    /// Sends the new pictures of every texture to the GPU.
    void SendNew(Gpu& gpu) const;
    /// Of all its textures.
    int Texels() const { return _texels; }

private:
    /// A strip of the newest page that is filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Texture& AddTexture(TexturePtr texture);
    Shelf& ShelfFor(int width, int height);

    int _pageSize;
    std::vector<TexturePtr> _textures;
    int _texels = 0;
    Texture* _page = nullptr;         ///< The one that is being filled.
    std::set<const Texture*> _pages;  ///< Those that are shared, as against a picture's own.
    std::vector<Shelf> _shelves;
};

}  // namespace overcoat::ui

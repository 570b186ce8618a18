/*
 * Copies small bitmaps, each with a border, onto the shelves of shared square textures, and gives
 * a large one a texture of its own. Only the newest page takes new pictures. Room is won back by
 * freeing whole textures, so a region must not be used once its texture is gone.
 */
#include "platform/ui/draw/atlas_pages.h"

#include <algorithm>
#include <utility>

#include "platform/render/gpu/gpu.h"
#include "platform/render/texture/texture.h"

namespace overcoat::ui {
namespace {

/// Pixels along either side. A larger picture would waste much of a page, and gets its own texture.
constexpr int kLargestPacked = 400;
constexpr int kShelfStep = 8;  ///< Shelves come in heights of this many pixels.

/// Adds a border that repeats the edge, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // The outer rows clamp to the bitmap's own edge: with a height of 10, padded rows 0 and 11
        // copy rows 0 and 9.
        const int row = Clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(bitmap.At(0, row), bitmap.width * Bitmap::kChannels, padded.At(1, y));
        std::copy_n(bitmap.At(0, row), Bitmap::kChannels, padded.At(0, y));
        std::copy_n(bitmap.At(bitmap.width - 1, row), Bitmap::kChannels,
                    padded.At(padded.width - 1, y));
    }
    return padded;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Region AtlasPages::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestPacked) {
        return {&AddTexture(Texture::Create(bitmap)), {{}, Vec2::One()}};
    }
    const Bitmap padded = Padded(bitmap);
    // The border counts towards the shelf, so a side of 400 takes 402 pixels, which still fits the
    // smallest page allowed.
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    _page->Update(padded, shelf.used, shelf.top);
    // Shelves are measured from the top but uv from the bottom, and the border is left out. A
    // bitmap of 20 by 10, first on a page of 1024, gets the corners (1, 1013) and (21, 1023).
    const Vec2 corner = ToVec2(shelf.used + 1, _pageSize - shelf.top - 1 - bitmap.height);
    shelf.used += padded.width;
    const Vec2 opposite = corner + ToVec2(bitmap.width, bitmap.height);
    const auto size = static_cast<float>(_pageSize);
    return {_page, {corner / size, opposite / size}};
}

void AtlasPages::KeepOnly(const std::set<const Texture*>& kept) {
    std::erase_if(_textures,
                  [&](const TexturePtr& texture) { return !kept.contains(texture.get()); });
    // Compares addresses only, since the pages dropped here may have been freed just above.
    std::erase_if(_pages, [&](const Texture* page) { return !kept.contains(page); });
    _texels = 0;
    for (const TexturePtr& texture : _textures) {
        _texels += texture->Width() * texture->Height();
    }
    if (!kept.contains(_page)) {
        // The next picture starts a new page.
        _page = nullptr;
        _shelves.clear();
    }
}

void AtlasPages::ForgetPagesDownTo(int texels, const std::function<float(const Texture*)>& worth) {
    std::vector<const Texture*> pages(_pages.begin(), _pages.end());
    std::ranges::stable_sort(pages, {}, worth);
    std::set<const Texture*> kept;
    // Starting from every texture keeps those of large pictures, as the loop below takes out
    // shared pages only.
    for (const TexturePtr& texture : _textures) {
        kept.insert(texture.get());
    }
    int left = _texels;
    for (const Texture* page : pages) {
        if (left <= texels) {
            break;
        }
        kept.erase(page);
        left -= page->Width() * page->Height();
    }
    KeepOnly(kept);
}

bool AtlasPages::Holds(const Texture* texture) const {
    return std::ranges::any_of(_textures,
                               [&](const TexturePtr& own) { return own.get() == texture; });
}

void AtlasPages::SendNew(Gpu& gpu) const {
    for (const TexturePtr& texture : _textures) {
        if (texture->HasUnsent()) {
            gpu.BindTexture(0, *texture);
        }
    }
}

Texture& AtlasPages::AddTexture(TexturePtr texture) {
    _texels += texture->Width() * texture->Height();
    return *_textures.emplace_back(std::move(texture));
}

AtlasPages::Shelf& AtlasPages::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        // A taller shelf is accepted only within limits, so that low pictures do not waste it: a
        // padded height of 12 takes shelves of 12 to 26.
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
        if (suits && shelf.used + width <= _pageSize) {
            return shelf;
        }
    }
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Without shelves the top is the page's end, which forces a new page below.
    int top = _shelves.empty() ? _pageSize : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > _pageSize) {
        // Each picture brings a border that repeats its edge, so no texel between them is read.
        _page = &AddTexture(Texture::CreateUnset(_pageSize, _pageSize));
        _pages.insert(_page);
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight});
}

}  // namespace overcoat::ui

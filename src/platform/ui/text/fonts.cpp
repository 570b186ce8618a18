/*
 * Finds two installed fonts, measures and draws their characters, and thickens drawn shapes for
 * outlines. Characters go to the Latin or the Chinese face by FaceFor, and a scale evens out their
 * heights. Fonts remembers advances, while drawings are made afresh on each call. The faces are
 * shared with the functions that Drawer gives out, and a mutex lets one caller at a time use them.
 */
#include "platform/ui/text/fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/math/scalar.h"

#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace overcoat::ui {
namespace {

constexpr float kLatinScale = 1.08F;  ///< Makes capitals about as tall as Chinese characters.
constexpr char32_t kFirstPunctuation = 0x2000;  ///< From here on, marks belong with Chinese text.
constexpr float kFullCoverage = 255.0F;
// FreeType takes sizes in 64ths.
constexpr float kSubpixels = 64.0F;

FT_Face OpenFace(FT_Library library, FcConfig* installed, const char* name, const char* package) {
    const std::shared_ptr<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)),
                                            FcPatternDestroy);
    const std::shared_ptr<FcObjectSet> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                             FcObjectSetDestroy);
    // This lists only fonts that fit the pattern, where a match by fontconfig would offer the
    // closest substitute. So a missing font is noticed below instead of being silently replaced.
    const std::shared_ptr<FcFontSet> found(FcFontList(installed, wanted.get(), facts.get()),
                                           FcFontSetDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (found && found->nfont > 0) {
        // The string belongs to the pattern, so it is good only while `found` lives.
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    }
    FT_Face face = nullptr;
    if (file == nullptr ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
        throw std::runtime_error(
            fmt::format("The font \"{}\" is missing: install {}", name, package));
    }
    return face;
}

/// A pixel of a disc about a pixel, with its distance from the middle, in pixels.
struct DiscPixel {
    int x = 0;
    int y = 0;
    float distance = 0.0F;
};

/// The pixels within `reach` of the middle that lie nearer than `furthest`.
std::vector<DiscPixel> Disc(int reach, float furthest) {
    // With a reach of 2 and a limit of 2.5, the pixel at (2, 1) is in, at a distance of 2.24, and
    // (2, 2) is out, at 2.83. A reach of 0 gives the middle alone.
    std::vector<DiscPixel> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float distance = std::sqrt(static_cast<float>(x * x + y * y));
            if (distance < furthest) {
                disc.push_back({x, y, distance});
            }
        }
    }
    return disc;
}

/// Raises the coverage under a disc of `radius` around a pixel.
void Stamp(GlyphShape& shape, int centerX, int centerY, std::span<const DiscPixel> disc,
           float radius) {
    // There is no check of bounds: the disc must fit into the shape around this pixel, which the
    // margin made by Grown ensures.
    std::uint8_t* const center = &shape.coverage[centerY * shape.width + centerX];
    for (const DiscPixel& pixel : disc) {
        // With a radius of 2.5, a pixel 2.24 away is covered by about 0.26. The larger value wins
        // below instead of a sum, so overlapping discs do not add up and their order does not
        // matter.
        const float inside = Clamp01(radius - pixel.distance);
        std::uint8_t& covered = center[pixel.y * shape.width + pixel.x];
        covered = std::max(covered, static_cast<std::uint8_t>(inside * kFullCoverage));
    }
}

}  // namespace

// A pixel's coverage tells how far the true edge lies from it, which keeps the outline smooth.
GlyphShape GlyphShape::Grown(float radius) const {
    const int reach = CeilToInt(radius);
    // The margin goes on all four sides: 10 by 12 pixels with a radius of 1.5 become 14 by 16. The
    // left edge moves back and the top edge up by the same reach, so the grown shape stays
    // centered on the letter.
    GlyphShape grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    const auto at = [this](int x, int y) {
        const bool isInside = x >= 0 && y >= 0 && x < width && y < height;
        return isInside ? static_cast<float>(coverage[y * width + x]) / kFullCoverage : 0.0F;
    };
    // A pixel covers at most its whole disc, one pixel wider than the radius.
    const std::vector<DiscPixel> disc = Disc(reach, radius + 1.0F);
    const std::vector<DiscPixel> middle = Disc(0, 1.0F);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // When all four neighbors are full, one of them is nearer to any other pixel of the
            // disc and covers it at least as well. So stamping the middle is enough, which saves
            // most of the work inside thick strokes.
            const bool isDeep = at(x - 1, y) * at(x + 1, y) * at(x, y - 1) * at(x, y + 1) == 1.0F;
            if (at(x, y) > 0.0F) {
                Stamp(grown, x + reach, y + reach, isDeep ? middle : disc, radius + at(x, y));
            }
        }
    }
    return grown;
}

/// The faces are used one thread at a time, since a face keeps the size that it last drew at.
class Fonts::Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType did not start");
        }
        // Handed over before the fonts are opened, so that the library is freed if one of them is
        // missing. The faces go with it.
        _library.reset(library, FT_Done_FreeType);
        // Our own list, since the default one is never freed.
        const std::shared_ptr<FcConfig> installed(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        _latin = {OpenFace(library, installed.get(), "Dosis:style=ExtraBold", "fonts-dosis"),
                  kLatinScale};
        _chinese = {
            OpenFace(library, installed.get(), "Noto Sans CJK SC:style=Bold", "fonts-noto-cjk")};
    }

    float Advance(char32_t character) {
        const std::scoped_lock lock(_mutex);
        const auto& [face, scale] = FaceFor(character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units and do not depend on the size that Draw last set. In
        // a Latin face with 1000 units per em, 500 units give 0.54 of the font size.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        return scale * static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    }

    GlyphShape Draw(char32_t character, float pixelSize) {
        const std::scoped_lock lock(_mutex);
        const auto& [face, scale] = FaceFor(character);
        // A width of 0 means the same as the height, and resolutions of 0 mean 72 dots per inch,
        // so that points are pixels. Latin at 20 pixels asks for 1382 64ths.
        if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * scale * kSubpixels), 0, 0) != 0 ||
            FT_Load_Char(face, character,
                         FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        GlyphShape shape{static_cast<int>(bitmap.width),
                         static_cast<int>(bitmap.rows),
                         face->glyph->bitmap_left,
                         face->glyph->bitmap_top,
                         {}};
        // Copied row by row, since the pitch may be larger than the width, while the shape's rows
        // follow each other without gaps.
        for (int y = 0; y < shape.height; ++y) {
            const unsigned char* row =
                bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            shape.coverage.insert(shape.coverage.end(), row, row + shape.width);
        }
        return shape;
    }

private:
    struct Face {
        FT_Face face = nullptr;  ///< Owned by the library.
        float scale = 1.0F;
    };

    // Call it with the mutex held. Glyph index 0 means that the face lacks the character, so an
    // early character unknown to the Latin face goes to the Chinese one.
    const Face& FaceFor(char32_t character) const {
        const bool isLatin =
            character < kFirstPunctuation && FT_Get_Char_Index(_latin.face, character) != 0;
        return isLatin ? _latin : _chinese;
    }

    std::mutex _mutex;
    std::shared_ptr<FT_LibraryRec_> _library;
    Face _latin;
    Face _chinese;
};

Fonts::Fonts() : _faces(std::make_shared<Faces>()) {}

float Fonts::Advance(char32_t character) {
    // The table has no lock of its own, so calls on one Fonts object must not overlap.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = _faces->Advance(character);
    }
    return entry->second;
}

GlyphShape Fonts::Draw(char32_t character, float pixelSize) const {
    return _faces->Draw(character, pixelSize);
}

LetterDrawer Fonts::Drawer() const {
    // The function holds a share of the faces, so it still works after the Fonts object is gone.
    return [faces = _faces](char32_t character, float pixelSize) {
        return faces->Draw(character, pixelSize);
    };
}

}  // namespace overcoat::ui

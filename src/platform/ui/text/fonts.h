#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace overcoat::ui {

/// How much of each pixel a letter covers, the top row first.
struct GlyphShape {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Pixels from the pen to the left edge.
    int top = 0;   ///< Pixels from the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;

    /// The shape grown by `radius` pixels on every side, with round corners: its outline.
    GlyphShape Grown(float radius) const;
};

/// Draws a letter at a size in pixels, on any thread.
using LetterDrawer = std::function<GlyphShape(char32_t character, float pixelSize)>;

/// The game's two installed faces: a rounded one for Latin letters and digits, and one for Chinese
/// and whatever else the first lacks.
class Fonts {
public:
    /// Throws, naming the package, when a face is not installed.
    Fonts();

    /// How far a character moves the pen, as a share of the text's size.
    float Advance(char32_t character);
    GlyphShape Draw(char32_t character, float pixelSize) const;
    /// Keeps the faces open for as long as it lives, also past the service.
    LetterDrawer Drawer() const;

private:
    class Faces;

    std::shared_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace overcoat::ui

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ui/text/fonts.h"

namespace overcoat::ui {
namespace {

struct Expected {
    int x;  ///< Pixels right of the grown pixel.
    int y;  ///< Pixels below it.
    std::uint8_t coverage;
};

// Around a lone pixel the outline is a disc whose edge is as soft as the pixel's own coverage, and
// the pixel keeps its place from the pen.
TEST(GlyphShape, GrowsALonePixelIntoASoftDisc) {
    const GlyphShape pixel{1, 1, 4, 7, {255}};
    const GlyphShape grown = pixel.Grown(2.0F);
    ASSERT_EQ(grown.width, 5);
    ASSERT_EQ(grown.height, 5);
    EXPECT_EQ(grown.left, 2);
    EXPECT_EQ(grown.top, 9);
    const std::vector<Expected> cases{
        {0, 0, 255},
        {2, 0, 255},
        {0, -2, 255},
        {1, 1, 255},
        // 3 less the square root of 8, of 255.
        {2, 2, 43},
        {-2, -2, 43},
        {2, 1, 194},
    };
    for (const Expected& expected : cases) {
        const int x = expected.x + 2;
        const int y = expected.y + 2;
        EXPECT_EQ(grown.coverage[y * grown.width + x], expected.coverage)
            << expected.x << ", " << expected.y;
    }
}

TEST(GlyphShape, OutlinesTheInsideOfAShapeInFull) {
    GlyphShape block{3, 3, 0, 3, std::vector<std::uint8_t>(9, 255)};
    block.coverage[0] = 0;  // One corner open.
    const GlyphShape grown = block.Grown(1.0F);
    for (int y = 1; y < 4; ++y) {
        for (int x = 1; x < 4; ++x) {
            EXPECT_EQ(grown.coverage[y * grown.width + x], 255) << x << ", " << y;
        }
    }
    // Two pixels out of the block, beyond the reach of the outline.
    EXPECT_EQ(grown.coverage[0], 0);
}

}  // namespace
}  // namespace overcoat::ui

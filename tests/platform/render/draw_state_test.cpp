#include "platform/render/gpu/draw_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/content_node.h"

namespace overcoat {
namespace {

TEST(DrawStateTest, ALineHoldsEveryWordOfAState) {
    const DrawState state{
        .shader = "painted",
        .keywords = {{"FLOOR", 1}, {"CAPACITY", 32}},
        .blend = BlendMode::Premultiplied,
        .depthTest = false,
        .depthWrite = true,
        .target = {.isWindow = false, .hasDepth = true, .multisampled = true},
        .layout = VertexLayout::Canvas,
        .textures = {{.isDepth = true, .isPowerOfTwoWide = false},
                     {.isPowerOfTwoHigh = false,
                      .sampling = {TextureFilter::Mipmaps, TextureWrap::Repeat}}}};
    const std::string line = state.ToLine();
    EXPECT_EQ(line,
              "shader=painted keywords=FLOOR:1,CAPACITY:32 blend=premultiplied depth_test=off "
              "depth_write=on target=texture+depth+multisampled layout=canvas "
              "texture=depth+npot+pot+linear+clamp texture=colour+pot+npot+mipmaps+repeat");
    EXPECT_EQ(DrawState::FromLine(line), state);
    const DrawState plain{.shader = "sprite"};
    EXPECT_EQ(DrawState::FromLine(plain.ToLine()), plain);
}

TEST(DrawStateTest, AWordThatIsNotAStatesMakesTheLineNone) {
    for (const char* line : {"", "blend=off", "shader=toon blend=glow", "shader=toon keywords=RIM",
                             "shader=toon keywords=RIM:x", "shader=toon target=texture+huge",
                             "shader=toon texture=colour+pot+pot+linear", "shader=toon layout",
                             "shader=toon colour=red", "shader=toon depth_test=maybe"}) {
        EXPECT_EQ(DrawState::FromLine(line), std::nullopt) << line;
    }
}

TEST(DrawStateTest, AFileSkipsCommentsAndBlankLinesAndNamesALineThatIsNoState) {
    const std::vector<DrawState> states =
        ReadDrawStates("# states\n\nshader=toon\nshader=sprite layout=canvas\n", "list.txt");
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[1].layout, VertexLayout::Canvas);
    EXPECT_THAT([] { ReadDrawStates("shader=toon\n\nshader=toon blend=glow\n", "list.txt"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("list.txt:3")));
}

}  // namespace
}  // namespace overcoat

/*
 * Checks the text form of a DrawState, a line of key=value words, in both directions, and the
 * reading of files that list such lines. FromLine answers a bad line with nullopt, while
 * ReadDrawStates throws a ContentError that names the file and the line. In a list, needed counts
 * the states ahead of the line "later".
 */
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
    // A texture's word gives kind, width, height, filter and wrap in that order. Values left at
    // their defaults are written out too, as linear and clamp are for the first texture.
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
    // One bad word spoils the whole line; it is not skipped. Among the cases are a line that names
    // no shader, a keyword without its number, and a texture with four parts instead of five.
    for (const char* line : {"", "blend=off", "shader=toon blend=glow", "shader=toon keywords=RIM",
                             "shader=toon keywords=RIM:x", "shader=toon target=texture+huge",
                             "shader=toon texture=colour+pot+pot+linear", "shader=toon layout",
                             "shader=toon colour=red", "shader=toon depth_test=maybe"}) {
        EXPECT_EQ(DrawState::FromLine(line), std::nullopt) << line;
    }
}

TEST(DrawStateTest, AFileSkipsCommentsAndBlankLinesAndNamesALineThatIsNoState) {
    const DrawStateList list =
        ReadDrawStates("# states\n\nshader=toon\nshader=sprite layout=canvas\n", "list.txt");
    ASSERT_EQ(list.states.size(), 2U);
    EXPECT_EQ(list.states[1].layout, VertexLayout::Canvas);
    EXPECT_EQ(list.needed, 2U) << "without a line later, the first screens need all";
    EXPECT_TRUE(list.Holds(list.states[1]));
    EXPECT_THAT([] { ReadDrawStates("shader=toon\n\nshader=toon blend=glow\n", "list.txt"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("list.txt:3")));
}

TEST(DrawStateTest, TheLineLaterPartsWhatTheFirstScreensNeedFromTheRestOnce) {
    struct Case {
        const char* text;
        std::size_t states;
        std::size_t needed;
    };
    // In the second case a blank and a carriage return follow "later", which must still be
    // recognised. The third shows that no state need come after it.
    const Case cases[] = {
        {"shader=toon\nlater\nshader=paint\nshader=water\n", 3, 1},
        {"later \r\nshader=toon\n", 1, 0},
        {"shader=toon\nlater\n", 1, 1},
    };
    for (const auto& [text, states, needed] : cases) {
        const DrawStateList list = ReadDrawStates(text, "list.txt");
        EXPECT_EQ(list.states.size(), states) << text;
        EXPECT_EQ(list.needed, needed) << text;
    }
    EXPECT_THAT([] { ReadDrawStates("shader=toon\nlater\nshader=paint\nlater\n", "list.txt"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("list.txt:4")));
}

}  // namespace
}  // namespace overcoat

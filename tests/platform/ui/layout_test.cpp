/*
 * Places rectangles, text and links on a canvas and compares them with sizes and positions worked
 * out by hand. The canvas starts at one pixel per unit, with y upwards and its middle at screen
 * point {650, 300}. Resizing and grid layout are read after a frame has run, while a changed
 * offset shows at once.
 */
#include "platform/device/screen.h"
#include "platform/ui/text/utf8.h"
#include "support/ui_fixture.h"

namespace overcoat {
namespace {

using namespace kit;
using UiLayout = UiFixture;

TEST_F(UiLayout, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
    ui::RectTransform& corner = Group(canvas, "corner", Dock(kTopRight, {-10, -20}, {100, 50}));
    ui::RectTransform& inset = Group(Group(canvas, "outer"), "inset", Stretch({10, 20, 30, 40}));
    Screen::Resize(2600, 1950);
    RunFrames(1);
    // One unit is two pixels at this size, so the right edge is 2600 - 10 * 2 = 2580 and the left
    // one 2580 - 100 * 2 = 2380.
    EXPECT_EQ(corner.ScreenBounds(), (Rect{{2380, 1810}, {2580, 1910}}));
    EXPECT_EQ(corner.AnchoredPosition(), (Vec2{-10, -20}));
    // The insets run left, top, right, bottom: the top edge is 1950 - 20 * 2 = 1910, the bottom
    // one 40 * 2 = 80.
    EXPECT_EQ(inset.ScreenBounds(), (Rect{{20, 80}, {2540, 1910}}));

    inset.SetOffsetMax({-500, -20});
    EXPECT_EQ(inset.ScreenBounds(), (Rect{{20, 80}, {1600, 1910}}));
}

TEST_F(UiLayout, ARectangleLiftedToAnotherParentStaysAsItWas) {
    ui::RectTransform& socket = Group(canvas, "socket", Dock(kBottomLeft, {40, 40}, {200, 80}));
    ui::RectTransform& control = Group(socket, "control");
    // The control has filled its socket so far. With its offsets unchanged it would stretch to the
    // new, larger parent.
    control.Object().SetParent(&Group(canvas, "highlight").Object());
    RunFrames(1);
    EXPECT_LT(Distance(control.ScreenBounds().min, {40, 40}), 0.01F);
    EXPECT_EQ(control.Size(), (Vec2{200, 80}));
}

TEST_F(UiLayout, ScreenPointsHonourScaleAndRotation) {
    ui::RectTransform& turned = Group(canvas, "turned", At({100, 0}, {50, 50}));
    turned.Object().SetLocalEulerAngles({0, 0, 90});
    turned.Object().SetLocalScale({2, 2, 0});
    // The point is 20 pixels above the centre; undoing the quarter turn gives {20, 0}, and halving
    // gives {10, 0}.
    EXPECT_LT(Distance(turned.ScreenToLocal({750, 320}), {10, 0}), 0.01F);
}

TEST_F(UiLayout, AGridSkipsInactiveChildrenAndGrowsWithTheRest) {
    ui::RectTransform& content =
        ScrollList(canvas, "list", Sized({320, 100}), ui::Flow::Grid, 10).Content();
    for (int i = 0; i < 5; ++i) {
        Group(content, "cell", Sized({100, 80})).Object().SetActive(i != 1);
    }
    RunFrames(1);
    // Three cells fit across, 3 * 100 + 2 * 10 = 320, so the four active ones need two rows, 2 *
    // 80 + 10 = 170.
    EXPECT_EQ(content.Size(), (Vec2{320, 170}));
    EXPECT_EQ(content.Object().Child(2).LocalPosition(), (Vec3{0, -40, 0}));
    // First in the second row: x is -160 + 50, y is -(80 + 10 + 40).
    EXPECT_EQ(content.Object().Child(4).LocalPosition(), (Vec3{-110, -130, 0}));
}

TEST_F(UiLayout, TextWrapsShrinksOrGrowsAsItsFitAsks) {
    const auto sizeOf = [&](ui::TextFit fit, const char* text) {
        return Label(canvas, text, Sized({100, 60}), {.size = 20, .fit = fit, .outline = 0})
            .RenderedSize();
    };
    EXPECT_FLOAT_EQ(sizeOf(ui::TextFit::Overflow, "一二三四五六七八").x, 160);
    EXPECT_FLOAT_EQ(sizeOf(ui::TextFit::Shrink, "一二三四五六七八").x, 100);
    // Five glyphs of 20 fill a line, and each of the two lines is 26 high.
    EXPECT_EQ(sizeOf(ui::TextFit::GrowHeight, "一二三四五六七八"), (Vec2{100, 52}));
    // The fifth glyph goes down with the stop, which leaves four on the first line.
    EXPECT_EQ(sizeOf(ui::TextFit::GrowHeight, "一二三四五。"), (Vec2{80, 52}))
        << "No line starts with a full stop";
    EXPECT_FLOAT_EQ(sizeOf(ui::TextFit::GrowHeight, "splash tower").x,
                    sizeOf(ui::TextFit::Overflow, "splash").x);
    // All twenty glyphs would take four lines, 104 high, so the box has to limit them.
    EXPECT_LT(sizeOf(ui::TextFit::Wrap, "一二三四五六七八九十一二三四五六七八九十").y, 66);
}

TEST_F(UiLayout, EverySpellingOfASpriteIsOneSymbolAndTypedNamesAreNotMarkup) {
    ui::Text& text = Label(canvas, "", Sized({}), {.size = 20});
    for (const char* tag : {"<sprite index=0>", "<sprite index= 0>", "<sprite index=[0]>"}) {
        text.SetText(tag);
        EXPECT_FLOAT_EQ(text.PreferredSize().x, 26) << tag;
        text.SetPlainText(tag);
        const float literal = text.PreferredSize().x;
        EXPECT_GT(literal, 100);
        text.SetText(ui::Text::Escape(tag));
        EXPECT_EQ(text.PreferredSize().x, literal);
    }
}

TEST_F(UiLayout, LinksAreFoundOnlyUnderTheirOwnLetters) {
    const ui::Text& text =
        Label(canvas, "阅读<link=\"https://a.example/?b=1\">协议</link>", Sized({400, 40}));
    // Two glyphs lie on each side of the middle, so the link begins at x 650.
    EXPECT_EQ(text.LinkAt({670, 300}), "https://a.example/?b=1");
    EXPECT_EQ(text.LinkAt({630, 300}), std::nullopt);
}

TEST(Utf8, SoundTextSurvivesAndBrokenBytesAreReplaced) {
    EXPECT_EQ(ui::EncodeUtf8(ui::DecodeUtf8("aé玩😀")), "aé玩😀");
    EXPECT_EQ(ui::DecodeUtf8("\xE7\x8E"), U"\uFFFD\uFFFD");
    // An overlong spelling of "<", which must not decode to that character.
    EXPECT_EQ(ui::DecodeUtf8("\xC0\xBCz"), U"\uFFFD\uFFFDz");
}

}  // namespace
}  // namespace overcoat

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/render/model/model.h"
#include "platform/render/model/model_picture.h"
#include "platform/render/texture/texture.h"
#include "platform/ui/cover.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/text/fonts.h"
#include "support/ui_fixture.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

class UiDrawing : public UiFixture {
protected:
    UiDrawing() { Graphics::Open({.offscreen = true}); }

    void Draw() {
        RunFrames(1);
        _frame = Graphics::ReadFrame();
    }

    /// A camera whose backdrop canvas is all red.
    static ui::Canvas& RedBackdrop() {
        auto& camera = Scene::Create("Camera").Add<Camera>(Camera::Settings{.orthographicSize = 3});
        auto& backdrop =
            Scene::Create("Backdrop")
                .Add<ui::Canvas>(ui::Canvas::Settings{.space = ui::CanvasSpace::Backdrop});
        backdrop.SetCamera(camera);
        Solid(backdrop, Stretch(), kRed);
        return backdrop;
    }

    /// 0xRRGGBB at a point of the canvas.
    int Seen(int x, int y) const {
        const std::uint8_t* pixel = _frame.At(_frame.width / 2 + x, _frame.height / 2 - y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

private:
    Bitmap _frame;
};

TEST_F(UiDrawing, FillsMasksAndGroupsDecideWhatShows) {
    ui::Image& dial = Solid(canvas, At({-400, 0}, {100, 100}), kRed);
    dial.SetFill(ui::Fill::Clockwise);
    dial.SetFillAmount(0.75F);
    ui::RectTransform& window = Group(canvas, "window", Sized({100, 100}));
    window.Object().Add<ui::Mask>();
    window.Object().SetLocalScale({-1, 1, 1});
    Solid(window, Sized({300, 300}), kGreen).SetFillAmount(0.5F);
    Solid(canvas, At({400, 0}, {100, 100}), kRed).Object().Add<ui::CanvasGroup>().SetAlpha(0.2F);
    Draw();
    EXPECT_EQ(Seen(-380, 20), 0xFF0000);
    EXPECT_EQ(Seen(-420, -20), 0xFF0000);
    EXPECT_EQ(Seen(-420, 20), 0);
    EXPECT_EQ(Seen(20, 0), 0x00FF00);
    EXPECT_EQ(Seen(-20, 0), 0);
    EXPECT_EQ(Seen(60, 0), 0);
    EXPECT_EQ(Seen(400, 0), 0x330000);
}

TEST_F(UiDrawing, CamerasDrawBackdropsAndWorldCanvasesAlsoWhileAPictureIsRendered) {
    ui::Canvas& backdrop = RedBackdrop();
    const auto render = [] { return ModelPicture(Model{}, {.background = Color{0, 0, 1}}); };
    Picture(backdrop, ui::SpriteFromTexture("model", {1, 1}, render), At({-400, 0}, {100, 100}));
    ui::Canvas& sign = WorldCanvas(Scene::Create("Sign"), "Canvas", {100, 100}, 0.01F);
    sign.Object().SetPosition({2, 0, 10});
    Solid(sign, Stretch(), kGreen);
    // It writes no depth, like glass, and must still stand before the backdrop.
    Scene::Create("Pane")
        .AddChild("Quad", {0, 2, 10})
        .Add<MeshRenderer>(Mesh::Create(shapes::Quad({1, 1})), Material::Create("sprite"));
    // The picture is begun in the first frame and made in the second.
    Draw();
    Draw();
    EXPECT_EQ(Seen(0, 0), 0xFF0000);
    EXPECT_EQ(Seen(-400, 0), 0x0000FF);
    EXPECT_EQ(Seen(240, 0), 0x00FF00);
    EXPECT_EQ(Seen(0, 200), 0xFFFFFF);
}

TEST_F(UiDrawing, AWholeCoverHidesTheCamerasAndTheCanvasesBehindItsOwn) {
    Camera& camera = *RedBackdrop().GetCamera();
    int camerasDrawn = 0;
    Graphics::AfterOpaque().Add(camera, [&](Gpu&, const View&) { ++camerasDrawn; });
    Solid(canvas, At({-400, 0}, {100, 100}), kGreen);
    ui::Canvas& front = ScreenCanvas(Scene::Create("Front"), "Canvas", 1);
    ui::Image& wall = Solid(front, Stretch(), Color{0, 0, 1});
    wall.Object().Add<ui::Cover>();
    auto& fade = wall.Object().Add<ui::CanvasGroup>();
    Solid(wall, At({400, 0}, {100, 100}), kGreen);
    struct Case {
        const char* name;
        float alpha;
        float inset;
    };
    for (const Case& test :
         {Case{"whole", 1.0F, 0.0F}, Case{"faded", 0.5F, 0.0F}, Case{"smaller", 1.0F, 10.0F}}) {
        SCOPED_TRACE(test.name);
        const bool hides = test.alpha == 1.0F && test.inset == 0.0F;
        fade.SetAlpha(test.alpha);
        wall.Rectangle().Place(Stretch(test.inset));
        camerasDrawn = 0;
        Draw();
        EXPECT_EQ(camerasDrawn > 0, !hides);
        // The camera's red shows at the edge of the smaller one, and the square behind through the
        // faded one.
        EXPECT_EQ(Seen(645, 295) == 0xFF0000, test.inset > 0.0F);
        EXPECT_EQ(Seen(-400, 0) == 0x0000FF, test.alpha == 1.0F);
        if (hides) {
            EXPECT_EQ(Seen(400, 0), 0x00FF00);
        }
    }
}

TEST_F(UiDrawing, RenderedPicturesAreBegunOneAFrameAndShownAFrameLater) {
    int begun = 0;
    int finished = 0;
    const auto start = [&] {
        ++begun;
        return [&finished, finish = BeginModelPicture(Model{}, {.background = Color{0, 0, 1}})] {
            ++finished;
            return finish();
        };
    };
    Picture(canvas, ui::SpriteFromRendering("left", {1, 1}, start), At({-200, 0}, {100, 100}));
    Picture(canvas, ui::SpriteFromRendering("right", {1, 1}, start), At({200, 0}, {100, 100}));
    Draw();
    EXPECT_EQ(std::pair(begun, finished), std::pair(1, 0));
    EXPECT_EQ(Seen(-200, 0) + Seen(200, 0), 0);
    Draw();
    // The first is finished and shown, and the second begun.
    EXPECT_EQ(std::pair(begun, finished), std::pair(2, 1));
    EXPECT_EQ(Seen(-200, 0) + Seen(200, 0), 0x0000FF);
    Draw();
    EXPECT_EQ(std::pair(begun, finished), std::pair(2, 2));
    EXPECT_EQ(std::pair(Seen(-200, 0), Seen(200, 0)), std::pair(0x0000FF, 0x0000FF));
}

TEST_F(UiDrawing, EveryShippedPictureCanBeDrawn) {
    ui::Atlas atlas;
    std::vector<ui::SpriteRef> sprites;
    for (const char* folder : {"icons", "ui"}) {
        for (std::filesystem::path file : Content::List(folder)) {
            sprites.push_back(ui::LoadSprite(file.replace_extension().string()));
            Picture(canvas, sprites.back(), Sized({64, 64}));
            atlas.Picture(sprites.back(), 64);
        }
    }
    Draw();
    EXPECT_NE(Seen(0, 0), 0);
    // Those that the frame had no time for are drawn aside, and a fault would show as they land.
    atlas.FinishDrawings();
    for (const ui::SpriteRef& sprite : sprites) {
        EXPECT_NE(atlas.Picture(sprite, 64).texture, nullptr) << sprite->File();
    }
}

TEST_F(UiDrawing, ALargeDrawingHasAStandInUntilItIsDrawnAside) {
    ui::Atlas atlas;
    const ui::SpriteRef splat = ui::LoadSprite("ui/splat_2");
    const ui::Region standIn = atlas.Picture(splat, 1000);
    atlas.FinishDrawings();
    const ui::Region drawn = atlas.Picture(splat, 1000);
    const auto pixelsAcross = [](const ui::Region& region) {
        return std::lround(region.uv.Size().x * static_cast<float>(region.texture->Width()));
    };
    EXPECT_NE(drawn.texture, standIn.texture);
    EXPECT_EQ(pixelsAcross(drawn), 1000);
    EXPECT_EQ(pixelsAcross(standIn), 250);
    EXPECT_EQ(atlas.Picture(splat, 1000).texture, drawn.texture);
    // Another new size shows the nearest that is drawn while its own is under way.
    EXPECT_EQ(atlas.Picture(splat, 900).texture, drawn.texture);
}

TEST_F(UiDrawing, ATrimKeepsWhatTheFrameShowedAndForgetsTheRest) {
    ui::Atlas atlas;
    const ui::SpriteRef splat = ui::LoadSprite("ui/splat_2");
    // Together more than five screens of texels.
    const std::array widths{1100, 1200, 1300, 1400};
    for (const int width : widths) {
        atlas.Picture(splat, width);
    }
    atlas.FinishDrawings();
    std::map<int, const Texture*> drawn;
    for (const int width : widths) {
        drawn[width] = atlas.Picture(splat, width).texture;
    }
    RunFrames(1);
    EXPECT_EQ(atlas.Picture(splat, 1400).texture, drawn[1400]);
    atlas.TrimIfLarge();
    EXPECT_EQ(atlas.Picture(splat, 1400).texture, drawn[1400]);
    // Forgotten, it is drawn again aside, and the kept one stands in for it.
    EXPECT_EQ(atlas.Picture(splat, 1100).texture, drawn[1400]);
}

TEST_F(UiDrawing, ATrimThatMustForgetShownLettersForgetsThePagesThatShowedTheLeastOfThem) {
    // The atlas keeps four screens of texels, at least four of 1280x720: under four pages, and
    // trims to half of that.
    ASSERT_LE(Screen::Width() * Screen::Height(), 1280 * 720);
    ui::Atlas atlas;
    using Key = std::tuple<char32_t, float, float>;
    const auto show = [&](const Key& key) {
        return std::apply([&](auto... part) { return atlas.Glyph(part...); }, key).region.texture;
    };
    // Letters of 60 pixels with outlines of many widths, until five pages are full.
    constexpr int kFullPages = 5;
    std::vector<const Texture*> pages;
    std::map<const Texture*, std::vector<Key>> letters;
    constexpr float kOutlineStep = 0.25F;
    constexpr int kAlphabet = 26;
    for (int i = 0; pages.size() <= kFullPages; ++i) {
        const Key key{static_cast<char32_t>(U'a' + i % kAlphabet), 60.0F,
                      static_cast<float>(i / kAlphabet) * kOutlineStep};
        show(key);
        atlas.FinishDrawings();
        const Texture* page = show(key);
        if (!letters.contains(page)) {
            pages.push_back(page);
        }
        letters[page].push_back(key);
    }

    // The next frame shows one letter of the first page, two of the second, three of the third,
    // four of the fourth and all of the fifth: the sixth page goes, and then the first four.
    constexpr int kLast = kFullPages - 1;
    RunFrames(1);
    for (int page = 0; page < kLast; ++page) {
        for (int shown = 0; shown <= page; ++shown) {
            show(letters[pages[page]].at(shown));
        }
    }
    std::ranges::for_each(letters[pages[kLast]], show);
    atlas.TrimIfLarge();

    // What those showed is made again onto one new page; the rest stays where it lay.
    RunFrames(1);
    const Texture* again = show(letters[pages[0]].front());
    EXPECT_NE(again, pages[kLast]);
    for (int page = 0; page < kLast; ++page) {
        for (int shown = 0; shown <= page; ++shown) {
            EXPECT_EQ(show(letters[pages[page]].at(shown)), again);
        }
    }
    for (const Key& key : letters[pages[kLast]]) {
        EXPECT_EQ(show(key), pages[kLast]);
    }
}

TEST_F(UiDrawing, ASoftDrawingMagnifiedBeyondItsLargestSizeLooksAsDrawnAtFullSize) {
    const ui::SpriteRef capped = ui::LoadSprite("ui/glow");
    ASSERT_GT(capped->LargestDrawing(), 0);
    const ui::SpriteRef whole = ui::SpriteFromFile("glow", capped->File(), capped->Size());
    const Vec2 size = Vec2::One() * 1.5F * static_cast<float>(capped->LargestDrawing());
    Picture(canvas, capped, At({-size.x / 2, 0}, size)).SetColor(kRed);
    Picture(canvas, whole, At({size.x / 2, 0}, size)).SetColor(kRed);
    Draw();
    for (const float along : {0.0F, 0.15F, 0.3F, 0.45F}) {
        const int x = RoundToInt(along * size.x);
        EXPECT_NEAR(Seen(x - RoundToInt(size.x / 2), 0) >> 16,
                    Seen(x + RoundToInt(size.x / 2), 0) >> 16, 3)
            << along;
    }
}

TEST_F(UiDrawing, AWorldCanvasRightBeforeTheCameraIsMagnifiedWhole) {
    Scene::Create("Camera").Add<Camera>();
    ui::Canvas& sign = WorldCanvas(Scene::Create("Sign"), "Canvas", {100, 100}, 0.01F);
    sign.Object().SetPosition({0, 0, 0.4F});
    Picture(sign, ui::LoadSprite("ui/circle"), Stretch()).SetColor(kRed);
    Draw();
    EXPECT_EQ(Seen(0, 0), 0xFF0000);
    EXPECT_EQ(Seen(0, 250), 0xFF0000);
    EXPECT_NE(Seen(640, 290), 0xFF0000);
}

TEST_F(UiDrawing, PicturesWiderThanTheLargestDrawingShareOneDrawing) {
    ui::Atlas atlas;
    for (const char* name : {"ui/pill", "icons/crown"}) {
        const ui::SpriteRef sprite = ui::LoadSprite(name);
        const ui::Region largest = atlas.Picture(sprite, 1400);
        for (const int width : {1401, 8192, 21247}) {
            const ui::Region wider = atlas.Picture(sprite, width);
            EXPECT_EQ(wider.texture, largest.texture) << name << " " << width;
            EXPECT_EQ(wider.uv.min, largest.uv.min) << name << " " << width;
        }
    }
}

TEST_F(UiDrawing, LargeLettersAreOutlinedAsideWhileTheSizeBeforeOrAQuarterStandsIn) {
    ui::Atlas atlas;
    const auto pixelsAcross = [](const ui::Region& region) {
        return std::lround(region.uv.Size().x * static_cast<float>(region.texture->Width()));
    };
    // Where the bitmap of a letter made at once lies from the pen: a pixel of border on each side.
    const auto madeAtOnce = [](char32_t character, float size, float outline) {
        ui::GlyphShape shape = Runtime::Service<ui::Fonts>().Draw(character, size);
        shape = outline > 0.0F ? shape.Grown(outline) : shape;
        const Vec2 corner{static_cast<float>(shape.left - 1),
                          static_cast<float>(shape.top - 1 - shape.height)};
        return Rect{corner, corner + Vec2{static_cast<float>(shape.width + 2),
                                          static_cast<float>(shape.height + 2)}};
    };
    constexpr char32_t kWin = U'胜';
    const Rect whole = madeAtOnce(kWin, 118, 14.75F);

    // Nothing of it is made yet: a quarter of it is, now, and covers the place of the whole to
    // within two of its pixels, where FreeType and the outline round its edges.
    const ui::AtlasGlyph first = atlas.Glyph(kWin, 118, 14.75F);
    EXPECT_EQ(pixelsAcross(first.region), std::lround(madeAtOnce(kWin, 30, 3.75F).Size().x));
    constexpr float kTwoQuarterPixels = 2.0F * 118.0F / 30.0F;
    for (const auto& [shown, made] :
         {std::pair(first.pixels.min, whole.min), std::pair(first.pixels.max, whole.max)}) {
        EXPECT_NEAR(shown.x, made.x, kTwoQuarterPixels);
        EXPECT_NEAR(shown.y, made.y, kTwoQuarterPixels);
    }

    atlas.FinishDrawings();
    const ui::AtlasGlyph done = atlas.Glyph(kWin, 118, 14.75F);
    EXPECT_EQ(done.pixels, whole);
    EXPECT_EQ(pixelsAcross(done.region), std::lround(whole.Size().x));

    // As it grows on, the next size shows the one before, scaled, and never its fill.
    const ui::AtlasGlyph next = atlas.Glyph(kWin, 236, 29.5F);
    EXPECT_EQ(next.region.texture, done.region.texture);
    EXPECT_EQ(next.region.uv, done.region.uv);
    EXPECT_EQ(next.pixels.min, done.pixels.min * 2.0F);
    EXPECT_NE(atlas.Glyph(kWin, 236, 0).region.uv, done.region.uv);

    // Small letters are made at once.
    EXPECT_EQ(pixelsAcross(atlas.Glyph(U'a', 20, 2).region),
              std::lround(madeAtOnce(U'a', 20, 2).Size().x));
}

TEST_F(UiDrawing, SmallLettersPastTheFramesBudgetForLettersAreOutlinedAside) {
    ui::Atlas atlas;
    const auto isStandIn = [](const ui::AtlasGlyph& glyph) {
        const float across =
            glyph.region.uv.Size().x * static_cast<float>(glyph.region.texture->Width());
        return across * 2.0F < glyph.pixels.Size().x;
    };
    // A thousand letters of 40 pixels in one frame, each with an outline of another share of its
    // size, so that none stands in for another: the first are made at once, the later ones show a
    // quarter of their size until they are made aside.
    constexpr int kOutlines = 40;
    constexpr float kOutlineStep = 0.5F;
    std::vector<std::tuple<char32_t, float, float>> keys;
    for (char32_t character = U'a'; character <= U'z'; ++character) {
        for (int outline = 0; outline < kOutlines; ++outline) {
            keys.emplace_back(character, 40.0F, static_cast<float>(outline) * kOutlineStep);
        }
    }
    std::vector<bool> late;
    for (const auto& [character, size, outline] : keys) {
        late.push_back(isStandIn(atlas.Glyph(character, size, outline)));
    }
    EXPECT_FALSE(late.front());
    EXPECT_TRUE(late.back());

    atlas.FinishDrawings();
    for (const auto& [character, size, outline] : keys) {
        EXPECT_FALSE(isStandIn(atlas.Glyph(character, size, outline)));
    }
}

}  // namespace
}  // namespace overcoat

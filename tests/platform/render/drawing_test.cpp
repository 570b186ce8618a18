/*
 * Draws small scenes into an offscreen window and checks single pixels, draw counts and compiled
 * programs. Most tests put shapes on the fixture's stage, then look through its camera with
 * SeenAt, which turns a world point into a pixel of a freshly read frame. Others step frames with
 * RunFrames and read the device's statistics, where a TakeStats just before the frame of interest
 * clears out what came earlier. The later tests follow shadows, warm-up and scene changes from
 * frame to frame, so the number and order of their RunFrames calls matter.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/content.h"
#include "platform/render/command_list.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/sprite_renderer.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/render/model/model.h"
#include "platform/render/model/model_picture.h"
#include "platform/render/render_settings.h"
#include "platform/render/texture/render_texture.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
/// The draws that bring the scene's picture into the window at the default quality, "Medium": a
/// copy that marks where brightness steps, and the smoothing of those pixels.
constexpr int kDrawsOfThePicture = 2;

// Packs the red, green and blue bytes into one hex number, so 255, 0, 0 becomes 0xFF0000, and
// scales alpha to between 0 and 1 on its own.
Color PixelOf(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.At(x, y);
    return Color::Hex((pixel[0] << 16) | (pixel[1] << 8) | pixel[2], pixel[3] / 255.0F);
}

// The colour distance and the alpha difference share one allowance. With the rest equal, a channel
// may be 7 steps of 255 off (0.027) but not 8 (0.031). Alpha counts, so a transparent pixel does
// not pass for opaque black.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return Distance(arg.ToVec4().Xyz(), expected.ToVec4().Xyz()) + std::abs(arg.a - expected.a) <
           0.03F;
}

/// An offscreen display, and a camera that looks along +Z at 20 by 20 units of black.
class DrawingTest : public RuntimeFixture {
protected:
    // With 20 units across the view this makes ten pixels a unit, the scale behind the pixel
    // counts in the tests.
    static constexpr int kSize = 200;

    DrawingTest() {
        Graphics::Open({.offscreen = true, .width = kSize, .height = kSize});
        camera = stage->AddChild("Camera", {0, 0, -30})
                     .Add<Camera>(
                         Camera::Settings{.orthographicSize = 10, .background = Color::Black()});
    }

    // OpenGL keeps an error flag until it is read, so a bad call made during a test can still show
    // here, after its last draw.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    // The colour goes into the renderer's own properties, not into the material, which is shared
    // by shader name. That lets a red and a green thing use "unlit" side by side.
    MeshRenderer& Add(MeshData mesh, std::string_view shader, Color color, Vec3 position = {}) {
        auto& renderer =
            stage->AddChild("Thing", position)
                .Add<MeshRenderer>(Mesh::Create(std::move(mesh)), Material::Shared(shader));
        renderer.Properties().SetColor("_Color", color);
        return renderer;
    }

    SceneObject& AddModel(std::string_view json) {
        return Model::Read(ContentNode::Parse(json, "toy.json")).Instantiate(*stage);
    }

    // ReadFrame draws the scene as it stands now, so a test can change something and look again
    // without running a frame. Screen points count y from the bottom and bitmap rows from the top,
    // hence the flip: (5, 5, 0) is at screen (150, 150), which is row 49. The point must lie
    // inside the view.
    Color SeenAt(Vec3 world) const {
        const Vec3 pixel = camera->WorldToScreenPoint(world);
        return PixelOf(Graphics::ReadFrame(), FloorToInt(pixel.x), kSize - 1 - FloorToInt(pixel.y));
    }

    Vec3 AddRoofOverFloor();

    // Initialised before the constructor's body runs, which hangs the camera on it.
    Ref<SceneObject> stage = Scene::Create("Stage");
    Ref<Camera> camera;
};

TEST_F(DrawingTest, DrawsFrontFacesByDepthAndBlendsFromTheBackAtBothQualities) {
    // The nearer red quad is added before the green one behind it, so red shows in the middle only
    // if depth decides and not the order of drawing.
    Add(shapes::Quad({4, 4}), "unlit", kRed, {5, 5, 0});
    Add(shapes::Quad({8, 8}), "unlit", kGreen, {5, 5, 1});
    // Turned by 180 degrees it shows its back, which must not be drawn. The blue quad below is
    // mirrored instead: that reverses the winding of its triangles, yet it still faces the camera
    // and must show.
    Add(shapes::Quad({4, 4}), "unlit", kRed, {-5, 5, 0}).Object().SetEulerAngles({0, 180, 0});
    Add(shapes::Quad({4, 4}), "unlit", kBlue, {-5, -5, 0}).Object().SetLocalScale({-1, 1, 1});
    // Half-transparent red is added first but must be blended last: over the green behind it that
    // gives (0.5, 0.5, 0).
    Add(shapes::Quad({4, 4}), "sprite", kRed.WithAlpha(0.5F), {5, -5, 0});
    Add(shapes::Quad({4, 4}), "sprite", kGreen, {5, -5, 1});
    for (const QualityLevel quality : {QualityLevel::Low, QualityLevel::Medium}) {
        RenderSettings::Current().quality = quality;
        EXPECT_THAT(SeenAt({5, 5, 0}), LooksLike(kRed));
        EXPECT_THAT(SeenAt({8, 8, 0}), LooksLike(kGreen));
        EXPECT_THAT(SeenAt({-5, 5, 0}), LooksLike(Color::Black()));
        EXPECT_THAT(SeenAt({-5, -5, 0}), LooksLike(kBlue));
        EXPECT_THAT(SeenAt({5, -5, 0}), LooksLike(Color{0.5F, 0.5F, 0}));
    }
}

/// Pixels whose red lies between black and full red: neither of the two colours drawn.
int MixedPixels(const Bitmap& frame) {
    // The limits leave some room at both ends, so a pixel slightly off black or full red is not
    // counted as mixed.
    constexpr int kLeast = 25;
    constexpr int kMost = 230;
    int mixed = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const int red = frame.At(x, y)[0];
            mixed += red > kLeast && red < kMost ? 1 : 0;
        }
    }
    return mixed;
}

TEST_F(DrawingTest, MediumSmoothsTheEdgesOfShapesButNotThePicturesOnThem) {
    // A square tilted by 30 degrees: 80 pixels a side.
    auto& square = Add(shapes::Quad({8, 8}), "unlit", kRed);
    // Upright, the square's edges would run along the pixel grid and leave nothing to smooth.
    square.Object().SetEulerAngles({0, 0, 30});
    RenderSettings::Current().quality = QualityLevel::Low;
    EXPECT_EQ(MixedPixels(Graphics::ReadFrame()), 0);
    RenderSettings::Current().quality = QualityLevel::Medium;
    // The outline is about 320 pixels long, so this asks for a mixed pixel on at least half of it.
    EXPECT_GT(MixedPixels(Graphics::ReadFrame()), 160);

    // Red and black halves on a tilted plane that fills the view: a step in colour, not in depth.
    Bitmap halves(2, 1);
    halves.pixels = {255, 0, 0, 255, 0, 0, 0, 255};
    // The square is now 80 units a side, so its own edges are far outside the view and any mixed
    // pixel would come from the picture. Nearest filtering and a white tint keep the texture
    // itself from adding any.
    square.Object().SetLocalScale(Vec3::All(10.0F));
    square.Properties().SetColor("_Color", Color::White());
    square.Properties().SetTexture("_MainTex",
                                   Texture::Create(halves, {.filter = TextureFilter::Nearest}));
    EXPECT_EQ(MixedPixels(Graphics::ReadFrame()), 0);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepthOrIntoATexture) {
    const Layer front = Layer::Named("Front");
    Add(shapes::Quad({12, 12}), "unlit", kRed);
    Add(shapes::Quad({4, 4}), "unlit", kGreen, {0, 0, 5}).Object().SetLayer(front);
    // Depth 1 makes this camera draw after the first. It keeps the colours already there, so red
    // remains around the green quad, and green shows although it stands behind the red one.
    auto& second = camera->Object().Add<Camera>(Camera::Settings{
        .orthographicSize = 10, .depth = 1, .clearsColor = false, .layers = LayerMask::Of(front)});
    EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
    EXPECT_THAT(SeenAt({5, 0, 0}), LooksLike(kRed));

    // At 20 texels for 20 units a texel is one unit wide: texel 10 falls on the green quad, while
    // texel 15 is five units from the centre and past its edge. The window loses the green, as
    // this camera no longer draws there.
    second.SetTargetTexture(
        RenderTexture::Create(20, 20, {.hasDepth = true, .multisampled = true}));
    EXPECT_THAT(SeenAt({}), LooksLike(kRed));
    EXPECT_THAT(PixelOf(second.TargetTexture()->Read(), 10, 10), LooksLike(kGreen));
    EXPECT_THAT(PixelOf(second.TargetTexture()->Read(), 15, 10), LooksLike(Color::Clear()));
}

TEST_F(DrawingTest, AMeshKeptOnTheGpuDrawsWithoutItsVerticesUntilItIsSetAnew) {
    const MeshPtr& mesh = Add(shapes::Quad({4, 4}), "unlit", kRed).GetMesh();
    // The vertices are let go once a draw has uploaded them, not by this call. The triangles'
    // indices stay, and the second look draws from the GPU's copy alone.
    mesh->KeepVerticesOnGpu();
    EXPECT_THAT(SeenAt({}), LooksLike(kRed));
    EXPECT_TRUE(mesh->Data().vertices.empty());
    EXPECT_FALSE(mesh->Data().subMeshes.front().empty());
    EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(kRed));

    // New vertices are held in memory again until the next draw; the wish to keep them on the GPU
    // outlasts Set.
    mesh->Set(shapes::Quad({12, 12}));
    EXPECT_FALSE(mesh->Data().vertices.empty());
    EXPECT_THAT(SeenAt({5, 5, 0}), LooksLike(kRed));
    EXPECT_TRUE(mesh->Data().vertices.empty());
}

TEST_F(DrawingTest, AMeshKeptOnTheGpuLeavesItsCoarserVersionsThereButKeepsWhatItBlends) {
    const MeshPtr earlier = Mesh::Create(shapes::Quad({4, 4}));
    const MeshPtr later = Mesh::Create(shapes::Quad({4, 4}));
    const MeshPtr fine = Mesh::Create(shapes::Quad({4, 4}));
    // One coarser mesh is added before KeepVerticesOnGpu and one after, since both must take on
    // the setting.
    fine->AddCoarser(1.0F, earlier);
    fine->KeepVerticesOnGpu();
    fine->AddCoarser(2.0F, later);
    // Add builds its renderer around a copy of the data, so SetMesh puts the very mesh under test
    // in its place; otherwise that one would never be drawn and would keep its vertices.
    Add(earlier->Data(), "unlit", kRed, {5, 0, 0}).SetMesh(earlier);
    Add(later->Data(), "unlit", kRed, {-5, 0, 0}).SetMesh(later);
    EXPECT_THAT(SeenAt({5, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({-5, 0, 0}), LooksLike(kRed));
    EXPECT_TRUE(earlier->Data().vertices.empty());
    EXPECT_TRUE(later->Data().vertices.empty());

    const MeshPtr& blended = Add(shapes::Quad({4, 4}), "unlit", kGreen).GetMesh();
    // A mesh with a blend shape still needs its vertices in memory, so here they must survive both
    // the call and the draw.
    blended->AddBlendShape(shapes::Quad({8, 8}));
    blended->KeepVerticesOnGpu();
    EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
    EXPECT_FALSE(blended->Data().vertices.empty());
}

TEST_F(DrawingTest, TexturesStandUprightAndTakeUpdatesBeforeAndAfterTheirFirstDraw) {
    Bitmap dot(1, 1);
    dot.pixels = {255, 0, 0, 255};
    // Two by two texels over the whole view: each covers a quarter of it, and texel (0, 0) is the
    // upper left. One update comes before the first draw and one after, when the texture has
    // already been in use.
    const TexturePtr texture = Texture::Create(Bitmap(2, 2), {.filter = TextureFilter::Nearest});
    stage->AddChild("Sprite").Add<SpriteRenderer>(texture, Vec2{20, 20});
    texture->Update(dot, 0, 0);
    EXPECT_THAT(SeenAt({-5, 5, 0}), LooksLike(kRed));
    texture->Update(dot, 1, 1);
    EXPECT_THAT(SeenAt({5, -5, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({5, 5, 0}), LooksLike(Color::Black()));
    // Column 2 is just past a texture two texels wide.
    EXPECT_THROW(texture->Update(dot, 2, 0), std::out_of_range);
}

TEST_F(DrawingTest, AMipmappedTextureSeenSmallShowsTheAverageOfItsTexels) {
    Bitmap checks(64, 64);
    for (int y = 0; y < checks.height; ++y) {
        for (int x = 0; x < checks.width; ++x) {
            checks.Set(x, y, (x + y) % 2 == 0 ? kRed : kGreen);
        }
    }
    const TexturePtr texture = Texture::Create(checks, {.filter = TextureFilter::Mipmaps});
    // About three texels a pixel.
    stage->AddChild("Sprite").Add<SpriteRenderer>(texture, Vec2{2, 2});
    // Sampling single texels would give plain red or plain green here; only the smaller levels
    // hold the mixture.
    EXPECT_THAT(SeenAt({0.25F, 0.25F, 0}), LooksLike(Color{0.5F, 0.5F, 0}));
}

TEST(BitmapTest, HalfSizeAveragesSquaresAndLeavesOutAnOddLastRowAndColumn) {
    Bitmap bitmap(3, 3);
    bitmap.Set(0, 0, kRed);
    bitmap.Set(1, 1, kRed);
    bitmap.Set(2, 2, kBlue);
    bitmap.Set(2, 0, kBlue);
    // Only the upper left square of four counts: two opaque reds and two empty texels average to
    // half red at half alpha. The blues lie in the third row and column.
    const Bitmap half = bitmap.HalfSize();
    ASSERT_EQ(std::pair(half.width, half.height), std::pair(1, 1));
    EXPECT_THAT(PixelOf(half, 0, 0), LooksLike(Color{0.5F, 0, 0, 0.5F}));
    // A side of one texel stays one and does not become zero.
    EXPECT_EQ(Bitmap(1, 1).HalfSize().pixels.size(), std::size_t{Bitmap::kChannels});
}

TEST_F(DrawingTest, ACommandListDrawsAtOnceAndKeepsTexelsOutsideItsScissor) {
    const RenderTexturePtr target = RenderTexture::Create(8, 8);
    target->Clear(kBlue);
    const MaterialPtr brush = Material::Create("unlit");
    brush->SetColor("_Color", kRed);
    CommandList commands;
    commands.SetRenderTarget(target);
    // The scissor is given in fractions of the target from its lower left corner. 0.45 of 8 is
    // 3.6, which takes in columns 0 to 3 and the lowest four rows, and those are rows 4 to 7 of
    // the bitmap.
    commands.SetScissor({{0, 0}, {0.45F, 0.45F}});
    commands.DrawFullTarget(brush);
    commands.Execute();
    const Bitmap result = target->Read();
    EXPECT_THAT(PixelOf(result, 3, 4), LooksLike(kRed));
    EXPECT_THAT(PixelOf(result, 4, 4), LooksLike(kBlue));
    EXPECT_THAT(PixelOf(result, 3, 3), LooksLike(kBlue));
}

TEST_F(DrawingTest, TexturePassesComeBeforeTheCamerasInEveryFrameAlsoOneThatIsNotDrawn) {
    RunFrames(4);
    std::vector<std::string> steps;
    Graphics::TexturePasses().Add([&] { steps.emplace_back("passes"); });
    Graphics::BeforeCameras().Add([&](Gpu&) { steps.emplace_back("cameras"); });
    RunFrames(1);
    // A skipped frame leaves out the cameras but still runs the texture passes, which is why
    // "passes" comes a second time with no "cameras" after it.
    Graphics::SkipFrames(true);
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"passes", "cameras", "passes"}));
}

/// A roof over a floor, seen from above. Returns where its shadow falls.
Vec3 DrawingTest::AddRoofOverFloor() {
    camera->Object().SetPosition({0, 30, 0});
    camera->Object().SetEulerAngles({90, 0, 0});
    Add(shapes::Plane({20, 20}), "scenery", Color::White());
    // The roof has to be added last, because tests fetch it as the stage's last child.
    Add(shapes::Box({4, 1, 4}, 0), "scenery", Color::White(), {0, 8, 0}).SetCastsShadow(true);
    // The angles must agree with the sun that lights the scene, or the tests would look beside the
    // shadow. The ray is followed from the roof's height of 8 down to the floor: sin 56° is 0.829,
    // so it is about 9.65 long and lands some 5.4 units to the side.
    const Vec3 sunRay = Quat::Euler(56, -32, 0) * Vec3::Forward();
    return Vec3{0, 8, 0} + sunRay * (8 / -sunRay.y);
}

TEST_F(DrawingTest, ShadowsFollowTheirCastersAndAreNotDrawnAgainWhileThoseRest) {
    const Vec3 shadow = AddRoofOverFloor();
    SceneObject& roof = *stage->Children().back();
    const Color shade = RenderSettings::Current().ambientLight;
    EXPECT_THAT(SeenAt(shadow), LooksLike(shade));
    // The opposite point of the floor lies as far from the centre as the shadow but in the sun.
    // The centre itself shows the top of the roof.
    const Color lit = SeenAt(-shadow);
    EXPECT_GT(lit.r, 0.9F);
    EXPECT_THAT(SeenAt({}), LooksLike(lit));

    Graphics::Device()->TakeStats();
    RunFrames(1);
    // One draw for the floor and one for the roof. A shadow map drawn again would add the roof a
    // second time.
    EXPECT_EQ(Graphics::Device()->TakeStats().draws, 2 + kDrawsOfThePicture);

    // Off the floor and out of view, the roof takes its shadow along, so the map has to be drawn
    // anew. The blob then darkens a spot that is fully lit.
    roof.SetPosition({50, 8, 0});
    EXPECT_THAT(SeenAt(shadow), LooksLike(lit));
    stage->AddChild("Walker", shadow).Add<BlobShadow>(2.0F);
    EXPECT_THAT(SeenAt(shadow), LooksLike(shade * lit));
}

TEST_F(DrawingTest, ACameraThatComesOnOverTheSameCastersTakesTheMapThatWasDrawnLast) {
    const Vec3 shadow = AddRoofOverFloor();
    SceneObject& roof = *stage->Children().back();
    RunFrames(1);
    // The same size as the window, so the pixel arithmetic of SeenAt holds for this picture too.
    const RenderTexturePtr picture = RenderTexture::Create(kSize, kSize, {.hasDepth = true});
    SceneObject& above = stage->AddChild("Second", {0, 30, 0});
    above.SetEulerAngles({90, 0, 0});
    Camera& second =
        above.Add<Camera>(Camera::Settings{.orthographicSize = 10, .background = Color::Black()});
    second.SetTargetTexture(picture);
    Graphics::Device()->TakeStats();
    RunFrames(1);
    // Floor and roof for each of the two cameras, and the window's picture once.
    EXPECT_EQ(Graphics::Device()->TakeStats().draws, 2 * 2 + kDrawsOfThePicture)
        << "no caster is drawn again";
    const Vec3 pixel = second.WorldToScreenPoint(shadow);
    EXPECT_THAT(PixelOf(picture->Read(), FloorToInt(pixel.x), kSize - 1 - FloorToInt(pixel.y)),
                LooksLike(SeenAt(shadow)));

    // Each draws its own once the casters move, and leaves the other's alone.
    roof.SetPosition({50, 8, 0});
    EXPECT_THAT(SeenAt(shadow), LooksLike(SeenAt(-shadow)));
}

TEST_F(DrawingTest, ANewSceneShowsAfterItsWarmingEveryCamerasShadowsAndItsInterfaceAFrameEach) {
    AddRoofOverFloor();
    SceneObject& above = stage->AddChild("Camera above", {0, 30, 0});
    above.SetEulerAngles({90, 0, 0});
    above.Add<Camera>(Camera::Settings{.orthographicSize = 10, .depth = 1});
    // One that a screen would switch on later.
    stage->AddChild("Camera off").Add<Camera>(Camera::Settings{.depth = 2}).SetEnabled(false);
    // Camera, roof and overlay must outlive the scene changes below.
    stage->KeepAcrossScenes();
    // Warms what the stage holds, a renderer a frame at the least.
    RunFrames(4);
    std::string overlays;
    // Appends rather than assigns, so an interface drawn twice in one frame would show up as a
    // doubled word, and a frame without one as an empty string.
    Graphics::Overlay().Add(
        *stage, [&](Gpu&) { overlays += Graphics::IsFrameHidden() ? "hidden" : "shown"; });
    for (const int scene : {1, 2}) {
        Scene::Register(scene, [] { Scene::Create("Next"); });
    }
    Scene::Load(1);
    RunFrames(1);
    Scene::Load(2);
    // The change of scene can take several frames. What the overlay notes in them is thrown away
    // below, so that the list begins with the new scene.
    while (Scene::ActiveIndex() != 2) {
        RunFrames(1);
    }
    overlays.clear();
    std::vector<std::string> frames;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrames(1);
        frames.push_back(std::exchange(overlays, {}));
    }
    // The new components' first frame, the warming, the three cameras' shadows, the interface
    // drawn behind the last picture, and the first new picture.
    EXPECT_THAT(frames, testing::ElementsAre("", "", "", "", "", "hidden", "shown"));
}

TEST_F(DrawingTest, CamerasThatAScreenSwitchesOnShowAfterTheirShadowsBehindTheLastPicture) {
    AddRoofOverFloor();
    RunFrames(1);
    std::string overlays;
    Graphics::Overlay().Add(
        *stage, [&](Gpu&) { overlays += Graphics::IsFrameHidden() ? "hidden" : "shown"; });
    // Runs the frames and returns what the overlay noted in each, emptying the note every time so
    // that none runs over into the next.
    const auto framesAfter = [&](int count) {
        std::vector<std::string> frames;
        for (int frame = 0; frame < count; ++frame) {
            RunFrames(1);
            frames.push_back(std::exchange(overlays, {}));
        }
        return frames;
    };
    // With no camera come on, nothing is held.
    Graphics::PrepareNewCamerasHidden();
    EXPECT_THAT(framesAfter(1), testing::ElementsAre("shown"));

    // A screen with a camera and a caster of its own, so that the map is drawn anew.
    SceneObject& screen = stage->AddChild("Screen");
    // Built while switched off, so its camera and caster stay out of the picture: the next frame
    // is still "shown".
    screen.SetActive(false);
    screen.AddChild("Post", {5, 4, 5})
        .Add<MeshRenderer>(Mesh::Create(shapes::Box({1, 8, 1}, 0)), Material::Shared("scenery"))
        .SetCastsShadow(true);
    SceneObject& above = screen.AddChild("Camera above", {0, 30, 0});
    above.SetEulerAngles({90, 0, 0});
    above.Add<Camera>(Camera::Settings{.orthographicSize = 10, .depth = 1});
    EXPECT_THAT(framesAfter(1), testing::ElementsAre("shown"));
    // The switch and the request both come before the next frame runs, so no frame shows the new
    // camera without its shadows.
    screen.SetActive(true);
    Graphics::PrepareNewCamerasHidden();
    // The new camera's shadows and uploads, the interface drawn behind the last picture, and the
    // first new picture, which draws no more than the next: its shadows are drawn.
    EXPECT_THAT(framesAfter(2), testing::ElementsAre("", "hidden"));
    Graphics::Device()->TakeStats();
    EXPECT_THAT(framesAfter(1), testing::ElementsAre("shown"));
    const int firstDraws = Graphics::Device()->TakeStats().draws;
    RunFrames(1);
    // A shadow map drawn late would make the first visible frame dearer than the one after it.
    EXPECT_EQ(firstDraws, Graphics::Device()->TakeStats().draws);
}

TEST_F(DrawingTest, ModelsSwellAndShowOutlinesAndLiquidLayers) {
    auto& ball =
        AddModel(
            R"({"shapes": [{"sphere": 3, "color": "#0000FF", "glow": 1}], "bulge": {"amount": 1, "from": -3, "to": 3}})")
            .Get<MeshRenderer>();
    ball.Properties().SetColor("_OutlineColor2", kGreen);
    ball.Properties().SetFloat("_OutlineScale2", 0.3F);
    // The sphere ends at 3 and the outline reaches 0.3 further, so 3.15 is in the middle of the
    // outline.
    EXPECT_THAT(SeenAt({3.15F, 0, 0}), LooksLike(kGreen));
    // At half weight the ball swells past 4 but stays short of 5. Only blue is tested, the colour
    // of the ball and not of its green outline.
    ball.SetBlendShapeWeight(0, 50);
    EXPECT_GT(SeenAt({4, 0, 0}).b, 0.9F);
    EXPECT_EQ(SeenAt({5, 0, 0}).b, 0);
    ball.SetEnabled(false);

    AddModel(R"({"shapes": [{"cylinder": [3, 10], "material": "tank"}], "materials": {"tank": {
        "shader": "liquid_layers", "_Fill": 1, "_Color1": "#FF0000", "_Color1Amount": 0.3, "_Color2": "#00FF00", "_Color2Amount": 0.4}}})");
    // The tank reaches from y -5 to 5. Red takes the lowest 0.3, up to -2, and green the next 0.4,
    // up to 2, so 2.5 is above the liquid.
    EXPECT_GT(SeenAt({0, -2.5F, 0}).r, 0.8F);
    EXPECT_GT(SeenAt({0, -1.5F, 0}).g, 0.8F);
    EXPECT_THAT(SeenAt({0, 2.5F, 0}), LooksLike(Color::Black()));
}

TEST_F(DrawingTest, ALineFollowsItsPointsAndOneOfNoLengthDrawsNothing) {
    auto& line =
        stage->AddChild("Line").Add<LineRenderer>(LineRenderer::Settings{2, 2, kRed, kRed});
    EXPECT_THAT(SeenAt({}), LooksLike(Color::Black()));
    line.SetPositions({{-8, 0, 0}, {0, 4, 0}, {8, 0, 0}});
    // Halfway along the second stretch, from (0, 4) to (8, 0). The centre is four units below the
    // peak, so it stays black.
    EXPECT_THAT(SeenAt({4, 2, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({}), LooksLike(Color::Black()));
}

TEST_F(DrawingTest, APictureShowsItsModelAloneFromTheFrontAndLeavesNoObjects) {
    // Stands in the scene only to prove that the picture leaves it out.
    Add(shapes::Sphere(5), "unlit", kBlue);
    const int objects = Scene::ObjectCount();
    const Model model = Model::Read(ContentNode::Parse(R"({"shapes": [
        {"sphere": 1, "material": "unlit"}, {"sphere": 0.3, "at": [0, 0, 1], "material": "unlit", "color": "#00FF00"}]})",
                                                       "toy.json"));
    const TexturePtr picture = ModelPicture(model, {.yaw = 0, .pitch = 0}, [](SceneObject& copy) {
        copy.Get<MeshRenderer>().Properties().SetColor("_Color", kRed);
    });
    // Gives the copy made for the picture a frame to go before the objects are counted.
    RunFrames(1);
    EXPECT_EQ(Scene::ObjectCount(), objects);

    // The card fills the view in front of the blue sphere, so what is seen is the picture. The
    // small green ball at z 1 appears in the centre: the picture is taken from the model's +Z
    // side.
    stage->AddChild("Card", {0, 0, -10}).Add<SpriteRenderer>(picture, Vec2{20, 20});
    EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
    EXPECT_THAT(SeenAt({7, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({9, 9, 0}), LooksLike(Color::Black()));
}

TEST_F(DrawingTest, WhatWaitsSwitchedOffIsCompiledBeforeItFirstShows) {
    stage->SetActive(false);
    // Under the stage the camera would be switched off along with the rest.
    camera->Object().SetParent(nullptr);
    constexpr std::array kShaders{"toon",  "scenery", "paint", "liquid",
                                  "glass", "water",   "line",  "particle"};
    for (const char* shader : kShaders) {
        Add(shapes::Sphere(1), shader, kRed).Properties().SetFloat("_OutlineScale2", 1);
    }
    // Renderers are warmed a share of a frame at a time, one a frame at the least.
    RunFrames(static_cast<int>(kShaders.size()));
    Graphics::Device()->TakeStats();
    stage->SetActive(true);
    RunFrames(1);
    const DrawStats stats = Graphics::Device()->TakeStats();
    // The count proves that the spheres really were drawn, without which no compiled programs
    // would mean nothing.
    EXPECT_EQ(stats.draws, 10 + kDrawsOfThePicture);
    EXPECT_EQ(stats.programsCompiled, 0);
}

TEST_F(DrawingTest, EachStateIsNotedOnceAndAListedOneIsCompiledBeforeItsFirstDraw) {
    Add(shapes::Sphere(1), "toon", kRed);
    RunFrames(2);
    // A copy, so the entry found in it stays valid while further frames run.
    const std::vector<DrawState> drawn = Graphics::Device()->DrawnStates();
    const auto toon = std::ranges::find(drawn, "toon", &DrawState::shader);
    ASSERT_NE(toon, drawn.end());
    EXPECT_FALSE(toon->target.isWindow) << "at Medium the cameras draw into a texture";
    EXPECT_EQ(toon->layout, VertexLayout::Mesh);
    RunFrames(1);
    EXPECT_EQ(Graphics::Device()->DrawnStates().size(), drawn.size());

    // Both states copy what a drawn sphere had, target and layout included, and change only the
    // shader. The spheres added below must match them, or their first draw would compile
    // something.
    DrawState needed = *toon;
    needed.shader = "paint";
    DrawState later = needed;
    later.shader = "liquid";
    stage->KeepAcrossScenes();
    for (const int scene : {1, 2}) {
        Scene::Register(scene, [] { Scene::Create("Next"); });
    }
    // The first scene begins at once, and the warm-up holds the next until what the first
    // screens need is done; the rest is done behind it.
    Scene::Load(1);
    RunFrames(1);
    // Needed is 1, so the first of the two states holds back the next scene and the second is done
    // behind it.
    Graphics::WarmUpInBackground({.states = {needed, later}, .needed = 1});
    Scene::Load(2);
    // A bound, so that a warm-up that never ends fails the assertions below and does not hang the
    // test.
    constexpr int kMostFrames = 2000;
    for (int frame = 0; frame < kMostFrames && Scene::ActiveIndex() != 2; ++frame) {
        RunFrames(1);
    }
    ASSERT_EQ(Scene::ActiveIndex(), 2);
    for (int frame = 0; frame < kMostFrames && Graphics::IsWarmingUpInBackground(); ++frame) {
        RunFrames(1);
    }
    ASSERT_FALSE(Graphics::IsWarmingUpInBackground());
    Graphics::Device()->TakeStats();
    Add(shapes::Sphere(1), "paint", kGreen, {3, 0, 0});
    Add(shapes::Sphere(1), "liquid", kGreen, {-3, 0, 0});
    RunFrames(2);

    EXPECT_EQ(Graphics::Device()->TakeStats().programsCompiled, 0);
    std::vector<std::string> cold;
    for (const DrawState& state : Graphics::Device()->ColdStates()) {
        cold.push_back(state.shader);
    }
    EXPECT_THAT(cold, testing::Contains("toon")) << "drawn before any warm-up";
    EXPECT_THAT(cold, testing::Not(testing::Contains("paint")));
    EXPECT_THAT(cold, testing::Not(testing::Contains("liquid")));
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileNamesItsFile) {
    // A material of its own, so the keyword does not reach the shared "toon". In GLSL main names
    // the entry function, and taken as a keyword it keeps the shader from compiling.
    Material broken("toon");
    broken.EnableKeyword("main");
    EXPECT_THAT(
        [&] { Graphics::WarmUp(broken); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("assets/shaders/toon.glsl")));
}

}  // namespace
}  // namespace overcoat

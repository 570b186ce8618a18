/*
 * Draws the tutorial's hints twice: as five signs that stand in the world, and as an overlay on
 * the screen with a finger and the same captions. For a sign, BuildFace makes the board with an
 * area for the controls on the left and one for the scene on the right, a function for the lesson
 * fills both, and Animated adds the animator last. The parts that move carry the same names in
 * each sign, "Knob" and "Action", so a single clip serves them all.
 */
#include "scenes/tutorial/tutorial_signs.h"

#include "characters/controls/finger.h"
#include "match/tutorial/hint.h"
#include "match/tutorial/tutorial_ui.h"
#include "paint/colors/color_container.h"
#include "platform/animation/animator.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

// In canvas units: at 0.04 a board is 440 * 0.04 = 17.6 wide and 250 * 0.04 = 10 high in the
// world.
constexpr Vec2 kSignSize{440, 250};
constexpr float kWorldUnitsPerUnit = 0.04F;
/// A sign that turned about a point beside the course would lean on the screen.
constexpr Vec3 kFaceOffset{21.0F, 0.0F, 0.0F};

// Used by the signs and by the overlay, so a change to a caption here reaches both.
constexpr const char* kMoveCaption = "向前跑";
constexpr const char* kFightCaption = "瞄准喷射，击败敌人";
constexpr const char* kSwimCaption = "潜入颜料，游过栅栏";
constexpr const char* kTurretCaption = "灌满炮台，让它帮你";
constexpr const char* kTowerCaption = "灌爆敌人的颜料塔";

struct Stick {
    const char* icon;
    const char* keys;
};

constexpr Stick kMoveStick{"move", "W A S D"};
constexpr Stick kAimStick{"aim", "← ↑ ↓ →"};

constexpr ui::Placement Square(Vec2 offset, float size) {
    return kit::At(offset, {size, size});
}

// Asks for the colour while a sign is being built, so the container must exist and hold the teams'
// colours by then.
Color ColorOf(Team team) {
    return ColorContainer::Instance()->GetPaintColor(team);
}

/// The two halves of a sign's face.
struct SignFace {
    Hint& hint;
    ui::RectTransform& controls;
    ui::Image& scene;
};

// The Hint sits on the sign's own object at `position`, and the board hangs beside it at
// kFaceOffset. The two areas do not touch: from the middle of the board the controls run from -210
// to -60 and the scene from -43 to 203.
SignFace BuildFace(SceneObject& parent, Vec3 position, const char* caption) {
    SceneObject& sign = parent.AddChild("Sign", position);
    ui::Canvas& canvas = kit::WorldCanvas(sign, "Face", kSignSize, kWorldUnitsPerUnit);
    canvas.Object().SetLocalPosition(kFaceOffset);
    ui::Image& panel = kit::Panel(canvas, kit::Stretch());
    kit::Label(panel, caption, kit::Band(kit::kTop, -12, 48, 20), {.size = 36});
    return {sign.Add<Hint>(), kit::Group(panel, "Controls", kit::At({-135, -26}, {150, 170})),
            kit::Shape(panel, "rounded", kit::At({80, -24}, {246, 162}), Color::Hex(0xFBF3E4))};
}

void AddStick(kit::Parent parent, const Stick& stick, Vec2 offset = {0, 14}, float scale = 1.0F) {
    ui::Image& base = kit::Shape(parent, "stick_base", Square(offset, 120));
    // Scales the base, so the key caption, the knob and the hand shrink with it. The offset is not
    // scaled: at 0.66 the base is about 79 wide but still centred on `offset`.
    base.Object().SetUniformScale(scale);
    kit::Label(base, stick.keys, kit::At({0, -80}, {150, 32}), {.size = 28});
    ui::Image& knob = kit::Shape(base, "knob", Square({}, 70));
    // Shape named it "knob" after its sprite. The new name also sets it apart from the dive
    // button, which uses the same sprite and keeps the old name.
    knob.Object().SetName("Knob");
    kit::Icon(knob, stick.icon, kit::Stretch(12));
    kit::Icon(knob, "hand", Square({26, -40}, 58));
}

/// One of the game's robots, with its dome full of the team's paint.
void AddRobot(kit::Parent parent, Team team, Vec2 offset, float size) {
    ui::Image& paint = kit::Shape(parent, "sign_robot_paint", Square(offset, size), ColorOf(team));
    kit::Shape(paint, "sign_robot", kit::Stretch());
}

/// The player sprays towards the right, where the caller draws the target.
void AddSpray(ui::Image& scene) {
    // The splat and the robot stay outside the "Action" group, so the drops alone move between
    // them.
    const Color paint = ColorOf(Team::Team1);
    kit::Shape(scene, "splat_1", Square({68, -6}, 120), paint);
    ui::RectTransform& drops = kit::Group(scene, "Action");
    for (const Vec2 drop : {Vec2{-26, 0}, Vec2{-6, 8}, Vec2{16, 10}}) {
        // The drops grow on their way to the target: x of -26, -6 and 16 gives sizes of 15.5, 20.5
        // and 26.
        kit::Shape(drops, "circle", Square(drop, 22 + drop.x / 4), paint);
    }
    AddRobot(scene, Team::Team1, {-84, 6}, 78);
    kit::Icon(scene, "gun", Square({-58, -12}, 52));
}

/// Starts the loop, once all that it moves is there.
Hint& Animated(const SignFace& face) {
    face.hint.Object().Add<Animator>("tutorial_sign");
    return face.hint;
}

Hint& BuildMoveSign(const SignFace& face) {
    AddStick(face.controls, kMoveStick);
    kit::Icon(face.scene, "flag", Square({82, 4}, 76));
    ui::RectTransform& runner = kit::Group(face.scene, "Action");
    AddRobot(runner, Team::Team1, {-62, 0}, 96);
    kit::Icon(runner, "arrow_right", Square({12, 0}, 52));
    return Animated(face);
}

// The opponent is added after the spray, so it stands on the splat at nearly the same x, 72
// against 68.
Hint& BuildFightSign(const SignFace& face) {
    AddStick(face.controls, kAimStick);
    AddSpray(face.scene);
    AddRobot(face.scene, Team::Team2, {72, 0}, 84);
    kit::Icon(face.scene, "skull", Square({94, 52}, 44));
    return Animated(face);
}

Hint& BuildSwimSign(const SignFace& face) {
    // The stick is smaller and higher here, because this lesson needs two controls at once and the
    // dive button and the plus share the area with it.
    AddStick(face.controls, kMoveStick, {-34, 44}, 0.66F);
    ui::Image& button = kit::Shape(face.controls, "knob", Square({40, -22}, 74), theme::kSky);
    kit::Icon(button, "dive", kit::Stretch(11));
    kit::Label(button, "Shift", kit::At({0, -50}, {100, 28}), {.size = 24});
    kit::Icon(face.controls, "plus", Square({32, 42}, 32));

    // The order makes the depth. The swimmer comes first, so the strip of paint, whose upper edge
    // is at -17, hides its lower half, and the fence is drawn over both.
    ui::RectTransform& swimmer = kit::Group(face.scene, "Action");
    AddRobot(swimmer, Team::Team1, {-76, -16}, 76);
    kit::Shape(face.scene, "pill", kit::At({0, -44}, {228, 54}), ColorOf(Team::Team1));
    kit::Icon(face.scene, "fence", Square({10, 28}, 92));
    for (const float x : {-40.0F, 10.0F, 60.0F}) {
        kit::Icon(face.scene, "arrow_right", Square({x, -44}, 38));
    }
    return Animated(face);
}

// Serves the turret and the tower, whose signs differ in the picture of what is filled and in the
// icon for the result.
Hint& BuildFillSign(const SignFace& face, const char* vessel, const char* outcome) {
    AddStick(face.controls, kAimStick);
    AddSpray(face.scene);
    kit::Icon(face.scene, vessel, Square({70, -4}, 100));
    kit::Icon(face.scene, outcome, Square({98, 54}, 42));
    return Animated(face);
}

}  // namespace

// Each name must have a position in `places`. The signs are built in the order written, so they
// also become children of `parent` in that order.
TutorialController::Signs BuildTutorialSigns(SceneObject& parent, const ContentNode& places) {
    const auto face = [&](const char* name, const char* caption) {
        return BuildFace(parent, places.Read<Vec3>(name), caption);
    };
    return {.move = BuildMoveSign(face("move", kMoveCaption)),
            .fight = BuildFightSign(face("fight", kFightCaption)),
            .swim = BuildSwimSign(face("swim", kSwimCaption)),
            .fillTurret = BuildFillSign(face("fillTurret", kTurretCaption), "turret", "check"),
            .fillTower = BuildFillSign(face("fillTower", kTowerCaption), "tower", "crown")};
}

void BuildTutorialOverlay(SceneObject& parent) {
    ui::Canvas& canvas = kit::ScreenCanvas(parent, "TutorialOverlay", theme::kHudOrder);
    // The overlay lies over the game's controls, so it must let touches through to them.
    canvas.SetTakesPointers(false);
    // The captions share one band at the top of the screen, so two shown together would overlap.
    // Each starts hidden and is returned as a pointer for the links.
    const auto text = [&](const char* caption) {
        SceneObject& label = kit::Label(canvas, caption, kit::Band(kit::kTop, -60, 60),
                                        {.size = theme::kHeadingText})
                                 .Object();
        label.SetActive(false);
        return &label;
    };
    SceneObject& hand = kit::Group(canvas, "Finger", Square({}, 96)).Object();
    hand.SetActive(false);
    ui::Image& shadow = kit::Shape(hand, "glow", Square({}, 96), theme::kDim);
    ui::Image& icon = kit::Icon(hand, "hand", Square({}, 96));
    // Both links are rectangles, so swapping them would still compile: the hand comes first, then
    // its shadow.
    auto& finger =
        hand.Add<Finger>(Finger::Settings{}, Finger::Links{icon.Rectangle(), shadow.Rectangle()});
    // The captions are matched by position and have one type, so the compiler would not notice a
    // wrong order.
    canvas.Object().Add<TutorialUI>(
        TutorialUI::Settings{},
        TutorialUI::Links{finger, text(kMoveCaption), text(kFightCaption), text(kSwimCaption),
                          text(kTurretCaption), text(kTowerCaption)});
}

}  // namespace overcoat

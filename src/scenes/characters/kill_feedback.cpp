/*
 * Builds what the player sees around a kill: the respawn countdown, the combo banner and the death
 * particles. Each public function lays out its nodes, hands them to one component as links
 * together with settings from the characters' tuning, and returns that component, which does the
 * work from then on. The two screens have canvases of their own at the same sort order, and both
 * are built out of sight.
 */
#include "scenes/characters/kill_feedback.h"

#include "characters/feedback/combo.h"
#include "characters/feedback/death_particles_pool.h"
#include "characters/feedback/respawn_counter.h"
#include "characters/feedback/respawn_field.h"
#include "match/overlays/counter_num.h"
#include "match/overlays/skull_appear.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/particles/particle_system.h"
#include "scenes/match/overlays.h"
#include "scenes/paint/flip_books.h"
#include "scenes/ui/kit.h"

namespace overcoat {

namespace {

// One below the HUD and one above the match controls, which take `kHudOrder - 2`.
constexpr int kSortOrder = theme::kHudOrder - 1;

// The key names a node of the tuning file, and the caller picks the type it is read as, so the two
// must match.
template <class Settings>
Settings Tuning(std::string_view key) {
    return Content::Load("tuning/characters.json").Read<Settings>(key);
}

// Gives back the graphic it was given, so that one can be named in the middle of an expression.
template <class Graphic>
Graphic& Named(Graphic& graphic, std::string name) {
    graphic.Object().SetName(std::move(name));
    return graphic;
}

void BuildRespawnCaption(SceneObject& field) {
    kit::Shape(field, "splat_1", kit::At({0, 10}, {430, 430}), theme::kNavy.WithAlpha(0.9F));
    kit::Icon(field, "skull", kit::At({-128, 150}, {76, 76}));
    kit::Label(field, "你被击倒了!", kit::At({42, 150}, {260, 64}), {.size = 46});
    kit::Label(field, "即将复活", kit::At({0, -122}, {260, 40}), {.size = theme::kHeadingText});
}

// Three discs stacked in the order they are made. On a dial of 190 the ink disc reaches 8 past
// each side, 206 across, and the slate one is inset by 18, 154 across. What shows of the yellow
// disc is a ring 18 wide inside a dark rim.
RespawnCounter& BuildRespawnCounter(SceneObject& field) {
    SceneObject& dial = kit::Group(field, "Counter", kit::At({0, 4}, {190, 190})).Object();
    kit::Shape(dial, "circle", kit::Stretch(-8), theme::kInk);
    ui::Image& circle = kit::Shape(dial, "circle", kit::Stretch(), theme::kYellow);
    // The fill sweeps the whole yellow disc, but the slate disc covers its middle, so it reads as
    // a ring that fills or empties.
    circle.SetFill(ui::Fill::CounterClockwise);
    kit::Shape(dial, "circle", kit::Stretch(18), theme::kSlate);
    const RespawnCounter::Links links{{BuildCounterNum(dial), BuildCounterNum(dial)}, circle};
    return dial.Add<RespawnCounter>(Tuning<RespawnCounter::Settings>("respawnCounter"), links);
}

}  // namespace

RespawnField& BuildRespawnScreen(SceneObject& parent) {
    ui::Canvas& canvas = kit::ScreenCanvas(parent, "RespawnScreen", kSortOrder);
    SceneObject& background =
        kit::Solid(canvas, kit::Stretch(), theme::kDim.WithAlpha(0.5F)).Object();
    SceneObject& field = kit::Group(canvas, "KillField").Object();
    BuildRespawnCaption(field);
    const RespawnField::Links links{background, field, BuildRespawnCounter(field)};
    // The two nodes are switched off, not the canvas: `RespawnField` sits on the canvas, which
    // stays active while the screen is hidden.
    background.SetActive(false);
    field.SetActive(false);
    return canvas.Object().Add<RespawnField>(links);
}

Combo& BuildComboBanner(SceneObject& parent) {
    ui::Canvas& canvas = kit::ScreenCanvas(parent, "ComboBanner", kSortOrder);
    SceneObject& banner =
        kit::Group(canvas, "Banner", kit::At(kit::kRight, {-200, 115}, {})).Object();
    banner.SetLocalEulerAngles({0, 0, 8});
    // The sizes below are given before this scale: a splash of 420 ends up 231 across.
    banner.SetUniformScale(0.55F);

    // Made before "Splash1", so that it lies beneath it.
    SceneObject& splash2 =
        Named(kit::Shape(banner, "splat_2", kit::At({50, -40}, {400, 400}), theme::kPurple),
              "Splash2")
            .Object();
    SceneObject& splash1 =
        Named(kit::Shape(banner, "splat_1", kit::At({-30, 20}, {420, 420}), theme::kRed), "Splash1")
            .Object();
    // With the pivot at the top, 134 is the height of the upper edge, and the box hangs from there
    // down to -24.
    const ui::Placement countPlace = kit::At({0, 134}, {400, 158}).WithPivot(kit::kTop);
    ui::Text& count = kit::Label(banner, "", countPlace,
                                 {.size = 140, .color = theme::kYellow, .outline = 0.07F});
    ui::Text& kill =
        kit::Label(banner, "", kit::At({14, -78}, {300, 110}), {.size = 104, .outline = 0.07F});
    SceneObject& skulls = kit::Group(banner, "Skulls", kit::At({0, -270}, {})).Object();

    auto& fade = banner.Add<ui::CanvasGroup>();
    // Hidden by its alpha and not by switching the node off, which would also stop the animator
    // and the `Combo` that sit on it.
    fade.SetAlpha(0.0F);
    auto& animation = banner.Add<Animator>("combo");
    // The event handler below keeps a reference to this component. That holds because the animator
    // that calls it is on the same node and goes when the node goes.
    auto& combo = banner.Add<Combo>(Tuning<Combo::Settings>("combo"),
                                    Combo::Links{.banner = fade,
                                                 .animation = animation,
                                                 .countKill = Named(count, "Count"),
                                                 .kill = Named(kill, "Kill"),
                                                 .splash1 = splash1,
                                                 .splash2 = splash2,
                                                 .skullAppear = BuildSkulls(skulls)});
    // The second line of the banner lands among the skulls and knocks them aside.
    animation.OnEvent("SkullShake", [&combo] { combo.SkullShake(); });
    return combo;
}

DeathParticlesPool& BuildDeathEffects(SceneObject& parent) {
    // Called with the node that the new burst is to hang under. It captures nothing, so the pool
    // can keep it.
    const ObjectTemplate drops = [](SceneObject& pool) -> SceneObject& {
        return ParticleSystem::Build("character_burst", pool).Object();
    };
    return parent.AddChild("DeathEffects")
        .Add<DeathParticlesPool>(Tuning<DeathParticlesPool::Settings>("deathEffects"),
                                 DeathParticlesPool::Links{drops, FlipBookTemplate("death")});
}

}  // namespace overcoat

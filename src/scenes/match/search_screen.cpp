/*
 * Builds the opponent search: a lineup of character slots, each with a waiting spinner and a
 * highlight, in front of a backdrop of coloured planes. BuildSearchScreen makes the stage, fills
 * it with the largest number of slots, and hands slots and planes to PrepareCharacters.
 * PrepareController comes last, as it links to the stage, its front canvas and those characters.
 */
#include "scenes/match/search_screen.h"

#include "match/search/prepare_characters.h"
#include "match/search/prepare_controller.h"
#include "match/search/prepare_icon.h"
#include "platform/content/content.h"
#include "scenes/match/lineup.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kMostCharacters = 12;
constexpr float kZoom = 29.0F;

PrepareCharacter BuildSlot(const Lineup& stage, const PrepareIcon::Settings& iconSettings) {
    const LineupPlace place = BuildLineupPlace(stage, 48.0F);
    SceneObject& outline = Shape(place.links.tag, "pill", Stretch(-4.0F), theme::kYellow).Object();
    // The outline is 4 units larger on every side, 160 by 42 round a tag of 152 by 34. As the
    // first sibling it lies behind the navy pill and the texts, so that only a yellow rim shows.
    outline.SetSiblingIndex(0);

    // Placed under the labels and not under the tag, so the spinner and the tag can be switched
    // independently.
    SceneObject& waiting = Group(place.links.labels, "Waiting", Sized({})).Object();
    ui::Image& circle = Icon(waiting, "spinner", At({0, 56}, {60, 60}));
    ui::Text& text =
        Label(waiting, "", At({10, -48}, {96, 30}), {.size = 20.0F, .align = ui::Align::Left});
    waiting.Add<PrepareIcon>(iconSettings, text, circle.Object());
    return {place.links, waiting, outline};
}

PrepareBackground BuildBackground(const Lineup& stage) {
    PrepareBackground background;
    for (PrepareBackground::Plane& plane : background.planes) {
        // The glow and the divider are children of this plane, so moving or hiding it carries them
        // along.
        plane.outer = Solid(stage.backdrop, Stretch(), {});
        plane.inner = Shape(plane.outer, "glow", Stretch());
        // Anchored to both ends of the plane's left edge: a strip 10 units wide over the full
        // height, centred on that edge.
        plane.versus =
            Solid(plane.outer, {kBottomLeft, kTopLeft, kCenter, {}, {10, 0}}, theme::kInk).Object();
        Shape(plane.versus, "splat_1", At({0, 90}, {130, 130}), theme::kInk);
        Label(plane.versus, "VS", At({0, 90}, {100, 70}), {.size = 46.0F, .color = theme::kYellow});
    }
    return background;
}

}  // namespace

PrepareController& BuildSearchScreen(SceneObject& parent) {
    const ContentNode tuning = Content::Load("tuning/match.json")["search"];
    SceneObject& root = parent.AddChild("SearchScreen");
    const Lineup stage = BuildLineup(root, "Stage", kZoom);
    // A second switch besides the stage's root. Switching on the root alone shows the models and
    // the backdrop without the tags and the title, so the controller is given both objects.
    stage.canvas->SetActive(false);

    std::vector<PrepareCharacter> slots;
    for (int slot = 0; slot < kMostCharacters; ++slot) {
        slots.push_back(BuildSlot(stage, tuning.Read<PrepareIcon::Settings>("waitingIcon")));
    }
    Pill(stage.canvas, "globe", "寻找对手", At(kTop, {0, -36}, {230, 48}));

    auto& characters = root.Add<PrepareCharacters>(tuning.Read<PrepareCharacters::Places>("places"),
                                                   std::move(slots), BuildBackground(stage));
    return root.Add<PrepareController>(
        tuning.Read<PrepareController::Settings>("timing"),
        PrepareController::Links{stage.root, stage.canvas, characters});
}

}  // namespace overcoat

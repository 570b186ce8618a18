/*
 * Builds the health panel: value, level, card count and an upgrade button, all linked to a
 * HealthView that also gets the loot table and the character stats. The view is added last, when
 * its links are complete, with settings from the menu tuning file, and a click on the button goes
 * straight to its OnUpgradeClick.
 */
#include "scenes/menu/health_panel.h"

#include "characters/roster/charcter_stats_manager.h"
#include "platform/content/content.h"
#include "progression/cards/health_view.h"
#include "progression/loot/loot_container.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/motion.h"

namespace overcoat {

using namespace kit;

HealthView& BuildHealthPanel(SceneObject& parent, LootContainer& table,
                             CharcterStatsManager& stats) {
    const ui::Image& panel = Panel(parent, Stretch());
    HealthView::Links links;
    links.lootContainer = table;
    links.charcterStatsManager = stats;

    Icon(panel, "heart", At(kTopLeft, {52, -46}, {58, 58}));
    links.healthValue = Label(panel, "", Dock(kTopLeft, {88, -20}, {96, 50}),
                              {.size = 44, .align = ui::Align::Left});
    links.level =
        Label(panel, "", Dock(kTopRight, {-22, -32}, {100, 30}),
              {.size = 22, .color = theme::kMuted, .align = ui::Align::Right, .outline = 0});

    const PillParts cards = Pill(panel, "card", "", At(kBottomLeft, {84, 52}, {112, 40}));
    // The pill is linked apart from its text, so the whole counter can be switched as one object.
    links.jettonInfo = cards.pill->Object();
    links.cardCount = cards.text;

    const ButtonParts upgrade =
        Button(panel, "health", At(kBottomRight, {-88, 52}, {136, 62}),
               {.tone = Tone::Green, .icon = "arrow_up", .caption = "升级"});
    links.buttonUpgrade = upgrade.button->Object();
    links.buttonImage = upgrade.face;
    // Nothing here adds a Squash, so Button must already have put one on the face.
    links.pressFeedback = upgrade.face->Object().Get<Squash>();
    links.closedSprite = ButtonSprite(Tone::Grey);
    links.upgradeSprite = ButtonSprite(Tone::Green);

    auto& view = panel.Object().Add<HealthView>(
        Content::Load("tuning/menu.json").Read<HealthView::Settings>("health"), links);
    upgrade.button->onClick.Add([&view] { view.OnUpgradeClick(); });
    return view;
}

}  // namespace overcoat

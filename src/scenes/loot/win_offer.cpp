/*
 * Builds the result screen's offer to open a won box at once when the slots are full. The box and
 * its shine sit above, while the caption and the two buttons share a group that can be hidden as
 * one. The `LootboxDispenser` gets links to all of these and to the loot services, and both
 * buttons report to it.
 */
#include "scenes/loot/win_offer.h"

#include "platform/content/content.h"
#include "progression/slots/lootbox_dispenser.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/loot/loot_services.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {

using namespace kit;

// `loot` must already hold the slots, the box container and the box stage, as the dispenser is
// linked to them here.
LootboxDispenser& BuildWinOffer(SceneObject& parent, const LootServices& loot) {
    SceneObject& object = Group(parent, "WinOffer", Dock(kTop, {}, kOfferSize)).Object();
    const ui::Image& shine =
        Shape(object, "rays", At(kTop, {0, -68}, {170, 170}), theme::kYellow.WithAlpha(0.8F));
    ui::Image& box = Picture(object, BoxPicture(), At(kTop, {0, -66}, {112, 112}));

    SceneObject& offer = Group(object, "Offer").Object();
    Label(offer, "宝箱位已满", At(kTop, {0, -126}, {200, 30}), {.size = 24});
    // The two buttons fit side by side in the offer's width of 220: 9 + 138 and 58 + 9 leave 6
    // between them.
    const AdvertButton open =
        BuildAdvertButton(offer, "open-now", Dock(kBottomLeft, {9, 4}, {138, 58}), "开启");
    const ButtonParts lose = Button(offer, "lose-it", Dock(kBottomRight, {-9, 4}, {58, 58}),
                                    {.tone = Tone::Red, .icon = "close"});
    ClickSound(*lose.button);

    // `BoxPicture` keeps its results, so `enableSprite` is the same picture that the box already
    // shows.
    auto& dispenser = object.Add<LootboxDispenser>(
        Content::Load("tuning/loot.json").Read<LootboxDispenser::Settings>("winOffer"),
        LootboxDispenser::Links{.lootboxSlotsController = loot.slots,
                                .boxContainer = loot.boxContainer,
                                .lootboxScene = loot.lootBoxScene,
                                .lootBoxIcon = box.Object(),
                                .lootBoxShine = shine.Object(),
                                .boxImage = box,
                                .enableSprite = BoxPicture(),
                                .disableSprite = BoxPicture(BoxLook::Unplaced),
                                .offer = offer,
                                .adsLook = open.look});
    // The handlers need the dispenser and are therefore added after it. It sits on the object
    // above both buttons, so the references don't point to locals.
    open.button->onClick.Add([&dispenser] { dispenser.OnADSButtonClick(); });
    lose.button->onClick.Add([&dispenser] { dispenser.OnLoseButtonClick(); });
    return dispenser;
}

}  // namespace overcoat

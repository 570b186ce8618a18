/*
 * Builds the balance display and the dialog that offers coins for an advert. BuildCoinCounter
 * makes the field, registers it with the wallet, and has BuildAddMoneyPanel build the offer once,
 * hidden, on popups. The plus button only shows that root and the dialog's close button only hides
 * it, so the same panel is used again each time.
 */
#include "scenes/menu/coin_counter.h"

#include "progression/wallet/add_money_panel.h"
#include "progression/wallet/money_field.h"
#include "progression/wallet/money_field_mover.h"
#include "progression/wallet/wallet.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr float kCounterScale = 1.3F;

SceneObject& BuildAddMoneyPanel(SceneObject& popups, Wallet& wallet) {
    const DialogParts dialog =
        Dialog(popups, "AddMoney", {.title = "获取金币", .icon = "coin", .size = {420, 420}});
    SceneObject& root = *dialog.root;
    root.SetActive(false);
    BuildRays(dialog.body, At(kTop, {0, -98}, {240, 240}), theme::kYellow.WithAlpha(0.7F));
    Icon(dialog.body, "coins", At(kTop, {0, -90}, {140, 140}));
    // The text is made from kReward, so it follows a change of that constant.
    Label(dialog.body, "+" + std::to_string(AddMoneyPanel::kReward), At(kTop, {0, -190}, {240, 56}),
          {.size = theme::kTitleText, .color = theme::kYellow});
    const ButtonParts watch = Button(dialog.body, "watch", Dock(kBottom, {}, {290, 84}),
                                     {.tone = Tone::Green, .icon = "video", .caption = "观看领取"});

    auto& panel = root.Add<AddMoneyPanel>(wallet);
    watch.button->onClick.Add([&panel] { panel.AdEvent(); });
    dialog.close->onClick.Add([&root] { root.SetActive(false); });
    ClickSound(*dialog.close);
    return root;
}

}  // namespace

void BuildCoinCounter(SceneObject& screen, SceneObject& popups, Wallet& wallet) {
    SceneObject& panel = Group(screen, "Coins", Dock(kTopLeft, {}, {260, 48})).Object();
    panel.Add<MoneyFieldMover>();

    SceneObject& field =
        Shape(panel, "pill", Dock(kLeft, {34, 2}, {100, MoneyField::kHeight}), theme::kNavy)
            .Object();
    // The children scale too: the field of 100 is drawn 130 wide, and the add button of 42 about
    // 55.
    field.SetUniformScale(kCounterScale);
    Icon(field, "coin", At(kLeft, {10, 0}, {46, 46}));
    // In a field 100 wide the margins of 40 leave 20 units, so longer amounts need Overflow to run
    // past them.
    ui::Text& amount = Label(field, "", Stretch({40, 0, 40, 0}), {.fit = ui::TextFit::Overflow});
    wallet.AddField(field.Add<MoneyField>(amount));

    const ButtonParts add = Button(field, "add-coins", At(kRight, {-10, 0}, {42, 42}),
                                   {.tone = Tone::Green, .icon = "plus"});
    SceneObject& offer = BuildAddMoneyPanel(popups, wallet);
    add.button->onClick.Add([&offer] { offer.SetActive(true); });
    ClickSound(*add.button);
}

}  // namespace overcoat

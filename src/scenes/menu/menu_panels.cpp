#include "scenes/menu/menu_panels.h"

#include "match/settings/game_settings.h"
#include "platform/content/content.h"
#include "progression/menu/menu_decorations.h"

namespace overcoat {
namespace {

using namespace kit;

/// The pill reaches this far beyond the name: the flag's room on the left, a margin on the right.
constexpr ui::Insets kAroundName{-86.0F, -1.0F, -18.0F, -1.0F};
constexpr ui::Insets kName{86.0F, 1.0F, 18.0F, 1.0F};
constexpr float kNameSize = 28.0F;

}  // namespace

void ScrollPattern(const ui::Image& wallpaper) {
    const auto settings =
        Content::Load("tuning/menu.json").Read<BackPanelAnimation::Settings>("backPanel");
    SceneObject& pattern = wallpaper.Object().Descendant("Pattern");
    // A tile wider on every side, so that the shifted pattern still covers the whole wall.
    ui::RectTransform::Of(pattern).Place(Stretch(-settings.distanceWhenSwitch));
    pattern.Add<BackPanelAnimation>(settings);
}

ButtonParts BuildNamePlate(SceneObject& area, float rightMargin) {
    // The name's own rectangle, as wide as the name, whose right end stays in its place.
    SceneObject& box = Group(area, "Name", Dock(kRight, {}, {0, 50})).Object();
    const ButtonParts plate =
        SpriteButton(box, "profile", Stretch(kAroundName), ui::LoadSprite("ui/pill"));
    plate.face->SetColor(theme::kNavy);
    ui::Image& flag = Picture(plate.face, nullptr, At(kLeft, {46, 0}, {56, 42}));
    ui::Text& name =
        Label(plate.face, "", Stretch(kName), {.size = kNameSize, .fit = ui::TextFit::Overflow});
    box.Add<TextBackground>(name);
    auto& filler = box.Add<ImageFiller>(-rightMargin - kName.right);
    filler.Fill();

    GameSettings::OnflagChanged().Add(flag,
                                      [&flag] { flag.SetSprite(GameSettings::FlagSprite()); });
    GameSettings::OnNameChanged().Add(name, [&name, &filler] {
        name.SetPlainText(GameSettings::Name());
        filler.Fill();
    });
    return plate;
}

}  // namespace overcoat

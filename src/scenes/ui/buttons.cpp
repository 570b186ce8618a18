/*
 * Builds each button as a small tree: a control object, a face image under it that carries the
 * squash, and for `Button` an area inside the face for the icon and caption. `SpriteButton` makes
 * the first two and `Button` adds the third, so the contents squash along with the face. Sizes are
 * worked out from rectangles while building, so a placement has to yield its real size by then.
 */
#include "scenes/ui/buttons.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/sound/sound_controller.h"
#include "scenes/ui/motion.h"

namespace overcoat::kit {
namespace {

/// The flat top of a button's face, inside its outline and above its lip.
constexpr ui::Insets kFaceInsets{6, 4, 6, 9};
constexpr float kSideMargin = 8.0F;
constexpr float kIconGap = 7.0F;
// Shares of the flat top's height.
constexpr float kCaptionShare = 0.5F;
constexpr float kIconShare = 0.76F;
constexpr float kCaptionBelowShare = 0.24F;

/// Swaps a face for the grey one while its button is not interactable.
class DisabledLook final : public Component {
public:
    explicit DisabledLook(ButtonParts parts) : _parts(std::move(parts)) {}

private:
    void OnAfterFrame() override {
        // For a face that has a sprite, the saved one doubles as the flag for the grey state, so
        // each swap runs once per change and not on every frame.
        if (!_parts.button->IsInteractable() && !_ownFace) {
            _ownFace = _parts.face->GetSprite();
            _parts.face->SetSprite(ButtonSprite(Tone::Grey));
        } else if (_parts.button->IsInteractable() && _ownFace) {
            _parts.face->SetSprite(std::exchange(_ownFace, nullptr));
        }
    }

    ButtonParts _parts;
    ui::SpriteRef _ownFace;  ///< Set while the grey one shows.
};

/// Centres an icon and the caption beside it as one, whatever the caption becomes.
class IconBesideCaption final : public ui::Element {
public:
    IconBesideCaption(ui::Image& icon, ui::Text& caption) : _icon(icon), _caption(caption) {}

private:
    void OnAfterFrame() override {
        const auto shown = [](const ui::Graphic& part) {
            return part.Object().IsActive() && part.IsEnabled();
        };
        const float iconWidth = shown(*_icon) ? _icon->Rectangle().Size().x : 0.0F;
        // Set before the text is measured, since the label shrinks to this width. An area 200 wide
        // with an icon of 40 leaves 200 - 16 - 40 - 7 = 137.
        _caption->Rectangle().SetWidth(Rectangle().Size().x - 2.0F * kSideMargin - iconWidth -
                                       kIconGap);
        const float captionWidth = shown(*_caption) ? _caption->RenderedSize().x : 0.0F;
        const float gap = iconWidth > 0.0F && captionWidth > 0.0F ? kIconGap : 0.0F;
        // Each part shifts by half of what stands beside it. An icon of 40 and a caption of 100 go
        // to -53.5 and 23.5, together filling -73.5 to 73.5; if one is hidden, the other lands at
        // 0.
        _icon->Rectangle().SetAnchoredPosition({-(captionWidth + gap) / 2.0F, 0.0F});
        _caption->Rectangle().SetAnchoredPosition({(iconWidth + gap) / 2.0F, 0.0F});
    }

    Ref<ui::Image> _icon;
    Ref<ui::Text> _caption;
};

void AddIconAbove(ButtonParts& parts, ui::RectTransform& top, const ButtonLook& look) {
    const float size = look.textSize > 0.0F ? look.textSize : top.Size().y * kCaptionBelowShare;
    const float captionHeight = size * 1.4F;
    parts.icon = Icon(top, look.icon, Stretch({2, 3, 2, captionHeight}));
    parts.caption = Label(top, look.caption, Band(kBottom, 0, captionHeight, 2), {.size = size});
}

void AddSideBySide(ButtonParts& parts, ui::RectTransform& top, const ButtonLook& look) {
    // The shorter side counts, so that an icon also fits a button that is taller than it is wide.
    const float height = std::min(top.Size().x, top.Size().y);
    if (!look.icon.empty()) {
        parts.icon = Icon(top, look.icon, Sized(Vec2::One() * (height * kIconShare)));
    }
    if (look.caption.empty()) {
        return;
    }
    const float size = look.textSize > 0.0F ? look.textSize : height * kCaptionShare;
    // Beside an icon the caption gets centred anchors, because `IconBesideCaption` sets its width
    // and position later.
    const ui::Placement place =
        parts.icon ? Sized(top.Size()) : Stretch({kSideMargin, 0, kSideMargin, 0});
    parts.caption = Label(top, look.caption, place, {.size = size});
    if (parts.icon) {
        top.Object().Add<IconBesideCaption>(*parts.icon, *parts.caption);
    }
}

}  // namespace

ui::SpriteRef ButtonSprite(Tone tone) {
    // In the order of `Tone`, whose value is the index; a tone without a name here makes `at`
    // throw.
    constexpr std::array kNames{"blue", "yellow", "green", "red", "purple", "navy", "grey"};
    return ui::LoadSprite(std::string("ui/button_") + kNames.at(static_cast<std::size_t>(tone)));
}

ButtonParts Button(Parent parent, std::string name, const ui::Placement& place,
                   const ButtonLook& look) {
    ButtonParts parts = SpriteButton(parent, std::move(name), place, ButtonSprite(look.tone));
    ui::RectTransform& top = Group(parts.face, "Top", Stretch(kFaceInsets));
    if (look.iconAbove && !look.icon.empty()) {
        AddIconAbove(parts, top, look);
    } else {
        AddSideBySide(parts, top, look);
    }
    return parts;
}

ButtonParts SpriteButton(Parent parent, std::string name, const ui::Placement& place,
                         ui::SpriteRef face) {
    auto& button = Group(parent, std::move(name), place).Object().Add<ui::Button>();
    // Noted before `face` is moved from, after which it may no longer tell.
    const bool isUnseen = face == nullptr;
    auto& image =
        Group(button, "Face")
            .Object()
            .Add<ui::Image>(ui::Image::Settings{.sprite = std::move(face), .keepAspect = isUnseen});
    image.Object().Add<Squash>(button);
    return {button, image};
}

ButtonParts CloseButton(Parent parent, std::string name) {
    // The middle lies 16 in from the corner, so a width of 60 reaches 14 past the parent's right
    // edge.
    return Button(parent, std::move(name), At(kTopRight, {-16, -16}, {60, 62}),
                  {.tone = Tone::Red, .icon = "close"});
}

void GreyWhenDisabled(const ButtonParts& parts) {
    parts.face->Object().Add<DisabledLook>(parts);
}

void ClickSound(ui::Button& button) {
    button.onClick.Add([] {
        if (const Ref<SoundController> sounds = SoundController::Sounds()) {
            sounds->PlayButtonSound();
        }
    });
}

}  // namespace overcoat::kit

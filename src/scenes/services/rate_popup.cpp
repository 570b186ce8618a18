/*
 * Builds the rate-us popup around one `RateAs` component, to which the stars and both buttons
 * report their clicks. The component is created before the controls, because their handlers
 * capture it, and gets its links once they all exist. It sits on the canvas and not in the dialog,
 * so it stays active while the popup is closed.
 */
#include "scenes/services/rate_popup.h"

#include "scenes/services/notice_widgets.h"
#include "services/profile/rate_as.h"

namespace overcoat {
namespace {

using namespace kit;

SceneObject& BuildStar(Parent row, RateAs& rateAs, int count) {
    // The empty star is the button and the filled one lies over it. Only the filled one is
    // returned, so it can be switched without touching the button.
    const ButtonParts star =
        SpriteButton(row, fmt::format("star{}", count), Sized({88, 88}), IconSprite("star_empty"));
    ClickSound(*star.button);
    star.button->onClick.Add([&rateAs, count] { rateAs.OnStarClicked(count); });
    return Icon(star.face, "star", Stretch()).Object();
}

}  // namespace

RateAs& BuildRatePopup(SceneObject& parent) {
    ui::Canvas& canvas = ScreenCanvas(parent, "RateUs", theme::kPopupOrder);
    auto& rateAs = canvas.Object().Add<RateAs>();
    const DialogParts dialog = Dialog(canvas, "Popup",
                                      {.title = "喜欢 Overcoat 吗？",
                                       .icon = "heart",
                                       .size = {620, 370},
                                       .closeName = "",
                                       .popsIn = false});
    RateAs::Links links{.popup = dialog.root,
                        .field = dialog.panel->Object().Add<ui::CanvasGroup>()};
    Label(dialog.body, "点亮星星，给我们打个分吧！", Band(kTop, -12, 40));
    ui::Layout& row = Row(dialog.body, Band(kTop, -68, 92), 12);
    int count = 0;
    for (Ref<SceneObject>& star : links.stars) {
        // `++count` takes effect before the call, so the first link belongs to "star1", whose
        // click reports 1 and not 0.
        star = BuildStar(row, rateAs, ++count);
    }
    NoticeButton(dialog, "later", ButtonSide::Left, {.icon = "clock", .caption = "以后再说"},
                 [&rateAs] { rateAs.OnLaterClicked(); });
    links.submitButton = NoticeButton(dialog, "submit", ButtonSide::Right,
                                      {.tone = Tone::Yellow, .icon = "check", .caption = "提交"},
                                      [&rateAs] { rateAs.OnSubmitClicked(); });
    links.submitLook = links.submitButton->Object().Add<ui::CanvasGroup>();
    dialog.root->SetActive(false);
    rateAs.Link(links);
    return rateAs;
}

}  // namespace overcoat

#include "scenes/services/advert_screens.h"

#include "platform/core/runtime.h"
#include "scenes/services/notice_widgets.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/gdpr_window.h"
#include "services/adverts/stand_in_sdk.h"

namespace overcoat {
namespace {

using namespace kit;

// Fills in the links to the parts that change while the card is up, which are the count and the
// bar's fill. The other texts and icons are fixed here and need no link.
void BuildVideoCard(ui::Canvas& canvas, StandInSdk::Links& links) {
    ui::Image& wall = Wallpaper(canvas, theme::kPurple);
    const DialogParts card = Dialog(wall, "Video",
                                    {.title = "模拟广告 Stand-in advert",
                                     .icon = "video",
                                     .size = {640, 420},
                                     .closeName = "",
                                     .dimmed = false});
    Shape(card.body, "glow", At({0, 62}, {420, 220}), theme::kYellow.WithAlpha(0.2F));
    Icon(card.body, "video", At({-170, 62}, {120, 120}));
    Icon(card.body, "gift", At({170, 62}, {120, 120}));
    links.countdown =
        Label(card.body, "", At({0, 66}, {140, 140}), {.size = 110, .color = theme::kYellow});
    links.progress = ProgressBar(card.body, At({0, -46}, {500, 32}), theme::kYellow).fill;
    Label(card.body, "倒计时结束后即可领取奖励", At({0, -102}, {560, 40}));
    Label(card.body, "Your reward arrives when the count ends", At({0, -138}, {560, 28}),
          {.size = theme::kSmallText, .color = theme::kMuted, .outline = 0.0F});
    // The link is to the wallpaper, which holds the card, so one switch shows or hides both.
    links.videoCard = wall.Object();
    links.videoCard->SetActive(false);
}

SceneObject& BuildExitDialog(ui::Canvas& canvas) {
    const DialogParts dialog = NoticeDialog(canvas, "ExitQuestion", "退出游戏", "door", {560, 300});
    NoticeText(dialog, "确定要退出游戏吗？", ui::Align::Center).SetFontSize(theme::kHeadingText);
    NoticeButton(dialog, "quit", ButtonSide::Left,
                 {.tone = Tone::Red, .icon = "door", .caption = "退出"}, Runtime::RequestQuit);
    // Going on with the game just hides the dialog, so the same one can be shown again. The
    // callback copies the root's reference, because `dialog` is a local that ends with this
    // function.
    NoticeButton(dialog, "close", ButtonSide::Right,
                 {.tone = Tone::Yellow, .icon = "play", .caption = "继续"},
                 [root = dialog.root] { root->SetActive(false); });
    return *dialog.root;
}

}  // namespace

void BuildStandInSdk(const std::string& bridgeName) {
    ui::Canvas& canvas = KeptCanvas("StandInSdk", theme::kAdvertOrder);
    StandInSdk::Links links;
    BuildVideoCard(canvas, links);
    links.exitDialog = BuildExitDialog(canvas);
    const PillParts toast = Pill(canvas, "info", "", At(kBottom, {0, 90}, {320, 48}));
    links.toast = toast.pill->Object();
    links.toastText = toast.text;
    // The toast's object and its text are linked separately, since one is switched on and off and
    // the other is rewritten.
    links.toast->SetActive(false);
    // Comes last, because the component takes the links as they stand at this point.
    canvas.Object().Add<StandInSdk>(bridgeName, links);
}

void BuildConsentPanel(AppLovinManager& facade) {
    ui::Canvas& canvas = ScreenCanvas(facade, "Canvas", theme::kNoticeOrder);
    const DialogParts dialog = NoticeDialog(canvas, "Consent", "隐私与条款", "shield", {600, 400});
    Paragraph(dialog.body,
              "游戏通过广告免费提供。点击“同意”即表示你已阅读并接受隐私政策和使用条款。",
              Band(kTop, -20, 90, 12));
    // The two buttons are 220 wide and stand 122 to either side of the middle, which leaves a gap
    // of 24 between them.
    Button(dialog.body, "privacy", At({-122, -10}, {220, 60}),
           {.icon = "shield", .caption = "隐私政策"})
        .button->onClick.Add(GDPRWindow::OpenPrivacyPolicy);
    Button(dialog.body, "terms", At({122, -10}, {220, 60}),
           {.icon = "document", .caption = "使用条款"})
        .button->onClick.Add(GDPRWindow::OpenTerms);
    // Reading the policy or the terms accepts nothing; this is the button that reports consent. It
    // holds the facade by reference, so the facade must exist for as long as the button can be
    // tapped.
    NoticeButton(dialog, "accept", ButtonSide::Middle,
                 {.tone = Tone::Yellow, .icon = "check", .caption = "同意"},
                 [&facade] { facade.UserAcceptedGDPR(); });
    // The accept callback doesn't hide the dialog itself; this link is what gives the facade a
    // hold on it.
    facade.Link({.gdprField = dialog.root});
}

}  // namespace overcoat

/*
 * Builds the notices that are kept across scenes, and the agreement screen that comes before play.
 * Each tips notice gets a kept canvas of its own, with a switched-off dialog and a component
 * linked to it. The agreement screen creates its component first, lets the build steps fill one
 * set of links, and hands that set over at the end. It carries its own age dialog, as its canvas
 * sorts above the one with the shared age notice.
 */
#include "scenes/services/notices.h"

#include "foundation/loader/game_loader.h"
#include "platform/device/services_settings.h"
#include "scenes/services/notice_widgets.h"
#include "services/notices/age_panel.h"
#include "services/notices/rich_text_click.h"
#include "services/notices/ui_tips.h"
#include "services/notices/user_info.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kNoticeSize{720, 360};
constexpr const char* kAgeTitle = "适龄提示 8+";
// Shown by both `UIAgeTips` and the agreement screen's `AgePanel`, so a longer text has to fit
// `kNoticeSize` in both.
constexpr const char* kAgeText =
    "本游戏是一款卡通风格的喷涂对战游戏，适合年满<color=#FFC928> 8 周岁</color>的玩家，"
    "建议未成年人在家长的陪同下游玩。\n"
    "游戏角色均为玩具机器人，对手由电脑控制，没有血腥画面，也没有聊天功能。";
// The days and hours are plain text here and again in the minors' notice of the real-name screen,
// so a change has to be made in both places.
constexpr const char* kSystemText =
    "启用实名认证后，未成年玩家只能在周五、周六、周日和法定节假日的"
    "<color=#FFC928> 20:00 至 21:00 </color>进入游戏。\n请合理安排时间，记得让眼睛休息。";

// `Tips` chooses the component and also names the kept root, so the notice can be told apart in
// the scene by its type.
template <class Tips>
void BuildTips(const std::string& title, const char* icon, const char* text, const char* okName,
               ui::Align align = ui::Align::Left) {
    ui::Canvas& canvas = KeptCanvas(TypeName(typeid(Tips)), theme::kNoticeOrder);
    const DialogParts dialog = NoticeDialog(canvas, "Notice", title, icon, kNoticeSize);
    NoticeText(dialog, text, align);
    // The component goes on the kept root, two levels above the dialog, so it stays active while
    // the dialog is switched off.
    canvas.Object().Parent()->Add<Tips>(
        TipsLinks{dialog.root, dialog.title, OkButton(dialog, okName)});
}

// Adds the click sound but no action: each caller wires the returned button to its own notice.
ui::Button& AgeBadge(Parent parent, const ui::Placement& place) {
    const ButtonParts badge = Button(parent, "age", place, {.tone = Tone::Green});
    Label(badge.face, "8+", Stretch({6, 2, 6, 34}), {.size = 40});
    Label(badge.face, "适龄提示", Band(kBottom, 14, 22, 7), {.size = 16});
    ClickSound(*badge.button);
    return *badge.button;
}

SceneObject& BuildHealthNotice(Parent parent) {
    ui::RectTransform& notice = Group(parent, "HealthNotice");
    Icon(notice, "heart", At({0, 125}, {110, 110}));
    Label(notice, "健康游戏忠告", At({0, 25}, {600, 70}), {.size = theme::kTitleText});
    Label(notice, "适度游戏，按时休息。", At({0, -50}, {600, 44}), {.size = theme::kHeadingText});
    Label(notice, "保护自己，快乐生活。", At({0, -98}, {600, 44}), {.size = theme::kHeadingText});
    return notice.Object();
}

/// The page's name, as a link to it when there is a site to open.
std::string PageLink(const std::string& siteHost, std::string_view path, std::string_view title) {
    const std::string name = fmt::format("<color=#7DB9FF>《{}》</color>", title);
    // Host and path are joined with nothing between them, so `path` has to bring its own slash.
    // With a host H, "/policy#terms" gives the target H/policy#terms around the coloured name;
    // without a host only the coloured name is left.
    return siteHost.empty() ? name : fmt::format(R"(<link="{}{}">{}</link>)", siteHost, path, name);
}

std::string AgreementText(const std::string& siteHost) {
    return fmt::format("开始之前，请阅读{}和{}。点击“同意”即表示你接受它们和用户协议。",
                       PageLink(siteHost, "/policy#privacy", "隐私政策"),
                       PageLink(siteHost, "/policy#terms", "使用条款"));
}

// Fills only `userPanel` and `permissions`; the other links are the caller's. The "agree" handler
// keeps a reference to `screen`, which therefore has to live as long as the button. It does so as
// a component of the canvas that the dialog hangs beneath.
void BuildAgreementPanel(Parent parent, UserInfo& screen, UserInfo::Links& links) {
    const DialogParts dialog = Dialog(parent, "Agreement",
                                      {.title = "欢迎来到 Overcoat",
                                       .icon = "document",
                                       .size = {760, 440},
                                       .closeName = "",
                                       .dimmed = false});
    SceneObject& policy =
        Paragraph(dialog.body, AgreementText(ServicesSettings::Current().siteHost),
                  Band(kTop, -16, 80, 12))
            .Object();
    policy.SetName("policy");
    policy.Add<RichTextClick>();
    Button(dialog.body, "agreement", At({0, 36}, {240, 56}),
           {.icon = "document", .caption = "用户协议"})
        .button->onClick.Add(UserInfo::OpenUrl);
    ui::Image& permissions = Shape(dialog.body, "well", Band(kBottom, 88, 68, 12));
    Icon(permissions, "shield", At(kLeft, {40, 0}, {44, 44}));
    Label(permissions, "我们会申请网络和存储权限，用于显示广告和保存进度。",
          Stretch({76, 0, 16, 0}),
          {.size = 22, .color = theme::kMuted, .align = ui::Align::Left, .outline = 0.0F});
    NoticeButton(dialog, "quit", ButtonSide::Left,
                 {.tone = Tone::Red, .icon = "door", .caption = "退出"}, UserInfo::Quit);
    NoticeButton(dialog, "agree", ButtonSide::Right,
                 {.tone = Tone::Yellow, .icon = "check", .caption = "同意"},
                 [&screen] { screen.UserAccect(); });
    links.userPanel = dialog.root;
    links.permissions = permissions.Object();
}

// The dialog hangs directly from the canvas, beside the wallpaper and not beneath it. `panel` has
// to exist before the buttons are wired, because the opener and the OK button both capture it.
void BuildAgePanel(ui::Canvas& canvas, ui::Button& opener) {
    const DialogParts dialog = NoticeDialog(canvas, "AgePanel", kAgeTitle, "info", kNoticeSize);
    NoticeText(dialog, kAgeText);
    auto& panel = canvas.Object().Add<AgePanel>(*dialog.root);
    opener.onClick.Add([&panel] { panel.Show(); });
    OkButton(dialog).onClick.Add([&panel] { panel.Close(); });
}

}  // namespace

void BuildNotices() {
    BuildTips<UIAgeTips>(kAgeTitle, "info", kAgeText, "ok");
    BuildTips<UISystemTips>("游戏时间", "clock", kSystemText, "ok");
    BuildTips<UIUserTips>("", "warning", "点击“确定”退出游戏。", "quit", ui::Align::Center);
}

ui::Button& BuildAgeButton(Parent parent, const ui::Placement& place) {
    ui::Button& button = AgeBadge(parent, place);
    // This button opens the shared notice, unlike the badge on the agreement screen, which opens
    // that screen's own panel.
    button.onClick.Add(AgeButton::OnClick);
    return button;
}

void BuildAgreementScreen(GameLoader& loader) {
    // Once the player has agreed, nothing is built and `loader` is left untouched.
    if (UserInfo::HasAgreed()) {
        return;
    }
    // Above the real-name form: nothing is asked of a player who has not agreed.
    ui::Canvas& canvas = KeptCanvas("UserInfo", theme::kNoticeOrder + 1);
    auto& screen = canvas.Object().Add<UserInfo>();
    UserInfo::Links links{.bg = Wallpaper(canvas).Object(), .loader = loader};
    // From here on the steps write into `links`; the health notice, the agreement dialog and the
    // badge all go beneath the wallpaper.
    links.jiankangImage = BuildHealthNotice(links.bg);
    BuildAgreementPanel(links.bg, screen, links);
    ui::Button& age = AgeBadge(SafeArea(links.bg), Dock(kBottomLeft, {24, 24}, {84, 100}));
    links.btnAge = age.Object();
    BuildAgePanel(canvas, age);
    // Comes last, because the steps above are what fill the panel, notice and badge links.
    screen.Link(links);
}

}  // namespace overcoat

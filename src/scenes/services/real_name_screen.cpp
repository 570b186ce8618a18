/*
 * Builds the form that asks for a player's name and ID number, and the alert that goes with it.
 * Both dialogs share one kept canvas, start switched off and add their controls to one set of
 * links. The system component takes those links when it is constructed, so it is added after both
 * dialogs.
 */
#include "scenes/services/real_name_screen.h"

#include "foundation/loader/game_loader.h"
#include "platform/device/services_settings.h"
#include "scenes/services/notice_widgets.h"
#include "services/compliance/anti_addiction_system.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kLongestName = 30;
/// Longer than any number, so that a slip is refused instead of being cut off.
constexpr int kLongestNumber = 24;

// Rows are 62 high and the form places them at -98 and -174, 76 apart, which leaves 14 units
// between them.
ui::InputField& FormRow(Parent body, std::string name, float y, const char* icon,
                        std::string placeholder, int maxLength) {
    ui::RectTransform& row = Group(body, "Row", Band(kTop, y, 62, 12));
    Icon(row, icon, At(kLeft, {26, 0}, {52, 52}));
    return TextField(row, std::move(name), Stretch({68, 0, 0, 0}), std::move(placeholder),
                     maxLength);
}

void BuildForm(ui::Canvas& canvas, AntiAddictionSystem::Links& links) {
    const DialogParts form = NoticeDialog(canvas, "Form", "实名认证", "shield", {660, 440});
    Paragraph(form.body,
              "为保护未成年人，请先完成实名认证。这些信息只用于验证，本机仅保存你的出生日期。",
              Band(kTop, -10, 70, 12), 22);
    links.mask = form.root;
    links.inputFieldForName = FormRow(form.body, "real-name", -98, "person", "姓名", kLongestName);
    links.inputFieldForCode =
        FormRow(form.body, "id-number", -174, "id_card", "身份证号", kLongestNumber);
    links.btnCommit = NoticeButton(form, "submit", ButtonSide::Middle,
                                   {.tone = Tone::Yellow, .icon = "check", .caption = "提交"});
}

void BuildAlert(ui::Canvas& canvas, AntiAddictionSystem::Links& links) {
    const DialogParts alert = NoticeDialog(canvas, "Alert", "提示", "warning", {620, 340});
    links.alertmask = alert.root;
    links.alertText = NoticeText(alert, "", ui::Align::Center);
    // Replaces the body size that `NoticeText` gives its text.
    links.alertText->SetFontSize(theme::kHeadingText);
    // Shares the alert's body with `alertText` but has a link of its own, so either can be shown
    // without the other.
    ui::RectTransform& notice = Group(alert.body, "MinorsNotice");
    Label(notice, "你是未成年玩家", Band(kTop, -10, 46),
          {.size = theme::kHeadingText, .color = theme::kYellow});
    Label(notice, "只能在周五、周六、周日和法定节假日的\n20:00 至 21:00 进入游戏。",
          Band(kTop, -62, 80), {.size = theme::kBodyText, .outline = 0.0F});
    links.notAdultAlert = notice.Object();
    links.btnOk = OkButton(alert);
}

}  // namespace

void BuildRealNameScreen(GameLoader& loader) {
    // Without a storage host there is no real-name check: nothing is built and `loader` is left
    // untouched.
    if (ServicesSettings::Current().storageHost.empty()) {
        return;
    }
    ui::Canvas& canvas = KeptCanvas("AntiAddictionSystem", theme::kNoticeOrder);
    AntiAddictionSystem::Links links{.loader = loader};
    BuildForm(canvas, links);
    BuildAlert(canvas, links);
    // Added to the kept root, so it is active while both dialogs are off.
    canvas.Object().Parent()->Add<AntiAddictionSystem>(AntiAddictionSystem::Settings{}, links);
}

}  // namespace overcoat

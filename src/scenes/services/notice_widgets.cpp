/*
 * Supplies the shared pieces of the service notices: a canvas that outlives scene switches, a
 * dialog that starts switched off, and the text and buttons for its body. A caller makes the
 * dialog first and passes it to the text and button helpers, which work from the same button size.
 */
#include "scenes/services/notice_widgets.h"

#include <utility>

#include "platform/scene/scene.h"

namespace overcoat {
namespace {

constexpr Vec2 kButtonSize{220, 70};
constexpr float kGap = 24.0F;

}  // namespace

ui::Canvas& KeptCanvas(std::string name, int sortOrder) {
    // The canvas is a child of the kept root, so a caller reaches the kept object through the
    // canvas's parent.
    SceneObject& root = Scene::Create(std::move(name));
    root.KeepAcrossScenes();
    return kit::ScreenCanvas(root, "Canvas", sortOrder);
}

kit::DialogParts NoticeDialog(kit::Parent parent, std::string name, std::string title,
                              std::string icon, Vec2 size) {
    const kit::DialogParts dialog = kit::Dialog(
        parent, std::move(name),
        {.title = std::move(title), .icon = std::move(icon), .size = size, .closeName = ""});
    dialog.root->SetActive(false);
    return dialog;
}

ui::Text& NoticeText(const kit::DialogParts& dialog, std::string markup, ui::Align align) {
    // The bottom inset is 70 + 24 / 2 = 82, which keeps the text 12 units above the buttons.
    return kit::Label(
        dialog.body, std::move(markup), kit::Stretch({12, 8, 12, kButtonSize.y + kGap / 2}),
        {.size = theme::kBodyText, .align = align, .fit = ui::TextFit::Wrap, .outline = 0.0F});
}

ui::Button& NoticeButton(const kit::DialogParts& dialog, std::string name, ButtonSide side,
                         const kit::ButtonLook& look, Action action) {
    // Left gives -1 * (220 + 24) / 2 = -122 and Right gives 122, so their facing edges lie at -12
    // and 12, one gap apart.
    const float x = static_cast<float>(side) * (kButtonSize.x + kGap) / 2.0F;
    ui::Button& button = *kit::Button(dialog.body, std::move(name),
                                      kit::Dock(kit::kBottom, {x, 0}, kButtonSize), look)
                              .button;
    kit::ClickSound(button);
    button.onClick.Add(std::move(action));
    return button;
}

ui::Button& OkButton(const kit::DialogParts& dialog, std::string name) {
    return NoticeButton(dialog, std::move(name), ButtonSide::Middle,
                        {.tone = kit::Tone::Yellow, .icon = "check", .caption = "确定"});
}

}  // namespace overcoat

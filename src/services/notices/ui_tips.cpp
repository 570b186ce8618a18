/*
 * Handles the OK buttons: the age notice gives way to the system one, the user notice quits.
 */
#include "services/notices/ui_tips.h"

namespace overcoat {

void UIAgeTips::OnOk() {
    Hide();
    UISystemTips::Instance()->Show();
}

void UIUserTips::Show(const std::string& title) {
    SetTitle(title);
    UITips::Show();
}

void UIUserTips::OnOk() {
    Log::Info("Exit!");
    Runtime::RequestQuit();
}

}  // namespace overcoat

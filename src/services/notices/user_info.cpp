/*
 * Drives the agreement screen and keeps the answer in the key-value store. `OnCreate` holds the
 * loader, if one is linked; `UserAccect` and `ShowUI` both end in `ToMainScene`, which stores the
 * agreement and lets the loader go.
 */
#include "services/notices/user_info.h"

#include "foundation/loader/game_loader.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/storage/key_value_store.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

constexpr std::string_view kPermissionsKey = "Permissions";
constexpr float kHealthNoticeSeconds = 2.0F;

}  // namespace

bool UserInfo::HasAgreed() {
    return KeyValueStore::GetInt(kPermissionsKey) == 1;
}

void UserInfo::OpenUrl() {
    Device::OpenSitePage("/h-nd-11.html");
}

void UserInfo::Quit() {
    Runtime::RequestQuit();
}

void UserInfo::UserAccect() {
    RQSDKManager::Instance()->Permissions();
    StartRoutine(ToMainScene());
}

void UserInfo::OnCreate() {
    if (_links.loader) {
        _links.loader->Hold(true);
    }
}

Routine UserInfo::ShowUI() {
    Log::Info("Userinfo ShowUI");
    co_await Wait::Seconds(1.0F);
    _links.jiankangImage->SetActive(false);
    _links.bg->SetActive(false);
    // `ToMainScene` still waits its own 2 s, so the loader is released about 3 s after `ShowUI`
    // begins.
    co_await ToMainScene();
}

Routine UserInfo::ToMainScene() {
    // Set before the wait, so `HasAgreed` is already true while the health notice shows.
    KeyValueStore::SetInt(kPermissionsKey, 1);
    _links.userPanel->SetActive(false);
    _links.permissions->SetActive(false);
    co_await Wait::Seconds(kHealthNoticeSeconds);
    KeyValueStore::SetInt("FirstPlay", 1);
    _links.bg->SetActive(false);
    if (_links.loader) {
        _links.loader->Hold(false);
    }
}

}  // namespace overcoat

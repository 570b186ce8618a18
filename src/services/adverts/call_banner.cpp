/*
 * Asks for the icon advert and the banner on the first frame, then repeats the icon and loads a
 * banner whenever `_time` seconds have built up.
 */
#include "services/adverts/call_banner.h"

#include "platform/core/time.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {

void CallBanner::OnFirstFrame() {
    RQSDKManager::Instance()->ShowIconAd();
    RQSDKManager::Instance()->ShowBanner();
}

void CallBanner::OnFrame() {
    if (_current < _time) {
        _current += Time::Delta();
        return;
    }
    RQSDKManager::Instance()->ShowIconAd();
    RQSDKManager::Instance()->LoadBanner();
    _current = 0.0F;
}

}  // namespace overcoat

/*
 * Shows one kill in the feed and counts down the time it has left. Show fills the plates and
 * refills the countdown, and OnFrame runs it down, fades the row near the end and reports through
 * the callback once the time is up. Until Hide is called the countdown stops at `hideTime`, so the
 * owner of the rows decides which one may leave. Init has to come before the countdown ends, since
 * OnFrame calls the callback without a test.
 */
#include "match/overlays/kill_info.h"

#include "characters/model/character.h"
#include "paint/colors/color_container.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr const char* kSkullImage = "<sprite index=0>";
constexpr float kPlateHeight = 15.6F;
constexpr float kDeadPadding = 14.0F;
constexpr float kKillerPadding = 21.5F;

}  // namespace

void KillInfo::Settings::Check(const ContentNode& node) const {
    node["hideTime"].Require(hideTime > 0.0F, "must be above 0, or rows leave out of turn");
}

void KillInfo::Plate::Show(const Character& character, const std::string& prefix,
                           float padding) const {
    // Only the name is escaped, so that markup in it shows as plain text while the sprite tag in
    // the prefix still works. The text has to be set before the plate is sized, because the width
    // is measured from it.
    name->SetText(prefix + ui::Text::Escape(character.PlayerInfo().playerName));
    background->SetColor(ColorContainer::Instance()->GetCharacterColor(character.GetTeam()));
    background->Rectangle().SetSize({name->RenderedSize().x + padding, kPlateHeight});
}

KillInfo::KillInfo(const Settings& settings, Plate dead, Ref<ui::CanvasGroup> canvasGroup)
    : _settings(settings), _dead(std::move(dead)), _canvasGroup(std::move(canvasGroup)) {
    // Without this limit a fresh row would start its fade part way, below full alpha.
    _settings.hideDuration = std::min(_settings.hideDuration, _settings.lifeTime);
}

void KillInfo::Show(const Character* /*killer*/, const Character& dead) {
    _dead.Show(dead, kSkullImage, kDeadPadding);
    _time = _settings.lifeTime;
    _canvasGroup->SetAlpha(1.0F);
    _canHide = false;
}

void KillInfo::SetHeight(float height) {
    _canvasGroup->Rectangle().SetAnchoredPosition({0.0F, height});
}

void KillInfo::OnFrame() {
    // With the defaults a waiting row halts at 0.6 s. After Hide it stays opaque for 0.3 s more
    // and fades over the last 0.3 s, so 0.15 s left gives an alpha of 0.5. The lower bound also
    // makes the end exactly 0, which the test below relies on.
    _time = std::max(_time - Time::Delta(), _canHide ? 0.0F : _settings.hideTime);
    if (_time == 0.0F) {
        // The callback takes the row out of the field, yet this method goes on to set the alpha
        // afterwards, so the row has to outlive the call.
        _onHide(*this);
    }
    if (_time < _settings.hideDuration) {
        _canvasGroup->SetAlpha(_time / _settings.hideDuration);
    }
}

CharacterKillInfo::CharacterKillInfo(const Settings& settings, Plate killer, Plate dead,
                                     Ref<ui::CanvasGroup> canvasGroup)
    : KillInfo(settings, std::move(dead), std::move(canvasGroup)), _killer(std::move(killer)) {}

// Needs a killer, unlike the base method, which ignores it.
void CharacterKillInfo::Show(const Character* killer, const Character& dead) {
    KillInfo::Show(killer, dead);
    _killer.Show(*Ref<const Character>(killer), "", kKillerPadding);
}

}  // namespace overcoat

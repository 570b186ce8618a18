/*
 * Counts kills in a streak and drives its banner. Each kill refills the streak's time and, from
 * the second on, shows a text; the physics step runs the time down, fades the banner and finally
 * clears everything, so the next kill starts a new streak.
 */
#include "characters/feedback/combo.h"

#include <array>
#include <string_view>

#include "match/overlays/skull_appear.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace overcoat {

namespace {

struct KillText {
    std::string_view count;
    std::string_view kill;
};

constexpr std::array<KillText, 4> kKillTexts = {
    {{"双", "杀!"}, {"三", "杀!"}, {"四", "杀!"}, {"超神!", ""}}};

// The count's box, in canvas units: alone it takes the second line's room as well.
constexpr float kSharedHeight = 158.0F;
constexpr float kAloneHeight = 268.0F;

}  // namespace

void Combo::Kill() {
    ++_killCount;
    _actualComboTime = 1.0F;
    if (_killCount > 1) {
        // The second kill is combo number 0, the first row of the table.
        ShowCombo(_killCount - 2);
    }
}

void Combo::ClearCombo() {
    _killCount = 0;
    // Stopped before the scales are zeroed, so that a clip still playing does not grow them again.
    _links.animation->Stop();
    _links.banner->SetAlpha(0.0F);
    // "TextAppear" grows them again from nothing.
    for (SceneObject* shrunk : {&_links.countKill->Object(), &_links.kill->Object(),
                                _links.splash1.Get(), _links.splash2.Get()}) {
        shrunk->SetUniformScale(0.0F);
    }
}

void Combo::SkullShake() {
    _links.skullAppear->StartSkullShakeAnimation();
}

void Combo::OnPhysicsStep() {
    if (_killCount == 0) {
        return;
    }
    _actualComboTime -= Time::Delta() * _settings.speedToHide;
    if (_actualComboTime <= 0.0F) {
        ClearCombo();
    } else if (_killCount > 1) {
        // With a fade from 0.5 to 0.1, a remaining time of 0.3 gives an alpha of 0.5.
        _links.banner->SetAlpha(InverseLerp(_settings.finishTimePartToHide,
                                            _settings.startTimePartToHide, _actualComboTime));
    }
}

void Combo::ShowCombo(int comboNumber) {
    const KillText& text =
        kKillTexts.at(std::min(static_cast<std::size_t>(comboNumber), kKillTexts.size() - 1));
    _links.countKill->SetText(std::string(text.count));
    _links.kill->SetText(std::string(text.kill));
    _links.countKill->Rectangle().SetHeight(text.kill.empty() ? kAloneHeight : kSharedHeight);
    _links.banner->SetAlpha(1.0F);
    _links.animation->Play("TextAppear");
    _links.skullAppear->Show(comboNumber);
}

}  // namespace overcoat

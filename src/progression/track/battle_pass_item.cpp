/*
 * Does the cup arithmetic of the track's items. An ordinary item takes what fits and returns the
 * surplus, while the endless one takes all gains and counts ready rewards by whole multiples of
 * `CupToOpen`.
 */
#include "progression/track/battle_pass_item.h"

#include <algorithm>
#include <array>

#include "platform/storage/key_value_store.h"

namespace overcoat {
namespace {

constexpr const char* kRenderKey = "CupIntoToRender";

struct Amounts {
    int small;
    int large;
};

/// By `RevardType`.
constexpr std::array<Amounts, 5> kAmounts{{{150, 300}, {5, 10}, {1, 1}, {8, 15}, {1, 1}}};

}  // namespace

float BattlePassItem::CupFillPercent() const {
    return std::min(static_cast<float>(_cupInto) / static_cast<float>(CupToOpen()), 1.0F);
}

int BattlePassItem::ItemToAdd() const {
    const Amounts amounts = kAmounts.at(static_cast<std::size_t>(Revard().revardType));
    return _settings.isLargeAmount ? amounts.large : amounts.small;
}

std::string BattlePassItem::Caption() const {
    return ItemToAdd() < 2 ? Revard().infoText
                           : std::to_string(ItemToAdd()) + " " + Revard().infoText;
}

int BattlePassItem::AddCup(int& cups, bool /*isLoad*/) {
    const int offered = cups;
    // With 30 of 100 cups in, an offer of 90 takes 70 and returns 20; a loss of 50 takes 30 and
    // returns 0.
    cups = Clamp(offered, -_cupInto, CupToOpen() - _cupInto);
    _cupInto += cups;
    return std::max(offered - cups, 0);
}

EndlessBattlePassItem::EndlessBattlePassItem(Settings settings)
    : BattlePassItem(std::move(settings)), _cupIntoToRender(KeyValueStore::GetInt(kRenderKey)) {}

void EndlessBattlePassItem::RemoveCup(int cups) {
    _cupInto -= cups;
    // With 100 to open, 250 cups and 2 ready, spending 100 leaves 150, which covers 1.
    if (_cupInto / CupToOpen() < _countToOpen) {
        --_countToOpen;
    }
}

int EndlessBattlePassItem::CupsAtStake() const {
    return std::max(_cupInto - _countToOpen * CupToOpen(), 0);
}

int EndlessBattlePassItem::AddCup(int& cups, bool isLoad) {
    cups = std::max(cups, -CupsAtStake());
    _cupInto += cups;
    // Loading replays cups that this stored count already includes.
    if (!isLoad) {
        _cupIntoToRender += cups;
        KeyValueStore::SetInt(kRenderKey, _cupIntoToRender);
    }
    // Compared with the old count: 80 cups plus 50 make 130 and ready the first reward, but 20
    // more ready none.
    _isFill = _cupInto / CupToOpen() > _countToOpen;
    if (_isFill) {
        ++_countToOpen;
    }
    return cups;
}

}  // namespace overcoat

/*
 * Writes one stat's text, either a percentage worked out from the level or a word for a rating.
 */
#include "progression/cards/stats_filler.h"

#include "platform/ui/text.h"
#include "progression/loot/loot_so.h"

namespace overcoat {
namespace {

constexpr int kBasePercent = 100;
constexpr int kPercentPerLevel = 20;

}  // namespace

void StatsFiller::SetValue(const LootSO& loot) {
    // Level 0 gives 100%, level 3 gives 160%.
    _value->SetText(std::to_string(kBasePercent + kPercentPerLevel * loot.Level()) + "%");
}

void StatsFiller::SetInfoName(std::string_view rating) {
    // Ratings are matched by exact spelling, including "Hight".
    if (rating == "Low" || rating == "Slow") {
        _value->SetText("低级");
    } else if (rating == "Medium") {
        _value->SetText("中级");
    } else if (rating == "Hight" || rating == "Fast") {
        _value->SetText("高级");
    }
}

}  // namespace overcoat

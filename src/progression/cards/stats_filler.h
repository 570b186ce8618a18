#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LootSO;

/// One row of a gun's stats.
class StatsFiller : public Component {
public:
    explicit StatsFiller(Ref<ui::Text> value) : _value(std::move(value)) {}

    /// The gun's damage as a percentage of that at its first level.
    void SetValue(const LootSO& loot);
    /// The word for a rating such as "Low" or "Fast"; an unknown one changes nothing.
    void SetInfoName(std::string_view rating);

private:
    Ref<ui::Text> _value;
};

}  // namespace overcoat

#pragma once

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "progression/ui_parts.h"

namespace overcoat {

class MultiplyLootSO;

/// A bar of the cards collected towards an upgrade: yellow, and green once it is full.
struct CardProgressBar {
    Ref<ui::Image> fill;
    Ref<ui::Text> count;
    Color yellow;
    Color green;

    void SetFill(float progression) const;
    /// "held / needed".
    void SetCount(const MultiplyLootSO& loot) const;
    void Show(const MultiplyLootSO& loot) const;
};

}  // namespace overcoat

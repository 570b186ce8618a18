#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// A label for the balance whose rectangle hugs its number.
class MoneyField : public Component {
public:
    static constexpr float kHeight = 36.0F;

    /// `sizeOffset` is the width that the rectangle has beyond the number's.
    explicit MoneyField(Ref<ui::Text> text, float sizeOffset = 80.0F)
        : _text(std::move(text)), _sizeOffset(sizeOffset) {}

    void SetMoneyAmount(int amount);
    /// For checking the layout with the longest number.
    void Set9999999();

private:
    void OnEnable() override;
    void FitWidth();

    Ref<ui::Text> _text;
    float _sizeOffset;
};

}  // namespace overcoat

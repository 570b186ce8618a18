/*
 * Writes the balance as plain digits and refits the rectangle's width after each change and on
 * enabling.
 */
#include "progression/wallet/money_field.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr int kLongestSample = 9999999;

}  // namespace

void MoneyField::SetMoneyAmount(int amount) {
    _text->SetText(std::to_string(amount));
    FitWidth();
}

void MoneyField::Set9999999() {
    SetMoneyAmount(kLongestSample);
}

void MoneyField::OnEnable() {
    FitWidth();
}

// With the default offset of 80, a number 60 wide gets a rectangle 140 wide.
void MoneyField::FitWidth() {
    ui::RectTransform::Of(Object()).SetSize({_text->PreferredSize().x + _sizeOffset, kHeight});
}

}  // namespace overcoat

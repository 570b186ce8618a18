#pragma once

namespace overcoat {

class SceneObject;
class Wallet;

/// The balance in the top left corner of `screen`. Its control "add-coins" opens a panel on
/// `popups`, whose "watch" trades an advert for coins.
void BuildCoinCounter(SceneObject& screen, SceneObject& popups, Wallet& wallet);

}  // namespace overcoat

#pragma once

#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

class LootboxDispenser;
struct LootServices;

/// The room that the box takes with the two buttons below it.
inline constexpr Vec2 kOfferSize{220.0F, 212.0F};

/// The result screen's loot box, docked at the top of `parent`'s rectangle and unseen until
/// `AddLootBox`. Its buttons are "open-now" and "lose-it".
LootboxDispenser& BuildWinOffer(SceneObject& parent, const LootServices& loot);

}  // namespace overcoat

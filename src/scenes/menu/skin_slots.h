#pragma once

#include "progression/shop/shop_item.h"
#include "scenes/ui/basics.h"

namespace overcoat {

class KnobParticles;

/// The grid of one part's skins, as the content of a vertical scroll view. A slot is the control
/// "skin" and its id. `burst` celebrates a purchase.
ui::RectTransform& BuildSkinSlots(kit::Parent scrollView, const ItemsContainer& items,
                                  SkinPart part, KnobParticles& burst);

}  // namespace overcoat

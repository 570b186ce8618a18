#pragma once

#include "progression/shop/shop_item.h"

namespace overcoat {

/// The skins of `assets/catalogues/skins.json`, with pictures rendered from the character's model.
ItemsContainer LoadSkinCatalogue();

}  // namespace overcoat

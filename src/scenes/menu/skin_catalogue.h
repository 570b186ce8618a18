#pragma once

#include "platform/content/content_node.h"
#include "progression/shop/shop_item.h"

namespace overcoat {

/// The skins of `assets/catalogues/skins.json`, with pictures rendered from the character's model.
ItemsContainer LoadSkinCatalogue();
/// The same from another file, which a broken rule fails.
ItemsContainer ReadSkinCatalogue(const ContentNode& catalogue);

}  // namespace overcoat

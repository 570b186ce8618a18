/*
 * Keeps the properties in one vector sorted by id and finds them by binary search: the getters go
 * through `Find`, which never adds anything, while the setters go through `Slot`, which inserts a
 * missing property where the order stays intact.
 */
#include "platform/render/material/property_block.h"

#include <algorithm>

namespace overcoat {

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property != nullptr ? property->value : Vec4{};
}

TexturePtr PropertyBlock::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property != nullptr ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    const auto place = std::ranges::lower_bound(_properties, id, {}, &Property::id);
    return place != _properties.end() && place->id == id ? &*place : nullptr;
}

// The reference holds only until the next insertion, which may move the elements.
PropertyBlock::Property& PropertyBlock::Slot(PropertyId id) {
    const auto place = std::ranges::lower_bound(_properties, id, {}, &Property::id);
    return place != _properties.end() && place->id == id ? *place
                                                         : *_properties.insert(place, {id});
}

}  // namespace overcoat

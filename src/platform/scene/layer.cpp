/*
 * Gives each layer name an index from a table of 32 in a runtime service, and builds masks through
 * the same lookup.
 */
#include "platform/scene/layer.h"

#include <array>
#include <stdexcept>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct LayerNames {
    std::array<std::string, Layer::kCount> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Runtime::Service<LayerNames>().names;
    for (int index = 0; index < kCount; ++index) {
        // Slots fill from the front and are not emptied again, so a free one means that the name
        // is new: the first name after "Default" gets index 1.
        if (names[index].empty()) {
            names[index] = name;
        }
        if (names[index] == name) {
            return Layer(index);
        }
    }
    throw std::length_error("No layer is free for " + std::string(name));
}

const std::string& Layer::Name() const {
    return Runtime::Service<LayerNames>().names[_index];
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Of(Layer::Named(name));
    }
    return mask;
}

}  // namespace overcoat

/*
 * Turns settings written as text into fields of `RenderState`. `Apply` picks the field by name,
 * and `Choose` casts the value's position in a list to the field's type.
 */
#include "platform/render/material/render_state.h"

#include <algorithm>
#include <initializer_list>

namespace overcoat {
namespace {

/// `names` lists the field's values from 0 up.
template <class T>
bool Choose(T& field, std::string_view value, std::initializer_list<std::string_view> names) {
    // Each list must follow its enum's order: "additive" is at position 3, as is
    // `BlendMode::Additive`. An unknown value leaves the field as it was.
    const auto* found = std::ranges::find(names, value);
    if (found != names.end()) {
        field = static_cast<T>(found - names.begin());
    }
    return found != names.end();
}

}  // namespace

bool RenderState::IsSetting(std::string_view name) {
    // Tries the name on a throwaway state. "queue" is tested apart because its list has no "off".
    return name == "queue" || RenderState{}.Apply(name, "off");
}

bool RenderState::Apply(std::string_view name, std::string_view value) {
    if (name == "queue") {
        return Choose(
            queue, value,
            {"scenery", "backdrop", "decal", "opaque", "outline", "transparent", "overlay"});
    }
    if (name == "blend") {
        return Choose(blend, value,
                      {"off", "alpha", "premultiplied", "additive", "multiply", "max"});
    }
    if (name == "cull") {
        return Choose(cull, value, {"off", "back", "front"});
    }
    if (name == "depth_test") {
        return Choose(depthTest, value, {"off", "on"});
    }
    if (name == "depth_write") {
        return Choose(depthWrite, value, {"off", "on"});
    }
    return name == "outline" && Choose(outline, value, {"off", "on"});
}

}  // namespace overcoat

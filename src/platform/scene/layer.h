#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace overcoat {

/// One of up to 32 named groups of objects that cameras and physics tell apart.
class Layer {
public:
    static constexpr int kCount = 32;

    /// The layer "Default".
    Layer() = default;
    /// The layer of that name, which is given the next free index at first use.
    static Layer Named(std::string_view name);

    int Index() const { return _index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    explicit Layer(int index) : _index(index) {}

    int _index = 0;
};

/// A set of layers; the default is empty.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(Layer layer) { return {1U << layer.Index()}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace overcoat

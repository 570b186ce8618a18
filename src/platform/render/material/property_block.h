#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/resources.h"

namespace overcoat {

/// The name of a shader property, reduced to a number: `constexpr PropertyId kFlash = "_Flash";`.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        constexpr std::uint64_t kPrime = 0x100000001B3;
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * kPrime;
        }
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr std::uint64_t Hash() const { return _hash; }
    constexpr auto operator<=>(const PropertyId&) const = default;

private:
    std::uint64_t _hash = 0xCBF29CE484222325;
};

/// Values for a shader's uniforms, by name. A name that the shader lacks is kept and has no effect.
/// The elements of a uniform array `_Radius[]` are the properties "_Radius1", "_Radius2" and so on.
class PropertyBlock {
public:
    struct Property {
        PropertyId id;
        Vec4 value;  ///< A single number is x.
        TexturePtr texture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4{value}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }
    void SetVector(PropertyId id, Vec3 value) { SetVector(id, Vec4{value.x, value.y, value.z}); }
    void SetVector(PropertyId id, Vec4 value) { Slot(id).value = value; }
    /// A sampler without a texture reads white. By convention "NAME_ST" holds its scale (x, y) and
    /// offset (z, w).
    void SetTexture(PropertyId id, TexturePtr texture) { Slot(id).texture = std::move(texture); }

    /// What is not set reads as zero, or null.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    TexturePtr GetTexture(PropertyId id) const;

    /// Null when it is not set.
    const Property* Find(PropertyId id) const;
    const std::vector<Property>& All() const { return _properties; }

private:
    Property& Slot(PropertyId id);

    std::vector<Property> _properties;  ///< Sorted by id.
};

}  // namespace overcoat

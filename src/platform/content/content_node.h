#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/quat.h"
#include "platform/scene/layer.h"

namespace overcoat {

/// A mistake in an asset. Its text names the file, the key and the rule broken.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON asset that knows where it stands, so that every complaint can say so.
/// Whatever is missing or of the wrong kind throws a `ContentError`.
///
/// `As<T>` reads any type with a `ReadContent` overload: those below, structs that list their
/// `CONTENT_FIELDS`, and whatever overloads a type's own header adds.
class ContentNode {
public:
    /// Parses JSON with comments; `file` names it in errors.
    static ContentNode Parse(std::string_view text, std::string file);

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;

    bool Has(std::string_view key) const;
    ContentNode operator[](std::string_view key) const;
    /// The items of an array.
    std::vector<ContentNode> Items() const;
    /// The members of an object, in the order written.
    std::vector<std::pair<std::string, ContentNode>> Members() const;
    /// Refuses an object with any other key, which is most likely a misspelt one.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    template <class T>
    T As() const {
        T value{};
        ReadContent(*this, value);
        return value;
    }

    template <class T>
    T Read(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T Read(std::string_view key, T fallback) const {
        return Has(key) ? Read<T>(key) : fallback;
    }

    /// Reads a text that must be one of `names`, and returns its position there.
    int OneOf(const std::vector<std::string_view>& names) const;

    /// Reads an enumeration by name; `names` lists its values from 0 up.
    template <class Enum>
    Enum AsEnum(const std::vector<std::string_view>& names) const {
        return static_cast<Enum>(OneOf(names));
    }

    /// `rule` completes a sentence about this value: "must be above 0".
    [[noreturn]] void Fail(std::string_view rule) const;
    void Require(bool holds, std::string_view rule) const;

private:
    struct Place;

    explicit ContentNode(std::shared_ptr<const Place> place) : _place(std::move(place)) {}

    friend void ReadContent(const ContentNode& node, bool& value);
    friend void ReadContent(const ContentNode& node, int& value);
    friend void ReadContent(const ContentNode& node, float& value);
    friend void ReadContent(const ContentNode& node, std::string& value);

    std::shared_ptr<const Place> _place;
};

void ReadContent(const ContentNode& node, bool& value);
void ReadContent(const ContentNode& node, int& value);
void ReadContent(const ContentNode& node, float& value);
void ReadContent(const ContentNode& node, std::string& value);
/// Vectors are arrays of numbers; a single number stands for every component.
void ReadContent(const ContentNode& node, Vec2& value);
void ReadContent(const ContentNode& node, Vec3& value);
void ReadContent(const ContentNode& node, Vec4& value);
/// Euler angles: `[0, 90, 0]`.
void ReadContent(const ContentNode& node, Quat& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadContent(const ContentNode& node, Color& value);
/// An array of layer names.
void ReadContent(const ContentNode& node, LayerMask& value);

template <class T>
void ReadContent(const ContentNode& node, std::optional<T>& value) {
    value = node.As<T>();
}

template <class T>
void ReadContent(const ContentNode& node, std::vector<T>& values) {
    values.clear();
    for (const ContentNode& item : node.Items()) {
        values.push_back(item.As<T>());
    }
}

template <class T, std::size_t N>
void ReadContent(const ContentNode& node, std::array<T, N>& values) {
    const std::vector<ContentNode> items = node.Items();
    node.Require(items.size() == N, "must have " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) {
        ReadContent(items[i], values[i]);
    }
}

template <class T, class Less>
void ReadContent(const ContentNode& node, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const auto& [key, member] : node.Members()) {
        ReadContent(member, values[key]);
    }
}

/// `[[time, value], ...]` for straight lines, or `{"smooth": [[time, value], ...]}`, where the key
/// names the interpolation.
template <class T>
void ReadContent(const ContentNode& node, Keyframes<T>& curve) {
    if (node.IsObject()) {
        node.AllowOnly({"linear", "smooth", "step"});
        node.Require(node.Members().size() == 1, "must name one interpolation");
        ReadContent(node.Members().front().second, curve);
        curve.interpolation = node.Has("smooth") ? Interpolation::Smooth
                              : node.Has("step") ? Interpolation::Step
                                                 : Interpolation::Linear;
        return;
    }
    curve = {};
    for (const ContentNode& key : node.Items()) {
        const std::vector<ContentNode> pair = key.Items();
        key.Require(pair.size() == 2, "must be [time, value]");
        const auto time = pair[0].As<float>();
        key.Require(curve.keys.empty() || time > curve.keys.back().time, "must be later in time");
        curve.keys.push_back({time, pair[1].As<T>()});
    }
    node.Require(!curve.keys.empty(), "must have a key");
}

}  // namespace overcoat

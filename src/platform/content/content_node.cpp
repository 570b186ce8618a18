/*
 * Wraps a parsed JSON tree in nodes that remember their file and path, so that a failed read can
 * say where it stood. Parse makes the root node, and the accessors make child nodes that share its
 * document. The ReadContent overloads turn a node into a value, the composite ones by way of As
 * and the simpler overloads. Broken rules end in Fail, which throws the ContentError.
 */
#include "platform/content/content_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace overcoat {

using Json = nlohmann::ordered_json;

struct ContentNode::Place {
    struct Document {
        std::string file;
        Json root;
    };

    // Shared by every node of the tree: it keeps the root alive, and with it the element that the
    // raw pointer below refers to.
    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
    std::string path;

    ContentNode Descend(const Json& child, std::string childPath) const {
        return ContentNode(std::make_shared<Place>(Place{document, &child, std::move(childPath)}));
    }

    ContentNode Member(const Json& child, std::string_view key) const {
        // The root's path is empty, so its member "menu" gets the path "menu", and a member
        // "speed" of that gets "menu.speed".
        return Descend(child, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
    }
};

ContentNode ContentNode::Parse(std::string_view text, std::string file) {
    const auto document = std::make_shared<Place::Document>();
    document->file = std::move(file);
    try {
        document->root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages open with a bracketed code without spaces, so the text after the
        // first space is the readable part. Without a space, npos + 1 wraps to 0 and the whole
        // message stays.
        const std::size_t afterLibraryCode = reason.find(' ') + 1;
        throw ContentError(fmt::format("{}: {}", document->file, reason.substr(afterLibraryCode)));
    }
    return ContentNode(std::make_shared<Place>(Place{document, &document->root, ""}));
}

bool ContentNode::IsObject() const {
    return _place->value->is_object();
}

bool ContentNode::IsArray() const {
    return _place->value->is_array();
}

bool ContentNode::IsString() const {
    return _place->value->is_string();
}

bool ContentNode::IsNumber() const {
    return _place->value->is_number();
}

bool ContentNode::Has(std::string_view key) const {
    // A node that is no object fails here instead of answering false, so a fallback in Read covers
    // a missing key but not a wrong kind of parent.
    Require(IsObject(), "must be an object");
    return _place->value->contains(std::string(key));
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (!Has(key)) {
        Fail(fmt::format("must have the key \"{}\"", key));
    }
    return _place->Member(_place->value->at(std::string(key)), key);
}

std::vector<ContentNode> ContentNode::Items() const {
    Require(IsArray(), "must be an array");
    std::vector<ContentNode> items;
    for (const Json& item : *_place->value) {
        // The size before the push is the item's index, so the first item of "waves" is named
        // "waves[0]".
        items.push_back(_place->Descend(item, fmt::format("{}[{}]", _place->path, items.size())));
    }
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    Require(IsObject(), "must be an object");
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& member : _place->value->items()) {
        members.emplace_back(member.key(), _place->Member(member.value(), member.key()));
    }
    return members;
}

void ContentNode::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Failing on the member rather than on this node puts the unknown key itself into the
            // error's path.
            member.Fail(fmt::format("is not a known key ({})", fmt::join(keys, ", ")));
        }
    }
}

int ContentNode::OneOf(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) {
        Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    }
    // With the names "linear", "smooth", "step", the text "step" gives 2. AsEnum casts this
    // number, so the list must follow the order of the enumeration's values.
    return static_cast<int>(found - names.begin());
}

void ContentNode::Fail(std::string_view rule) const {
    const std::string& path = _place->path;
    throw ContentError(
        fmt::format("{}: {} {}", _place->document->file, path.empty() ? "the file" : path, rule));
}

void ContentNode::Require(bool holds, std::string_view rule) const {
    if (!holds) {
        Fail(rule);
    }
}

void ReadContent(const ContentNode& node, bool& value) {
    node.Require(node._place->value->is_boolean(), "must be true or false");
    value = node._place->value->get<bool>();
}

void ReadContent(const ContentNode& node, int& value) {
    const Json& json = *node._place->value;
    // The kind is tested first because get<double> throws the library's own exception on a text. A
    // value written 2.0 is refused, as the library stores it as a float, and 3000000000 is refused
    // rather than cut to fit.
    node.Require(
        json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max(),
        "must be a whole number");
    value = json.get<int>();
}

void ReadContent(const ContentNode& node, float& value) {
    const Json& json = *node._place->value;
    // The limit refuses a number such as 1e39, which would not fit a float. Whole numbers are
    // accepted too.
    node.Require(
        json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(),
        "must be a number");
    value = json.get<float>();
}

void ReadContent(const ContentNode& node, std::string& value) {
    node.Require(node.IsString(), "must be a text");
    value = node._place->value->get<std::string>();
}

namespace {

template <std::size_t N>
std::array<float, N> ReadComponents(const ContentNode& node) {
    if (!node.IsNumber()) {
        // Anything but a number must be an array of exactly N items; a lone 2 read for a Vec3
        // becomes 2, 2, 2.
        return node.As<std::array<float, N>>();
    }
    std::array<float, N> components{};
    components.fill(node.As<float>());
    return components;
}

}  // namespace

void ReadContent(const ContentNode& node, Vec2& value) {
    const auto [x, y] = ReadComponents<2>(node);
    value = {x, y};
}

void ReadContent(const ContentNode& node, Vec3& value) {
    const auto [x, y, z] = ReadComponents<3>(node);
    value = {x, y, z};
}

void ReadContent(const ContentNode& node, Vec4& value) {
    const auto [x, y, z, w] = ReadComponents<4>(node);
    value = {x, y, z, w};
}

void ReadContent(const ContentNode& node, Quat& value) {
    // Going through Vec3 means that a single number is accepted here as well and sets all three
    // angles.
    value = Quat::Euler(node.As<Vec3>());
}

void ReadContent(const ContentNode& node, Color& value) {
    constexpr std::string_view kRule = "must be a colour, #RRGGBB or #RRGGBBAA";
    auto text = node.As<std::string>();
    // A colour without alpha is made opaque, so that one path below handles both lengths.
    if (text.size() == std::string_view("#RRGGBB").size()) {
        text += "FF";
    }
    node.Require(text.size() == std::string_view("#RRGGBBAA").size() && text[0] == '#', kRule);
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all eight were. Eight digits always fit the 32 bits.
    node.Require(std::from_chars(text.data() + 1, end, rgba, 16).ptr == end, kRule);
    // "#FF800080" splits into 0xFF8000 for the colour and 0x80 for alpha, which is 128 / 255,
    // about 0.5.
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255.0F);
}

void ReadContent(const ContentNode& node, LayerMask& value) {
    // Starts afresh, so that layers the mask held before do not mix with those listed.
    value = {};
    for (const ContentNode& name : node.Items()) {
        value = value | LayerMask::Of(Layer::Named(name.As<std::string>()));
    }
}

}  // namespace overcoat

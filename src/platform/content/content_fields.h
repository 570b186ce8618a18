#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/content/content_node.h"

/// Lets `ContentNode` read a struct from an object whose keys are the names of these fields:
///
///     struct Settings {
///         Vec3 shopPosition;
///         float moveDuration = 0.4F;  ///< Seconds.
///         CONTENT_FIELDS(shopPosition, moveDuration)
///     };
///
/// Every key must be there, but for `std::optional` fields, and no other key may be. A member
/// `void Check(const ContentNode&) const` is called afterwards, for rules about the values.
#define CONTENT_FIELDS(...)                                                    \
    void ReadFields(const ::overcoat::ContentNode& contentNode) {              \
        ::overcoat::FieldReader(contentNode, #__VA_ARGS__, true)(__VA_ARGS__); \
    }

/// Like `CONTENT_FIELDS`, but a key that is left out keeps its field's default.
#define OPTIONAL_CONTENT_FIELDS(...)                                            \
    void ReadFields(const ::overcoat::ContentNode& contentNode) {               \
        ::overcoat::FieldReader(contentNode, #__VA_ARGS__, false)(__VA_ARGS__); \
    }

namespace overcoat {

/// Pairs the fields of a struct with their comma-separated names.
class FieldReader {
public:
    FieldReader(const ContentNode& node, std::string_view names, bool required);

    template <class... Fields>
    void operator()(Fields&... fields) const {
        std::size_t index = 0;
        (Read(_names.at(index++), fields, _required), ...);
    }

private:
    template <class T>
    void Read(std::string_view name, T& field, bool required) const {
        if (required || _node.Has(name)) {
            ReadContent(_node[name], field);
        }
    }

    template <class T>
    void Read(std::string_view name, std::optional<T>& field, bool /*required*/) const {
        if (_node.Has(name)) {
            ReadContent(_node[name], field);
        }
    }

    const ContentNode& _node;
    std::vector<std::string_view> _names;
    bool _required;
};

template <class T>
concept HasContentFields = requires(T value, const ContentNode& node) {
    value.ReadFields(node);
};

template <HasContentFields T>
void ReadContent(const ContentNode& node, T& value) {
    value.ReadFields(node);
    if constexpr (requires { value.Check(node); }) {
        value.Check(node);
    }
}

}  // namespace overcoat

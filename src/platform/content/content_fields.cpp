/*
 * Splits the text that the field macros make of their arguments into names, then refuses keys
 * outside them.
 */
#include "platform/content/content_fields.h"

#include <algorithm>

namespace overcoat {

FieldReader::FieldReader(const ContentNode& node, std::string_view names, bool required)
    : _node(node), _required(required) {
    constexpr std::string_view kSeparators = ", ";
    std::size_t start = 0;
    while (start != std::string_view::npos) {
        // For "a, b" the first end is 1 and the next start 3; after "b" no further start is found.
        const std::size_t end = std::min(names.find_first_of(kSeparators, start), names.size());
        _names.push_back(names.substr(start, end - start));
        start = names.find_first_not_of(kSeparators, end);
    }
    node.AllowOnly(_names);
}

}  // namespace overcoat

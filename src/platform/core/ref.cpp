/*
 * Makes type names readable and throws the error that a `Ref` raises when it is used while empty.
 */
#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace overcoat {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling gives null when it fails, and the raw name then serves instead.
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"overcoat::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty reference: " + TypeName(pointerType));
}

}  // namespace overcoat

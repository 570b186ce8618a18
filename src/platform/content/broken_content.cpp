/*
 * Keeps the first ContentError in a runtime service, where later errors cannot replace it, until
 * ThrowIfHeld throws it.
 */
#include "platform/content/broken_content.h"

#include <optional>
#include <utility>

#include "platform/content/content_node.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct HeldError {
    std::optional<ContentError> first;
};

}  // namespace

bool BrokenContent::Hold(const std::exception& error) {
    const auto* broken = dynamic_cast<const ContentError*>(&error);
    auto& first = Runtime::Service<HeldError>().first;
    if (broken != nullptr && !first) {
        first = *broken;
    }
    return first.has_value();
}

void BrokenContent::ThrowIfHeld() {
    // The exchange empties the slot before the throw, so one held error is thrown once and a later
    // call starts afresh.
    if (const auto error = std::exchange(Runtime::Service<HeldError>().first, std::nullopt)) {
        throw *error;
    }
}

}  // namespace overcoat

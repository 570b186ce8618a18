/*
 * Holds the current match and turns it into event values; before any match starts, these are zeros
 * and empty names.
 */
#include "services/events/y_level.h"

#include "platform/core/runtime.h"

namespace overcoat {

YLevel& YLevel::Current() {
    return Runtime::Service<YLevel>();
}

ValueMap YLevel::With(const ValueMap& more) const {
    ValueMap values = {{"level_number", levelIndex},
                       {"level_count", levelCount},
                       {"level_loop", levelLoop},
                       {"level_name", levelName}};
    values.Merge(more);
    return values;
}

}  // namespace overcoat

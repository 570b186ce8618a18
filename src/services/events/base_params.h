#pragma once

#include <string_view>

#include "services/remote/value_map.h"

namespace overcoat {

/// The fields that every request of the event client carries.
class BaseParams {
public:
    /// The form of "time": local, as in "07/04/2026 18:05:09".
    static constexpr const char* kTimePattern = "%m/%d/%Y %H:%M:%S";

    /// The common fields, with a new "hash" and the current "time".
    static ValueMap GetParams();
    /// Adds a common field, unless there is one of that name.
    static void AddParam(std::string_view key, QZValue value);
};

}  // namespace overcoat

#pragma once

#include <functional>
#include <string_view>

namespace overcoat::bench {

/// Runs `measure` in a process of its own, so that its memory, its launch and the driver's state
/// owe nothing to what ran before, and prints to standard error what it throws under `name`.
/// True when it ran to its end.
bool RunApart(std::string_view name, const std::function<void()>& measure);

}  // namespace overcoat::bench

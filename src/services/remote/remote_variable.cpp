/*
 * Implements a variable that starts from the stored server value and follows later replies. The
 * constructor and `SetValue` both filter values through `Accept`, so a value of the wrong kind
 * leaves the default or the current value standing. `Convert` uses the same filter but throws
 * instead.
 */
#include "services/remote/remote_variable.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace overcoat {
namespace {

// The held kind must match exactly: a 32-bit integer 3 is not accepted for a float, but a double
// 3.0 is.
template <class T>
std::optional<T> Accept(const QZValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        const bool* flag = std::get_if<bool>(&value);
        return flag != nullptr ? std::optional(*flag) : std::nullopt;
    } else {
        const double* number = std::get_if<double>(&value);
        // The range is checked before the cast: 1e39 is beyond a float and is refused, and so are
        // infinities and NaN, for which the comparison is false.
        const bool fits =
            number != nullptr && std::abs(*number) <= std::numeric_limits<float>::max();
        return fits ? std::optional(static_cast<float>(*number)) : std::nullopt;
    }
}

}  // namespace

template <class T>
RemoteVariable<T>::RemoteVariable(T defaultValue, const std::string& name,
                                  std::function<void(T)> onChanged)
    : _value(Accept<T>(ZantorixVariables::GetValueOfName(name)).value_or(defaultValue)) {
    // Throws on a taken name, and then `onChanged` is not called.
    ZantorixVariables::AddFloatValue(name, *this);
    OnChanged.Add(std::move(onChanged));
    ValueChanged();
}

template <class T>
T RemoteVariable<T>::Convert(const QZValue& value) {
    if (const auto accepted = Accept<T>(value)) {
        return *accepted;
    }
    const auto nameOf = [](const auto& held) { return TypeName(typeid(held)); };
    throw std::invalid_argument("InvalidType: " + std::visit(nameOf, value));
}

template <class T>
std::string RemoteVariable<T>::ToString() const {
    return fmt::format("{}", _value);
}

template <class T>
void RemoteVariable<T>::SetValue(const QZValue& value) {
    if (const auto accepted = Accept<T>(value)) {
        _value = *accepted;
        ValueChanged();
    }
}

// The member templates are defined in this source file, so another value type needs its own line
// here to link.
template class RemoteVariable<float>;
template class RemoteVariable<bool>;

}  // namespace overcoat

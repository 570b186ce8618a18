#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"
#include "services/remote/zantorix_variables.h"

namespace overcoat {

/// A float or a bool that the event server may set, registered under its name while it exists.
template <class T>
class RemoteVariable final : public VarQZ {
public:
    /// Starts at the stored value, or else the default. `onChanged` may be empty; it is called with
    /// that value before the constructor returns, and again for every reply that sets the variable.
    RemoteVariable(T defaultValue, const std::string& name, std::function<void(T)> onChanged);

    /// Throws for a value of another kind.
    static T Convert(const QZValue& value);

    T Value() const { return _value; }
    /// Lets the variable stand in arithmetic and comparisons.
    operator T() const { return _value; }
    std::string ToString() const;

    void SetValue(const QZValue& value) override;
    /// Does not call back.
    void SetValue(T value) { _value = value; }
    void ValueChanged() const { OnChanged(_value); }

    Event<T> OnChanged;

private:
    T _value;
};

/// Takes only numbers written with a fraction or an exponent, and finite as a float.
using FloatQZ = RemoteVariable<float>;
using BoolQZ = RemoteVariable<bool>;

}  // namespace overcoat

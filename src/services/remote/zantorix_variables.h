#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "services/remote/value_map.h"

namespace overcoat {

/// A variable whose value the event server may set.
class VarQZ : public Referable {
public:
    /// A value of another kind than the variable's is ignored.
    virtual void SetValue(const QZValue& value) = 0;
};

/// The run's remote variables, by name.
class ZantorixVariables {
public:
    /// Takes a variable of any kind. Throws when the name was registered before in this run, even
    /// if that variable is gone.
    static void AddFloatValue(const std::string& name, VarQZ& variable);

    /// The value that the last applied reply gave this name, in this run or an earlier one.
    static QZValue GetValueOfName(std::string_view name);
    /// Applies a reply's variables and stores them in place of the last reply's.
    static void UpdateValues(const ValueMap& values);
};

}  // namespace overcoat

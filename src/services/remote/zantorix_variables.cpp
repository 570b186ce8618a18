#include "services/remote/zantorix_variables.h"

#include <map>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "services/remote/zantorix_save.h"

namespace overcoat {
namespace {

/// A name stays taken for the run, also once its variable is gone; a gone variable is not called.
struct Registry {
    std::map<std::string, Ref<VarQZ>> variables;
};

}  // namespace

void ZantorixVariables::AddFloatValue(const std::string& name, VarQZ& variable) {
    if (!Runtime::Service<Registry>().variables.try_emplace(name, variable).second) {
        throw std::logic_error("The remote variable \"" + name + "\" exists already");
    }
}

QZValue ZantorixVariables::GetValueOfName(std::string_view name) {
    return ZantorixSave::LoadVars().value_or(ValueMap()).Get(name);
}

void ZantorixVariables::UpdateValues(const ValueMap& values) {
    const auto& variables = Runtime::Service<Registry>().variables;
    for (const auto& [name, value] : values.Entries()) {
        const auto entry = variables.find(name);
        if (entry != variables.end() && entry->second) {
            entry->second->SetValue(value);
        }
    }
    ZantorixSave::SaveVars(values);
}

}  // namespace overcoat

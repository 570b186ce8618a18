#pragma once

#include "services/remote/crypt_data.h"

namespace overcoat {

/// The event client's three files of named values. A damaged one counts as missing.
class ZantorixSave {
public:
    static bool ExistFirstStart() { return CryptData::ExistsSave(kFirstStartFile); }
    static bool ExistsCohort() { return CryptData::ExistsSave(kCohortFile); }
    static bool ExistsVars() { return CryptData::ExistsSave(kVarsFile); }

    static void SaveFirstStart() { CryptData::Save({{"FirstStart", false}}, kFirstStartFile); }
    static void SaveCohort(const ValueMap& cohort) { CryptData::Save(cohort, kCohortFile); }
    static void SaveVars(const ValueMap& vars) { CryptData::Save(vars, kVarsFile); }

    static std::optional<ValueMap> LoadCohort() { return CryptData::Load(kCohortFile); }
    static std::optional<ValueMap> LoadVars() { return CryptData::Load(kVarsFile); }

    static void ClearSave() {
        for (const std::string_view name : {kVarsFile, kCohortFile, kFirstStartFile}) {
            CryptData::ClearSave(name);
        }
    }

private:
    /// The variables of the last reply that was applied.
    static constexpr std::string_view kVarsFile = "QZVars";
    /// Present only for a user of the control cohort.
    static constexpr std::string_view kCohortFile = "QZData";
    /// Present once the first request has ended.
    static constexpr std::string_view kFirstStartFile = "QZFirstStartCheck";
};

}  // namespace overcoat

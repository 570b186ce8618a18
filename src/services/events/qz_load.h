#pragma once

namespace overcoat {

/// Decides, from how requests end, when the first start is over and who is in the control cohort.
class QZLoad {
public:
    static bool IsFirstStart();
    static void FirstStartOK();
    /// A user whose first request fails stays in the control cohort for good.
    static void FirstStartError();
    static void SetAsControl();
};

}  // namespace overcoat

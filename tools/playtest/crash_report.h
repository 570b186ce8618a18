#pragma once

namespace overcoat::playtest {

/// On a crash, writes the signal and the crashing thread's calls to standard error before the
/// process ends as it would have: a run in the tests has no debugger, and a crash that comes once
/// in a thousand runs is otherwise seen only as its exit status.
void ReportCrashes();

}  // namespace overcoat::playtest

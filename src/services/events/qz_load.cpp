/*
 * Maps the outcome of the first request to saved flags: either outcome ends the first start, and a
 * failure also joins the control cohort.
 */
#include "services/events/qz_load.h"

#include "services/events/base_params.h"
#include "services/remote/zantorix_save.h"

namespace overcoat {

bool QZLoad::IsFirstStart() {
    return !ZantorixSave::ExistFirstStart();
}

void QZLoad::FirstStartOK() {
    ZantorixSave::SaveFirstStart();
}

void QZLoad::FirstStartError() {
    ZantorixSave::SaveFirstStart();
    SetAsControl();
}

void QZLoad::SetAsControl() {
    // A cohort already saved is never replaced.
    if (!ZantorixSave::ExistsCohort()) {
        BaseParams::AddParam("cohort", "control");
        ZantorixSave::SaveCohort({{"cohort", "control"}});
    }
}

}  // namespace overcoat

/*
 * Stores each counter under its own key, a fixed prefix and the index, such as `PLMW_ADRECORD_2`
 * for the third.
 */
#include "services/adverts/ad_record.h"

#include <string>

#include "platform/storage/key_value_store.h"

namespace overcoat {
namespace {

std::string KeyOf(std::size_t index) {
    return "PLMW_ADRECORD_" + std::to_string(index);
}

}  // namespace

// `Add` and `Reset` change memory only, so their effect is stored once this runs.
void ADRecord::Save() const {
    for (std::size_t index = 0; index < _adTimes.size(); ++index) {
        KeyValueStore::SetInt(KeyOf(index), _adTimes[index]);
    }
}

void ADRecord::Load() {
    for (std::size_t index = 0; index < _adTimes.size(); ++index) {
        _adTimes[index] = KeyValueStore::GetInt(KeyOf(index));
    }
}

}  // namespace overcoat

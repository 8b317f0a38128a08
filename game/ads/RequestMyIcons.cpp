/*
 * Loads the numbered icon records into a map by id, up to the first missing number; short records
 * get empty fields, and the first of two equal ids stays.
 */
#include "game/ads/RequestMyIcons.h"

#include "engine/store/Prefs.h"
#include "game/online/RequestAdInfo.h"

using engine::Prefs;

namespace pofo {

void RequestMyIcons::Awake() { ReadRecords(); }

void RequestMyIcons::ReadRecords() {
    for (int n = 0; Prefs::HasKey("ICON" + std::to_string(n)); ++n) {
        auto records = RequestAdInfo::ReadRecords(Prefs::GetString("ICON" + std::to_string(n)));
        auto& f = records.front();
        f.resize(3);
        adInfo.try_emplace(f[0], HouseAdIcon{f[1], f[2]});
    }
}

}  // namespace pofo

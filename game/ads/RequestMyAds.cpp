/*
 * Keeps the stored house-ad records in step with the ad keys of the remote configuration. Awake
 * reads the records into adInfo, and the routine begun in Start waits for the configuration before
 * DeleteStaleAds drops the unlisted ids with their files and icon entries. The stored lists are
 * written again only when something was dropped.
 */
#include "game/ads/RequestMyAds.h"

#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/ads/RequestMyIcons.h"
#include "game/online/RequestAdInfo.h"

using engine::Log;
using engine::Prefs;

namespace pofo {
namespace {

// Stops at the first missing number, so it clears a list only up to a gap.
void DeleteList(const std::string& prefix) {
    for (int n = 0; Prefs::HasKey(prefix + std::to_string(n)); ++n) Prefs::DeleteKey(prefix + std::to_string(n));
}

}  // namespace

bool RequestMyAds::IsPlainFileName(const std::string& id) {
    if (id.empty() || id.find("..") != std::string::npos) return false;
    // The explicit length 3 keeps the zero character in the set, where a plain C string would end
    // before it. "promo7" passes, "a/b" does not.
    return id.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void RequestMyAds::Awake() { ReadRecords(); }

void RequestMyAds::ReadRecords() {
    for (int n = 0; Prefs::HasKey("TRAILER" + std::to_string(n)); ++n) {
        auto records = RequestAdInfo::ReadRecords(Prefs::GetString("TRAILER" + std::to_string(n)));
        auto& f = records.front();
        // A short record gets empty fields, so f[1] to f[3] exist. Of two records with one id,
        // try_emplace keeps the first.
        f.resize(4);
        adInfo.try_emplace(f[0], HouseAdVideo{f[1], f[2], f[3]});
    }
}

void RequestMyAds::Start() { engine::StartRoutine(this, CleanUp()); }

engine::Routine RequestMyAds::CleanUp() {
    co_await engine::Wait::Until([] { return RequestAdInfo::Ready(); });
    co_await engine::Wait::NextFrame();
    DeleteStaleAds();
}

void RequestMyAds::DeleteFile(const std::string& id, const char* extension) {
    if (!IsPlainFileName(id)) {
        Log::Warning("House ad id '" + id + "' is not a plain file name; its files are left alone");
        return;
    }
    if (dataFolder.empty()) {
        Log::Warning("No data folder; the files of house ad '" + id + "' are left alone");
        return;
    }
    std::filesystem::path file = dataFolder / (id + extension);
    std::error_code ec;
    // symlink_status does not follow links, so a link is not a regular file and stays. A file that
    // is not there is passed over without an error.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) {
        std::filesystem::remove(file, ec);
        if (ec) Log::Error("Could not delete '" + file.string() + "': " + ec.message());
    }
}

void RequestMyAds::DeleteStaleAds() {
    RequestAdInfo* info = RequestAdInfo::instance();
    RequestMyIcons* icons = gameObject().GetComponent<RequestMyIcons>();
    // The ids are copied because the loop below erases from adInfo, which would invalidate an
    // iterator standing on the erased entry.
    std::vector<std::string> ids;
    for (auto& [id, ad] : adInfo) ids.push_back(id);
    bool changed = false;
    for (const std::string& id : ids) {
        if (info && info->HasAdKey(id)) continue;
        Log::Info("Ad " + id + " no longer exists on server, deleting local data...");
        DeleteFile(id, ".mp4");
        DeleteFile(id, ".png");
        if (icons) icons->adInfo.erase(id);
        adInfo.erase(id);
        changed = true;
    }
    if (changed) RewriteRecords();
}

void RequestMyAds::RewriteRecords() {
    // The lists are numbered without gaps, so what remains is written again from 0.
    DeleteList("TRAILER");
    // With three records and the middle one dropped, the others become TRAILER0 and TRAILER1; a
    // leftover TRAILER2 would be read back at the next Awake.
    int n = 0;
    for (auto& [id, ad] : adInfo)
        Prefs::SetString("TRAILER" + std::to_string(n++), id + "," + ad.videoPath + "," + ad.storeLink + "," + ad.gameName);
    if (RequestMyIcons* icons = gameObject().GetComponent<RequestMyIcons>()) {
        DeleteList("ICON");
        n = 0;
        for (auto& [id, icon] : icons->adInfo)
            Prefs::SetString("ICON" + std::to_string(n++), id + "," + icon.iconPath + "," + icon.captionKey);
    }
}

}  // namespace pofo

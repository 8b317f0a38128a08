#pragma once
// Housekeeping of the house-ad records ("TRAILER" + n: id, video path, store link, game
// name): once the remote configuration has loaded, every ad whose id the server no longer
// lists is deleted with its video, its icon and their records. Files are deleted only
// inside the app's data folder, at dataFolder/<id>.mp4 and .png, and only for an id that is
// a plain file name; any other id is logged and its files left alone.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace pofo {

struct HouseAdVideo {
    std::string videoPath;
    std::string storeLink;
    std::string gameName;
};

class RequestMyAds : public engine::Component {
public:
    std::map<std::string, HouseAdVideo> adInfo;
    std::filesystem::path dataFolder;  // the app's data folder; empty: no file is deleted

    void Awake() override;
    void Start() override;

    void ReadRecords();
    // Deletes every ad the configuration's ad-key list lacks; run once it has loaded.
    void DeleteStaleAds();

    // Not empty, no path separator, no "..".
    static bool IsPlainFileName(const std::string& id);

private:
    engine::Routine CleanUp();
    void DeleteFile(const std::string& id, const char* extension);
    void RewriteRecords();
};

}  // namespace pofo

#pragma once
// The house-ad icon records ("ICON" + n: id, icon path, caption key), read when created.
// RequestMyAds on the same object deletes them with their videos.
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace pofo {

struct HouseAdIcon {
    std::string iconPath;
    std::string captionKey;
};

class RequestMyIcons : public engine::Component {
public:
    std::map<std::string, HouseAdIcon> adInfo;

    void Awake() override;
    void ReadRecords();
};

}  // namespace pofo

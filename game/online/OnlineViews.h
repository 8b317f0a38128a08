#pragma once
// What the online features show. The interface installs its own views before the services
// are added, and draws them; without one each part gets a hidden stand-in object, which is
// all the logic and its headless tests need.
#include <memory>

namespace engine {
class GameObject;
}

namespace pofo {

class NewsCheckNewVer;
class PofoCodeAsk;

class OnlineViews {
public:
    virtual ~OnlineViews() = default;

    // The object the remote debug-console switch shows, made under `parent`.
    virtual engine::GameObject& MakeDebugConsole(engine::GameObject& parent);
    // The news badge and what the news open, and the code panel. An interface that draws
    // them on a screen built later leaves them empty here and connects them itself.
    virtual void DressNewsCheck(NewsCheckNewVer& news);
    virtual void DressCodeAsk(PofoCodeAsk& ask);

    static OnlineViews& Current();
    // nullptr goes back to the stand-ins.
    static void Install(std::shared_ptr<OnlineViews> views);
};

}  // namespace pofo

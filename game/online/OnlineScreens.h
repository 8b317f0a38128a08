#pragma once
// The online features on screen. InstallOnlineScreens gives the online services their drawn
// pieces as they are added (the debug-console object) and lets the
// version check open the store page; the scene then builds the news and the code panel
// (NewsScreen.h, CodePanel.h) for the scene's checks, found by their objects.
namespace engine {
class GameObject;
}

namespace pofo {

class NewsCheckNewVer;
class PofoCodeAsk;

// Once per launch, before the first AddOnlineServices.
void InstallOnlineScreens();

// This scene's news check and code logic, or null when the scene has none.
NewsCheckNewVer* SceneNewsCheck();
PofoCodeAsk* SceneCodeAsk();

}  // namespace pofo

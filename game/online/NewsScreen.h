#pragma once
// The news on the house canvas, connected to the scene's NewsCheckNewVer: a round news
// button under the needs with its badge (the check's notification, shown to new players
// while there is news they have not opened), and the news window, which OpenNews shows.
//   NewsButton (+ Badge), News/Card/Title, News/Card/Line1..3, News/Card/OkButton
namespace engine {
class GameObject;
}

namespace pofo {

class NewsCheckNewVer;

// The button goes on `canvas` now; the window is built by BuildNewsWindow, later, so that
// it lies over the rest of the screen.
void BuildNewsButton(engine::GameObject& canvas, NewsCheckNewVer& news);
void BuildNewsWindow(engine::GameObject& canvas, NewsCheckNewVer& news);

}  // namespace pofo

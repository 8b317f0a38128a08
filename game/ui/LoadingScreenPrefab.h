#pragma once
// The start-up screen, on a canvas above the house and below the pop-ups:
//   LoadingCanvas              the screen's behaviour
//     Screen                   backdrop (takes every touch), title, Pofo, Bar, Progress
namespace engine {
class GameObject;
}

namespace pofo {

class FakeLoadingScreen;
struct ShellContent;

FakeLoadingScreen& BuildLoadingScreen(const ShellContent& content, engine::GameObject* song);

}  // namespace pofo

#pragma once
// Mingle: the ring of doors spins while a counter flickers and settles on a group size; the
// door in front opens for five seconds, and the gather button sends that many people in.
// A wrong count when the door closes is a loss; the clock running out is the win.
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class InstantButton;
class SGMingleDoor;
class SGMingleGather;
class SquidGameMinigameManager;

class SGMingleManager : public engine::Component {
public:
    static constexpr float kSpinSeconds = 1.5f;
    static constexpr int kChooseSeconds = 5;
    static constexpr float kCloseWait = 1.3f;
    static constexpr float kRingRadius = 4.2f;

    SquidGameMinigameManager* minigameManager = nullptr;
    std::vector<SGMingleDoor*> doors;
    float rotInterval = 45.f;
    int maxCount = 20;
    engine::ui::Text* quantityText = nullptr;
    engine::ui::Text* timeToChooseText = nullptr;
    InstantButton* gatherButton = nullptr;
    SGMingleGather* sgMingleGather = nullptr;
    float ringCentreZ = 0;  // the room's centre along depth

    int randomQuantForDoor = -1;
    int timesOpened = 0;
    float wallsYaw = 0;     // the ring's turn, degrees
    int openDoor = -1;      // the door standing open, or -1
    bool spinning = false;

    void StartGame();
    void StopGame();
    int GetDoorIndexAtFront() const;
    bool CheckIfCorrect();

    void Update() override;

private:
    engine::Routine Loop();
    engine::Routine RotateWalls(int current, int next);
    engine::Routine OpenDoor(int door);
    void PlaceDoors();
    engine::RoutineId loop_;
};

}  // namespace pofo

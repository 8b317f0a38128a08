#pragma once
// The customers' turns: two seats (slots) that take turns, each holding a face per character;
// a new customer slides in as the finished one slides out. The rarer Quimo is worth two
// points, Fenko one. Sometimes the XL button shows up.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace pofo {

class MaskDrawing;

enum class Character { Fenko = 0, Quimo = 1, Undefined = 2 };

class CharacterRandom {
public:
    static inline Character ch = Character::Undefined;
    // From Undefined or Quimo: Fenko; from Fenko: Quimo with chance 0.2.
    static Character RandomizeCharacter();
    static Character GetCharacter() { return ch; }
};

struct FenkoFace {
    engine::GameObject* face = nullptr;  // head, expression and hair
    MaskDrawing* mask = nullptr;         // null when its guide was refused
    std::array<std::vector<engine::GameObject*>, 3> parts;  // eyebrows, eyes, mouths
};

class FenkoTurns : public engine::Component {
public:
    static inline FenkoTurns* instance = nullptr;
    static constexpr float kXLChance = 0.2f;
    std::array<engine::ui::RectTransform*, 2> seats{};
    std::array<std::array<FenkoFace, 2>, 2> fenkos{};  // [seat][character]
    int currentFenko = -1;
    bool isInGameplay = false;
    int served = 0;

    void StartTurns();
    void EndTurns() { isInGameplay = false; }
    bool IsInGameplay() const { return isInGameplay; }
    void SpawnNewFenko();
    MaskDrawing* GetCurrentMask() const;
    Character currentCharacter() const { return current_; }
    // The current face's check found it shaved.
    void CustomerDone(int character);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    Character current_ = Character::Fenko;
};

}  // namespace pofo

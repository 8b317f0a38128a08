#pragma once
// The minigame music: a different song each game (the last one started is saved), muffled
// by the mixer's filters while a menu is open and clear during play.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::audio {
class Mixer;
}

namespace pofo {

class SoundSource;

class MinigameSongs : public engine::Component {
public:
    static inline MinigameSongs* instance = nullptr;
    struct Filter {
        float lowPass, highPass, volume;
    };
    static constexpr Filter kMenu{525.f, 430.f, 0.9f};
    static constexpr Filter kGame{22000.f, 10.f, 0.65f};

    engine::audio::Mixer* mixer = nullptr;  // the app's mixer when unset
    std::vector<std::string> songs;         // clip names; an empty list plays nothing
    SoundSource* source = nullptr;
    bool menuEffects = true;

    // Linear change over `seconds` of game clock (at once for 0), replacing a running one.
    void MenuEffects(float seconds) { MoveTo(kMenu, seconds); }
    void GameEffects(float seconds) { MoveTo(kGame, seconds); }
    const Filter& current() const { return current_; }
    int songIndex() const { return songIndex_; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void MoveTo(Filter target, float seconds);
    void Apply(const Filter& f);
    void Unfiltered();
    Filter current_ = kGame;
    int songIndex_ = -1;
};

}  // namespace pofo

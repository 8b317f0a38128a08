#pragma once
// Stands in for an animation player: named clips, each a few tweens on this object. Stop
// ends the running clip and puts the object back as it was before any clip played.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pofo {

class TweenAnimation : public engine::Component {
public:
    using Clip = std::function<void(engine::GameObject& target)>;
    std::map<std::string, Clip> clips;
    // Restores whatever the clips change besides the scale (a label's colour).
    std::function<void()> reset;

    // False (and nothing plays) for a clip it does not have.
    bool Play(const std::string& name);
    void Stop();
    const std::string& lastPlayed() const { return lastPlayed_; }

    void Awake() override;

private:
    engine::Vec3 restScale_{1, 1, 1};
    std::string lastPlayed_;
};

}  // namespace pofo

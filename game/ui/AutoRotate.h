#pragma once
// A scene's screen orientation policy. Portrait and Landscape fix the orientation now and,
// one frame later, let automatic rotation turn within the allowed ones; Any allows portrait
// and both landscapes. Upside-down portrait is never allowed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

enum class DesiredOrientation { Portrait = 0, Landscape = 1, Any = 2 };

class AutoRotate : public engine::Component {
public:
    DesiredOrientation desiredOrientation = DesiredOrientation::Portrait;  // scene data
    bool hasFinished = false;

    static AutoRotate* instance() { return instance_.get(); }
    // The orientation the pop-ups size for: the scene's policy, portrait without one.
    static DesiredOrientation Desired();

    void RotateToDefault();
    void RotateTowards(DesiredOrientation orientation);

    void Awake() override;
    void Start() override;

private:
    void RotateTo(DesiredOrientation orientation);
    static inline engine::Ref<AutoRotate> instance_;
};

}  // namespace pofo

#pragma once
// The frame-rate cap: 60 frames per second when vsyncOn, else the platform default. Applied
// when the first manager is created and after every scene load; it lives across loads and
// later copies remove themselves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

class VsyncManager : public engine::Component {
public:
    bool vsyncOn = true;  // scene data

    static VsyncManager* Instance() { return instance_.get(); }
    void Apply() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<VsyncManager> instance_;
    int listener_ = 0;
};

}  // namespace pofo

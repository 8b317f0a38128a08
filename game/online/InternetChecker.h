#pragma once
// The process-wide connectivity flag and its probe: a HEAD request to the probe address,
// one at a time, ten real seconds apart. The flag is false at every launch until the first
// probe succeeds, and it is never saved.
#include "engine/routine/Routine.h"
#include "game/online/Service.h"

namespace pofo {

class InternetChecker : public Service<InternetChecker> {
public:
    static inline bool IsConnected = false;
    static constexpr float kProbeInterval = 10.f;  // real seconds between probes

    void Awake() override;
    void Start() override;

private:
    engine::Routine ProbeLoop();
};

}  // namespace pofo

#pragma once
// A small stereo room reverb (parallel damped combs into series all-passes). Buffers are
// allocated once at construction; Process never allocates, so it runs in the audio callback.
#include <vector>

namespace engine::audio {

class Reverb {
public:
    explicit Reverb(int sampleRate, float roomSize = 0.82f, float damping = 0.3f);

    // Adds the wet signal for a mono input to the interleaved stereo out.
    void Process(const float* monoIn, float* stereoOut, int frames);
    void Clear();

private:
    struct Comb {
        std::vector<float> buffer;
        int index = 0;
        float store = 0.f;
    };
    struct AllPass {
        std::vector<float> buffer;
        int index = 0;
    };

    Comb combs_[2][8];
    AllPass allPasses_[2][4];
    float feedback_;
    float damping_;
};

}  // namespace engine::audio

#pragma once
// Where the mixer's sound goes. The SDL output pulls it from the device callback in real time;
// the null output renders only when asked, so tests and headless runs are deterministic and as
// fast as the CPU allows.
//
// Headless runs with the SDL output need SDL's dummy driver (SDL_AUDIODRIVER=dummy: runs the
// callback in real time, discards the sound) or its disk driver (SDL_AUDIODRIVER=disk,
// SDL_DISKAUDIOFILE=out.raw, SDL_DISKAUDIODELAY=0: writes raw float frames as fast as it can).
#include <string>

namespace engine::audio {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts feeding mixer to the output; false (and logged) when the device cannot open.
    virtual bool Start(Mixer& mixer) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace engine::audio

#pragma once
// Where microphone samples come from: mono float samples at the requested rate, written into
// the ring the microphone reads on the main loop. A real device writes from its own audio
// thread; the fake one writes when the main loop pumps it.
#include <string>

namespace engine {

class SampleRing;

class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    // False (and logged) when no capture device can be opened.
    virtual bool Open(int sampleRate, SampleRing& ring) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual std::string Name() const = 0;
    // Called once per frame on the main loop with the frame's real duration.
    virtual void Pump(double /*seconds*/) {}
};

}  // namespace engine

#pragma once
// Turns the phoneme table into a synthesizer graph with a text-to-speech voice's inputs and
// output: (phoneme ids [1, N], N [1], scales [3]) -> audio [1, 1, samples].
#include <cstdint>
#include <string>
#include <vector>

#include "tools/pofo-voice/VoiceTable.h"

namespace pofo_voice {

std::vector<std::uint8_t> BuildFormantGraph(const VoiceTable& table);

}  // namespace pofo_voice

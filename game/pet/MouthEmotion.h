#pragma once
namespace pofo {
enum class MouthEmotion { Happy = 0, Neutral = 1 };
}  // namespace pofo

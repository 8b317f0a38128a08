#pragma once
// The event's arithmetic and small decisions, free of scene objects so they can be checked
// on their own: the prize, the pot's count, the labels, the bridge's sides and the room's
// doors and counts.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pofo::event {

// Coins to add at the win screen so that a negative balance ends at exactly `prize`, else
// `prize` on top. Computed wide: a balance near the int limits cannot overflow it.
int64_t PrizeToAdd(int balance, int prize);
// Adds a wide amount of coins (and the same experience) in int-sized steps, each saturating.
void PayWide(int64_t coins);

// One frame of the pot's count: value + (target - value) x clamp(t / secs), rounded half to
// even.
int CountStep(int value, int target, float t, float secs);

std::string PanelLabel(int index, const std::string& name);  // "#2:\nNAME"
std::string AttemptsLabel(int attemptsBegun);                // "INTENTOS RESTANTES:\n" + (3 - begun)
std::string QuantityLabel(int n);                            // "CANTIDAD:\n" + n
std::string ChooseLabel(int n);                              // "ELIGE EN:\n" + n

enum class BridgeSide { Left = 0, Right = 1 };
// Left when the touch is left of half the screen width (whole pixels, integer halving).
BridgeSide SideOfTouch(float touchX, int screenWidth);
std::vector<BridgeSide> RandomPath(int steps, std::mt19937_64& rng);
std::string PathText(const std::vector<BridgeSide>& path);  // "LRRL"
// The panel for step s and side d: 2 s + d.
int PanelIndex(int step, BridgeSide side);

// The door whose angle about the vertical axis is nearest 0 (the first on ties).
int DoorAtFront(const std::vector<float>& angles);
// The count asked for when the door opens after `opened` earlier openings.
int FinalCount(int opened, int maxCount, std::mt19937_64& rng);
// The walls' turn from door `current` to `next`: the step between them plus 2 to 4 turns.
float SpinAngle(int current, int next, float rotInterval, std::mt19937_64& rng);

}  // namespace pofo::event

#pragma once
// The event's tuning, read from content/event/squidgames.json and checked when it loads: the
// challenges in play order with their prize steps and time limits, and each challenge's
// field, bridge and room. A bad file keeps the defaults and names every fault.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

enum class ChallengeKind { RedLight, Bridge, Mingle };

struct ChallengeContent {
    ChallengeKind kind = ChallengeKind::RedLight;
    std::string name;         // shown between challenges
    std::string description;  // the "COMO JUGAR" text
    int scoreToAdd = 0;       // coins added to the pot when it is announced
    float seconds = 60.f;     // time limit; 0 = none
    bool timeUpWins = false;  // what running out of time means
};

struct RedLightContent {
    float fieldLength = 20.f;  // world units from the start to the finish line
    float walkSpeed = 1.f;
    float walkAnimSpeed = 10.f;
    float greenMin = 4.f, greenMax = 7.25f;
    float redMin = 3.f, redMax = 6.f;
    float seeDelay = 0.25f;  // after the turn, before the doll sees
};

struct BridgeContent {
    int steps = 8;
    float stepLength = 2.2f;  // world units between pairs
    float jumpSeconds = 0.25f;
};

struct MingleContent {
    int doors = 8;
    float rotInterval = 45.f;  // degrees between neighbouring doors
    int pictures = 24;
    int maxCount = 20;  // the largest count ever asked for
};

struct EventContent {
    std::vector<ChallengeContent> challenges;
    int totalCoins = 50000;  // a full piggy bank
    int prize = 50000;       // paid at the win screen
    float countSeconds = 1.6f;  // the pot's count
    float drumSeconds = 5.0f;   // the panel's drum roll
    RedLightContent redLight;
    BridgeContent bridge;
    MingleContent mingle;

    static EventContent Defaults();
    // Faults go to `errors` ("squidgames.json: key: what"); the defaults stand in for them.
    static EventContent Parse(const std::string& json, std::vector<std::string>& errors);
    static EventContent Load(const std::filesystem::path& relative = "event/squidgames.json");
};

const char* ChallengeKindName(ChallengeKind kind);

}  // namespace pofo

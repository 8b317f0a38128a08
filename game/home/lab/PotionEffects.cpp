/*
 * Turns the nutrition value of a consumed laboratory item into its effect. PotionConsumed is the
 * entry point: it swaps an unknown code for a random one, lets simple potions fill needs and
 * return, and takes the rest through quests, achievements, needs and the lasting look. That look
 * lives in PlayerStateAppereance, PlayerColor and Prefs, and it is saved before startSequence
 * plays the show. The numeric values of PotionType serve as quest and achievement ids and as the
 * index of the notices, so they must keep their order.
 */
#include "game/home/lab/PotionEffects.h"

#include <array>
#include <cmath>
#include <random>

#include "engine/store/Prefs.h"
#include "game/core/Extensions.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/QuestTracker.h"
#include "game/home/lab/DrugEffect.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {
namespace {

using engine::Prefs;

// Codes are 0.1 apart, so a value can match at most one of them: 0.604 still counts as 0.6, while
// 0.61 matches nothing.
constexpr float kTolerance = 0.005f;
bool Near(float code, float value) { return std::fabs(code - value) < kTolerance; }

struct CodeType {
    float code;
    PotionType type;
};
// Looked up by code, not by position. A code missing here and from IsSimple, such as 1.3, is
// treated as the random potion.
constexpr std::array<CodeType, 13> kSequences = {{{0.6f, PotionType::Toxic},    {0.7f, PotionType::Radioactive},
                                                  {0.8f, PotionType::Square},   {0.9f, PotionType::Skibidi},
                                                  {1.0f, PotionType::Black},    {1.1f, PotionType::Hologram},
                                                  {1.2f, PotionType::RTX},      {1.4f, PotionType::Curador},
                                                  {1.5f, PotionType::Pexu},     {1.6f, PotionType::Vencida},
                                                  {1.7f, PotionType::Gomb},     {1.8f, PotionType::PofoMama},
                                                  {1.9f, PotionType::PofoA}}};
// The random potion's pool: the old draw's range of 0.6 .. 1.4 without the random code.
constexpr std::array<float, 8> kRandomPool = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.4f};

// Indexed by int(PotionType), so the order must follow the enum. Entry 9, Vencida, is the plain
// notice.
constexpr std::array<const char*, 13> kNotices = {
    "Mataste a Pofo con VENENO!",         "Mataste a Pofo con RADIACION!",    "Mataste a Pofo con POCION CUADRADA!",
    "Mataste a Pofo con POCION SKIBIDI!", "Mataste a Pofo con POCION BLACK!", "Mataste a Pofo con POCION HOLOGRAMA!",
    "Mataste a Pofo con POCION RTX!",     "Mataste a Pofo con POCION CURADORA!", "Mataste a Pofo con POCION DEL PEXU!",
    "Mataste a Pofo!",                    "Mataste a Pofo con POCION DEL GOMB!", "Mataste a Pofo con POCION DE POFO MAMA!",
    "Mataste a Pofo con POCION FEMENINA!"};

// Needs go through the live bars when the house is up, else straight to the store.
void RaiseNeed(const char* key, float amount) {
    // Bars that exist but have not started are passed over, and the change goes to the stored
    // value.
    if (auto* bars = PlayerStatusBars::instance; bars && bars->started()) {
        const std::string k = key;
        if (k == "Energy") bars->IncreaseEnergy(amount);
        else if (k == "Clean") bars->IncreaseClean(amount);
        else if (k == "Hunger") bars->IncreaseHunger(amount);
        else if (k == "Health") bars->IncreaseHealth(amount);
        else bars->IncreaseHappiness(amount);
        return;
    }
    // An unset need counts as half full. The clamp lets an amount of 1 mean "fill" and -1 mean
    // "empty": 0.3 + 1 is stored as 1.
    Prefs::SetFloat(key, std::clamp(Prefs::GetFloat(key, 0.5f) + amount, 0.f, 1.f));
}

// Only the same state twice returns to Normal. Evil followed by Radioactive ends as Radioactive.
void ToggleState(PofoState s) {
    PlayerStateAppereance::ChangePofoState(PlayerStateAppereance::GetPofoState() == s ? PofoState::Normal : s);
}
// Works like ToggleState with Circle as the resting shape. Shape and state are kept apart, so a
// square Pofo can also be evil.
void ToggleShape(PofoShape s) {
    PlayerStateAppereance::ChangePofoShape(PlayerStateAppereance::GetPofoShape() == s ? PofoShape::Circle : s);
}

}  // namespace

std::string PotionEffects::DeathNotice(int t) { return t >= 0 && t < kPotionTypeCount ? kNotices[size_t(t)] : "Mataste a Pofo!"; }

std::optional<PotionType> PotionEffects::SequenceFor(float code) {
    for (const auto& s : kSequences)
        if (Near(code, s.code)) return s.type;
    return std::nullopt;
}

// Each code listed here needs its own early return in PotionConsumed. Without one it would fall
// through to the sequence lookup, which has no entry for it.
bool PotionEffects::IsSimple(float code) {
    for (float c : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f})
        if (Near(code, c)) return true;
    return false;
}

float PotionEffects::GetRandomPotion() {
    const int n = int(kRandomPool.size());
    int i;
    // An injected draw may return any number; the clamp below brings it into the pool, so 20 picks
    // the last entry.
    if (draw) i = draw(n);
    else {
        static std::mt19937 rng{std::random_device{}()};
        i = std::uniform_int_distribution<int>(0, n - 1)(rng);
    }
    return kRandomPool[size_t(std::clamp(i, 0, n - 1))];
}

void PotionEffects::PotionConsumed(float code) {
    QuestTracker::AddProgressToQuest(QuestType::EatPotions, 1, 0);
    // From here on the code is either simple or in kSequences. A random potion takes on the drawn
    // code, so the specific quest and the achievement count the drawn type.
    if (!IsSimple(code) && !SequenceFor(code)) code = GetRandomPotion();
    if (Near(code, 0.1f)) return RaiseNeed("Energy", 1);
    if (Near(code, 0.2f)) {
        RaiseNeed("Health", 1);
        // The health potion also ends the running drug and neon effects.
        DrugEffect::StopDrugEffect();
        DrugEffect::StopNeonEffect();
        return;
    }
    if (Near(code, 0.3f)) return RaiseNeed("Hunger", 1);
    if (Near(code, 0.4f)) return RaiseNeed("Happiness", 1);
    if (Near(code, 0.5f)) {
        // Clean is left out here; only the sequence potions below refill it too.
        for (const char* k : {"Energy", "Health", "Hunger", "Happiness"}) RaiseNeed(k, 1);
        return;
    }
    // The optional holds a value here: simple codes have returned and unknown ones were replaced
    // above.
    const PotionType type = *SequenceFor(code);
    QuestTracker::AddProgressToQuest(QuestType::EatSpecificPotion, 1, int(type));
    AchievementTracker::AddProgressToPotionAchievement(int(type), 1);
    // Stored now; the show that follows changes nothing that lasts.
    if (type == PotionType::Vencida) {
        // The expired potion empties happiness where the others refill the needs, and it sets a
        // flag instead of calling DrinkPotion.
        RaiseNeed("Happiness", -1);
        Prefs::SetInt("PofoExpiredMode", 1);
    } else {
        for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) RaiseNeed(k, 1);
        DrinkPotion(type);
    }
    // Saving comes before the show, so the result is kept even if the show is cut short or
    // startSequence is unset.
    Prefs::Save();
    if (startSequence) startSequence(type);
}

void PotionEffects::DrinkPotion(PotionType type) {
    switch (type) {
        case PotionType::Toxic: return ToggleState(PofoState::Evil);
        case PotionType::Radioactive: return ToggleState(PofoState::Radioactive);
        case PotionType::Square: return ToggleShape(PofoShape::Square);
        case PotionType::Skibidi:
            return PlayerStateAppereance::ChangePofoSkibidiMode(!PlayerStateAppereance::GetPofoSkibidiMode());
        case PotionType::Black: return PlayerColor::SetBlackFX(!PlayerColor::GetSavedBlackFX());
        case PotionType::Hologram: return PlayerColor::SetHologram(!PlayerColor::GetSavedHologram());
        // A missing key counts as off, and a stored value other than 1 also switches to on.
        case PotionType::RTX: return Prefs::SetInt("RTX_ON", Prefs::GetInt("RTX_ON", 0) == 1 ? 0 : 1);
        case PotionType::Curador: return Curar();
        case PotionType::Pexu: return ToggleShape(PofoShape::Pexu);
        case PotionType::Vencida: return;
        case PotionType::Gomb: return ToggleShape(PofoShape::Gomb);
        case PotionType::PofoMama: return ToggleShape(PofoShape::PofoMama);
        case PotionType::PofoA: return ToggleState(PofoState::Woman);
    }
}

// Sets each look to its resting value instead of toggling it, so a second cure changes nothing
// more. The needs are refilled by PotionConsumed, not here.
void PotionEffects::Curar() {
    PlayerStateAppereance::ChangePofoSkibidiMode(false);
    PlayerStateAppereance::ChangePofoShape(PofoShape::Circle);
    PlayerStateAppereance::ChangePofoState(PofoState::Normal);
    PlayerColor::SetBlackFX(false);
    PlayerColor::SetHologram(false);
    Prefs::SetInt("RTX_ON", 0);
    DrugEffect::StopDrugEffect();
    DrugEffect::StopNeonEffect();
}

}  // namespace pofo

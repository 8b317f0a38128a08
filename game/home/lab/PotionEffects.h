#pragma once
// What a potion does. Simple potions fill needs at once; the others are stored at once too
// (the lasting look, the refilled needs) and then shown by the death sequence, so quitting
// during the show loses nothing. Codes are the lab items' nutrition values, matched with a
// small tolerance so that a code read back from text always finds its potion.
#include <functional>
#include <optional>
#include <string>

namespace pofo {

enum class PotionType {
    Toxic = 0, Radioactive = 1, Square = 2, Skibidi = 3, Black = 4, Hologram = 5, RTX = 6,
    Curador = 7, Pexu = 8, Vencida = 9, Gomb = 10, PofoMama = 11, PofoA = 12
};
inline constexpr int kPotionTypeCount = 13;

struct PotionEffects {
    // The death notice of a type ("Mataste a Pofo!" outside the table).
    static std::string DeathNotice(int potionType);
    // The sequence type a code selects; nullopt for the simple ones (0.1 .. 0.5) and for
    // codes outside the table (the random potion).
    static std::optional<PotionType> SequenceFor(float code);
    static bool IsSimple(float code);
    // Draws one of the codes that select a sequence (never the random one itself).
    static float GetRandomPotion();
    // Tests may fix the draw: returns an index into the sequence codes.
    static inline std::function<int(int count)> draw;

    // The laboratory's food-consumed listener.
    static void PotionConsumed(float code);
    // The lasting effect of one type (toggles; the same potion twice undoes it).
    static void DrinkPotion(PotionType type);
    static void Curar();
    // Runs the show for a type; set by the house (the sequence lives on the pet).
    static inline std::function<void(PotionType)> startSequence;
};

}  // namespace pofo

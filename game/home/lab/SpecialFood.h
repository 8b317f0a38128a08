#pragma once
// The kitchen's special stews: nutrition 1.1 (the suspicious stew) empties health and starts
// the drug effect; 1.2 (the neon stew) starts the neon effect.
namespace pofo {

struct SpecialFood {
    static void ProcessSpecialFood(float amount);
    static void StartSuspiciousStew();
    static void StartNeonStew();
};

}  // namespace pofo

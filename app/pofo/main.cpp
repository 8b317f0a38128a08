// pofo: the game. `pofo --headless --script FILE` runs it without window or sound.
#include <iostream>

#include "engine/app/App.h"
#include "game/scenes/GameBoot.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    if (auto error = engine::ParseAppOptions(argc, argv, options)) {
        std::cerr << "pofo: " << *error << "\n"
                  << "usage: pofo [--headless] [--data-dir DIR] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS]\n"
                  << "            [--script FILE] [--set NAME=VALUE]...\n";
        return 2;
    }
    engine::App app(options, pofo::BootGame);
    return app.Main();
}

// pofo-icons OUT_DIR SIZE...: writes OUT_DIR/<SIZE>x<SIZE>/apps/pofo.png for each size, the
// layout of an icon theme (share/icons/hicolor), from the game's own drawing.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/ImageIO.h"
#include "game/art/AppIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pofo-icons OUT_DIR SIZE...\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string text = argv[i];
        int size = 0;
        // from_chars stops at the first character that is not part of the number, so "48px" leaves
        // end short of the text and is refused. A number too large for int is reported through ec.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "pofo-icons: '%s' is not a size in pixels\n", argv[i]);
            return 2;
        }
        std::filesystem::path dir = out / (text + "x" + text) / "apps";
        std::error_code fsError;
        // The error code keeps this from throwing. A folder that could not be made shows up as a
        // failed SavePng.
        std::filesystem::create_directories(dir, fsError);
        if (!engine::SavePng(pofo::art::AppIcon(size), (dir / "pofo.png").string())) return 1;
    }
    return 0;
}

// pofo-include-shape ROOT: checks that the includes of the checkout at ROOT keep the layers
// (see IncludeShape.h). Lists every include that breaks them (a two-way pair of subsystems
// too) and exits 1; it also prints how many includes it read and, for whoever tidies the
// subsystems, which subsystems include which. Exits 2 when ROOT holds no sources.
#include <cstdio>
#include <filesystem>

#include "tools/pofo-include-shape/IncludeShape.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pofo-include-shape ROOT\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const auto includes = pofo::shape::ScanTree(root);
    if (includes.empty()) {
        std::fprintf(stderr, "pofo-include-shape: no includes under '%s'\n", argv[1]);
        return 2;
    }
    const auto breaches = pofo::shape::Breaches(includes);
    for (const auto& b : breaches)
        std::printf("%s:%d: includes %s: %s\n", b.include.file.c_str(), b.include.line, b.include.target.c_str(),
                    b.rule.c_str());
    std::printf("%zu includes read, %zu break the shape\n", includes.size(), breaches.size());
    for (const auto& [edge, count] : pofo::shape::CrossSubsystem(includes))
        std::printf("  subsystem %s includes %s (%d)\n", edge.first.c_str(), edge.second.c_str(), count);
    return breaches.empty() ? 0 : 1;
}

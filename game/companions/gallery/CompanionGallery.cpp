// Writes every companion (as in the catalogue), the accessories on a companion and the crates
// to PNGs for a person to look at: pofo_companion_gallery OUT_DIR. A contact sheet per species
// shows the whole line-up side by side.
#include <cstdio>
#include <string>

#include "engine/render/Drawing.h"
#include "engine/render/ImageIO.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/PetCatalogue.h"

using namespace pofo;

namespace {

// Pastes `src` into `dst` at (x, y), over what is there (parts outside are cut).
void Paste(engine::Image& dst, const engine::Image& src, int x, int y) {
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i) {
            const int dx = x + i, dy = y + j;
            // The cut is at the sheet's edge, not the cell's, so an accessory wider than its cell
            // can reach into the next one.
            if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
            const engine::Color8 s = src.At(i, j), d = dst.At(dx, dy);
            const float a = s.a / 255.f;
            // Adding 0.5 rounds to the nearest value, since the cast drops the fraction: 200 over
            // 100 at alpha 128 comes to about 150.2 and is stored as 150.
            auto mix = [a](uint8_t top, uint8_t under) { return uint8_t(top * a + under * (1 - a) + 0.5f); };
            // Alpha is written as 255 because the sheets start out opaque and stay so.
            dst.Set(dx, dy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
        }
}

engine::Image Sheet(int w, int h) { return engine::Image(w, h, {0xEE, 0xE6, 0xFF, 255}); }

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : ".";
    const PetCatalogue& cat = PetCatalogue::Shipped();
    const int cell = 256;
    for (const PetCategorySO& s : cat.petCategories) {
        // One cell per companion in a single row, so five companions make a sheet of 1280 x 256.
        engine::Image sheet = Sheet(cell * int(s.list.size()), cell);
        int col = 0;
        for (const PetSO& pet : s.list) {
            engine::Material none;
            engine::Image pic = engine::RenderDrawing(art::PetPreview(s.petSpecie, pet), none, {cell, cell});
            // Saved before the paste, so the single picture doesn't get the sheet's background
            // colour.
            engine::SavePng(pic, out + "/" + pet.assetName + ".png");
            Paste(sheet, pic, col++ * cell, 0);
        }
        const std::string path = out + "/sheet_" + std::string(SpecieName(s.petSpecie)) + ".png";
        if (engine::SavePng(sheet, path)) std::printf("wrote %s (%zu companions)\n", path.c_str(), s.list.size());
    }
    // Each accessory worn by each species' first companion, and alone.
    engine::Image worn = Sheet(cell * art::kPetAccessoryCount, cell * int(cat.petCategories.size()));
    // Rows are species in catalogue order and columns are accessories.
    for (size_t r = 0; r < cat.petCategories.size(); ++r) {
        const PetCategorySO& s = cat.petCategories[r];
        // A species without companions leaves its row blank, which keeps the rows below in place.
        if (s.list.empty()) continue;
        engine::Material none;
        engine::Image body = engine::RenderDrawing(art::PetPreview(s.petSpecie, s.list[0]), none, {cell, cell});
        for (int i = 0; i < art::kPetAccessoryCount; ++i) {
            // The body goes down first, as the accessory must be blended over it.
            Paste(worn, body, i * cell, int(r) * cell);
            art::AccessorySpot spot = art::AccessoryPlace(s.petSpecie, i);
            const int w = int(spot.width);
            engine::Image acs = engine::RenderDrawing(art::PetAccessory(i), none, {w, w});
            // The spot gives the accessory's centre within the cell, while Paste takes the top
            // left corner, so half the width comes off both ways. With centre (128, 60) and width
            // 80, column 2 of row 1 pastes at x = 512 + 128 - 40 = 600 and y = 256 + 60 - 40 =
            // 276.
            Paste(worn, acs, i * cell + int(spot.center.x) - w / 2, int(r) * cell + int(spot.center.y) - w / 2);
        }
    }
    if (engine::SavePng(worn, out + "/accessories_worn.png")) std::printf("wrote accessories_worn.png\n");
    engine::Image items = Sheet(cell * art::kPetAccessoryCount, cell);
    for (int i = 0; i < art::kPetAccessoryCount; ++i) {
        engine::Material none;
        Paste(items, engine::RenderDrawing(art::PetAccessory(i), none, {cell, cell}), i * cell, 0);
    }
    engine::SavePng(items, out + "/accessories.png");
    engine::Image crates = Sheet(cell * int(cat.crates.size()), cell);
    for (size_t i = 0; i < cat.crates.size(); ++i) {
        engine::Material none;
        Paste(crates, engine::RenderDrawing(art::CratePicture(cat.crates[i].petSpecie, cat.crates[i].petColor), none, {cell, cell}),
              int(i) * cell, 0);
    }
    if (engine::SavePng(crates, out + "/crates.png")) std::printf("wrote crates.png\n");
    // The walk cycle of one companion, in its four phases.
    engine::Image walk = Sheet(cell * 4, cell);
    for (int i = 0; i < 4; ++i) {
        engine::Material m;
        // The previews above receive the companion itself and an empty material; this drawing is
        // given only the species, so the look has to come through the material.
        art::ApplyPetLook(m, cat.petCategories[0].list[0]);
        // The phases are 0, 0.25, 0.5 and 0.75, from left to right.
        m.SetFloat(art::kPetWalk, i * 0.25f);
        Paste(walk, engine::RenderDrawing(art::PetDrawing(cat.petCategories[0].petSpecie), m, {cell, cell}), i * cell, 0);
    }
    engine::SavePng(walk, out + "/walk.png");
    return 0;
}

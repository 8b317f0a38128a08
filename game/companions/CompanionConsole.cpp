/*
 * Console commands that report on companions and crates as one line of text, and that can sample a
 * crate's draw or buy one. Each handler checks its arguments first and throws ConsoleError on
 * wrong usage. State comes from the scene's singletons, which may be absent, and from what PetKeys
 * has stored, so most handlers have an answer for a missing instance. The handlers are reachable
 * only after RegisterCompanionConsoleCommands has run.
 */
#include "game/companions/CompanionConsole.h"

#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/companions/MascotLootboxCrate.h"
#include "game/companions/MascotLootboxStoreItem.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAccesories.h"
#include "game/companions/PetAnimation.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"
#include "game/core/EconomySystem.h"

using engine::Console;
using engine::ConsoleError;
using engine::FormatFixed;

namespace pofo {
namespace {

// Prefers the catalogue the scene is using, so that the reports match what the player sees, and
// falls back to the shipped one in scenes without PetAppereance.
const PetCatalogue& Catalogue() {
    return PetAppereance::instance ? *PetAppereance::instance->petCategories : PetCatalogue::Shipped();
}

// Throws on an unknown species, so callers can use the result without checking it.
PetSpecie SpecieArg(const std::string& text) {
    auto s = SpecieFromText(text);
    if (!s) throw ConsoleError("unknown species '" + text + "' (Cat, Dog, Raccoon, Hamster, Bunny or 0..4)");
    return *s;
}

std::string CompanionsCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: companions");
    std::string owned;
    int count = 0;
    for (auto [specie, pet] : Catalogue().RetrievePetList())
        if (PetKeys::IsUnlocked(specie, pet->assetName)) {
            // The counter doubles as the separator test: it is 0 for the first name, which gets no
            // comma, and positive for the later ones.
            owned += (count++ ? "," : "") + pet->assetName;
        }
    const auto ref = PetKeys::ReadCurrent();
    // In a scene without PetAppereance, a stored current companion is taken as being out.
    const bool out = PetAppereance::instance ? PetAppereance::instance->isOut() : ref.has_value();
    return "owned=" + std::to_string(count) + " [" + owned + "] equipped=" + (out ? ref->assetName : std::string("none")) +
           " species=" + (out ? std::string(SpecieName(ref->specie)) : std::string("none"));
}

// Describes the follower in the scene. Unlike the other reports it fails without an instance,
// since position, room and facing exist only on a live companion.
std::string CompanionCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: companion");
    PetFollowPlayer* f = PetFollowPlayer::instance;
    if (!f) throw ConsoleError("no companion in this scene");
    const engine::Vec3 p = f->transform().position();
    const float left = f->GetSide(f->currentPos, true).x, right = f->GetSide(f->currentPos, false).x;
    // The spot is worked out from the position: within 0.01 of one of the current room's two sides
    // counts as standing there, and anything else is "between". With the left side at -3, x =
    // -2.995 reads as "left".
    const char* spot = std::fabs(p.x - left) < 0.01f ? "left" : std::fabs(p.x - right) < 0.01f ? "right" : "between";
    const int acs = PetAccesories::instance ? PetAccesories::instance->GetCurrentAccesoryIndex() : -1;
    const std::string asset = PetAppereance::instance ? PetAppereance::instance->appliedAsset() : "";
    return "shown=" + std::string(f->gameObject().activeSelf() ? "1" : "0") + " room=" + std::to_string(f->currentPos) +
           " spot=" + spot + " x=" + FormatFixed(p.x, 2) + " y=" + FormatFixed(p.y, 2) + " running=" + (f->running() ? "1" : "0") +
           " facing=" + (f->facingLeft() ? "left" : "right") + " look=" + (asset.empty() ? "none" : asset) +
           " accessory=" + std::to_string(acs);
}

// Reports the crate in the room, the crate still pending and the opening screen, each of which may
// be missing independently of the others.
std::string LootboxCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: lootbox");
    std::string crate = "none";
    if (MascotLootboxCrate* c = MascotLootboxCrate::instance)
        crate = std::string(SpecieName(c->currentSpecie)) + "@room" + std::to_string(c->room) + (c->landed() ? "" : "(falling)");
    const auto pending = PetKeys::PendingCrate();
    std::string out = "crate=" + crate + " pending=" + (pending ? std::string(SpecieName(*pending)) : std::string("none"));
    OpenLootbox* box = OpenLootbox::instance;
    // Without an opening screen the line ends here, so readers of the output must not expect the
    // later fields.
    if (!box) return out + " phase=closed";
    out += " phase=" + std::string(OpenLootbox::PhaseName(box->phase()));
    // Rarity, colour and name count as visible only in these two phases. Earlier they print as
    // hidden, even if the labels already hold text.
    const bool shown = box->phase() == OpenLootbox::Phase::Revealed || box->phase() == OpenLootbox::Phase::Choosing;
    if (box->phase() != OpenLootbox::Phase::Closed) {
        // The index is checked against both ends before use, as there may be no winner; the field
        // then reads "none". A valid winner is printed even while the name is still hidden.
        const PetSO* w = box->winnerInd >= 0 && box->winnerInd < int(box->pets.size()) ? &box->pets[size_t(box->winnerInd)] : nullptr;
        out += " rarity=" + (shown && box->petCategory ? "\"" + box->petCategory->text() + "\"" : std::string("hidden"));
        if (shown && box->petCategory) {
            const engine::Color c = box->petCategory->color;
            out += " colour=" + FormatFixed(c.r, 3) + "," + FormatFixed(c.g, 3) + "," + FormatFixed(c.b, 3);
        }
        out += " name=" + (shown && box->petName ? "\"" + box->petName->text() + "\"" : std::string("hidden"));
        out += " winner=" + std::string(w ? w->assetName : "none") + " redraw=" + (box->canRespin ? "1" : "0");
    }
    return out;
}

std::string CrateCommand(const Console::Args& a) {
    // Samples the draw N times to compare frequencies with weights. Each entry prints as
    // name=count/weight, so with weights 3 and 1 and N = 4000, counts near 3000 and 1000 are
    // expected.
    if (a.size() == 3 && a[0] == "draw") {
        const PetSpecie specie = SpecieArg(a[1]);
        const int n = engine::ParseIntArg(a[2]);
        if (n < 1 || n > 10000000) throw ConsoleError("N must be 1..10000000");
        const std::vector<PetSprite> sprites = OpenLootbox::BuildSprites(Catalogue(), specie);
        // Has to come before the loop and the list lookup below, which assume a species that can
        // be opened.
        if (!OpenLootbox::CanOpen(Catalogue(), specie)) return "draws=0 refused (fewer than 3 entries or no weight)";
        std::vector<int> counts(sprites.size(), 0);
        for (int i = 0; i < n; ++i) {
            const int w = OpenLootbox::DrawIndex(sprites);
            // A negative index means that nothing was drawn; it is left out, so the counts may add
            // up to less than N.
            if (w >= 0) ++counts[size_t(w)];
        }
        const auto& list = *Catalogue().GetPetList(specie);
        std::string out = "draws=" + std::to_string(n);
        // Pairs list, counts and sprites by position, which depends on BuildSprites keeping the
        // order of the species' list.
        for (size_t i = 0; i < list.size(); ++i)
            out += " " + list[i].assetName + "=" + std::to_string(counts[i]) + "/" + FormatFixed(float(sprites[i].weight), 2);
        return out;
    }
    if (a.size() == 2 && a[0] == "buy") {
        const PetSpecie specie = SpecieArg(a[1]);
        engine::GameObject* shop = engine::GameObject::Find("Canvas/PetShop");
        if (!shop) {
            // The shop screen may be hidden; its offers are found under it all the same.
            if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
                if (engine::Transform* t = canvas->transform().Find("PetShop")) shop = &t->gameObject();
        }
        if (!shop) throw ConsoleError("no companion shop in this scene");
        for (MascotLootboxStoreItem* offer : shop->GetComponentsInChildren<MascotLootboxStoreItem>(true))
            if (offer->petSpecie == specie) {
                // Buys through the shop's own offer, the first one found for the species. The
                // balance is read in the next statement, so it is the one after the attempt.
                const char* result = offer->BuyItem();
                return std::string(result) + " " + std::string(SpecieName(specie)) + " coins=" + std::to_string(EconomySystem::GetCurrentMoney());
            }
        throw ConsoleError("no crate offer for " + a[1]);
    }
    // Reached by any other word or number of arguments, such as "crate draw Cat" without N.
    throw ConsoleError("usage: crate draw SPECIES N | crate buy SPECIES");
}

}  // namespace

// The handlers are private to this source file, so this function is the only way for them to reach
// the console.
void RegisterCompanionConsoleCommands() {
    Console::Register("companions", "", CompanionsCommand);
    Console::Register("companion", "", CompanionCommand);
    Console::Register("lootbox", "", LootboxCommand);
    Console::Register("crate", "draw SPECIES N | buy SPECIES", CrateCommand);
}

}  // namespace pofo

/*
 * Builds a PetCatalogue from three JSON files and answers lookups in it. Each reader checks its
 * entries one by one, adds a message to errors for a bad one and goes on, so a single mistake does
 * not empty the catalogue. Shipped loads once and logs those messages. The lookups scan in file
 * order and return pointers into the catalogue's own vectors, which stay valid only while that
 * catalogue lives and its lists do not change.
 */
#include "game/companions/PetCatalogue.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {

using nlohmann::json;

// Starts from a copy, so colours, skin, type and scale stay those of the base. The asset name is
// built from the metal and the base's type alone, so two entries with the same metal and bases of
// the same type get the same name; ReadCatalogue checks for that.
PetSO DeriveLegendary(const PetSO& base, const LegendaryPet& entry) {
    PetSO pet = base;
    pet.petCategory = PetCategory::Legendary;
    pet.petName = entry.petName;
    pet.overlayTex = entry.metallicTex;
    pet.petPreview = entry.petPreview;
    pet.assetName = "Pet_" + entry.metallicTex + "_" + std::string(TypeName(base.petType));
    return pet;
}

namespace {

// Takes exactly "#" and six hex digits in either case; anything else, such as "#FFF", gives
// nullopt.
std::optional<engine::Color> HexColor(const json& j) {
    if (!j.is_string()) return std::nullopt;
    std::string s = j.get<std::string>();
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "1A" goes 1, then 1 * 16 + 10 = 26.
        v = v * 16 + uint32_t(d);
    }
    return engine::Color::Hex(v);
}

// Names end up in saved keys and in "_"-joined values: plain letters, digits and "_".
bool KeyName(const std::string& s) {
    if (s.empty()) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The type is tested first, since get<std::string>() throws on a value that is not a string.
// Commas and line breaks are refused.
bool DisplayName(const json& j) {
    return j.is_string() && !j.get<std::string>().empty() && j.get<std::string>().find_first_of(",\n\r") == std::string::npos;
}

std::optional<json> ReadJson(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(relative.generic_string() + ": missing");
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, caught by the next test.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(relative.generic_string() + ": not a JSON object");
        return std::nullopt;
    }
    return j;
}

// Stops at the first problem, so a companion with several mistakes reports one at a time. The
// caller drops the companion when this returns nullopt.
std::optional<PetSO> ReadPet(const json& p, const std::string& where, std::vector<std::string>& errors) {
    auto fail = [&](const std::string& why) {
        errors.push_back(where + ": " + why);
        return std::nullopt;
    };
    if (!p.is_object()) return fail("not an object");
    PetSO pet;
    pet.assetName = p.value("asset", "");
    if (!KeyName(pet.assetName)) return fail("\"asset\" must be letters, digits and _");
    auto type = TypeFromName(p.value("type", ""));
    if (!type || *type == PetType::Gold || *type == PetType::Diamond) return fail("unknown \"type\"");
    pet.petType = *type;
    auto category = CategoryFromName(p.value("category", ""));
    // Legendary is refused here because that category is given by DeriveLegendary, from the
    // species' "legendaryPets".
    if (!category || *category == PetCategory::Legendary) return fail("\"category\" must be Common, Rare or Epic");
    pet.petCategory = *category;
    if (!DisplayName(p.value("name", json()))) return fail("needs a \"name\"");
    pet.petName = p["name"].get<std::string>();
    pet.petSkin = p.value("skin", "");
    pet.petPreview = p.value("preview", pet.assetName);
    const json colors = p.value("colors", json());
    // A missing "colors" reads as null and fails the array test, so all three colours are
    // required.
    if (!colors.is_array() || colors.size() != 3) return fail("\"colors\" needs three #RRGGBB colours");
    engine::Color* slots[] = {&pet.petColor_1, &pet.petColor_2, &pet.petColor_3};
    for (size_t i = 0; i < 3; ++i) {
        auto c = HexColor(colors[i]);
        if (!c) return fail("\"colors\"[" + std::to_string(i) + "] is not #RRGGBB");
        *slots[i] = *c;
    }
    const json scale = p.value("scale", json(1.0));
    // Both ends are allowed, and an absent scale counts as 1.0.
    if (!scale.is_number() || !(scale.get<double>() >= 0.5 && scale.get<double>() <= 1.5)) return fail("\"scale\" must be 0.5..1.5");
    pet.petScale = scale.get<float>();
    return pet;
}

// Fills two lists per species: pets holds the companions as written, and list holds those followed
// by the derived legendaries. The lookups by species use list.
void ReadCatalogue(const json& j, PetCatalogue& c, std::vector<std::string>& errors) {
    std::set<std::string> assets;
    const json species = j.value("species", json::array());
    for (size_t s = 0; s < species.size(); ++s) {
        const json& e = species[s];
        const std::string where = "companions/catalogue.json: species[" + std::to_string(s) + "]";
        auto specie = e.is_object() ? SpecieFromName(e.value("specie", "")) : std::nullopt;
        if (!specie) {
            errors.push_back(where + ": unknown \"specie\"");
            // The whole species is left out, so mistakes among its companions are not reported
            // until its name is right.
            continue;
        }
        PetCategorySO cat;
        cat.petSpecie = *specie;
        const json pets = e.value("pets", json::array());
        for (size_t i = 0; i < pets.size(); ++i) {
            auto pet = ReadPet(pets[i], where + ".pets[" + std::to_string(i) + "]", errors);
            if (!pet) continue;
            // Accessory keys name the companion alone, so an asset name is unique in the whole catalogue.
            if (!assets.insert(pet->assetName).second) {
                errors.push_back(where + ": asset \"" + pet->assetName + "\" appears twice");
                continue;
            }
            cat.pets.push_back(*pet);
        }
        cat.list = cat.pets;
        const json legends = e.value("legendaryPets", json::array());
        for (size_t i = 0; i < legends.size(); ++i) {
            const json& l = legends[i];
            const std::string at = where + ".legendaryPets[" + std::to_string(i) + "]";
            LegendaryPet entry;
            entry.petName = l.is_object() && DisplayName(l.value("name", json())) ? l["name"].get<std::string>() : "";
            entry.petSO = l.is_object() ? l.value("base", "") : "";
            entry.metallicTex = l.is_object() ? l.value("metal", "") : "";
            if (entry.petName.empty() || (entry.metallicTex != "Gold" && entry.metallicTex != "Diamond")) {
                errors.push_back(at + ": needs a \"name\" and \"metal\" Gold or Diamond");
                continue;
            }
            entry.petPreview = l.value("preview", entry.metallicTex);
            cat.legendaryPets.push_back(entry);
            // The pointer into cat.pets stays valid because that vector no longer grows at this
            // point; derived companions go to cat.list, so they cannot serve as a base.
            const PetSO* base = nullptr;
            for (const PetSO& p : cat.pets)
                if (p.assetName == entry.petSO) base = &p;
            if (!base) {
                // Kept as an entry of the collection, which then shows it locked.
                errors.push_back(at + ": base \"" + entry.petSO + "\" is not a companion of this species");
                continue;
            }
            PetSO derived = DeriveLegendary(*base, entry);
            // As with an unknown base, a repeated name leaves the entry in legendaryPets but adds
            // nothing to list.
            if (!assets.insert(derived.assetName).second) {
                errors.push_back(at + ": derived \"" + derived.assetName + "\" appears twice");
                continue;
            }
            cat.list.push_back(derived);
        }
        c.petCategories.push_back(std::move(cat));
    }
}

// The three sections are independent, and an absent one leaves its list empty without a message.
void ReadShop(const json& j, PetCatalogue& c, std::vector<std::string>& errors) {
    const std::string file = "companions/shop.json";
    const json probs = j.value("probabilities", json::object());
    if (!probs.is_object()) errors.push_back(file + ": \"probabilities\" must be an object");
    else
        for (auto it = probs.begin(); it != probs.end(); ++it) {
            auto category = CategoryFromName(it.key());
            // Weights are stored as given: zero is accepted, and no sum is checked here.
            if (!category || !it.value().is_number() || !(it.value().get<double>() >= 0) ||
                !std::isfinite(it.value().get<double>())) {
                errors.push_back(file + ": probabilities." + it.key() + " must be a category with a weight >= 0");
                continue;
            }
            c.probabilities.push_back({*category, it.value().get<float>()});
        }
    const json crates = j.value("crates", json::array());
    for (size_t i = 0; i < crates.size(); ++i) {
        const json& e = crates[i];
        const std::string at = file + ": crates[" + std::to_string(i) + "]";
        auto specie = e.is_object() ? SpecieFromName(e.value("specie", "")) : std::nullopt;
        auto color = e.is_object() ? HexColor(e.value("color", json())) : std::nullopt;
        const json price = e.is_object() ? e.value("price", json()) : json();
        // The range is checked on the 64-bit value before it is narrowed to int below. An entry
        // that is not an object already fails on its empty specie, so e.value, which would throw
        // on it, is not reached.
        if (!specie || !color || !price.is_number_integer() || price.get<int64_t>() <= 0 || price.get<int64_t>() > 1000000 ||
            !DisplayName(e.value("name", json()))) {
            errors.push_back(at + ": needs \"specie\", \"price\" (1..1000000), \"color\" #RRGGBB and \"name\"");
            continue;
        }
        c.crates.push_back({*specie, int(price.get<int64_t>()), *color, e["name"].get<std::string>()});
    }
    const json acs = j.value("accessories", json::array());
    for (size_t i = 0; i < acs.size(); ++i) {
        const json& e = acs[i];
        const json price = e.is_object() ? e.value("price", json()) : json();
        // Unlike a crate, an accessory may cost 0 or -1; -2 is refused.
        if (!e.is_object() || !DisplayName(e.value("name", json())) || !price.is_number_integer() ||
            price.get<int64_t>() > 1000000 || price.get<int64_t>() < -1) {
            errors.push_back(file + ": accessories[" + std::to_string(i) + "] needs a \"name\" and a \"price\"");
            continue;
        }
        c.accessories.push_back({e["name"].get<std::string>(), int(price.get<int64_t>())});
    }
}

void ReadSpots(const json& j, PetCatalogue& c, std::vector<std::string>& errors) {
    const json rooms = j.value("rooms", json::array());
    for (size_t i = 0; i < rooms.size(); ++i) {
        const json& r = rooms[i];
        auto num = [&](const char* k) { return r.is_object() && r.value(k, json()).is_number() ? std::optional(r[k].get<float>()) : std::nullopt; };
        auto l = num("left"), rt = num("right"), y = num("y");
        // The bounds must lie on either side of zero and strictly inside 5.4: -2 and 3 pass, 0 and
        // 3 do not. The y value only has to be a number.
        if (!l || !rt || !y || !(*l < 0 && *rt > 0 && *l > -5.4f && *rt < 5.4f)) {
            errors.push_back("companions/spots.json: rooms[" + std::to_string(i) + "] needs left < 0 < right inside the room, and y");
            // A default spot takes the bad entry's place so that later rooms keep their index.
            c.spots.push_back({});
            continue;
        }
        c.spots.push_back({*l, *rt, *y});
    }
}

}  // namespace

// A catalogue is returned even when files fail; the parts that could not be read stay empty, and
// errors is the sign of it.
PetCatalogue PetCatalogue::Load(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    PetCatalogue c;
    if (auto j = ReadJson(folder / "catalogue.json", errors)) ReadCatalogue(*j, c, errors);
    if (auto j = ReadJson(folder / "shop.json", errors)) ReadShop(*j, c, errors);
    if (auto j = ReadJson(folder / "spots.json", errors)) ReadSpots(*j, c, errors);
    return c;
}

// The function-local static runs the load on the first call only, so that call pays for the file
// reading and later ones return the same object.
const PetCatalogue& PetCatalogue::Shipped() {
    static const PetCatalogue c = [] {
        std::vector<std::string> errors;
        PetCatalogue loaded = Load("companions", errors);
        for (const auto& e : errors) engine::Log::Error(e);
        return loaded;
    }();
    return c;
}

// If a species is listed twice, the first entry answers here, while RetrievePetList goes through
// both.
const std::vector<PetSO>* PetCatalogue::GetPetList(PetSpecie specie) const {
    for (const PetCategorySO& c : petCategories)
        if (c.petSpecie == specie) return &c.list;
    return nullptr;
}

// Searches list, so derived legendaries are found by their built names too. An unknown species and
// an unknown name both give nullptr.
const PetSO* PetCatalogue::GetPet(PetSpecie specie, std::string_view assetName) const {
    if (const auto* list = GetPetList(specie))
        for (const PetSO& p : *list)
            if (p.assetName == assetName) return &p;
    return nullptr;
}

std::vector<std::pair<PetSpecie, const PetSO*>> PetCatalogue::RetrievePetList() const {
    std::vector<std::pair<PetSpecie, const PetSO*>> all;
    for (const PetCategorySO& c : petCategories)
        for (const PetSO& p : c.list) all.emplace_back(c.petSpecie, &p);
    return all;
}

// Gives nullptr for a species without a valid crate entry, so check before use.
const MascotDesignCrate* PetCatalogue::GetDesign(PetSpecie specie) const {
    for (const MascotDesignCrate& d : crates)
        if (d.petSpecie == specie) return &d;
    return nullptr;
}

// A category without an entry gives 0, the same as one whose weight is set to 0.
float PetCatalogue::GetProbabilityByCategory(PetCategory category) const {
    for (const ProbByPetCategory& p : probabilities)
        if (p.category == category) return p.probability;
    return 0.f;
}

}  // namespace pofo

/*
 * Console commands to look at and change the house's shops, inventories, potions, screen effects
 * and Pofo's looks as text. A handler takes the typed words, returns its reply and reports bad
 * input by throwing ConsoleError. Where a live object in the scene holds the state, it is
 * preferred; otherwise the stored preferences are read or changed, so the commands also answer
 * when the house isn't loaded. Shop names are first resolved through Catalogue, and the helpers
 * then work with the catalogue's own spelling.
 */
#include "game/home/lab/HomeConsole.h"

#include <cctype>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/core/FutbolTeam.h"
#include "game/home/lab/DrugEffect.h"
#include "game/home/lab/PlayerPotionAnim.h"
#include "game/home/lab/PotionEffects.h"
#include "game/home/shop/ShopCatalogue.h"
#include "game/home/shop/ShopManagement.h"
#include "game/home/shop/StoreItem.h"
#include "game/home/wardrobe/PlayerAccesories.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/home/wardrobe/WardrobeArt.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace pofo {
namespace {

using engine::Console;
using engine::ConsoleError;

// Compares byte by byte, ignoring case. The lengths are checked first so that b[i] stays in range,
// and the casts are needed because tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

// Lets a shop be typed in any case. Callers must go on with the result's shopName, not the typed
// word, since the live lookup compares names exactly.
const ShopCatalogue& Catalogue(const std::string& name) {
    for (const ShopCatalogue* c : {&ShopCatalogue::Kitchen(), &ShopCatalogue::Laboratory()})
        if (SameName(c->shopName, name)) return *c;
    throw ConsoleError("no shop '" + name + "' (Kitchen, Laboratory)");
}

// Joins the words from `from` up to but not including `until`, because item names may have spaces.
// For "buy Kitchen Red Soup", Rest(a, 2, 4) gives "Red Soup". A range past the end is cut short,
// and an empty one gives an empty string.
std::string Rest(const Console::Args& a, size_t from, size_t until) {
    std::string out;
    for (size_t i = from; i < until && i < a.size(); ++i) out += (out.empty() ? "" : " ") + a[i];
    return out;
}

// Both names must match exactly, and items without a shopManagement are passed over. Returns the
// first match, or null when the active scene has none, which sends the purchase to the saved
// inventory.
StoreItem* LiveStoreItem(const std::string& shopName, const std::string& itemName) {
    for (auto& root : engine::SceneManager::activeScene().rootObjects())
        for (StoreItem* s : root->GetComponentsInChildren<StoreItem>(true))
            if (s->shopManagement && s->shopManagement->shopName == shopName && s->itemInfo.itemName == itemName) return s;
    return nullptr;
}

// Gives one line such as "Soup x2; Tea x1", in the order of the list.
std::string Describe(const std::vector<ItemInventory>& items) {
    if (items.empty()) return "(empty)";
    std::string out;
    for (const auto& e : items) out += (out.empty() ? "" : "; ") + e.item.itemName + " x" + std::to_string(e.amount);
    return out;
}

std::string Inventory(const std::string& shopName) {
    // The live shop's list comes first, and the saved text is read when there is none. The cast
    // also gives null if the live object is of another type.
    if (auto* live = dynamic_cast<ShopManagement*>(InventoryText::Live(shopName))) return Describe(live->items);
    auto saved = InventoryText::Decode(engine::Prefs::GetString(InventoryText::Key(shopName)));
    // Kept apart from "(empty)": here the text couldn't be decoded, while an empty list was
    // decoded and holds nothing.
    if (!saved) return "(unreadable)";
    return Describe(*saved);
}

std::string Shop(const Console::Args& a) {
    // One word is taken as a shop name, so "shop buy" alone ends in the no-shop error, not the
    // usage text.
    if (a.size() == 1) {
        std::string out;
        for (const auto& i : Catalogue(a[0]).items)
            out += (out.empty() ? "" : "\n") + i.itemName + " price=" + std::to_string(i.itemPrice) +
                   " nutrition=" + Extensions::ParseToString(i.itemNutrition);
        return out;
    }
    if (a.size() >= 3 && a[0] == "buy") {
        const ShopCatalogue& c = Catalogue(a[1]);
        const std::string itemName = Rest(a, 2, a.size());
        const StoreItemInfo* info = c.Find(itemName);
        if (!info) throw ConsoleError("no item '" + itemName + "' in " + c.shopName);
        bool bought;
        // A live item makes the whole purchase itself. Without one, the info's Buy decides, and
        // one unit goes to the saved inventory if it succeeds; a refusal adds nothing.
        if (StoreItem* live = LiveStoreItem(c.shopName, itemName)) bought = live->BuyItem();
        else if ((bought = info->Buy())) InventoryText::AddToShop(c.shopName, *info, 1);
        return std::string(bought ? "bought " : "refused ") + itemName +
               " coins=" + std::to_string(EconomySystem::GetCurrentMoney());
    }
    throw ConsoleError("usage: shop NAME | shop buy NAME ITEM");
}

std::string InventoryCmd(const Console::Args& a) {
    if (a.empty()) throw ConsoleError("usage: inventory NAME [force ITEM N]");
    const ShopCatalogue& c = Catalogue(a[0]);
    if (a.size() == 1) return Inventory(c.shopName);
    if (a.size() >= 4 && a[1] == "force") {
        // The last word is the quantity, so the name stops before it: in "Kitchen force Red Soup
        // 3" the name is words 2 and 3. Hence the minimum of four words.
        const std::string itemName = Rest(a, 2, a.size() - 1);
        const StoreItemInfo* info = c.Find(itemName);
        if (!info) throw ConsoleError("no item '" + itemName + "' in " + c.shopName);
        auto n = Extensions::ToInt(a.back());
        // Zero and negative amounts are refused, so force can add but not remove. It never calls
        // Buy, so no price is asked here.
        if (!n || *n < 1) throw ConsoleError("not a quantity: '" + a.back() + "'");
        if (!InventoryText::AddToShop(c.shopName, *info, *n)) throw ConsoleError("the saved inventory is unreadable");
        return Inventory(c.shopName);
    }
    throw ConsoleError("usage: inventory NAME [force ITEM N]");
}

// Without a word it just reports the phase; with one number it applies that potion first and
// reports the phase straight after, not the end of the animation.
std::string Potion(const Console::Args& a) {
    if (a.empty()) return PlayerPotionAnim::Phase();
    auto code = Extensions::ParseFloat(a[0]);
    if (a.size() != 1 || !code) throw ConsoleError("usage: potion [CODE]");
    PotionEffects::PotionConsumed(*code);
    return PlayerPotionAnim::Phase();
}

// The mixer snapshot being blended to, its name and how far the blend has come.
std::string Snapshot() {
    engine::audio::Mixer* m = SoundSource::ActiveMixer();
    if (!m) return "none";
    const int i = m->TargetSnapshot();
    const auto& snaps = m->Layout().snapshots;
    return std::to_string(i) + ":" + (i >= 0 && i < int(snaps.size()) ? snaps[size_t(i)].name : "?") + "@" +
           engine::FormatFixed(m->TransitionProgress(), 2);
}

// Without a live DrugEffect the weights read 0 and the mode "none", but the stored flags are still
// shown. `on` is false for a null fx, which keeps DrugWins from being called on it. Weights of
// 0.04 and 0.03 also give "none", while 0.4 and 0.2 give "drug".
std::string Fx(const Console::Args&) {
    DrugEffect* fx = DrugEffect::instance();
    const float drug = fx ? fx->drugEffectWeight : 0.f, neon = fx ? fx->neonEffectWeight : 0.f;
    const bool on = fx && fx->EffectOn();
    return "drug=" + engine::FormatFixed(drug, 3) + " neon=" + engine::FormatFixed(neon, 3) +
           " on=" + (on ? "1" : "0") + " mode=" + (!on ? "none" : fx->DrugWins() ? "drug" : "neon") +
           " flags=" + (DrugEffect::DrugOn() ? "1" : "0") + "," + (DrugEffect::NeonOn() ? "1" : "0") + " snapshot=" + Snapshot();
}

// Lists the four slots in a fixed order, each from the live wardrobe if there is one and from the
// saved index if not.
std::string Worn() {
    std::string out;
    for (ItemType t : {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt}) {
        PlayerAccesories* live = PlayerAccesories::instance();
        const int i = live ? live->GetCurrentAccesoryIndex(t) : PlayerAccesories::SavedIndex(t);
        out += (out.empty() ? "" : ",") + std::string(ItemTypeName(t)) + ":" + std::to_string(i);
    }
    return out;
}

// What Pofo's shirt object shows: a plain shirt, the printed design or the team shirt.
std::string ShirtOn() {
    PlayerAccesories* live = PlayerAccesories::instance();
    const int i = live ? live->GetCurrentAccesoryIndex(ItemType::Shirt) : PlayerAccesories::SavedIndex(ItemType::Shirt);
    // A negative index means no shirt, so it is ruled out before the design and team shirts, whose
    // details come from their own preferences.
    if (i < 0) return "none";
    if (i == art::kDesignShirt) return "design:" + std::to_string(engine::Prefs::GetInt("PofoShirtAssign", 0));
    if (i == art::kTeamShirt) return std::string("team:") + FutbolTeams::EnumName(FutbolTeam(engine::Prefs::GetInt("FutbolTeam", 0)));
    return "plain:" + std::to_string(i);
}

// Shows both the stored shirt and team choices and, as shirtOn, the one in use: a team can be
// stored while a plain shirt is worn.
std::string Look(const Console::Args&) {
    using engine::Prefs;
    return "hue=" + Extensions::ParseToString(PlayerColor::GetSavedHue()) +
           " gold=" + (PlayerColor::GetSavedGold() ? "1" : "0") + " black=" + (PlayerColor::GetSavedBlackFX() ? "1" : "0") +
           " hologram=" + (PlayerColor::GetSavedHologram() ? "1" : "0") +
           " worn=" + Worn() + " shirt=" + std::to_string(Prefs::GetInt("PofoShirtAssign", 0)) +
           " team=" + std::to_string(Prefs::GetInt("FutbolTeam", 0)) +
           " teamName=" + FutbolTeams::EnumName(FutbolTeam(Prefs::GetInt("FutbolTeam", 0))) + " shirtOn=" + ShirtOn();
}

}  // namespace

// The usage texts of shop, inventory and potion are repeated in the errors their handlers throw,
// so change both together.
void RegisterHomeShopConsoleCommands() {
    Console::Register("shop", "shop NAME | shop buy NAME ITEM", Shop);
    Console::Register("inventory", "inventory NAME [force ITEM N]", InventoryCmd);
    Console::Register("potion", "potion [CODE]", Potion);
    Console::Register("fx", "fx", Fx);
    Console::Register("look", "look", Look);
}

}  // namespace pofo

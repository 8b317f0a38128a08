/*
 * Answers debug-console commands that read or drive the interface. Each handler checks its
 * arguments, finds its object or service and returns the reply as text; bad usage and missing
 * targets are raised as ConsoleError. RegisterUiConsoleCommands ties the handlers to their command
 * names, so it has to run before they can be used.
 */
#include "game/ui/UiConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAutomation.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/VolumeController.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

// Inactive objects count: a hidden pop-up's label can be read too.
engine::GameObject& Resolve(const std::string& path) {
    using engine::SceneManager;
    // The active scene is searched first, so its object wins when a persistent one has the same
    // path.
    if (auto* g = SceneManager::activeScene().Find(path)) return *g;
    if (auto* g = SceneManager::dontDestroyOnLoadScene().Find(path)) return *g;
    throw ConsoleError("no object at '" + path + "'");
}

std::string Text(const Console::Args& a) {
    if (a.size() != 1) throw ConsoleError("usage: text PATH");
    auto text = engine::ui::UiAutomation::TextOf(Resolve(a[0]));
    // Tests whether there is a label, not whether it has text: an empty label gives an empty
    // reply.
    if (!text) throw ConsoleError("no label at '" + a[0] + "'");
    return *text;
}

std::string ToggleState(const Console::Args& a) {
    if (a.size() != 1) throw ConsoleError("usage: toggle PATH");
    auto* toggle = Resolve(a[0]).GetComponent<engine::ui::Toggle>();
    if (!toggle) throw ConsoleError("no switch at '" + a[0] + "'");
    return toggle->isOn() ? "on" : "off";
}

std::string Tree(const Console::Args& a) {
    if (a.size() > 1 || (a.size() == 1 && a[0] != "all")) throw ConsoleError("usage: tree [all]");
    std::string tree = engine::ui::UiAutomation::Tree(a.size() == 1);
    // Drops one trailing newline, so the reply does not end in an empty line.
    if (!tree.empty() && tree.back() == '\n') tree.pop_back();
    return tree;
}

std::string Popup(const Console::Args& a) {
    // Without an argument the command only reports; with one it shows that pop-up and replies with
    // nothing.
    if (a.empty()) return PopUpManager::instance() ? PopUpManager::instance()->Describe() : "none";
    if (a.size() != 1) throw ConsoleError("usage: popup [tired|coins|tickets|internet]");
    if (a[0] == "tired") PopUpManager::ShowTiredPopUp();
    else if (a[0] == "coins") PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
    else if (a[0] == "tickets") PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Tickets);
    else if (a[0] == "internet") PopUpManager::ShowNotInternetPopUp();
    else throw ConsoleError("unknown pop-up '" + a[0] + "'");
    return {};
}

std::string Loading(const Console::Args&) {
    FakeLoadingScreen* screen = FakeLoadingScreen::instance();
    // Checked before the screen is used, since the instance may be null. While not yet passed, a
    // missing screen or slider reads as "showing 0.00".
    if (FakeLoadingScreen::hasPassedLoadingScreen()) return "passed";
    float bar = screen && screen->slider ? screen->slider->value() : 0.f;
    return "showing " + engine::FormatFixed(bar, 2);
}

std::string Volume(const Console::Args&) {
    std::string out;
    for (const char* p : {"MASTERVOLUME", "MusicVolume", "SFXVolume"}) {
        float db = 0;
        // One failed read abandons the whole reply, so a partial list is never returned.
        if (!VolumeController::GetVolume(p, db)) throw ConsoleError("no mixer");
        // Joins the pairs with single spaces, for example "MASTERVOLUME=0.0 MusicVolume=-6.0
        // SFXVolume=0.0".
        out += (out.empty() ? "" : " ") + std::string(p) + "=" + engine::FormatFixed(db, 1);
    }
    return out;
}

std::string Sound(const Console::Args& a) {
    if (a.size() != 1) throw ConsoleError("usage: sound NAME|last");
    // Answered before the bank is looked up, so it works in a scene without one. It also makes
    // "last" a reserved word that cannot be played as a sound name.
    if (a[0] == "last") return PlayerSoundBank::lastPlayed().empty() ? "none" : PlayerSoundBank::lastPlayed();
    PlayerSoundBank* bank = PlayerSoundBank::instance();
    if (!bank) throw ConsoleError("no sound bank in this scene");
    // An empty result from PlaySound means that no sound matched the name.
    return bank->PlaySound(a[0]).empty() ? "not found" : "played";
}

}  // namespace

void RegisterUiConsoleCommands() {
    Console::Register("text", "PATH", Text);
    Console::Register("tree", "[all]", Tree);
    Console::Register("toggle", "PATH", ToggleState);
    Console::Register("popup", "[tired|coins|tickets|internet]", Popup);
    Console::Register("loading", "", Loading);
    Console::Register("volume", "", Volume);
    Console::Register("sound", "NAME|last", Sound);
}

}  // namespace pofo

/*
 * Adds the console commands that print the pet's state as text or change parts of it. A handler
 * gets its arguments without the command's own name, returns the text to print, empty when there
 * is nothing to report, and throws ConsoleError for a wrong call or when an object it depends on
 * is absent. Objects are looked up at the time of the call, through static instances or a search
 * of the active scene, so no pointer is kept from one command to the next.
 */
#include "game/pet/PetConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/core/GameObject.h"
#include "game/goals/HookCalls.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/pet/DragOnLand.h"
#include "game/pet/EvolutionPromoMode.h"
#include "game/pet/LookToTouch.h"
#include "engine/platform/Microphone.h"
#include "game/pet/MicrophoneRepeat.h"
#include "game/pet/MouthMovement.h"
#include "game/pet/SpeechRepeater.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/pet/PofoMouthExpression.h"
#include "game/pet/SayNashe.h"
#include "game/ui/DragObject.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

struct NeedValues {
    float energy, clean, hunger, health, happiness;
};

NeedValues CurrentNeeds() {
    // The bars count only once they have started; before that, or without them, the stored values
    // below are used.
    if (auto* bars = PlayerStatusBars::instance; bars && bars->started())
        return {bars->energy(), bars->clean(), bars->hunger(), bars->health(), bars->happiness()};
    using engine::Prefs;
    // The second argument is the level reported for a need that has never been stored, such as 0.6
    // for hunger.
    return {Prefs::GetFloat("Energy", 0.5f), Prefs::GetFloat("Clean", 0.f), Prefs::GetFloat("Hunger", 0.6f),
            Prefs::GetFloat("Health", 1.f), Prefs::GetFloat("Happiness", 0.5f)};
}

std::string PetBody(const Console::Args& a) {
    // The list still holds the word body itself, so exactly one argument means nothing came after
    // it.
    if (a.size() != 1) throw ConsoleError("usage: pet body");
    PlayerEating* eating = PlayerEating::instance();
    auto* rb = eating ? eating->gameObject().GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!rb) throw ConsoleError("no pet body (the house is not loaded)");
    // When the body has this component, its own collision count is printed; otherwise the physics
    // body's contact count is.
    auto* land = rb->gameObject().GetComponent<DragOnLand>();
    engine::Vec2 p = rb->position(), v = rb->velocity();
    return "x=" + engine::FormatFixed(p.x, 3) + " y=" + engine::FormatFixed(p.y, 3) + " vx=" + engine::FormatFixed(v.x, 3) +
           " vy=" + engine::FormatFixed(v.y, 3) + " kinematic=" + (rb->isKinematic() ? "1" : "0") +
           " drag=" + engine::FormatFixed(rb->drag(), 2) + " contacts=" + std::to_string(land ? land->collisionCount : rb->contactCount());
}

std::string Needs(const Console::Args&) {
    NeedValues n = CurrentNeeds();
    return "energy=" + engine::FormatFixed(n.energy, 4) + " clean=" + engine::FormatFixed(n.clean, 4) + " hunger=" + engine::FormatFixed(n.hunger, 4) +
           " health=" + engine::FormatFixed(n.health, 4) + " happiness=" + engine::FormatFixed(n.happiness, 4);
}

std::string Need(const Console::Args& a) {
    if (a.size() != 2) throw ConsoleError("wrong number of arguments");
    auto* bars = PlayerStatusBars::instance;
    // Needs live bars, unlike the needs command, which can fall back on stored values.
    if (!bars || !bars->started()) throw ConsoleError("no live needs bars (the house is not loaded)");
    float v = engine::ParseFloatArg(a[1]);
    // An unknown name and a bar that is not assigned both end as null, and so give the same error
    // below.
    NeedBar* bar = a[0] == "energy"      ? bars->energyBar
                   : a[0] == "clean"     ? bars->cleanBar
                   : a[0] == "hunger"    ? bars->hungerBar
                   : a[0] == "health"    ? bars->healthBar
                   : a[0] == "happiness" ? bars->happinessBar
                                         : nullptr;
    if (!bar) throw ConsoleError("unknown need '" + a[0] + "'");
    bar->SetFillAmount(v);
    // The colour comes from the level after clamping, so a VALUE of 1.7 colours the bar as 1.
    bar->color = PlayerStatusBars::BarColor(bar->fillAmount());
    return {};
}

std::string Flag(bool on) { return on ? "1" : "0"; }

// Returns the first T found under the active scene's root objects, or null. Inactive objects are
// searched too, which the evolution viewer depends on: Close deactivates it, and it must still be
// found to be opened again.
template <class T>
T* Live() {
    for (auto& root : engine::SceneManager::activeScene().rootObjects())
        if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

// Joins the parts that exist with single spaces, so a scene with only some of them still gives a
// usable line.
std::string Face() {
    std::string out;
    if (auto* eyes = Live<LookToTouch>())
        out += "look=" + engine::FormatFixed(eyes->look().x, 3) + "," + engine::FormatFixed(eyes->look().y, 3);
    if (auto* mouth = Live<PofoMouthExpression>())
        out += std::string(out.empty() ? "" : " ") + "expression=" + PofoMouthExpression::PoseName(mouth->pose());
    PlayerEating* eating = PlayerEating::instance();
    if (eating && eating->mouthMovement)
        out += std::string(out.empty() ? "" : " ") + "talkOpen=" + engine::FormatFixed(eating->mouthMovement->openness(), 3);
    // Tested before the speak and drags flags are added; they are there even without a pet and
    // would hide that nothing was found.
    if (out.empty()) throw ConsoleError("no live pet (the house is not loaded)");
    return out + " speak=" + (SayNashe::ButtonEnabled() ? "on" : "off") +
           " drags=" + (DragObject::allDragObjectsEnabled ? "on" : "off");
}

std::string Evolution(const std::string& what) {
    auto* viewer = Live<EvolutionPromoMode>();
    if (!viewer) throw ConsoleError("no evolution viewer in this scene");
    // Activating the object makes its OnEnable evolve, so open makes no Evolve call of its own. On
    // a viewer that is already active it changes nothing.
    if (what == "open") viewer->gameObject().SetActive(true);
    else if (what == "evolve") viewer->Evolve();
    else if (what == "close") viewer->Close();
    else if (what != "state") throw ConsoleError("usage: pet evolution open|evolve|close|state");
    // Printed after the action, so it shows the result: a close gives shown=0 index=-1.
    return "shown=" + Flag(viewer->gameObject().activeSelf()) + " index=" + std::to_string(viewer->currentIndex);
}

std::string Pet(const Console::Args& a) {
    using engine::Prefs;
    if (a.empty()) {
        PlayerEating* eating = PlayerEating::instance();
        return std::string("state=") + PofoStateName(PlayerStateAppereance::GetPofoState()) +
               " shape=" + PofoShapeName(PlayerStateAppereance::GetPofoShape()) +
               " skibidi=" + Flag(PlayerStateAppereance::GetPofoSkibidiMode()) + " rtx=" + Flag(Prefs::GetBool("RTX_ON")) +
               " expired=" + Flag(PlayerExpiredMode::IsExpired()) + " mouth=" + (eating ? eating->MouthState() : "none");
    }
    // Each word is matched together with its argument count, so "pet face x" falls through to the
    // usage error at the end.
    if (a[0] == "face" && a.size() == 1) return Face();
    if (a[0] == "expire" && a.size() == 1) {
        PlayerExpiredMode* mode = PlayerExpiredMode::instance();
        if (!mode) throw ConsoleError("no expired mode in this scene");
        mode->StartExpiredMode();
        return {};
    }
    if (a[0] == "evolution" && a.size() == 2) return Evolution(a[1]);
    // Passed on without a count check because PetBody makes its own and has its own usage text.
    if (a[0] == "body") return PetBody(a);
    throw ConsoleError("usage: pet [face|body|expire|evolution open|evolve|close|state]");
}

std::string Mic(const Console::Args& a) {
    using engine::Microphone;
    MicrophoneRepeat* repeat = MicrophoneRepeat::instance();
    if (a.empty()) {
        // Null until the switch has first been turned on with permission, as the panel creates its
        // repeater only then.
        SpeechRepeater* repeater = repeat ? repeat->repeater : nullptr;
        // With a repeater, outputType is the voice stored in it, which MicrophoneRepeat updates
        // when a recording ends; it can lag behind the pet's present state. Without one, the type
        // is worked out from the state now.
        return std::string("permission=") + engine::MicPermissionName(Microphone::permission()) +
               " listening=" + Flag(Microphone::listening()) + " talking=" + Flag(repeat && repeat->talking) +
               " outputType=" + std::to_string(repeater ? repeater->outputType : MicrophoneRepeat::OutputTypeForState());
    }
    if (a[0] == "permission" && a.size() == 2) {
        if (a[1] == "granted") Microphone::SetPermission(engine::MicPermission::Granted);
        else if (a[1] == "denied") Microphone::SetPermission(engine::MicPermission::Denied);
        else throw ConsoleError("usage: mic permission granted|denied");
        return {};
    }
    if (a[0] == "voice" && a.size() == 1) {
        SpeechRepeater* repeater = repeat ? repeat->repeater : nullptr;
        // Gives the same fields as a live repeater, so whoever reads the output needs no special
        // case.
        if (!repeater) return "playing=0 level=0.000 repeats=0";
        return "playing=" + Flag(repeater->playing()) + " level=" + engine::FormatFixed(repeater->outputLevel(), 3) +
               " repeats=" + std::to_string(repeater->repeats());
    }
    if (a[0] == "feed" && a.size() == 2) {
        std::string error;
        // A failed feed reports its reason through error, which becomes the console's message.
        if (!Microphone::FeedWav(a[1], &error)) throw ConsoleError(error);
        return {};
    }
    throw ConsoleError("usage: mic [permission granted|denied | feed FILE.wav | voice]");
}

std::string Hooks(const Console::Args& a) {
    if (a.size() == 1 && a[0] == "clear") {
        HookCalls::Clear();
        return {};
    }
    if (!a.empty()) throw ConsoleError("usage: hooks [clear]");
    std::string out;
    // One call per line, with the break put before every call but the first, so the text has no
    // trailing newline.
    for (const std::string& call : HookCalls::Calls()) out += (out.empty() ? "" : "\n") + call;
    return out.empty() ? "none" : out;
}

}  // namespace

// Makes the commands known to the console. The help texts here repeat the usage texts thrown by
// the handlers, so a new subcommand has to be added in both places.
void RegisterPetConsoleCommands() {
    Console::Register("pet", "[face|body|expire|evolution open|evolve|close|state]", Pet);
    Console::Register("hooks", "[clear]", Hooks);
    Console::Register("mic", "[permission granted|denied | feed FILE.wav | voice]", Mic);
    Console::Register("needs", "", Needs);
    Console::Register("need", "energy|clean|hunger|health|happiness VALUE", Need);
}

}  // namespace pofo

/*
 * Console commands that report the state of the house as key=value text and, for a few of them,
 * drive it. A handler checks its arguments, finds the live objects through their instance pointers
 * or by scene path, performs the action if one was asked for, and then reads the state back for
 * its reply. Wrong usage or a house that is not loaded is raised as ConsoleError. The scene paths
 * used here must match the object names that the home scene's builder creates.
 */
#include "game/home/HomeConsole.h"

#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/PofoArt.h"
#include "game/home/BedroomLight.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/CustomizableFurniture.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/MapMode.h"
#include "game/home/PlayerCleaning.h"
#include "game/home/PlayerHealth.h"
#include "game/home/PlayerSleeping.h"
#include "game/home/RoomChanging.h"
#include "game/home/RoomUIChanger.h"

using engine::Console;
using engine::ConsoleError;
using engine::FormatFixed;
using engine::GameObject;

namespace pofo {
namespace {

// Gives the room commands one shared check: the returned reference is valid, or the command ends
// with an error before it touches a room.
RoomChanging& Rig() {
    if (!RoomChanging::instance) throw ConsoleError("no rooms (the house is not loaded)");
    return *RoomChanging::instance;
}

// With "go N" the move is requested first and the report follows, so the reply already describes
// the rig after GoTo. Without arguments it just reports.
std::string RoomCommand(const Console::Args& a) {
    RoomChanging& rig = Rig();
    if (a.size() == 2 && a[0] == "go") {
        int n = engine::ParseIntArg(a[1]);
        if (!rig.GoTo(n)) throw ConsoleError("no room " + a[1] + " (0.." + std::to_string(rig.roomCount() - 1) + ")");
    } else if (!a.empty()) {
        throw ConsoleError("usage: room [go N]");
    }
    RoomUIChanger* ui = RoomUIChanger::instance;
    // The label shows the text on screen if the interface exists, and otherwise the room's own
    // name for the current index.
    std::string label = ui && ui->roomNameText ? ui->roomNameText->text() : std::string(RoomUIChanger::RoomName(rig.roomIndex));
    bool prev = ui && ui->prevButton && ui->prevButton->interactable();
    bool next = ui && ui->nextButton && ui->nextButton->interactable();
    // The loop does not stop at the first hit, so with several active glows the highest index is
    // reported. The number is a position in roomStatusGlow, not a room number.
    std::string glow = "none";
    if (ui)
        for (size_t j = 0; j < ui->roomStatusGlow.size(); ++j)
            if (ui->roomStatusGlow[j] && ui->roomStatusGlow[j]->activeSelf()) glow = std::to_string(j);
    // x is where the rig stands now and target is its desiredPos; the two can differ while the rig
    // is still on its way.
    return "index=" + std::to_string(rig.roomIndex) + " name=\"" + label + "\" x=" + FormatFixed(rig.transform().position().x, 2) +
           " target=" + FormatFixed(rig.desiredPos, 2) + " prev=" + (prev ? "1" : "0") + " next=" + (next ? "1" : "0") + " glow=" + glow;
}

std::string CameraCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: camera");
    auto* modes = CameraModePerspectives::instance;
    if (!modes) throw ConsoleError("no camera modes (the house is not loaded)");
    // These are the transform's position and angles as they are now, not the pose stored for the
    // mode, so they can lie between two modes' poses.
    engine::Vec3 p = modes->transform().position(), e = modes->transform().eulerAngles();
    return "mode=" + std::string(CameraModePerspectives::ModeName(modes->currentMode)) + " local=" + (modes->local ? "1" : "0") +
           " x=" + FormatFixed(p.x, 2) + " y=" + FormatFixed(p.y, 2) + " z=" + FormatFixed(p.z, 2) + " rx=" + FormatFixed(e.x, 1) +
           " ry=" + FormatFixed(e.y, 1) + " rz=" + FormatFixed(e.z, 1);
}

std::string MapCommand(const Console::Args& a) {
    MapMode* map = MapMode::instance;
    if (!map) throw ConsoleError("no map in this scene");
    if (a.size() == 1 && a[0] == "open") map->OpenMapMode();
    else if (a.size() == 1 && a[0] == "close") map->CloseMapMode();
    else if (a.size() >= 2 && a[0] == "go") {
        std::string site;
        // Site names may contain spaces, so the words after "go" are joined again with single
        // spaces: the arguments go, Old, Town give "Old Town".
        for (size_t i = 1; i < a.size(); ++i) site += (i > 1 ? " " : "") + a[i];
        // A site's name or its scene's name.
        std::string scene = site;
        // If no site has this name, the text is passed on unchanged and is taken as a scene name.
        for (const MapSite& s : map->sites)
            if (s.name == site) scene = s.scene;
        // A refused trip is an ordinary reply and not an error; it includes whether the map is
        // open. "open" and "close" instead fall through to the status report at the end.
        if (!map->GoToOtherSite(scene)) return "trip=refused open=" + std::string(map->isOpen() ? "1" : "0");
        return "trip=" + scene;
    } else if (!a.empty()) {
        throw ConsoleError("usage: map [open|close|go SITE]");
    }
    std::string sites;
    for (const MapSite& s : map->sites) sites += (sites.empty() ? "" : ",") + s.name;
    return "open=" + std::string(map->isOpen() ? "1" : "0") + " sites=\"" + sites + "\"";
}

std::string LightCommand(const Console::Args& a) {
    BedroomLight* light = nullptr;
    // This path depends on the interface being built under PlayMode and on the names "Room2" and
    // "Light"; renaming either there makes the lookup fail here.
    if (GameObject* o = GameObject::Find("Canvas/PlayMode/RoomUI/Room2/Light")) light = o->GetComponent<BedroomLight>();
    if (a.size() == 1 && a[0] == "toggle") {
        // The status can be read from any room, but toggling needs the switch to be active in the
        // hierarchy.
        if (!light || !light->gameObject().activeInHierarchy()) throw ConsoleError("the light switch is in the bedroom (room 2)");
        light->TurnOnOff();
    } else if (!a.empty()) {
        throw ConsoleError("usage: light [toggle]");
    }
    PlayerSleeping* sleeper = PlayerSleeping::instance;
    // Without a switch the light counts as on.
    return "light=" + std::string(!light || light->lights ? "on" : "off") + " sleeping=" + (sleeper && sleeper->isSleeping ? "1" : "0");
}

std::string BodyCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: body");
    PlayerCleaning* cleaning = PlayerCleaning::instance;
    if (!cleaning || cleaning->rend.empty()) throw ConsoleError("no pet body (the house is not loaded)");
    // The first material is enough for dirt, foam and health, because AddPetCare gives the
    // cleaning and health components the same list of materials.
    const engine::Material& m = *cleaning->rend.front();
    // Eyes count as fully open (1) when there is no sleeper or it has no eye sprite.
    float eyes = 1.f;
    if (PlayerSleeping* s = PlayerSleeping::instance; s && !s->eyes.empty() && s->eyes.front()) eyes = s->eyes.front()->material.GetFloat(art::kEyeOpen, 1.f);
    return "dirt=" + FormatFixed(m.GetFloat(art::kDirtyLevel, 0.f), 3) + " foam=" + FormatFixed(m.GetFloat(art::kSoapLevel, 0.f), 3) +
           " health=" + FormatFixed(m.GetFloat(art::kHealthyLevel, 1.f), 3) + " eyes=" + FormatFixed(eyes, 2);
}

std::string SurfacesCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: surfaces");
    // Called for its check alone: it raises the error when the house is not loaded.
    Rig();
    std::string out;
    for (int i = 0; i < art::kHouseRoomCount; ++i) {
        GameObject* room = GameObject::Find("Rooms/Room" + std::to_string(i));
        auto* sr = room ? room->GetComponent<engine::SpriteRenderer>() : nullptr;
        art::RoomSurfaces d = art::DefaultRoomSurfaces(i);
        // Style numbers are stored in the material as floats, so they are rounded rather than cut
        // off: 2.9999 gives 3 where a plain cast would give 2. A room without a sprite reports its
        // default styles.
        auto pick = [&](std::string_view input, int def) { return sr ? int(std::lround(sr->material.GetFloat(input, float(def)))) : def; };
        if (!out.empty()) out += "\n";
        out += "room=" + std::to_string(i) + " floor=\"" + std::string(art::FloorStyleName(pick(art::kRoomFloorIndex, d.floor))) + "\" wall=\"" +
               std::string(art::WallStyleName(pick(art::kRoomWallIndex, d.wall))) + "\" ceiling=\"" +
               std::string(art::CeilingStyleName(pick(art::kRoomCeilingIndex, d.ceiling))) + "\" gold=" +
               (sr && sr->material.IsKeywordEnabled(art::kRoomGold) ? "1" : "0") + " drawn=" + (sr && sr->enabled() ? "1" : "0");
    }
    return out;
}

std::string FurnitureCommand(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: furniture");
    RoomChanging& rig = Rig();
    std::string out;
    for (int i = 0; i < rig.roomCount(); ++i) {
        auto* room = rig.rooms[size_t(i)] ? rig.rooms[size_t(i)]->GetComponentInChildren<CustomFurnitureRoom>(true) : nullptr;
        std::string pieces;
        if (room)
            for (CustomizableFurniture* p : room->furniture) {
                // Prints name:current/count and adds the shown variant when it is not the equipped
                // one, as in "Bed:1/3(shown 2)". Indices start at 0, so 1/3 is the second of
                // three.
                pieces += (pieces.empty() ? "" : ",") + p->gameObject().name() + ":" + std::to_string(p->currentIndex()) + "/" +
                          std::to_string(p->furnitureParts.size());
                if (!p->IsActiveEquipped()) pieces += "(shown " + std::to_string(p->activeIndex) + ")";
            }
        out += (i ? "\n" : "") + std::string("room=") + std::to_string(i) + " pieces=" + (pieces.empty() ? "none" : pieces) +
               " gold=" + (CustomFurnitureRoom::isGoldMode() ? "1" : "0");
    }
    return out;
}

}  // namespace

// The handlers look their objects up when a command runs, so registering needs no loaded house.
void RegisterHomeConsoleCommands() {
    Console::Register("room", "[go N]", RoomCommand);
    Console::Register("camera", "", CameraCommand);
    Console::Register("map", "[open|close|go SITE]", MapCommand);
    Console::Register("light", "[toggle]", LightCommand);
    Console::Register("body", "", BodyCommand);
    Console::Register("surfaces", "", SurfacesCommand);
    Console::Register("furniture", "", FurnitureCommand);
}

}  // namespace pofo

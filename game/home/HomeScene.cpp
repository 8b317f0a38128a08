/*
 * Builds the playable house: the row of rooms with the camera rig, the city above it, the pet's
 * care components and the interface over them. BuildHome creates the world first, since later
 * steps need its rig, room markers and city objects, which travel in one World struct. It then
 * attaches the pet, builds one interface group per room and fills those of the bathroom, bedroom
 * and games room, and finally adds the editors, the map and the transition. Room numbers are list
 * positions throughout, so the rooms, their pictures and their interface groups must stay in the
 * same order. Object names matter as well, because other code finds these objects by path.
 */
#include "game/home/HomeScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/home/BackdropClouds.h"
#include "game/home/BedroomLight.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/CityArt.h"
#include "game/home/CleaningProcess.h"
#include "game/home/FurnitureScreen.h"
#include "game/home/HomeIcons.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/MapButton.h"
#include "game/home/MapMode.h"
#include "game/home/MapPoints.h"
#include "game/home/MapTransition.h"
#include "game/home/PlayerCleaning.h"
#include "game/home/PlayerHealth.h"
#include "game/home/PlayerSleeping.h"
#include "game/home/PofoRoomFollower.h"
#include "game/home/PopInEffect.h"
#include "game/home/RoomChanging.h"
#include "game/home/RoomEditorScreen.h"
#include "game/home/RoomSpritesInView.h"
#include "game/home/RoomUIChanger.h"
#include "game/home/ShowerParticles.h"
#include "game/pet/AppereanceChanger.h"
#include "game/pet/PofoFaceParts.h"
#include "game/pet/PofoRoomBounds.h"
#include "game/ui/DragObject.h"
#include "game/ui/SoundSource.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// A room is one 1080 x 1920 picture at 100 design pixels per unit, which gives 10.8 x 19.2 units.
// These three values must change together, or design points no longer fall on their place in the
// pictures.
constexpr float kRoomWidth = 10.8f, kRoomHeight = 19.2f;
// With a height of 19.2 the city covers y from 20.4 to 39.6, while the house ends at 9.6, so the
// two do not overlap.
constexpr float kCityY = 30.f;  // the city's centre, well above the house's ceiling
constexpr float kDesignPerUnit = 100.f;

// The default room is centred on x = 0 and the others follow at one room width each: two rooms to
// its right means 21.6, one to its left -10.8.
float RoomCentreX(int i) { return float(i - RoomChanging::kDefaultRoom) * kRoomWidth; }

// A design point of a 1080 x 1920 drawing centred at `centre`, in world units.
engine::Vec3 DesignToWorld(engine::Vec2 design, engine::Vec2 centre) {
    // Design y grows downward and world y upward, hence the reversed subtraction. Point (720, 570)
    // lies 1.8 to the right of the centre and 3.9 above it.
    return {centre.x + (design.x - 540.f) / kDesignPerUnit, centre.y + (960.f - design.y) / kDesignPerUnit, 0.f};
}

// Carries what BuildWorld made to the later steps. The pointers do not own their objects, and
// camera stays null if the scene has no MainCamera.
struct World {
    RoomChanging* rig = nullptr;
    std::vector<GameObject*> rooms;
    GameObject* city = nullptr;
    GameObject* camera = nullptr;
    MapPoints* points = nullptr;
    GameObject* playerPos = nullptr;
    GameObject* cityBg = nullptr;
};

// Over the house while the city is hidden: one sky tile above each room (one picture, drawn
// once, shared by all nine) reaching up to where the city shows, and clouds drifting across.
GameObject& BuildCityBackdrop() {
    GameObject& backdrop = GameObject::Create("CityBackdrop");
    // The tile's lower edge has to meet the rooms' ceiling at 9.6, so its centre lies half a tile
    // height above that.
    const float tileH = art::kCityBackdropHeight / kDesignPerUnit;
    const float centreY = kRoomHeight / 2 + tileH / 2;
    for (int i = 0; i < art::kHouseRoomCount; ++i) {
        GameObject& tile = GameObject::Create("Sky" + std::to_string(i), &backdrop.transform());
        tile.transform().SetPosition({RoomCentreX(i), centreY, 0});
        auto& sky = tile.AddComponent<engine::SpriteRenderer>();
        sky.drawing = Borrow(art::CityBackdrop());
        sky.size = {kRoomWidth, tileH};
        sky.sortingOrder = -102;
    }
    auto& drift = backdrop.AddComponent<BackdropClouds>();
    // The clouds' range extends one room width beyond the centres of the first and last rooms,
    // which is half a room past the house's outer walls.
    drift.minX = RoomCentreX(0) - kRoomWidth;
    drift.maxX = RoomCentreX(art::kHouseRoomCount - 1) + kRoomWidth;
    // Positions come from the index and not from random numbers, so the sky is the same on each
    // build. Stepping by 5 modulo 14 gives the fourteen clouds fourteen different columns. For i =
    // 3 the column is 1, the height 9.6 + 2 + 8 * 2.1 = 28.4, and the scale 1.1 makes it 6.6 x
    // 3.3. Odd and even clouds get drift values of opposite sign.
    for (int i = 0; i < 14; ++i) {
        GameObject& cloud = GameObject::Create("Cloud" + std::to_string(i), &backdrop.transform());
        const float y = kRoomHeight / 2 + 2.f + float((i * 7) % 13) * 2.1f;
        const float x = drift.minX + (drift.maxX - drift.minX) * float((i * 5) % 14) / 14.f;
        const float s = 0.8f + 0.1f * float(i % 4);
        cloud.transform().SetPosition({x, y, 0});
        auto& sprite = cloud.AddComponent<engine::SpriteRenderer>();
        sprite.drawing = Borrow(art::DriftingCloud());
        sprite.size = {6.f * s, 3.f * s};
        // Sky at -102, clouds at -101 and room pictures at -100: the house covers the clouds, and
        // the clouds cover the sky.
        sprite.sortingOrder = -101;
        drift.clouds.push_back({&cloud.transform(), (i % 2 ? 0.35f : -0.25f) * (1.f + 0.2f * float(i % 3)), y, float(i)});
    }
    return backdrop;
}

// Creates the scene objects that are not interface. The order of creation follows the references:
// the rig exists before the camera is parented to it, and the city before its marker.
World BuildWorld() {
    World w;
    GameObject& rigObject = GameObject::Create("RoomRig");
    w.rig = &rigObject.AddComponent<RoomChanging>();
    GameObject& rooms = GameObject::Create("Rooms");
    // Receives each room's sprite here and the camera further down, once that has been looked up.
    auto& culling = rooms.AddComponent<RoomSpritesInView>();
    for (int i = 0; i < art::kHouseRoomCount; ++i) {
        GameObject& room = GameObject::Create("Room" + std::to_string(i), &rooms.transform());
        room.transform().SetLocalPosition({RoomCentreX(i), 0, 0});
        auto& sprite = room.AddComponent<engine::SpriteRenderer>();
        sprite.drawing = Borrow(art::HouseRoom(i));
        sprite.size = {kRoomWidth, kRoomHeight};
        sprite.sortingOrder = -100;
        culling.sprites.push_back(&sprite);
        w.rooms.push_back(&room);
    }
    // The rig's list has the same order as the loop, so index i is room i. The console and the
    // furniture loader count on this.
    w.rig->rooms = w.rooms;

    // The camera becomes a child of the rig and so moves sideways with it from room to room. The
    // false keeps SetParent from preserving the old world position, and the local position is set
    // right after.
    if (GameObject* camera = GameObject::Find("MainCamera")) {
        w.camera = camera;
        camera->transform().SetParent(&rigObject.transform(), false);
        camera->transform().SetLocalPosition({0, 0, -10});
        // For the room editor's pose, 12.5 * tan(12 degrees) is about 2.66, so the camera stands
        // at y = 1.46 and its line of sight meets the rooms' plane, 12.5 units away, at y = -1.2.
        auto& modes = camera->AddComponent<CameraModePerspectives>();
        using Mode = CameraModePerspectives::GameMode;
        // Editing the room looks down on it a little, as over a model; a piece's own view
        // (its content entry) turns toward the piece. A tilted view looks past its centre by
        // depth x tan(angle), so the pose is raised to aim where it did. Play and the map
        // stay square to the world: there every picture is copied 1:1, which a tilt's
        // squeeze would turn into a scaled copy (measured: the map's frames twice as dear).
        modes.cameraModes = {{{Mode::PlayMode, {0, 0, -10}, {0, 0, 0}},
                              {Mode::RoomEditMode, {0, -1.2f + 12.5f * std::tan(12.f * engine::Mathf::Deg2Rad), -12.5f}, {12, 0, 0}},
                              {Mode::FurnitureEditMode, {0, -2.f, -7.f}, {0, 0, 0}},
                              {Mode::MapMode, {0, kCityY, -10}, {0, 0, 0}}}};
    }
    // May be null when there is no MainCamera.
    culling.camera = w.camera ? w.camera->GetComponent<engine::Camera>() : nullptr;

    GameObject& city = GameObject::Create("City");
    city.transform().SetPosition({0, kCityY, 0});
    auto& map = city.AddComponent<engine::SpriteRenderer>();
    map.drawing = Borrow(art::CityMap());
    map.size = {kRoomWidth, kRoomHeight};
    map.sortingOrder = -100;
    w.city = &city;
    w.cityBg = &BuildCityBackdrop();
    // The points hang outside the city object, so they stay active while the city is hidden. They
    // carry the sites' names, and BuildMap reads its site list from the same function.
    GameObject& points = GameObject::Create("MapPoints");
    w.points = &points.AddComponent<MapPoints>();
    for (const MapSite& site : LoadMapSites()) {
        GameObject& p = GameObject::Create(site.name, &points.transform());
        p.transform().SetPosition(DesignToWorld(site.spot, {0, kCityY}));
        w.points->points.push_back(&p);
    }
    // The marker is a child of the city and is shown and hidden with it. Its position is set in
    // world coordinates after parenting, so the city's own height is not added a second time. The
    // centre passed in is 2 units lower, which puts the marker 200 design pixels below the home
    // spot.
    GameObject& player = GameObject::Create("PlayerPos", &city.transform());
    auto& marker = player.AddComponent<engine::SpriteRenderer>();
    marker.drawing = Borrow(art::NeedGlow());
    marker.size = {1.6f, 1.6f};
    marker.sortingOrder = -90;
    player.transform().SetPosition(DesignToWorld(art::kCityHomeSpot, {0, kCityY - 2.f}));
    w.playerPos = &player;
    // Switched off last, once its children are in place; MapMode receives the pointer to it later.
    city.SetActive(false);
    return w;
}

// Needs a pet with a root, which BuildHome checks before the call. Cleaning and health get the
// same materials, so both act on one body.
void AddPetCare(const HomePet& pet) {
    GameObject& root = *pet.root;
    root.AddComponent<PlayerCleaning>().rend = pet.materials;
    root.AddComponent<PlayerHealth>().rend = pet.materials;
    auto& sleeping = root.AddComponent<PlayerSleeping>();
    // Goes through the face parts on inactive objects too, so that looks not currently worn also
    // have their eyes registered. A face without eyes, or with eyes that have no sprite, is
    // skipped.
    for (PofoFaceParts* face : root.GetComponentsInChildren<PofoFaceParts>(true))
        if (face->eyes)
            if (auto* eyes = face->eyes->gameObject().GetComponent<engine::SpriteRenderer>()) sleeping.eyes.push_back(eyes);
    GameObject& zzz = GameObject::Create("Zzz", &root.transform());
    zzz.transform().SetLocalPosition({1.4f, 5.2f, 0});
    auto& snore = zzz.AddComponent<engine::ParticleSystem>();
    // The preset fills in the settings first and the lines below then override some of them;
    // calling it later could undo those changes.
    engine::particles::Snore(snore, 2.5f);
    snore.main.seed = 0x2222;  // its own draws, as the drops'
    snore.sortingOrder = 20;
    snore.main.startColor = engine::ParticleColor(engine::Color::Hex(0xE8ECFF));  // reads on the dark room
    snore.emission.rateOverTime = 1.f;  // read as the sleeping rate when the component starts
    snore.emission.bursts.clear();
    snore.main.playOnEnable = false;    // plays once Pofo falls asleep
    sleeping.zzz = &snore;
}

// Hands the button back so that BuildHome can both store it in RoomUIChanger and attach the rig's
// movement to it.
engine::ui::Button& ArrowButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, bool left) {
    RectTransform& rt = Place(parent, name, anchor, anchor, pos, {150, 150});
    auto& button = ArtButton(rt.gameObject(), Color::Hex(0xFFB23C), "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon", 22);
    ArtImage(glyph.gameObject(), art::RoomArrowIcon(left));
    return button;
}

// A tool the player drags onto Pofo: it rests low on the screen and acts over Pofo's body.
DragObject& Tool(GameObject& group, GameObject& canvas, const char* name, Vec2 rest, const engine::Drawing& icon, const char* clip,
                 bool needsToBeDragged) {
    RectTransform& rt = Place(group, name, {0.5f, 0}, {0.5f, 0.5f}, rest, {190, 190});
    ArtImage(rt.gameObject(), icon, true);
    auto& handle = rt.gameObject().AddComponent<DragObject>();
    // ogPos must equal the position given to Place above, since it records where the tool rests.
    // Both count from the middle of the group's lower edge.
    handle.ogPos = rest;
    handle.needsToBeDragged = needsToBeDragged;
    handle.canvasGroup = &rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Pofo's body on the screen: about 500 wide over the rug, from its feet up to its head.
    handle.downLeft = &Place(canvas, std::string(name) + "DownLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {-260, -640}, {0, 0});
    // The two markers have no size and only give the corners of a box 520 wide and 600 high,
    // measured from the canvas centre. They hang on the canvas and not on the tool, so they stay
    // put while the tool is dragged.
    handle.upRight = &Place(canvas, std::string(name) + "UpRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, -40}, {0, 0});
    auto& sound = rt.gameObject().AddComponent<SoundSource>();
    sound.clip = SoundSource::Clip(clip);
    sound.loop = true;
    sound.outputGroup = "SFX";
    handle.sound = &sound;
    return handle;
}

// group is the bathroom's interface, while the drops belong to the world room with the same
// number, 3. The two tools differ in the last argument: the soap passes true for needsToBeDragged,
// the shower false.
void Bathroom(GameObject& group, GameObject& canvas, World& w) {
    auto& cleaning = group.AddComponent<CleaningProcess>();
    DragObject& soap = Tool(group, canvas, "Soap", {430, 1160}, art::SoapIcon(), "soapScrub", true);
    // Handles tell their listeners when they are switched off, also while the scene is torn
    // down, so the listeners hold their targets by reference that dies with them.
    engine::Ref<CleaningProcess> process = &cleaning;
    soap.onInside.AddListener([process] {
        if (process) process->UseSoap();
    });
    // The shower has two separate effects: being inside Pofo's box washes, while the start and end
    // of the drag switch the visible drops on and off.
    DragObject& shower = Tool(group, canvas, "Shower", {430, 730}, art::ShowerIcon(), "showerWater", false);
    shower.onInside.AddListener([process] {
        if (process) process->UseWater();
    });
    // The drops fall from the shower head over the bathtub.
    GameObject& drops = GameObject::Create("ShowerDrops", &w.rooms[3]->transform());
    // Set in world coordinates after parenting: 1.8 to the right of room 3's centre and 3.9 above
    // it.
    drops.transform().SetPosition(DesignToWorld({720.f, 570.f}, {RoomCentreX(3), 0}));
    auto& ps = drops.AddComponent<engine::ParticleSystem>();
    engine::particles::Drops(ps, 2.f);
    ps.main.seed = 0x5AE7;  // its own draws: the house's drops leave the game's random sequence alone
    ps.sortingOrder = 15;
    auto& particles = drops.AddComponent<ShowerParticles>();
    particles.particles = &ps;
    engine::Ref<ShowerParticles> drops_ = &particles;
    shower.onDragBegin.AddListener([drops_] {
        if (drops_) drops_->SetEmmision(true);
    });
    shower.onDragEnd.AddListener([drops_] {
        if (drops_) drops_->SetEmmision(false);
    });
}

// The dark panel goes on the canvas and not into the bedroom's group, because it has to lie behind
// the whole interface and not just behind this room's buttons. It starts hidden and is handed to
// BedroomLight.
void Bedroom(GameObject& group, GameObject& canvas) {
    RectTransform& dark = Fill(canvas, "DarkRoom");
    SolidImage(dark.gameObject(), Color{0.03f, 0.03f, 0.16f, 0.62f}, false);
    dark.gameObject().transform().SetAsFirstSibling();  // over the room and Pofo, under the interface
    dark.gameObject().SetActive(false);
    RectTransform& rt = Place(group, "Light", {1, 0}, {1, 0}, {-25, 1000}, {170, 170});
    auto& button = ArtButton(rt.gameObject(), Color::Hex(0x6A7FD9), "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon", 18);
    auto& icon = ArtImage(glyph.gameObject(), art::BulbIcon(true));
    auto& sound = rt.gameObject().AddComponent<SoundSource>();
    sound.outputGroup = "SFX";
    auto& light = rt.gameObject().AddComponent<BedroomLight>();
    light.lightButton = &icon;
    // Pointers to drawings that exist for the whole program, so they need no owner here.
    light.on = &art::BulbIcon(true);
    light.off = &art::BulbIcon(false);
    light.fakeLightPanel = &dark.gameObject();
    light.sound = &sound;
    light.clickClip = SoundSource::Clip("lightSwitch");
    // The reference means the component, not this function's local name, so it stays usable after
    // the return; button and component share one object.
    button.onClick.AddListener([&light] { light.TurnOnOff(); });
}

void StatusGlows(RoomUIChanger& changer) {
    // Bedroom: energy, bathroom: cleanliness, kitchen: hunger, laboratory: health, games: happiness.
    for (const char* need : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) {
        // A bar that is not in the scene gets no entry. The list therefore holds one glow per bar
        // found, in the order of the names above, and its positions are what the console reports.
        GameObject* bar = GameObject::Find(std::string("Canvas/StatusBars/") + need);
        if (!bar) continue;
        RectTransform& glow = Place(*bar, "Glow", {0.5f, 1}, {0.5f, 0.5f}, {0, 62}, {200, 200});
        ArtImage(glow.gameObject(), art::NeedGlow());
        // As first sibling the glow is drawn behind the bar's other children.
        glow.gameObject().transform().SetAsFirstSibling();
        glow.gameObject().SetActive(false);
        changer.roomStatusGlow.push_back(&glow.gameObject());
    }
}

// MapMode sits on a holder that stays active, and only the screen below it is switched. Without
// playMode the map is still built, but gets no button to open it.
void BuildMap(GameObject& canvas, GameObject* playMode, World& w) {
    RectTransform& holder = Fill(canvas, "MapMode");
    auto& map = holder.gameObject().AddComponent<MapMode>();
    RectTransform& screen = Fill(holder.gameObject(), "Screen");
    map.screen = &screen.gameObject();
    map.playMode = playMode;
    map.city = w.city;
    map.cityBg = w.cityBg;
    map.playerPos = w.playerPos;
    map.sites = LoadMapSites();
    GameObject& offset = GameObject::Create("MapCamera");
    // The same point as the camera's map pose in BuildWorld; if one moves, the other has to
    // follow.
    offset.transform().SetPosition({0, kCityY, -10});
    map.camOffset = &offset;
    // Buttons sit right over their sites, kept on the screen.
    map.leftDown = &Place(screen.gameObject(), "LeftDown", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Both corners are measured from the lower left, so together they span the full 1080 x 1920
    // screen.
    map.rightUp = &Place(screen.gameObject(), "RightUp", {0, 0}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
    RectTransform& buttons = Fill(screen.gameObject(), "MapButtons");
    map.mapButtons = &buttons.gameObject();
    // The loop variable must stay a reference into map.sites: its address minus the start of the
    // list gives the index for the pop-in delay, so the fourth site waits 0.24. The buttons start
    // in the middle of the screen; they are not yet placed over their sites here.
    for (const MapSite& site : map.sites) {
        RectTransform& rt = Place(buttons.gameObject(), site.name, {0, 0}, {0.5f, 0.5f}, {540, 960}, {200, 200});
        auto& button = ArtButton(rt.gameObject(), Color::Hex(0xFF5C93), "");
        RectTransform& glyph = Fill(rt.gameObject(), "Icon", 30);
        ArtImage(glyph.gameObject(), site.scene == map.homeScene ? art::LevelStar() : art::MapIcon());
        RectTransform& label = Place(rt.gameObject(), "SiteName", {0.5f, 0}, {0.5f, 1}, {0, -10}, {420, 90});
        PanelImage(label.gameObject(), colors::Cream, 40.f);
        LabelStyle style;
        style.size = 50.f;
        style.color = colors::Ink;
        style.outline = false;
        Label(Fill(label.gameObject(), "Text", 8).gameObject(), site.name, style);
        // Each button pops in as the buttons appear, one after the other.
        rt.gameObject().AddComponent<PopInEffect>().delay = 0.08f * float(&site - map.sites.data());
        auto& mb = rt.gameObject().AddComponent<MapButton>();
        mb.siteName = &label.gameObject();
        // The listener takes its own copy of the scene name and therefore does not depend on the
        // site list staying unchanged.
        std::string scene = site.scene;
        MapMode* m = &map;
        button.onClick.AddListener([m, scene] { m->GoToOtherSite(scene); });
    }
    RectTransform& close = Place(screen.gameObject(), "Close", {0.5f, 0}, {0.5f, 0}, {0, 60}, {420, 130});
    ArtButton(close.gameObject(), colors::Rose, "VOLVER", 56.f).onClick.AddListener([m = &map] { m->CloseMapMode(); });
    screen.gameObject().SetActive(false);
    if (playMode) {
        RectTransform& open = Place(*playMode, "MapButton", {0.5f, 0}, {0.5f, 0}, {0, 40}, {170, 170});
        ArtButton(open.gameObject(), Color::Hex(0x5CD6A8), "").onClick.AddListener([m = &map] { m->OpenMapMode(); });
        ArtImage(Fill(open.gameObject(), "Icon", 20).gameObject(), art::MapIcon());
    }
}

// The transition component sits on the active holder while the overlay below it starts hidden, so
// it can show the overlay when needed.
void BuildMapTransitionInto(GameObject& canvas) {
    RectTransform& holder = Fill(canvas, "MapTransition");
    auto& transition = holder.gameObject().AddComponent<MapTransition>();
    RectTransform& overlay = Fill(holder.gameObject(), "Overlay");
    ArtImage(overlay.gameObject(), art::TransitionClouds(), true);
    transition.group = &overlay.gameObject().AddComponent<engine::ui::CanvasGroup>();
    transition.overlay = &overlay.gameObject();
    overlay.gameObject().SetActive(false);
}

}  // namespace

// Lets another scene put the clouds on its canvas without building the house.
void BuildMapTransition(GameObject& canvas) { BuildMapTransitionInto(canvas); }

void BuildHome(GameObject& canvas, const HomePet& pet) {
    World w = BuildWorld();
    if (pet.root) {
        AddPetCare(pet);
        auto& follower = pet.root->AddComponent<PofoRoomFollower>();
        follower.body = pet.root->GetComponent<engine::Rigidbody2D>();
        follower.bounds = pet.root->GetComponent<PofoRoomBounds>();
        follower.walls = GameObject::Find("RoomWalls");
        PofoRoomFollower* f = &follower;
        RoomChanging* rig = w.rig;
        // The rig knows nothing of the pet and calls these two functions instead: one places it at
        // once, the other lets it follow. They are set only if there is a pet, and they hold plain
        // pointers, so rig and follower must live as long as the functions can be called.
        rig->placeFollower = [f, rig](int room, bool left) { f->InstantPosition(rig->RoomX(room), left, true); };
        rig->followToRoom = [f, rig](int room, bool left) { f->PetFollowToRoom(rig->RoomX(room), left); };
    }

    GameObject* playMode = GameObject::Find("Canvas/PlayMode");
    // Without PlayMode the room interface goes straight onto the canvas.
    GameObject& uiParent = playMode ? *playMode : canvas;
    RectTransform& roomUi = Fill(uiParent, "RoomUI");
    auto& changer = roomUi.gameObject().AddComponent<RoomUIChanger>();
    // The groups are named and stored by room number; the fixed indices 2, 3 and 6 below rely on
    // that.
    for (int i = 0; i < art::kHouseRoomCount; ++i) changer.rooms.push_back(&Fill(roomUi.gameObject(), "Room" + std::to_string(i)).gameObject());
    RectTransform& name = Place(roomUi.gameObject(), "RoomName", {0.5f, 1}, {0.5f, 1}, {0, -640}, {560, 96});
    PanelImage(name.gameObject(), Color{0.16f, 0.1f, 0.3f, 0.55f}, 50.f);
    LabelStyle nameStyle;
    nameStyle.size = 60.f;
    changer.roomNameText = &Label(Fill(name.gameObject(), "Text", 10).gameObject(), "Baño", nameStyle);
    changer.prevButton = &ArrowButton(roomUi.gameObject(), "PrevRoom", {0, 0}, {20, 470}, true);
    changer.nextButton = &ArrowButton(roomUi.gameObject(), "NextRoom", {1, 0}, {-20, 470}, false);
    RoomChanging* rig = w.rig;
    changer.prevButton->onClick.AddListener([rig] { rig->MoveLeft(); });
    changer.nextButton->onClick.AddListener([rig] { rig->MoveRight(); });
    StatusGlows(changer);

    Bathroom(*changer.rooms[3], canvas, w);
    Bedroom(*changer.rooms[2], canvas);
    // The arcade lives in the games room.
    if (GameObject* arcade = GameObject::Find("Canvas/Arcade")) arcade->transform().SetParent(&changer.rooms[6]->transform(), false);

    // Collected in room order, so pictures[i] belongs to room i.
    std::vector<engine::SpriteRenderer*> pictures;
    for (GameObject* room : w.rooms) pictures.push_back(room->GetComponent<engine::SpriteRenderer>());
    BuildRoomEditor(canvas, playMode, roomUi.gameObject(), pictures);
    BuildFurniture(canvas, playMode, roomUi.gameObject(), w.rooms, pet.look);
    BuildMap(canvas, playMode, w);
    // Built last so that the clouds are the last sibling on the canvas and cover the interface
    // built before them.
    BuildMapTransitionInto(canvas);
}

}  // namespace pofo

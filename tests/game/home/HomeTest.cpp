// The house's pieces on their own: the camera's blend, the rooms' rig and its saved room,
// washing once per frame, the bedroom light through teardown, and the map's points and
// buttons.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../pet/PetFixture.h"
#include "engine/input/Inject.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/home/BackdropClouds.h"
#include "game/home/BedroomLight.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/CleaningProcess.h"
#include "game/home/CustomizableFurniture.h"
#include "game/home/FurnitureScreen.h"
#include "game/home/MapButton.h"
#include "game/home/MapPoints.h"
#include "game/home/PlayerCleaning.h"
#include "game/home/PopInEffect.h"
#include "game/home/PlayerSleeping.h"
#include "game/home/RoomChanging.h"
#include "game/home/RoomUIChanger.h"
#include "game/home/RoomWallUpdater.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

namespace hometest {
namespace {

using namespace pettest;
using engine::Vec2;
using engine::Vec3;
using pofo::CameraModePerspectives;

// Tests the house's components one by one, each on a small scene made by hand that holds just what
// it needs. Build creates the objects, a test then sets a state or calls a method, and Frame or
// Seconds lets time pass before the outcome is read. Rates are checked against frames of 1/60
// second, so many expected values are a speed divided by 60. Saved preferences and the content
// directory variable outlive a single scene, which is why some tests clear the world or put the
// variable back.
TEST(CameraBlend, RotationsTurnTheShortWayRound) {
    struct Case {
        Vec3 from, to;
        float t;
        // The expected angle is not folded back into 0 to 360: it is the start plus a share of the
        // short difference. From 350 to 10 that difference is +20, so halfway is 360. From 720 to
        // 90 it is +90, which ends at 810.
        Vec3 want;
    } cases[] = {
        {{0, 0, 350}, {0, 0, 10}, 0.5f, {0, 0, 360}},    // across 0, not back through 180
        {{0, 0, 10}, {0, 0, 350}, 0.5f, {0, 0, 0}},
        {{0, 0, -170}, {0, 0, 170}, 0.5f, {0, 0, -180}},
        {{30, 0, 0}, {60, 0, 0}, 0.5f, {45, 0, 0}},
        {{0, 720, 0}, {0, 90, 0}, 1.f, {0, 810, 0}},      // whole turns count for nothing
        {{0, 0, 0}, {0, 0, 90}, 3.f, {0, 0, 90}},         // the fraction is clamped
    };
    for (const Case& c : cases) {
        Vec3 got = CameraModePerspectives::BlendEuler(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.want.x, 1e-3f);
        EXPECT_NEAR(got.y, c.want.y, 1e-3f);
        EXPECT_NEAR(got.z, c.want.z, 1e-3f) << c.from.z << " -> " << c.to.z;
    }
}

struct House : PetFixture {};

TEST_F(House, CameraApproachesTheModesPoseLocallyOrInTheWorldAndZoomsByDepth) {
    engine::GameObject* camObject = nullptr;
    CameraModePerspectives* modes = nullptr;
    Build([&] {
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        // The rig stands away from the origin so that a local pose and a world pose give different
        // positions: x ends at 20 in the first case and at 0 in the second.
        rig.transform().SetPosition({20, 0, 0});
        camObject = &engine::GameObject::Create("Cam", &rig.transform());
        camObject->transform().SetLocalPosition({0, 0, -10});
        camObject->AddComponent<engine::Camera>().orthographicSize = 9.6f;
        modes = &camObject->AddComponent<CameraModePerspectives>();
        // The pose lies 15 back where the camera started 10 back. The view grows by the same
        // ratio, 15 / 10 = 1.5, from 9.6 to 14.4.
        modes->cameraModes[1] = {CameraModePerspectives::GameMode::RoomEditMode, {0, -1, -15}, {0, 0, 0}};
    });
    modes->RoomEditMode();
    // The camera covers a share of the remaining way each frame and so never arrives in one step;
    // three seconds bring it within the tolerances.
    Seconds(3);
    EXPECT_NEAR(camObject->transform().position().x, 20.f, 1e-3f) << "local: it stays over the rig's room";
    EXPECT_NEAR(camObject->transform().localPosition().y, -1.f, 1e-3f);
    EXPECT_NEAR(camObject->GetComponent<engine::Camera>()->orthographicSize, 9.6f * 1.5f, 1e-2f) << "farther back shows more";
    // One frame moves a fixed fraction of the rest of the way.
    modes->MapMode({0, 30, -10}, {0, 0, 0});
    Frame();
    EXPECT_FALSE(modes->local);
    // From -1 to 30 there are 31 units to go, and one frame covers 5/60 of them, about 2.58.
    EXPECT_NEAR(camObject->transform().position().y, -1.f + 31.f * (5.f / 60.f), 1e-3f);
    Seconds(3);
    EXPECT_NEAR(camObject->transform().position().x, 0.f, 1e-3f) << "world: the map's pose, wherever the rig is";
    EXPECT_NEAR(camObject->transform().position().y, 30.f, 1e-3f);
    // The map's pose arrives made positive (350 for -10): the camera tips back the short
    // way, and the view really tilts.
    modes->MapMode({0, 30, -10}, {350, 0, 0});
    Frame();
    // The short way from 0 to 350 is -10, so the first frame turns about -0.83 degrees. The long
    // way would have given about +29.
    EXPECT_NEAR(camObject->transform().eulerAngles().x, -10.f * (5.f / 60.f), 1e-3f);
    Seconds(3);
    auto* cam = camObject->GetComponent<engine::Camera>();
    EXPECT_NEAR(cam->Foreshortening().y, std::cos(10.f * engine::Mathf::Deg2Rad), 1e-3f);
    modes->PlayMode();
    EXPECT_TRUE(modes->local);
    Seconds(3);
    // remainder folds the angle into -180 to 180, so an angle that settles near 360 counts as near
    // 0.
    EXPECT_NEAR(std::remainder(camObject->transform().localEulerAngles().x, 360.f), 0.f, 1e-2f);
    EXPECT_NEAR(cam->Foreshortening().y, 1.f, 1e-4f);
}

// Nine markers 10 apart, the room interface with its arrows, and the rig.
struct Rooms : PetFixture {
    pofo::RoomChanging* rig = nullptr;
    pofo::RoomUIChanger* ui = nullptr;
    // The last rooms passed to the two hooks; -1 means that the hook has not been called.
    int placed = -1, followed = -1;
    bool followedFromLeft = false;

    void Open() {
        Build([&] {
            engine::GameObject& ui_ = engine::GameObject::Create("RoomUI");
            ui = &ui_.AddComponent<pofo::RoomUIChanger>();
            ui->prevButton = &engine::GameObject::Create("Prev", &ui_.transform()).AddComponent<engine::ui::Button>();
            ui->nextButton = &engine::GameObject::Create("Next", &ui_.transform()).AddComponent<engine::ui::Button>();
            engine::GameObject& rigObject = engine::GameObject::Create("Rig");
            rig = &rigObject.AddComponent<pofo::RoomChanging>();
            for (int i = 0; i < 9; ++i) {
                engine::GameObject& room = engine::GameObject::Create("Room" + std::to_string(i));
                // Room i stands at x = 10 * i, so the rig's position tells which room it is at.
                room.transform().SetPosition({10.f * i, 0, 0});
                rig->rooms.push_back(&room);
                ui->rooms.push_back(&engine::GameObject::Create("Group" + std::to_string(i), &ui_.transform()));
            }
            // The hooks record their arguments in place of moving a companion: placeFollower is
            // called on opening, followToRoom on a change of room.
            rig->placeFollower = [this](int room, bool) { placed = room; };
            rig->followToRoom = [this](int room, bool left) { followed = room, followedFromLeft = left; };
        });
        Frame();
    }
};

TEST_F(Rooms, AStoredRoomOutsideTheHouseOpensTheBathroom) {
    // There are nine rooms, 0 to 8, so 9 is the first index past the end.
    for (int stored : {42, -1, 9}) {
        engine::Prefs::SetInt("RoomIndex", stored);
        Open();
        EXPECT_EQ(rig->roomIndex, 3) << stored;
        EXPECT_EQ(placed, 3);
        // Opening puts the rig at room 3 straight away, without the slide that a change of room
        // makes.
        EXPECT_FLOAT_EQ(rig->transform().position().x, 30.f);
        // The corrected index is saved as well. The default of -5 would show up if the key were
        // missing.
        EXPECT_EQ(engine::Prefs::GetInt("RoomIndex", -5), 3);
        // Each round builds its own rig and interface, so the previous ones have to go before the
        // next Open().
        engine::World::Clear();
    }
}

TEST_F(Rooms, KeysMoveOnlyWhileTheirArrowIsShownAndUsableAndTheEndsDoNothing) {
    // From room 1 a single step to the left reaches the end of the row.
    engine::Prefs::SetInt("RoomIndex", 1);
    Open();
    ASSERT_EQ(rig->roomIndex, 1);
    // An injected tap takes effect in the next frame, so each tap is followed by Frame().
    engine::InputInjector::TapKey("left");
    Frame();
    EXPECT_EQ(rig->roomIndex, 0);
    EXPECT_FALSE(ui->prevButton->interactable());
    EXPECT_EQ(followed, 0);
    EXPECT_FALSE(followedFromLeft) << "moving left, Pofo comes in on the right";
    // The room index changes at once, but the rig slides there; half a second is enough for the
    // slide to end.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(rig->transform().position().x, 0.f);
    // Room 0 was the last value recorded, so it is reset to -1; otherwise a wrong second call for
    // room 0 would go unnoticed.
    followed = -1;
    engine::InputInjector::TapKey("left");
    Frame();
    EXPECT_EQ(rig->roomIndex, 0);
    EXPECT_EQ(followed, -1) << "no companion movement at the end";
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u) << "and no slide";
    // Hidden arrows (an open map or editor) leave the keys alone.
    ui->nextButton->gameObject().SetActive(false);
    engine::InputInjector::TapKey("right");
    Frame();
    EXPECT_EQ(rig->roomIndex, 0);
    ui->nextButton->gameObject().SetActive(true);
    engine::InputInjector::TapKey("right");
    Frame();
    EXPECT_EQ(rig->roomIndex, 1);
    EXPECT_TRUE(followedFromLeft);
    EXPECT_TRUE(ui->rooms[1]->activeSelf());
    EXPECT_FALSE(ui->rooms[0]->activeSelf());
}

// Needs bars as the house builds them, and Pofo's body material.
struct Care : PetFixture {
    pofo::PlayerStatusBars* bars = nullptr;
    pofo::PlayerCleaning* cleaning = nullptr;
    pofo::CleaningProcess* tools = nullptr;
    // cleaning->rend points at this member, so the material has to stay in place while the pet
    // uses it.
    engine::Material body;

    void SetUp() override {
        PetFixture::SetUp();
        Build([&] {
            engine::GameObject& o = engine::GameObject::Create("StatusBars");
            bars = &o.AddComponent<pofo::PlayerStatusBars>();
            // The list holds the addresses of the bars' pointers, so one loop can create each bar
            // and store it in its own member.
            pofo::NeedBar** slots[] = {&bars->energyBar, &bars->cleanBar, &bars->hungerBar, &bars->healthBar, &bars->happinessBar};
            for (pofo::NeedBar** s : slots) *s = &engine::GameObject::Create("Bar", &o.transform()).AddComponent<pofo::NeedBar>();
            engine::GameObject& pet = engine::GameObject::Create("Pofo");
            cleaning = &pet.AddComponent<pofo::PlayerCleaning>();
            cleaning->rend = {&body};
            tools = &engine::GameObject::Create("Bathroom").AddComponent<pofo::CleaningProcess>();
        });
        Frame();
    }
};

TEST_F(Care, SoapActsOncePerFrameHoweverManyEventsAndOnlyUpToHalfClean) {
    bars->cleanBar->SetFillAmount(0.2f);
    for (int i = 0; i < 5; ++i) tools->UseSoap();  // five pointer events in one frame
    // One frame of soap adds 2 * 0.5 / 60, about 0.017. If all five events counted, the bar would
    // stand near 0.283 and not 0.217.
    EXPECT_NEAR(bars->cleanBar->fillAmount(), 0.2f + 2.f * 0.5f / 60.f, 1e-4f);
    EXPECT_NEAR(cleaning->soapLevel, 2.f / 60.f, 1e-4f);
    // Sixty more frames would add about 1.0 to the bar without a limit. The tolerance of 0.02
    // leaves room for one step past the half.
    for (int i = 0; i < 60; ++i) {
        Frame();
        tools->UseSoap();
        tools->UseSoap();
    }
    EXPECT_NEAR(bars->cleanBar->fillAmount(), 0.5f, 0.02f) << "soap stops at half clean";
    // The soap level stops at 1; 61 frames at 2/60 each would otherwise come to about 2.03.
    EXPECT_FLOAT_EQ(cleaning->soapLevel, 1.f);
    // The levels reach the material during a frame, not in UseSoap itself.
    Frame();
    EXPECT_FLOAT_EQ(body.GetFloat("_SoapLevel"), 1.f) << "the foam reaches the body";
    EXPECT_NEAR(body.GetFloat("_DirtyLevel"), 1.f - bars->cleanBar->fillAmount(), 1e-4f);
}

TEST_F(Care, WaterCleansOnlyAboveThirtyFivePercentAndRinses) {
    bars->cleanBar->SetFillAmount(0.3f);
    cleaning->soapLevel = 0.5f;
    // Half a second of water takes away the 0.5 of soap, while the bar stays at exactly 0.3:
    // rinsing works below the cleaning threshold.
    for (int i = 0; i < 30; ++i) {
        Frame();
        tools->UseWater();
    }
    EXPECT_FLOAT_EQ(bars->cleanBar->fillAmount(), 0.3f) << "too dirty for water alone";
    EXPECT_FLOAT_EQ(cleaning->soapLevel, 0.f);
    bars->cleanBar->SetFillAmount(0.36f);
    // The loop's last wash was in the current frame, so a new one is started before the next wash
    // is measured.
    Frame();
    tools->UseWater();
    EXPECT_GT(bars->cleanBar->fillAmount(), 0.36f);
}

TEST_F(Care, TheLightGoesOnAgainWhenItsOverlayOrTheSleeperIsAlreadyGone) {
    engine::GameObject* overlay = nullptr;
    pofo::BedroomLight* light = nullptr;
    pofo::PlayerSleeping* sleeper = nullptr;
    Build([&] {
        overlay = &engine::GameObject::Create("Dark");
        sleeper = &engine::GameObject::Create("Sleeper").AddComponent<pofo::PlayerSleeping>();
        light = &engine::GameObject::Create("Light").AddComponent<pofo::BedroomLight>();
        light->fakeLightPanel = overlay;
    });
    Frame();
    // The first switch turns the lights off: the pet sleeps and the dark overlay shows.
    light->TurnOnOff();
    EXPECT_TRUE(sleeper->isSleeping);
    EXPECT_TRUE(overlay->activeSelf());
    bars->energyBar->SetFillAmount(0.f);
    Seconds(1);
    // A second of sleep restores a quarter of the energy bar, so an empty bar needs about four
    // seconds.
    EXPECT_NEAR(bars->energyBar->fillAmount(), 0.25f, 0.01f);
    // Teardown in the worst order: the overlay and the sleeper die before the switch.
    engine::GameObject::DestroyImmediate(overlay);
    engine::GameObject::DestroyImmediate(&sleeper->gameObject());
    // Switching the object off has to put the lights back on, and it must cope with its overlay
    // and the sleeper already being gone.
    light->gameObject().SetActive(false);
    EXPECT_TRUE(light->lights);
    // Clearing the world inside the test makes the rest of the teardown part of what is tested.
    engine::World::Clear();
}

TEST_F(House, MapPointsAreFoundIgnoringCaseAndSpacesAndButtonsClampToTheArea) {
    pofo::MapPoints* points = nullptr;
    Build([&] {
        points = &engine::GameObject::Create("Points").AddComponent<pofo::MapPoints>();
        points->points = {&engine::GameObject::Create("Casa"), &engine::GameObject::Create("Tienda de ropa")};
    });
    // Case is folded and the spaces around the name are dropped, while the spaces inside "Tienda
    // de ropa" still belong to the name. An unknown name gives a null pointer.
    EXPECT_EQ(points->GetPoint("  casa "), points->points[0]);
    EXPECT_EQ(points->GetPoint("TIENDA DE ROPA"), points->points[1]);
    EXPECT_EQ(points->GetPoint("Parque"), nullptr);
    // The two opposite corners of the area. A viewport of 0 to 1 is spread between them: 0.5 gives
    // 100 + 0.5 * 800 = 500 and 200 + 0.5 * 1400 = 900. A value outside is clamped first, so -0.3
    // lands on 100 and 1.7 on 900.
    const Vec2 ld{100, 200}, ru{900, 1600};
    struct Case {
        Vec2 viewport, want;
    } cases[] = {{{0.5f, 0.5f}, {500, 900}}, {{-0.3f, 0.2f}, {100, 480}}, {{1.7f, 2.f}, {900, 1600}}, {{0, 0}, {100, 200}}};
    for (const Case& c : cases) {
        Vec2 got = pofo::MapButton::Place(c.viewport, ld, ru);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
    }
}

TEST_F(House, SurfacesFallBackToTheRoomsDefaultAndIgnoreUnknownLooks) {
    pofo::RoomWallUpdater* walls = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    Build([&] {
        walls = &engine::GameObject::Create("Walls").AddComponent<pofo::RoomWallUpdater>();
        picture = &engine::GameObject::Create("Room0").AddComponent<engine::SpriteRenderer>();
        pofo::RoomWalls w;
        w.roomMesh = picture;
        w.roomName = "Room0";
        w.floorDefault = 2;
        w.wallDefault = 99;  // a default outside the catalogue reads as look 0
        walls->roomWalls = {w};
    });
    // The saved look is written before the first frame, so it is already there when the walls
    // first apply their textures.
    engine::Prefs::SetInt("Room0FloorTex", 42);
    Frame();
    // The floor falls back from 42 to the room's default 2. The wall has a default that is itself
    // out of range, and so ends at 0.
    EXPECT_EQ(walls->CurrentIndex(pofo::ShopType::Floor, 0), 2) << "a saved index outside the catalogue shows the default";
    EXPECT_EQ(walls->CurrentIndex(pofo::ShopType::Wall, 0), 0);
    EXPECT_FLOAT_EQ(picture->material.GetFloat("_Floor"), 2.f);
    walls->SetTexture(pofo::ShopType::Floor, "Mármol", 0);
    // The saved 42 is still there, so showing the default did not write it back either.
    EXPECT_EQ(engine::Prefs::GetInt("Room0FloorTex", -1), 42) << "an unknown look changes nothing";
    walls->SetTexture(pofo::ShopType::Floor, "Metal", 0);
    EXPECT_EQ(walls->GetCurrentTexture(pofo::ShopType::Floor, 0), "Metal");
    // "Metal" is look 5 of the floors, and the shader gets that number at once, without a frame in
    // between.
    EXPECT_FLOAT_EQ(picture->material.GetFloat("_Floor"), 5.f);
    walls->SetGoldMode(true);
    EXPECT_TRUE(picture->material.IsKeywordEnabled("_GOLDMODE_ON"));
    engine::Prefs::SetInt("WallsGoldMode", 2);
    EXPECT_FALSE(pofo::RoomWallUpdater::IsGoldMode()) << "on only when exactly 1";
}

TEST(Furniture, AVariantNeedsItsThreeFieldsAndAWholeNonNegativePrice) {
    struct Case {
        const char* name;
        bool valid;
        // The price is compared for valid names alone; in the refused rows the 0 is just a filler.
        int price;
    } cases[] = {{"Cama real,400,5", true, 400}, {"Silla,0,1", true, 0}, {"Silla,,1", false, 0}, {"Silla,-5,1", false, 0},
                 {"Silla,gratis,1", false, 0}, {"Silla,10", false, 0}, {"Silla,10,1,2", false, 0}, {",10,1", false, 0}};
    for (const Case& c : cases) {
        // A price of 0 is valid, but an empty one is not: "Silla,0,1" parses and "Silla,,1" does
        // not, so a forgotten price does not turn into a free piece.
        auto info = pofo::FurnitureInfo::Parse(c.name);
        EXPECT_EQ(info.has_value(), c.valid) << c.name;
        if (info) {
            EXPECT_EQ(info->price, c.price);
        }
    }
    pofo::FurnitureInfo refused;  // what a piece keeps for a part whose name did not parse
    EXPECT_FALSE(refused.IsBought()) << "a refused entry is never free";
    EXPECT_FALSE(refused.Buy());
}

// Every editable room (1..7) has one to three pieces of two to four variants, each sprite
// inside its room; broken entries are refused one by one and a piece keeps only the
// variants it has pictures for.
TEST_F(House, FurnitureContentFurnishesEveryEditableRoomAndRefusesBrokenPieces) {
    // Builds the nine rooms side by side, 10.8 apart, which is the width of one room.
    auto rooms = [] {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < 9; ++i) {
            out.push_back(&engine::GameObject::Create("Room" + std::to_string(i)));
            out.back()->transform().SetPosition({10.8f * i, 0, 0});
        }
        return out;
    };
    // A room without a furniture holder gives an empty list, so unfurnished rooms can be checked
    // like the others.
    auto pieces = [](engine::GameObject* room) {
        auto* holder = room->GetComponentInChildren<pofo::CustomFurnitureRoom>(true);
        return holder ? holder->furniture : std::vector<pofo::CustomizableFurniture*>{};
    };
    std::vector<engine::GameObject*> shipped;
    Build([&] {
        shipped = rooms();
        pofo::PlaceFurniturePieces(shipped);
    });
    for (int i = 0; i < 9; ++i) {
        auto list = pieces(shipped[size_t(i)]);
        if (i == 0 || i == 8) {
            EXPECT_TRUE(list.empty()) << "room " << i;
            continue;
        }
        EXPECT_GE(list.size(), 1u) << "room " << i;
        EXPECT_LE(list.size(), 3u) << "room " << i;
        for (auto* p : list) {
            EXPECT_GE(p->furnitureParts.size(), 2u) << p->gameObject().name();
            EXPECT_LE(p->furnitureParts.size(), 4u) << p->gameObject().name();
            for (auto& info : p->furnitureInfos) EXPECT_TRUE(info.valid) << info.gameObject->name();
            auto* sprite = p->furnitureParts[0]->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            // The offset from the room's centre plus half the picture's size must stay within half
            // a room, 5.4 across and 9.6 up, so no edge sticks out.
            Vec3 at = sprite->transform().position() - shipped[size_t(i)]->transform().position();
            EXPECT_LE(std::fabs(at.x) + sprite->size.x / 2, 5.4f + 1e-3f) << p->gameObject().name();
            EXPECT_LE(std::fabs(at.y) + sprite->size.y / 2, 9.6f + 1e-3f) << p->gameObject().name();
            // The limit is 30 percent of a room's area of 10.8 by 19.2, about 62 square units.
            EXPECT_LT(sprite->size.x * sprite->size.y, 10.8f * 19.2f * 0.3f) << "a piece covers its box, not the screen";
        }
    }
    auto dir = std::filesystem::temp_directory_path() / "pofo-home-furniture-test";
    std::filesystem::create_directories(dir / "house");
    // Each piece shows a different outcome. "Sofa" names an unknown picture, "Vacia" has no
    // variant with a valid price, and "Fuera" asks for room 9 where the last is 8. "Banco" brings
    // three variants for two pictures, and "Cama" has one bad price between two good ones.
    std::ofstream(dir / "house/furniture.json") << R"({"pieces": [
        {"room": 2, "name": "Sofa", "art": "sofa", "variants": ["Sofa,0,1"]},
        {"room": 2, "name": "Vacia", "art": "bed", "variants": ["Gratis,,1", "Negativa,-3,1"]},
        {"room": 9, "name": "Fuera", "art": "bed", "variants": ["Cama,0,1"]},
        {"room": 5, "name": "Banco", "art": "labBench", "variants": ["A,0,1", "B,10,1", "C,20,1"]},
        {"room": 2, "name": "Cama", "art": "bed", "variants": ["Cama,0,1", "Cama cara,abc,1", "Cama buena,50,2"]}]})";
    const char* before = std::getenv("POFO_CONTENT_DIR");
    // The old value is copied because setenv may invalidate the pointer from getenv. Afterwards
    // the pointer serves just to tell a variable that was set from one that was not, which has to
    // be unset again.
    std::string saved = before ? before : "";
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    std::vector<engine::GameObject*> edited;
    Build([&] {
        edited = rooms();
        pofo::PlaceFurniturePieces(edited);
    });
    // The variable is restored before any assertion can leave the test, so later tests read the
    // regular content again.
    if (before) ::setenv("POFO_CONTENT_DIR", saved.c_str(), 1);
    else ::unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
    auto bedroom = pieces(edited[2]);
    ASSERT_EQ(bedroom.size(), 1u) << "an unknown picture and a piece of no valid variant are refused";
    EXPECT_EQ(bedroom[0]->gameObject().name(), "Cama");
    ASSERT_EQ(bedroom[0]->furnitureInfos.size(), 2u) << "the unpriced variant is refused, the rest stay";
    // The refused middle variant leaves no gap: "Cama buena" moves up to index 1 with its price of
    // 50.
    EXPECT_EQ(bedroom[0]->furnitureInfos[1].price, 50);
    auto lab = pieces(edited[5]);
    ASSERT_EQ(lab.size(), 1u);
    // Three variants are valid, but there are pictures for two, so the third is dropped and the
    // piece stays.
    EXPECT_EQ(lab[0]->furnitureParts.size(), 2u) << "the bench has two looks";
}

// A site button pops in each time it is shown: nothing until its delay, a grow that
// overshoots, then full size; shown again halfway, it starts over from nothing.
TEST_F(House, APopInWaitsItsDelayOvershootsAndStartsOverWhenShownAgain) {
    engine::GameObject* button = nullptr;
    pofo::PopInEffect* pop = nullptr;
    Build([&] {
        button = &engine::GameObject::Create("Site");
        pop = &button->AddComponent<pofo::PopInEffect>();
        pop->delay = 0.1f;
        pop->time = 0.25f;
    });
    auto scale = [&] { return button->transform().localScale().x; };
    // The effect starts by itself when its object is shown; nothing has to trigger it.
    EXPECT_TRUE(pop->isAnimating);
    // 0.08 seconds is still inside the delay of 0.1.
    Seconds(0.08);
    EXPECT_EQ(scale(), 0.f) << "still waiting";
    float most = 0.f;
    // Thirty frames are half a second, more than the rest of the delay and the 0.25 of growing
    // together. The largest scale is recorded because the overshoot is over by the end.
    for (int i = 0; i < 30; ++i) {
        Frame();
        most = std::max(most, scale());
    }
    EXPECT_GT(most, 1.02f) << "the grow overshoots";
    EXPECT_FALSE(pop->isAnimating);
    EXPECT_NEAR(scale(), 1.f, 1e-4f);
    // No frame passes between showing the button and the checks, so the scale has to drop to 0 on
    // activation itself; otherwise the button could flash at full size.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_TRUE(pop->isAnimating);
    EXPECT_EQ(scale(), 0.f);
}

// Clouds drift at their own speeds and come back in at the other end of the span.
TEST_F(House, BackdropCloudsWrapAroundTheirSpan) {
    pofo::BackdropClouds* drift = nullptr;
    engine::GameObject *east = nullptr, *west = nullptr;
    Build([&] {
        drift = &engine::GameObject::Create("Backdrop").AddComponent<pofo::BackdropClouds>();
        east = &engine::GameObject::Create("East");
        west = &engine::GameObject::Create("West");
    });
    // The span is 20 wide, and bob limits how far a cloud may rise or sink from its own height.
    drift->minX = -10.f, drift->maxX = 10.f, drift->bob = 0.5f;
    east->transform().SetPosition({9.9f, 20.f, 0});
    west->transform().SetPosition({-9.85f, 25.f, 0});
    // The second value is the cloud's speed, with the sign as its direction, and the third its
    // resting height, the same as the y set above.
    drift->clouds = {{&east->transform(), 1.f, 20.f, 0.f}, {&west->transform(), -1.f, 25.f, 1.f}};
    // East reaches 10.1, which is 0.1 past the end, and comes back in at -9.9. West reaches -10.05
    // and comes back in at 9.95. The excess is kept, so a cloud is not simply put on the edge.
    drift->Step(0.2f);
    EXPECT_NEAR(east->transform().position().x, -9.9f, 1e-4f);
    EXPECT_NEAR(west->transform().position().x, 9.95f, 1e-4f);
    // The bobbing is measured from the resting height of 20, so it must not add up over a hundred
    // steps.
    for (int i = 0; i < 100; ++i) {
        drift->Step(0.1f);
        EXPECT_LE(std::fabs(east->transform().position().y - 20.f), 0.5f + 1e-4f);
        EXPECT_GE(east->transform().position().x, -10.f);
        EXPECT_LE(east->transform().position().x, 10.f);
    }
}

TEST(MapSites, ContentIsCheckedEntryByEntry) {
    auto sites = pofo::LoadMapSites();  // the shipped house/map.json
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].name, "Casa");
    EXPECT_EQ(sites[0].scene, "House");
    EXPECT_EQ(sites[1].scene, "ClothingShop");

    // A later site is one entry; a broken entry is refused on its own.
    auto dir = std::filesystem::temp_directory_path() / ("pofo-home-map-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "house");
    // The second entry has a text for x and the third has no name; the first and the last are
    // complete and should remain.
    std::ofstream(dir / "house/map.json") << R"({"sites": [
        {"name": "Casa", "scene": "House", "x": 540, "y": 1290},
        {"name": "Parque", "scene": "Park", "x": "far", "y": 100},
        {"scene": "NoName", "x": 1, "y": 2},
        {"name": "Playa", "scene": "Beach", "x": 100, "y": 200}]})";
    // The old value is copied before setenv, which may invalidate the pointer, and it is put back
    // as soon as the sites are loaded.
    const char* before = std::getenv("POFO_CONTENT_DIR");
    std::string saved = before ? before : "";
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    auto edited = pofo::LoadMapSites();
    if (before) ::setenv("POFO_CONTENT_DIR", saved.c_str(), 1);
    else ::unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(edited.size(), 2u);
    // Refused entries leave no gap, so the fourth entry of the file becomes the second site.
    EXPECT_EQ(edited[1].name, "Playa");
    EXPECT_FLOAT_EQ(edited[1].spot.y, 200.f);
}

}  // namespace
}  // namespace hometest

// The house in the real game, headless: the nine rooms and the saved room, washing with soap
// and shower, sleeping in the dark bedroom, and the city map's energy gate and trips, each
// with the pictures a person would look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace {

const char* kClock = "--clock 2025-06-15T10:00:00";

// A named Pofo in the house, past the loading screen and the day's roulette.
std::string Arrive(const std::string& extraPrefs = "") {
    // extraPrefs has to end in a newline, since the next command follows it directly. The
    // preferences are set before the clock advances, and the roulette that opens for a named pet
    // is closed so that its card does not lie over the house.
    return "console pref set-string playerName Pofito\n" + extraPrefs + "advance 5\ntap Canvas/Roulette/Panel/Card/Close\nadvance 0.5\n";
}

// Reads one value from a console line of key=value words. The key must stand at the start or after
// a space, so asking for "x" does not hit the end of "index=3". The value stops at the next space:
// name="Sala de trofeos" would give only "Sala with its opening quote, so longer names are looked
// up with find instead. A missing key gives an empty string, on which std::stof throws.
std::string Field(const std::string& line, const std::string& key) {
    auto at = line.find(" " + key + "=");
    // A key at the start of the line has no space before it and is tried separately; in the other
    // case the position is moved past the space, so both cases go on from the first letter of the
    // key.
    if (line.rfind(key + "=", 0) == 0) at = 0;
    else if (at == std::string::npos) return {};
    else ++at;
    auto start = at + key.size() + 1;
    // For the last word on the line find returns npos; the length is then huge and substr cuts it
    // at the end of the line.
    return line.substr(start, line.find(' ', start) - start);
}

// The console lines that start with `prefix`, in order.
std::vector<std::string> Starting(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(out))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// Starts in room 3, goes left to room 0 and on against the wall, then right through to room 8 and
// on against the other wall. After that it restarts twice, once with the room it left and once
// with a stored index that does not exist.
TEST(HouseScenario, RoomsByKeysEndsAtBothSidesAndTheRoomSurvivesARestart) {
    auto dir = TempDir("house-rooms");
    std::string script = Arrive() + R"(
expect room == index=3 name="Baño" x=0.00 target=0.00 prev=1 next=1 glow=1
screenshot )" + dir + R"(/room3.png
key left
key left
key left
advance 0.5
expect room == index=0 name="Patio" x=-32.40 target=-32.40 prev=0 next=1 glow=none
console sound Click
key left
advance 0.5
# the fourth left key neither moves nor plays "Move"
expect sound last == Click
expect room == index=0 name="Patio" x=-32.40 target=-32.40 prev=0 next=1 glow=none
console pet body
)";
    // Each right key is followed by a picture and a room line, so rooms[0] to rooms[7] describe
    // rooms 1 to 8.
    for (int i = 0; i < 8; ++i) script += "key right\nadvance 0.5\nscreenshot " + dir + "/walk" + std::to_string(i + 1) + ".png\nconsole room\n";
    // Adds the last three room lines: rooms[8] after the ninth key, rooms[9] after the quit and
    // restart, rooms[10] after the index 42. That index is saved explicitly because the run is
    // then killed rather than quit.
    script += "key right\nadvance 0.5\nconsole room\nconsole pet body\nquit\nrestart\nadvance 5\nconsole room\n"
              "console pref set-int RoomIndex 42\nconsole pref save\nkill\nrestart\nadvance 5\nconsole room\n";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    auto rooms = Starting(r.out, "index=");
    ASSERT_EQ(rooms.size(), 11u) << r.out;
    const char* names[] = {"\"Sala de trofeos\"", "\"Dormitorio\"", "\"Baño\"", "\"Cocina\"", "\"Laboratorio\"", "\"Juegos\"", "\"Pasillo\"",
                           "\"<color=yellow>Evolucionador</color>\""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Field(rooms[size_t(i)], "index"), std::to_string(i + 1));
        EXPECT_NE(rooms[size_t(i)].find(names[i]), std::string::npos) << rooms[size_t(i)];
        EXPECT_TRUE(IsPng(dir + "/walk" + std::to_string(i + 1) + ".png"));
    }
    // The glow marks the need a room looks after: rooms 2 to 6, none elsewhere.
    EXPECT_EQ(Field(rooms[3], "glow"), "2") << "the kitchen glows the third need";
    EXPECT_EQ(Field(rooms[0], "glow"), "none");
    EXPECT_EQ(Field(rooms[7], "next"), "0") << "no next arrow in the last room";
    EXPECT_EQ(rooms[8], rooms[7]) << "a ninth right key does nothing";
    // Pofo walked along into the last room.
    auto bodies = Starting(r.out, "x=");
    ASSERT_EQ(bodies.size(), 2u);
    // Rooms lie 10.8 apart with room 3 at 0, so room 0 is at -32.4 and room 8 at 5 * 10.8 = 54.
    // The tolerance of 3 leaves the pet some space to stand in but is less than half a room.
    EXPECT_NEAR(std::stof(Field(bodies[0], "x")), -32.4f, 3.f);
    EXPECT_NEAR(std::stof(Field(bodies[1], "x")), 54.f, 3.f);
    EXPECT_EQ(Field(rooms[9], "index"), "8") << "the room survives a quit and a restart";
    EXPECT_EQ(Field(rooms[10], "index"), "3") << "a stored room out of range opens the bathroom";
    EXPECT_TRUE(IsPng(dir + "/room3.png"));
}

// The soap held on a dirty Pofo for a second, then the shower held still over it.
TEST(HouseScenario, SoapCleansHalfWayAndFoamsTheShowerRinses) {
    auto dir = TempDir("house-wash");
    // Clean is set to 0.2 before the house is up, and the first body line and picture are taken
    // before the soap is touched, as the state to compare with.
    std::string script = Arrive("console pref set-float Clean 0.2\n") + "console body\nscreenshot " + dir +
                         "/dirty.png\ntouch down 970 1160\ntouch move 800 900\ntouch move 540 600\n";
    // The x position alternates between 520 and 560 at the same height, so the soap keeps moving
    // while it stays over the body.
    for (int i = 0; i < 60; ++i) script += "touch move " + std::to_string(520 + (i % 2) * 40) + " 600\n";
    script += "console needs\nconsole body\nscreenshot " + dir + "/foam.png\ntouch up\nadvance 0.5\n"
              // Held still over Pofo: the shower acts every frame, and its drops fall meanwhile.
              "touch down 970 730\ntouch move 700 650\ntouch move 560 600\nadvance 1\nconsole particles Rooms/Room3/ShowerDrops\n"
              "touch up\nadvance 0.1\nconsole particles Rooms/Room3/ShowerDrops\nconsole needs\nconsole body\nscreenshot " + dir + "/rinsed.png\n";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The answers are told apart by their first key. Bodies are read before the soap, after it and
    // after the shower; needs after the soap and after the shower; drops while the shower is held
    // and after it is let go.
    auto bodies = Starting(r.out, "dirt=");
    auto needs = Starting(r.out, "energy=");
    auto drops = Starting(r.out, "rate=");
    ASSERT_EQ(bodies.size(), 3u) << r.out;
    ASSERT_EQ(needs.size(), 2u) << r.out;
    ASSERT_EQ(drops.size(), 2u) << r.out;
    // Dirt is what is missing from a full Clean: 1 - 0.2 = 0.8 here, and 0.5 once the soap has
    // brought Clean to 0.5.
    EXPECT_NEAR(std::stof(Field(bodies[0], "dirt")), 0.8f, 0.01f) << "the dirt shows on the body";
    EXPECT_NEAR(std::stof(Field(needs[0], "clean")), 0.5f, 0.02f) << "soap alone stops at half clean";
    EXPECT_EQ(Field(bodies[1], "foam"), "1.000");
    EXPECT_NEAR(std::stof(Field(bodies[1], "dirt")), 0.5f, 0.02f);
    EXPECT_EQ(Field(drops[0], "rate"), "4.0") << "drops fall while the shower is held";
    EXPECT_EQ(Field(drops[1], "rate"), "0.0") << "and stop when it is let go";
    EXPECT_EQ(Field(bodies[2], "foam"), "0.000") << "the shower rinses the foam";
    EXPECT_GT(std::stof(Field(needs[1], "clean")), 0.9f) << "and cleans a half-clean pet";
    for (const char* png : {"/dirty.png", "/foam.png", "/rinsed.png"}) EXPECT_TRUE(IsPng(dir + png)) << png;
}

// Turning the light off in room 2 puts the pet to sleep, and walking into the next room turns it
// on again. The second half loads the house anew twice, once while the pet sleeps and once while
// the shower is held with the finger still down; its expect lines and the exit code are the check
// for that.
TEST(HouseScenario, TheDarkBedroomPutsPofoToSleepAndTheNextRoomWakesIt) {
    auto dir = TempDir("house-sleep");
    std::string script = Arrive() + R"(
console room go 2
advance 0.5
console need energy 0.2
tap Canvas/PlayMode/RoomUI/Room2/Light
expect light == light=off sleeping=1
console needs
advance 2
console needs
console body
screenshot )" + dir + R"(/asleep.png
console particles Pofo/Zzz
key right
advance 0.5
expect light == light=on sleeping=0
console body
console needs
# the house torn down while Pofo sleeps and the shower is held reaches nothing destroyed
key left
advance 0.5
tap Canvas/PlayMode/RoomUI/Room2/Light
expect light == light=off sleeping=1
console scene load House
advance 1
expect light == light=on sleeping=0
console room go 3
advance 0.5
touch down 970 730
touch move 560 600
console scene load House
advance 1
touch up
expect room == index=3 name="Baño" x=0.00 target=0.00 prev=1 next=1 glow=1
)";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Three energy readings: as the light goes out, two seconds later, and half a second after
    // leaving the bedroom.
    auto needs = Starting(r.out, "energy=");
    auto bodies = Starting(r.out, "dirt=");
    ASSERT_EQ(needs.size(), 3u) << r.out;  // (and the run ended well: no crash in the teardowns)
    ASSERT_EQ(bodies.size(), 2u) << r.out;
    float e0 = std::stof(Field(needs[0], "energy")), e1 = std::stof(Field(needs[1], "energy")), e2 = std::stof(Field(needs[2], "energy"));
    // Two seconds at 0.25 a second make 0.5, so the energy goes from 0.2 to about 0.7.
    EXPECT_NEAR(e1 - e0, 0.5f, 0.03f) << "0.25 a second of game clock while asleep";
    // Half a second more at the sleeping rate would add 0.125, well above this limit.
    EXPECT_LT(e2 - e1, 0.02f) << "awake again, no more sleep energy";
    EXPECT_EQ(Field(bodies[0], "eyes"), "0.00") << "eyes shut while asleep";
    EXPECT_EQ(Field(bodies[1], "eyes"), "1.00");
    auto zzz = Starting(r.out, "rate=");
    ASSERT_EQ(zzz.size(), 1u);
    EXPECT_EQ(Field(zzz[0], "rate"), "1.0");
    EXPECT_NE(Field(zzz[0], "alive"), "0") << "the \"zzz\" rise";
    EXPECT_TRUE(IsPng(dir + "/asleep.png"));
}

// The trip is tried three times from the open map: with energy 0.1, which is refused with a
// notice, to a place that does not exist, and with energy 0.9 to the shop. The last one takes
// time: the scene is still House after 0.3 s and ClothingShop after 0.8 s. A left key pressed
// while the map is open must not change the room.
TEST(HouseScenario, TheMapRefusesATiredPofoAndTravelsToTheShopAndBackHome) {
    auto dir = TempDir("house-map");
    std::string script = Arrive() + R"(
console map open
advance 0.5
console tree
advance 1.5
expect camera == mode=MapMode local=0 x=0.00 y=30.00 z=-10.00 rx=0.0 ry=0.0 rz=0.0
console tree
screenshot )" + dir + R"(/map.png
key left
expect room == index=3 name="Baño" x=0.00 target=0.00 prev=1 next=1 glow=1
console need energy 0.1
console map go Tienda de ropa
advance 1
console popup
expect scene == House
console map
tap PopUpCanvas/PopUp/Frame/Panel/CloseButton
console need energy 0.9
console map go Nowhere
console map
console map go Tienda de ropa
advance 0.3
expect scene == House
advance 0.5
expect scene == ClothingShop
screenshot )" + dir + R"(/shop.png
advance 1
tap Canvas/Casa
advance 1
expect scene == House
expect camera == mode=PlayMode local=1 x=0.00 y=0.00 z=-10.00 rx=0.0 ry=0.0 rz=0.0
)";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("POFO CANSADO!"), std::string::npos) << r.out;
    auto maps = Starting(r.out, "open=");
    // The expect lines on the camera and the scene print nothing, so the lines starting with
    // "open=" are answers of the map commands alone.
    ASSERT_EQ(maps.size(), 3u) << r.out;  // opened, after the tired trip, after the unknown site
    EXPECT_EQ(Field(maps[1], "open"), "1") << "tired: the map stays open";
    EXPECT_EQ(Field(maps[2], "open"), "1") << "an unknown site: the map stays open";
    EXPECT_NE(r.out.find("trip=refused"), std::string::npos);
    // Both streams are searched, so the test does not depend on which of them carries the message.
    EXPECT_NE((r.out + r.err).find("Scene not found: Nowhere"), std::string::npos);
    // The sky lies under the city while the camera still slides to it, and goes once it rests.
    EXPECT_EQ(Starting(r.out, "City ["), (std::vector<std::string>{"City [active]", "City [active]"})) << r.out;
    EXPECT_EQ(Starting(r.out, "CityBackdrop ["), (std::vector<std::string>{"CityBackdrop [active]", "CityBackdrop [inactive]"})) << r.out;
    EXPECT_TRUE(IsPng(dir + "/map.png"));
    EXPECT_TRUE(IsPng(dir + "/shop.png"));
}

}  // namespace

namespace {

// Room 0 is refused with a notice, then room 4 is edited: its floor is bought and equipped and the
// gold switched on. The surfaces are read only after a restart, so what is checked comes from the
// saved state. The expected camera x of 10.80 is one room to the right of room 3.
TEST(HouseScenario, TheSurfaceEditorRefusesThePatioAndABoughtFloorAndGoldSurviveARestart) {
    auto dir = TempDir("house-editor");
    std::string script = Arrive("console pref set-int Money 550\n") + R"(
console room go 0
advance 0.5
tap Canvas/PlayMode/RoomUI/EditRoom
advance 0.5
expect popup == Sala no personalizable | Esta sala no se puede personalizar | Ok
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 0.5
console room go 4
advance 0.5
tap Canvas/PlayMode/RoomUI/EditRoom
advance 1
expect camera == mode=RoomEditMode local=1 x=10.80 y=1.45 z=-12.49 rx=11.9 ry=0.0 rz=0.0
tap Canvas/RoomEditor/EditMode/Panel/Previews/Floor/Open
advance 0.2
screenshot )" + dir + R"(/floors.png
tap Canvas/RoomEditor/EditMode/Panel/FloorShop/Metal/Buy
advance 0.2
tap Canvas/RoomEditor/EditMode/Panel/FloorShop/Metal/Equip
expect text Canvas/RoomEditor/EditMode/Panel/Gold == ACTIVAR
tap Canvas/RoomEditor/EditMode/Panel/Gold
expect text Canvas/RoomEditor/EditMode/Panel/Gold == QUITAR
tap Canvas/RoomEditor/EditMode/Panel/Done
advance 2
console camera
console money
quit
restart
advance 5
console surfaces
)";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    auto rooms = Starting(r.out, "room=");
    // One line for each room in index order, so rooms[4] is the edited room and rooms[3] its
    // untouched neighbour.
    ASSERT_EQ(rooms.size(), 9u) << r.out;
    EXPECT_NE(rooms[4].find("floor=\"Metal\""), std::string::npos) << rooms[4];
    EXPECT_EQ(Field(rooms[4], "gold"), "1");
    EXPECT_NE(rooms[3].find("floor=\"Azulejos\""), std::string::npos) << "the other rooms keep theirs";
    // The newlines make 250 a line of its own, the answer to the money command; 550 - 300 = 250.
    EXPECT_NE(r.out.find("\n250\n"), std::string::npos) << "the floor cost 300 of 550 coins";
    auto cameras = Starting(r.out, "mode=");
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(Field(cameras[0], "mode"), "PlayMode") << "closing the editor returns the camera";
    // The editor held the camera at z=-12.49; the two seconds after Done are there for it to get
    // back to -10.
    EXPECT_NEAR(std::stof(Field(cameras[0], "z")), -10.f, 0.02f);
    EXPECT_TRUE(IsPng(dir + "/floors.png"));
}

}  // namespace

namespace {

// The bedroom's furniture is opened twice. The first visit only looks at another variant and
// leaves; the second buys the next variant, equips it and turns on the gold, and a restart
// follows. On the way, the piece and variant buttons are shown to wrap round: back from piece 1
// gives 3/3, and on from there gives 1/3.
TEST(HouseScenario, AFurniturePreviewClosedWithoutBuyingSavesNothingABoughtVariantStays) {
    auto dir = TempDir("house-furniture");
    std::string script = Arrive("console pref set-int Money 550\n") + R"(
console room go 0
advance 0.5
tap Canvas/PlayMode/RoomUI/EditFurniture
advance 0.5
expect popup == Sala no personalizable | Esta sala no tiene muebles personalizables | Ok
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 0.5
console room go 2
advance 0.5
tap Canvas/PlayMode/RoomUI/EditFurniture
advance 1
expect text Canvas/FurnitureEditor/Screen/Panel/Equip == EQUIPADO
expect text Canvas/FurnitureEditor/Screen/Panel/Pieces/Label == MUEBLE 1/3
tap Canvas/FurnitureEditor/Screen/Panel/Pieces/PrevPiece
expect text Canvas/FurnitureEditor/Screen/Panel/Pieces/Label == MUEBLE 3/3
tap Canvas/FurnitureEditor/Screen/Panel/Pieces/NextPiece
expect text Canvas/FurnitureEditor/Screen/Panel/Pieces/Label == MUEBLE 1/3
tap Canvas/FurnitureEditor/Screen/Panel/PrevVariant
expect text Canvas/FurnitureEditor/Screen/Panel/Name == Cama real
console furniture
screenshot )" + dir + R"(/preview.png
tap Canvas/FurnitureEditor/Screen/Panel/Done
advance 1
console pref keys Cama
console furniture
tap Canvas/PlayMode/RoomUI/EditFurniture
advance 1
tap Canvas/FurnitureEditor/Screen/Panel/NextVariant
tap Canvas/FurnitureEditor/Screen/Panel/Buy
tap Canvas/FurnitureEditor/Screen/Panel/Equip
expect text Canvas/FurnitureEditor/Screen/Panel/Equip == EQUIPADO
expect text Canvas/FurnitureEditor/Screen/Panel/Gold == ACTIVAR
tap Canvas/FurnitureEditor/Screen/Panel/Gold
expect text Canvas/FurnitureEditor/Screen/Panel/Gold == QUITAR
tap Canvas/FurnitureEditor/Screen/Panel/Done
advance 1
console money
quit
restart
advance 5
console furniture
)";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Three readings of room 2: during the preview, after leaving without buying, and after the
    // restart. The space after the 2 makes the number end there.
    auto rooms = Starting(r.out, "room=2 ");
    ASSERT_EQ(rooms.size(), 3u) << r.out;
    // Field stops at the first space, so this is only the beginning of the value. It shows the bed
    // still at variant 0 while another one is marked as shown.
    EXPECT_EQ(Field(rooms[0], "pieces"), "Cama:0/3(shown") << "variant 0 wraps back to the last";
    EXPECT_EQ(Field(rooms[1], "pieces"), "Cama:0/3,Mesita:0/3,Cuadro:0/3") << "leaving drops the preview";
    // Keys starting with Cama are listed once, between leaving the preview and the purchase, so
    // searching the whole output tells whether the preview had been stored.
    EXPECT_EQ(r.out.find("CamaIndex"), std::string::npos) << "and saves nothing";
    // From variant 0 the next button leads to 1, and only the bed has changed.
    EXPECT_EQ(Field(rooms[2], "pieces"), "Cama:1/3,Mesita:0/3,Cuadro:0/3") << "a bought, equipped variant survives a restart";
    EXPECT_EQ(Field(rooms[2], "gold"), "1");
    // 550 - 150 = 400, alone on its line; the gold was switched on before the money was read, so
    // it took no coins either.
    EXPECT_NE(r.out.find("\n400\n"), std::string::npos) << "the variant cost 150";
    EXPECT_TRUE(IsPng(dir + "/preview.png"));
}

// The first visit's name reaches the tag at once. The panels then lie over the house's
// buttons, those built after them included: a touch on the settings over the trophies button
// stays with the settings, and only once they close does it open the achievements; a touch
// on those over the chat switch stays with them until they close too.
TEST(HouseScenario, TheNameTagFollowsTheNamingAndPanelsTakeTouchesOverTheButtonsUnderThem) {
    auto dir = TempDir("house-panels");
    // Touches a point on the screen instead of naming a button, so whatever lies on top there
    // receives it. The tree printed afterwards shows which panels are open. The same piece runs
    // twice, first with the settings open and then with them closed.
    const std::string trophies = "touch down 140 785\ntouch up\nadvance 0.5\nconsole tree\n";
    // Works the same way for the chat switch, which answers "on" or "off": first under the open
    // achievements, then after they are closed.
    const std::string chat = "touch down 950 870\ntouch up\nadvance 0.3\nconsole toggle Canvas/AiChat/Switch/Track\n";
    // Goes through the name panel instead of Arrive, which would store the name directly, because
    // the test is about the tag following what was typed.
    std::string script = "advance 5\ntype Canvas/NameAsk/Panel/Card/Field Bigotes\nframes 1\n"
                         "tap Canvas/NameAsk/Panel/Card/OkButton\nadvance 0.2\n"
                         "expect text Canvas/PlayMode/ProfileCard/Name == Bigotes\n"
                         "tap Canvas/TopBar/SettingsButton\nadvance 0.3\n" + trophies +
                         "screenshot " + dir + "/settings.png\ntap Canvas/Settings/Panel/Done\nadvance 0.3\n" + trophies +
                         chat + "tap Canvas/Achievements/Panel/Card/Close\nadvance 0.3\n" + chat;
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::vector<std::string> settings, achievements, chatSwitch;
    // Collects the states in the order they were printed, so the first entry of each list belongs
    // to the covered touch and the second to the free one. Cutting at the bracket leaves only the
    // state.
    for (const std::string& line : Lines(r.out)) {
        if (line == "on" || line == "off") chatSwitch.push_back(line);
        // The bracket right after the name picks the panel's own line; its children have a slash
        // there.
        if (line.find("Canvas/Settings [") != std::string::npos) settings.push_back(line.substr(line.find('[')));
        if (line.find("Canvas/Achievements/Panel [") != std::string::npos) achievements.push_back(line.substr(line.find('[')));
    }
    // Under the settings the first touch opens nothing; after Done the same touch opens the
    // achievements, so the two lists change in opposite directions.
    EXPECT_EQ(settings, (std::vector<std::string>{"[active]", "[inactive]"})) << r.out;
    EXPECT_EQ(achievements, (std::vector<std::string>{"[inactive]", "[active]"})) << r.out;
    EXPECT_EQ(chatSwitch, (std::vector<std::string>{"off", "on"})) << "the chat switch under the achievements";
    EXPECT_TRUE(IsPng(dir + "/settings.png"));
}

}  // namespace

// Pofo in the real game, headless: its stored shape and state, talking with lip-sync, expired
// mode and the first visit's naming, each with the pictures a person would look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"

namespace {

// Plays whole visits to the house from text scripts, then reads back what each run printed. A test
// joins its script from raw strings, with the data folder spliced in as the place for pictures,
// and RunPofo plays it under this fixed clock, so each run falls on the same day. The `expect`
// lines judge the state inside the run and reach the test through the exit code. Values that must
// be compared over time are printed by `console` lines instead, picked from the output by how the
// line begins and taken apart by Field.
const char* kClock = "--clock 2025-06-15T10:00:00";

// The value of `key=` in a console line of name=value pairs.
std::string Field(const std::string& line, const std::string& key) {
    // The first place where `key=` occurs wins, even as the tail of a longer name: asked for x, it
    // would stop at `vx=` if that came before `x=`.
    auto at = line.find(key + "=");
    // A missing key gives an empty string, so an equality check on it fails and std::stof throws,
    // which fails the test too.
    if (at == std::string::npos) return {};
    auto start = at + key.size() + 1;
    // The last pair has no space after it: find then returns npos and substr cuts at the end of
    // the line. In "speak=off drags=on" the key drags is found at 10, its value starts at 16, and
    // "on" comes back.
    return line.substr(start, line.find(' ', start) - start);
}

TEST(PetScenario, StoredShapeShowsAndTheEvilCatchPhraseMovesTheMouth) {
    auto dir = TempDir("pet-talk");
    // The stored numbers are set before any time passes, so the house starts with them: shape 1
    // shows as Square and state 1 as Evil. That state also picks the phrase, NasheEVIL here, where
    // a Normal Pofo says Nashe.
    std::string script = R"(
console pref set-string playerName Pofito
console pref set-int CurrentPofoShape 1
console pref set-int CurrentPofoState 1
advance 5
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
expect pet == state=Evil shape=Square skibidi=0 rtx=0 expired=0 mouth=closed
screenshot )" + dir + R"(/square.png
tap Canvas/PlayMode/SpeakButton
expect sound last == NasheEVIL
expect pet == state=Evil shape=Square skibidi=0 rtx=0 expired=0 mouth=talking
)";
    // Thirty samples 0.05 s apart follow the first 1.5 s of the phrase.
    for (int i = 0; i < 30; ++i) script += "advance 0.05\nconsole pet face\n";
    // Three more seconds let the phrase run out before the last sample. Then a shape number of 9,
    // which stands for no known shape, is stored: after the scene is loaded again Pofo shows as a
    // Circle, while the Evil state is kept.
    script += "advance 3\nconsole pet face\nexpect pet == state=Evil shape=Square skibidi=0 rtx=0 expired=0 mouth=closed\n"
              "console pref set-int CurrentPofoShape 9\nconsole scene load House\nadvance 0.2\n"
              "expect pet == state=Evil shape=Circle skibidi=0 rtx=0 expired=0 mouth=closed\n";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/square.png"));
    std::vector<std::string> faces;
    for (const std::string& line : Lines(r.out))
        if (line.rfind("look=", 0) == 0) faces.push_back(line);
    // Thirty samples from the loop and one after the long wait. The count is asserted because the
    // checks below rely on the samples being complete and in order.
    ASSERT_EQ(faces.size(), 31u) << r.out;
    // Off while the line plays, on again once it ended; the mouth moves only meanwhile.
    size_t ended = 0;
    while (ended < faces.size() && Field(faces[ended], "drags") == "off") ++ended;
    // `ended` is the index of the first sample with dragging back on, so more than 5 means at
    // least six samples, or about 0.3 s of talking.
    EXPECT_GT(ended, 5u) << "the line lasts a while";
    EXPECT_LT(ended, faces.size()) << "and ends";
    float widest = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
        bool talking = i < ended;
        // Every sample is held against the one switching point, so dragging or the speak button
        // flickering on and off again would fail here.
        EXPECT_EQ(Field(faces[i], "drags"), talking ? "off" : "on") << "sample " << i;
        EXPECT_EQ(Field(faces[i], "speak"), talking ? "off" : "on") << "sample " << i;
        // The mouth may be shut in a single sample between two sounds, so only the widest opening
        // of the whole phrase is judged. Once the phrase has ended each sample must read exactly
        // 0.000.
        if (talking) widest = std::max(widest, std::stof(Field(faces[i], "talkOpen")));
        else EXPECT_EQ(Field(faces[i], "talkOpen"), "0.000");
    }
    EXPECT_GT(widest, 0.1f) << "the mouth opens with the sound";
}

TEST(PetScenario, ExpiredModeHidesTheInterfaceUntilItsButtonRebuildsTheHouse) {
    auto dir = TempDir("pet-expired");
    // This run is meant to fail at its last line, the tap on the hidden button. The picture is
    // taken just before that, so expired.png, checked at the end, shows that the run got that far.
    auto r = RunPofo(dir, R"(
console pref set-string playerName Pofito
console pref set-int PofoExpiredMode 1
advance 5
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
expect pet == state=Normal shape=Circle skibidi=0 rtx=0 expired=1 mouth=closed
screenshot )" + dir + R"(/expired.png
# the speak button is hidden, so a tap finds nothing to press
tap Canvas/PlayMode/SpeakButton
)",
                     kClock);
    EXPECT_NE(r.exitCode, 0) << "the hidden speak button takes no touch";
    // The second run uses the same folder and sets nothing: the name and the expired mode come
    // from what the first run stored. It closes no roulette, as the day's first visit has already
    // been made.
    auto end = RunPofo(dir, R"(
advance 5
expect pet == state=Normal shape=Circle skibidi=0 rtx=0 expired=1 mouth=closed
tap Canvas/ExpiredPanel/EndButton
advance 0.2
expect pet == state=Normal shape=Circle skibidi=0 rtx=0 expired=0 mouth=closed
expect pref get PofoExpiredMode == PofoExpiredMode=0
tap Canvas/PlayMode/SpeakButton
expect sound last == Nashe
screenshot )" + dir + R"(/revived.png
)",
                       kClock);
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_TRUE(IsPng(dir + "/expired.png"));
    EXPECT_TRUE(IsPng(dir + "/revived.png"));
}

TEST(PetScenario, AFreshDataFolderAsksForTheNameAndTheCardFollowsTheLevel) {
    auto dir = TempDir("pet-name");
    // Twenty letters are typed and the field keeps the first 15, a to o. Added coins also count as
    // experience, so the total is put back to 0 first, and 70 coins then give level 11. Loading
    // the scene again shows that the card reads the name and level from what was stored.
    auto r = RunPofo(dir, R"(
advance 5
expect text Canvas/PlayMode/ProfileCard/Name == SIN NOMBRE
expect text Canvas/PlayMode/ProfileCard/Level == Nivel 1
screenshot )" + dir + R"(/ask.png
type Canvas/NameAsk/Panel/Card/Field Abcdefghijklmnopqrst
advance 0.1
expect text Canvas/NameAsk/Panel/Card/Field == Abcdefghijklmno
tap Canvas/NameAsk/Panel/Card/OkButton
advance 0.1
expect pref get playerName == playerName=Abcdefghijklmno
console pref set-int pofoTotalExp 0
console money add 70
advance 0.3
expect text Canvas/PlayMode/ProfileCard/Level == Nivel 11
console scene load House
advance 0.3
expect text Canvas/PlayMode/ProfileCard/Name == Abcdefghijklmno
expect text Canvas/PlayMode/ProfileCard/Level == Nivel 11
screenshot )" + dir + R"(/named.png
)",
                     kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/ask.png"));
    EXPECT_TRUE(IsPng(dir + "/named.png"));
}

// Half a second of a quiet room, a second and a quarter of a voice-like tone, a quiet second.
std::string SpeechWav(const std::string& dir) {
    // 2.75 s at 48000 samples a second are 132000 samples, all silent to begin with. The tone
    // fills 24000 to 83999, that is 0.5 s to 1.75 s, which leaves 48000 samples of quiet at the
    // end.
    std::vector<float> s(size_t(48000 * 2.75), 0.f);
    for (size_t i = 24000; i < 24000 + 60000; ++i) {
        float t = float(i) / 48000;
        // A 220 Hz tone whose strength swings four times a second between 0.2 and 1.0, so its
        // peaks move between 0.09 and 0.45, rather like syllables.
        s[i] = 0.45f * std::sin(2 * 3.14159265f * 220 * t) * (0.6f + 0.4f * std::sin(2 * 3.14159265f * 4 * t));
    }
    std::string path = dir + "/hola.wav";
    // A failed write is recorded as a test failure but does not stop the helper, so the path is
    // returned either way.
    EXPECT_TRUE(engine::audio::WriteWav(path, *engine::audio::MakeClip("hola", 1, 48000, s)));
    return path;
}

TEST(PetScenario, VoiceRepeatAsksForTheMicrophoneAndRepeatsOnceInTheEvilVoice) {
    auto dir = TempDir("pet-voice");
    std::string wav = SpeechWav(dir);
    // With permission denied, the switch must fall back to off and explain itself in a pop-up;
    // after the permission is granted the same tap leaves it on. While the voice panel is open the
    // speak button is off but Pofo can still be dragged, and closing the panel brings the button
    // back and stops the listening.
    std::string script = R"(
console pref set-string playerName Pofito
console pref set-int CurrentPofoState 1
advance 5
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
console mic permission denied
tap Canvas/PlayMode/MicroButton
advance 0.1
expect pet face == look=0.000,0.000 expression=serious talkOpen=0.000 speak=off drags=on
tap Canvas/PlayMode/VoicePanel/Switch
advance 0.3
expect popup == Pofo no te escucha! | No diste permiso para grabar audio, activalo en los ajustes de tu telefono! | Ok
expect toggle Canvas/PlayMode/VoicePanel/Switch == off
expect text Canvas/PlayMode/VoicePanel/SwitchLabel == NO
expect sound last == Forbidden
screenshot )" + dir + R"(/denied.png
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 0.3
console mic permission granted
tap Canvas/PlayMode/VoicePanel/Switch
advance 0.3
expect text Canvas/PlayMode/VoicePanel/SwitchLabel == SI
expect mic == permission=granted listening=1 talking=0 outputType=0
console mic feed )" + wav + "\n";
    // Forty samples 0.1 s apart cover 4 s, longer than the 2.75 s recording. The `expect` that
    // follows wants talking=0, so the repeat has to be over by then.
    for (int i = 0; i < 40; ++i) script += "advance 0.1\nconsole mic voice\n";
    script += R"(expect mic == permission=granted listening=1 talking=0 outputType=1
tap Canvas/PlayMode/VoicePanel/CloseButton
advance 0.2
expect pet face == look=0.000,0.000 expression=serious talkOpen=0.000 speak=on drags=on
expect mic == permission=granted listening=0 talking=0 outputType=1
)";
    auto r = RunPofo(dir, script, kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/denied.png"));
    float loudest = 0;
    // Stays empty when no voice line was printed; Field then returns an empty string and both
    // checks on it fail.
    std::string last;
    for (const std::string& line : Lines(r.out)) {
        if (line.rfind("playing=", 0) != 0) continue;
        // The level counts only while the voice is playing, so a value printed before or after the
        // repeat cannot pass for sound.
        if (Field(line, "playing") == "1") loudest = std::max(loudest, std::stof(Field(line, "level")));
        last = line;
    }
    EXPECT_GT(loudest, 0.1f) << "the repeated voice is heard";
    EXPECT_EQ(Field(last, "repeats"), "1") << "once: Pofo never repeats itself";
    EXPECT_EQ(Field(last, "playing"), "0");
}

TEST(PetScenario, TheMoodMouthAndEyesThatFollowAHeldFinger) {
    auto dir = TempDir("pet-face");
    // Canvas y grows upwards: the finger at 1000,1500 is up and to the right, the one at 100,300
    // down and to the left. Each time 0.6 s pass before the sample so that the eyes can turn, and
    // 3 s after the release they must be back at the centre.
    auto r = RunPofo(dir, R"(
console pref set-string playerName Pofito
advance 5
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
console need happiness 0
advance 0.1
expect pet face == look=0.000,0.000 expression=sad talkOpen=0.000 speak=on drags=on
screenshot )" + dir + R"(/sad.png
console need happiness 1
touch down 1000 1500
advance 0.6
console pet face
screenshot )" + dir + R"(/happy.png
touch move 100 300
advance 0.6
console pet face
touch up
advance 3
expect pet face == look=0.000,0.000 expression=happy talkOpen=0.000 speak=on drags=on
)",
                     kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/sad.png"));
    EXPECT_TRUE(IsPng(dir + "/happy.png"));
    std::vector<std::string> faces;
    for (const std::string& line : Lines(r.out))
        if (line.rfind("look=", 0) == 0) faces.push_back(line);
    // Only the two `console pet face` lines count; the faces checked by `expect` print no line
    // that begins with look=.
    ASSERT_EQ(faces.size(), 2u) << r.out;
    auto look = [](const std::string& line) {
        // Both numbers sit in one field with a comma and no space between them: "0.412,0.530" is
        // cut at index 5 into 0.412 and 0.530.
        std::string v = Field(line, "look");
        return std::pair{std::stof(v.substr(0, v.find(','))), std::stof(v.substr(v.find(',') + 1))};
    };
    auto [upRightX, upRightY] = look(faces[0]);
    EXPECT_GT(upRightX, 0.3f);
    EXPECT_GT(upRightY, 0.3f);
    EXPECT_EQ(Field(faces[0], "expression"), "happy");
    auto [downLeftX, downLeftY] = look(faces[1]);
    EXPECT_LT(downLeftX, -0.3f);
    EXPECT_LT(downLeftY, -0.3f);
}

TEST(PetScenario, PofoIsGrabbedDraggedUpAndThrownThenRestsOnTheFloor) {
    auto dir = TempDir("pet-throw");
    // The finger lifts Pofo from 700 to 1000 and holds still for 0.3 s. The two moves before the
    // release go 30 right and 70 up each, and they give the throw its direction.
    auto r = RunPofo(dir, R"(
console pref set-string playerName Pofito
advance 5
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
console pet body
touch down 540 700
touch move 540 800
touch move 540 900
touch move 540 1000
advance 0.3
console pet body
screenshot )" + dir + R"(/held.png
touch move 570 1070
touch move 600 1140
touch up
advance 0.1
console pet body
screenshot )" + dir + R"(/thrown.png
advance 4
console pet body
)",
                     kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/held.png"));
    EXPECT_TRUE(IsPng(dir + "/thrown.png"));
    std::vector<std::string> body;
    for (const std::string& line : Lines(r.out))
        if (line.rfind("x=", 0) == 0) body.push_back(line);
    ASSERT_EQ(body.size(), 4u) << r.out;
    auto num = [](const std::string& line, const char* key) { return std::stof(Field(line, key)); };
    // The names follow the order of the `console pet body` lines in the script: before the grab,
    // while held, 0.1 s after the release and 4 s later.
    const std::string &rest = body[0], &held = body[1], &flying = body[2], &landed = body[3];
    EXPECT_EQ(Field(rest, "kinematic"), "0");
    EXPECT_EQ(Field(rest, "drag"), "1.00");
    // Held 300 canvas units (3 world units) up: kinematic, where the finger took it.
    EXPECT_EQ(Field(held, "kinematic"), "1");
    EXPECT_NEAR(num(held, "y") - num(rest, "y"), 3.f, 0.25f);
    // The finger went straight up at x 540, so Pofo must not have moved sideways.
    EXPECT_NEAR(num(held, "x"), num(rest, "x"), 0.05f);
    // Flicked up and right: it flies, freely.
    EXPECT_EQ(Field(flying, "kinematic"), "0");
    // The drag of 1.00 seen at rest is gone during the flight and has to be back after the
    // landing.
    EXPECT_EQ(Field(flying, "drag"), "0.00");
    EXPECT_EQ(Field(flying, "contacts"), "0");
    EXPECT_GT(num(flying, "y"), num(held, "y"));
    EXPECT_GT(num(flying, "vx"), 1.f);
    // And comes to rest on the floor.
    EXPECT_NEAR(num(landed, "y"), num(rest, "y"), 0.05f);
    // Landing more than half a unit to the right tells a throw from a plain drop.
    EXPECT_GT(num(landed, "x"), num(rest, "x") + 0.5f);
    EXPECT_EQ(Field(landed, "vx"), "0.000");
    EXPECT_EQ(Field(landed, "vy"), "0.000");
    EXPECT_EQ(Field(landed, "drag"), "1.00");
    EXPECT_NE(Field(landed, "contacts"), "0");
}

}  // namespace

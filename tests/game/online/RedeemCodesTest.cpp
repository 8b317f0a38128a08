// Redeem codes: the code file, the panel's field, and redeeming once per device.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/core/EconomySystem.h"
#include "game/online/PofoCodeAsk.h"
#include "game/online/RequestCodes.h"
#include "game/ui/PopUpManager.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::FakeReply;
using engine::GameObject;
using engine::Prefs;
using namespace pofo;

namespace {

// Each row is code, type, value. Type 0 pays money, 2 tickets and 3 skippers, while 1 names a
// skin. BAD has no usable amount, yet the file still loads. The last row differs from the first
// only in case, so it is no duplicate; typed entries are upper-cased and therefore reach ABC.
const char* kCodes = "ABC,0,500\nTIX,2,10\nSKIP,3,3\nORO,1,Oro\nBAD,0,lots\nabc,0,1\n";

// Builds the code logic and the ad service from bare objects, without the drawn panels, so tests
// set the field and press OK through PofoCodeAsk itself.
class RedeemCodes : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        auto& codes = GameObject::Create("RequestCodes").AddComponent<RequestCodes>();
        // No frame has run yet, so each test can still choose the reply for this address.
        codes.codesUrl = kCodesUrl;
        auto& object = GameObject::Create("PofoCodeAsk");
        ask = &object.AddComponent<PofoCodeAsk>();
        panel = &GameObject::Create("Panel", &object.transform());
        panel->SetActive(false);
        ask->pofoCodePanel = panel;
        // Rewards go through the ad service (the shell's hook, as the scenes connect it);
        // with a skip token it pays at once.
        PopUpManager::rewardedAds = AdsManagement::ShowRewardedAd;
        auto& adsObject = GameObject::Create("Ads");
        auto& loading = GameObject::Create("Loading", &adsObject.transform());
        loading.SetActive(false);
        banner = &loading.AddComponent<LoadingAdBanner>();
        adsObject.AddComponent<AdsManagement>().loadingCanvas = banner;
    }
    void TearDown() override {
        // The hook is static and outlives the test, so it is cleared before the base class
        // destroys the ad service behind it.
        PopUpManager::rewardedAds = nullptr;
        OnlineTest::TearDown();
    }
    void Serve(const std::string& file) {
        http->Respond(kCodesUrl, FakeReply::Status(200, file));
        Frames(2);
    }
    // Opens the panel, types `entry` and presses OK.
    void Enter(const std::string& entry) {
        ask->OpenCodesMenu();
        ask->inputField->SetText(entry);
        // The frame between typing and pressing lets the component see the new text; that is when
        // it cuts the entry to fifteen characters and enables OK.
        Frames(1);
        ask->PressOk();
    }
    PofoCodeAsk* ask = nullptr;
    GameObject* panel = nullptr;
    LoadingAdBanner* banner = nullptr;
};

TEST_F(RedeemCodes, AnEntryWithBlanksRedeemsItsCodeOnce) {
    Serve(kCodes);
    ASSERT_TRUE(RequestCodes::Ready());
    // One skip token is enough to pay the reward without showing an ad.
    EconomySystem::AddSkippers(1);
    int money = EconomySystem::GetCurrentMoney();

    Enter(" abc ");
    ASSERT_EQ(notices->shown.size(), 1u);
    // A copy, because the second entry below adds to the same vector.
    NoticeParameters found = notices->shown[0];
    EXPECT_EQ(found.title, "CÓDIGO ENCONTRADO!");
    EXPECT_EQ(found.message, "Canjea 500 monedas ahora!");
    EXPECT_EQ(found.buttonText, "CANJEAR!");
    EXPECT_EQ(found.sfxName, "levelUp");
    EXPECT_TRUE(found.okButtonIsAd && found.showCloseButton && found.closeOnOk);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Prefs::HasKey("redeemedABC")) << "nothing until the pop-up's button";

    found.buttonAction();  // the skip token pays at once
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 500);
    EXPECT_EQ(EconomySystem::GetCurrentSkippers(), 0);
    EXPECT_EQ(Prefs::GetInt("redeemedABC"), 1);

    // The refusal comes on OK, before any reward is offered, so the money stays at the first
    // payout.
    Enter("ABC");
    ASSERT_EQ(notices->shown.size(), 2u);
    EXPECT_EQ(notices->shown[1].title, "CÓDIGO INVÁLIDO!");
    EXPECT_EQ(notices->shown[1].message, "El código ABC ya ha sido utilizado!");
    EXPECT_TRUE(panel->activeSelf()) << "the panel stays open";
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 500);
}

TEST_F(RedeemCodes, RewardsByTypeAndUnknownCodes) {
    Serve(kCodes);
    struct Case {
        const char* entry;
        const char* message;
        // The balance to compare; the skin has none, so only its message and its redeemed key are
        // checked.
        const char* currency;  // nullptr: nothing granted
        int gain;
        bool redeemed;
    };
    const Case cases[] = {
        {"tix", "Canjea 10 tickets ahora!", "Tickets", 10, true},
        {"Skip", "Canjea 3 skippers ahora!", "Skippers", 3 - 1, true},  // one token pays for it
        {"oro", "Canjea skin de Oro ahora!", nullptr, 0, true},
        {"bad", "Canjea lots monedas ahora!", "Money", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EconomySystem::AddSkippers(1);
        // Read after the token is added. For SKIP that makes it 1: the redemption spends that
        // token and pays 3, leaving 3, which is the expected gain of 2.
        int before = c.currency ? EconomySystem::GetCurrency(c.currency) : 0;
        notices->shown.clear();
        Enter(c.entry);
        ASSERT_EQ(notices->shown.size(), 1u);
        EXPECT_EQ(notices->shown[0].message, c.message);
        // For BAD the pop-up shows the raw text "lots", but pressing its button pays nothing and
        // writes no redeemed key.
        notices->shown[0].buttonAction();
        if (c.currency) {
            EXPECT_EQ(EconomySystem::GetCurrency(c.currency), before + c.gain);
        }
        // The key uses the normalised code, so the entry "Skip" is stored as redeemedSKIP.
        std::string code = PofoCodeAsk::NormalizeEntry(c.entry);
        EXPECT_EQ(Prefs::HasKey("redeemed" + code), c.redeemed);
        // Clears what is left, such as the 3 skippers from SKIP, so each case starts with exactly
        // one token.
        EconomySystem::SetCurrency("Skippers", 0);
    }

    notices->shown.clear();
    Enter("nope");
    ASSERT_EQ(notices->shown.size(), 1u);
    EXPECT_EQ(notices->shown[0].message, "El código NOPE no es válido!");
    EXPECT_EQ(notices->shown[0].buttonText, "OK");
}

TEST_F(RedeemCodes, TheFieldKeepsFifteenCharactersAndOkNeedsText) {
    Serve(kCodes);
    ask->OpenCodesMenu();
    Frames(1);
    EXPECT_FALSE(ask->plainEntry.okInteractable);
    // Twenty characters go in; the next frame keeps the first fifteen, A to O.
    ask->inputField->SetText("ABCDEFGHIJKLMNOPQRST");
    Frames(1);
    EXPECT_EQ(ask->inputField->GetText(), "ABCDEFGHIJKLMNO");
    EXPECT_TRUE(ask->plainEntry.okInteractable);
}

// One bad row rejects the whole file: in the second and fourth cases ABC has a valid row, yet
// RequestValue does not find it. A 404 is refused even though its body would parse.
TEST_F(RedeemCodes, AnUnreadableFileLeavesTheCodesUnavailable) {
    FakeReply down;
    // A reply with an error text stands for a connection that failed, unlike the 404 case, where
    // the server did answer.
    down.error = "Couldn't connect to server";
    struct Case {
        const char* name;
        FakeReply reply;
    };
    const Case cases[] = {
        {"unreachable", down},
        {"two fields", FakeReply::Status(200, "ABC,0,500\nBROKEN,0\n")},
        {"type not a number", FakeReply::Status(200, "ABC,zero,500\n")},
        {"listed twice", FakeReply::Status(200, "ABC,0,500\nABC,0,1\n")},
        {"not found", FakeReply::Status(404, "ABC,0,500\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new RequestCodes that has loaded nothing and an empty notice list, so
        // the fixture is rebuilt.
        TearDown();
        SetUp();
        http->Respond(kCodesUrl, c.reply);
        Frames(2);
        EXPECT_FALSE(RequestCodes::Ready());
        CodeData code;
        // The instance exists even when its file failed to load; the lookup then returns false.
        EXPECT_FALSE(RequestCodes::instance()->RequestValue("ABC", code));
        ask->OpenCodesMenu();
        EXPECT_FALSE(panel->activeSelf());
        ASSERT_EQ(notices->shown.size(), 1u);
        EXPECT_EQ(notices->shown[0].title, "ERROR DE CONEXIÓN!");
        // The player gets the connection message for a malformed file too, not only for an
        // unreachable host.
        EXPECT_EQ(notices->shown[0].message, "No tienes conexión a internet!");
    }
}

TEST_F(RedeemCodes, CancellingTheAdLeavesTheCodeRedeemable) {
    Serve(kCodes);
    // Being online without a skip token sends the reward through the loading panel instead of
    // paying at once.
    InternetChecker::IsConnected = true;
    Enter("ABC");
    notices->shown.at(0).buttonAction();
    EXPECT_TRUE(banner->shown());
    Seconds(10);
    // Called directly in place of the panel's cancel button. No reward callback runs, so the code
    // is not marked as redeemed and can be entered again.
    banner->CancelAd();
    Frames(2);
    EXPECT_FALSE(Prefs::HasKey("redeemedABC"));
    // The loading panel stops time while it shows, so cancelling has to set it running again.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace

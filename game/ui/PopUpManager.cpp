/*
 * Fills and opens the scene's single pop-up, and builds ready-made requests for common cases. The
 * static Show functions assemble a PopUpParameters and pass it through Request to the current
 * instance, whose ShowPopUp accepts or drops it, rewrites the texts and button listeners, and
 * starts the opening tween. The popUp object's active flag is the whole visibility state, so Hide
 * simply clears it. Ad offers go through the static rewardedAds and energyPotion hooks, which have
 * to be installed before the player accepts an offer.
 */
#include "game/ui/PopUpManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/GodMode.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void PopUpManager::Awake() {
    instance_ = this;
    // A panel set by the scene is kept. Otherwise the hierarchy decides, so the order of popUp's
    // children matters.
    if (!popUpRealPanel && popUp && popUp->transform().childCount() > 0) {
        engine::Transform& first = popUp->transform().GetChild(0);
        if (first.childCount() > 0) popUpRealPanel = &first.GetChild(0);
    }
}

bool PopUpManager::visible() const { return popUp && popUp->activeSelf(); }

void PopUpManager::Hide() {
    if (popUp) popUp->SetActive(false);
}

float PopUpManager::TargetScale() {
    // The root canvas is cached once found. Without one, the portrait reference is used and the
    // search repeats on the next call.
    if (!parentScaler && popUp) {
        if (auto* c = popUp->GetComponentInParent<engine::ui::Canvas>()) parentScaler = &c->rootCanvas();
    }
    engine::Vec2 reference = parentScaler ? parentScaler->scaling.reference : engine::CanvasScaling::kPortrait;
    // The longer side is measured against 1920: a 1080 by 1920 reference gives 1, a 1280 by 720
    // one gives 0.667. The factor for the desired orientation is then applied.
    float base = std::max(reference.x, reference.y) / 1920.f;
    return base * (AutoRotate::Desired() == DesiredOrientation::Landscape ? horizontalScale : verticalScale);
}

void PopUpManager::ShowPopUp(const PopUpParameters& p) {
    // forceChange overrides both refusals. The checks come before any change, so a dropped request
    // leaves the current pop-up, its listeners and the sound untouched.
    if (visible() && !p.forceChange) return;
    if (!FakeLoadingScreen::hasPassedLoadingScreen() && !p.forceChange) return;

    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(p.sfxName);
    else engine::Log::Info("No se pudo reproducir el sonido en popup");

    if (title) title->SetText(p.title);
    if (message) message->SetText(p.message);
    for (engine::ui::Text* t : buttonText)
        if (t) t->SetText(p.buttonText);

    if (normalButtonAppereance) normalButtonAppereance->SetActive(!p.okButtonIsAd);
    if (adButtonAppereance) adButtonAppereance->SetActive(p.okButtonIsAd);

    if (button) {
        // The previous pop-up's listeners must go first, or its action would run again on this
        // button.
        button->onClick.RemoveAllListeners();
        // Added ahead of the caller's action, so that in this order a pop-up opened by the action
        // is not hidden straight afterwards. With a close button shown, closing is left to the
        // action itself.
        if (!p.showCloseButton && p.closeOnOk) button->onClick.AddListener([this] { Hide(); });
        if (p.buttonAction) button->onClick.AddListener(p.buttonAction);
    }
    if (closeButton) {
        closeButton->gameObject().SetActive(p.showCloseButton);
        if (p.showCloseButton) {
            closeButton->onClick.RemoveAllListeners();
            if (p.closeButtonAction) closeButton->onClick.AddListener(p.closeButtonAction);
            closeButton->onClick.AddListener([this] { Hide(); });
        }
    }

    if (popUp) popUp->SetActive(true);
    if (popUpRealPanel) {
        // A forced request can arrive while the panel is still opening; the old tween is ended so
        // that two do not drive the same scale.
        engine::Tweens::Kill(&popUpRealPanel->gameObject());
        popUpRealPanel->SetLocalScale({0, 0, 0});
        float s = TargetScale();
        // Unscaled: pop-ups also open while the game clock is stopped (pause and ad panels).
        engine::Tweens::Scale(*popUpRealPanel, {s, s, s}, kOpenSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
    }
}

std::string PopUpManager::Describe() const {
    if (!visible()) return "none";
    // The first text is enough, because ShowPopUp writes the same string into each of them.
    std::string b = buttonText.empty() || !buttonText.front() ? std::string() : buttonText.front()->text();
    return (title ? title->text() : std::string()) + " | " + (message ? message->text() : std::string()) + " | " + b;
}

void PopUpManager::Request(const PopUpParameters& p) {
    if (PopUpManager* m = instance()) m->ShowPopUp(p);
    else engine::Log::Warning("No pop-up manager in this scene for '" + p.title + "'");
}

bool PopUpManager::IsGodmodeOn() { return GodMode::IsGodmodeOn(); }

void PopUpManager::ShowRewardedAd(Action reward, Action end) {
    if (rewardedAds) rewardedAds(std::move(reward), std::move(end));
    else engine::Log::Warning("No ad service: the rewarded ad cannot be shown");
}

void PopUpManager::ShowSimplePopUp(const std::string& title, const std::string& message, const std::string& buttonText,
                                   const std::string& sfxName, bool forceChange) {
    PopUpParameters p;
    p.title = title;
    p.message = message;
    p.buttonText = buttonText;
    p.sfxName = sfxName;
    p.closeOnOk = true;
    p.forceChange = forceChange;
    Request(p);
}

void PopUpManager::ShowNotInternetPopUp() {
    ShowSimplePopUp("ERROR DE CONEXIÓN!", "No tienes conexión a internet!", "Ok", "Forbidden", false);
}

namespace {

// Looks the manager up when called, so the stored callbacks capture no pointer to a particular
// instance.
void HideVisible() {
    if (PopUpManager* m = PopUpManager::instance()) m->Hide();
}

void GiveEnergy() {
    if (PopUpManager::energyPotion) PopUpManager::energyPotion();
    else engine::Log::Error("No energy potion installed: the tired offer's reward is lost");
}

}  // namespace

void PopUpManager::ShowTiredPopUp() {
    const bool god = IsGodmodeOn();
    PopUpParameters p;
    p.title = "POFO CANSADO!";
    p.message = god ? "Pofo esta cansado!" : "Pofo esta cansado! Quieres ver un anuncio por POCION DE ENERGIA?";
    p.buttonText = god ? "Ok" : "VER ANUNCIO!";
    p.sfxName = "Forbidden";
    p.closeOnOk = true;
    // In god mode there is no ad to offer, so the close button goes and closeOnOk takes effect;
    // HideVisible then repeats a Hide that changes nothing more.
    p.showCloseButton = !god;
    p.okButtonIsAd = !god;
    // Unlike the currency offer, this one replaces an open pop-up and also shows before the
    // loading screen has been passed.
    p.forceChange = true;
    if (god) {
        p.buttonAction = HideVisible;
    } else {
        // The offer stays open during the ad, since its close button cancels closeOnOk. The
        // reward's own pop-up is forced because it has to replace this one, which is why no end
        // callback is needed to hide it.
        p.buttonAction = [] {
            ShowRewardedAd(
                [] {
                    GiveEnergy();
                    ShowSimplePopUp("ENERGIA OBTENIDA!", "Pofo ya no esta cansado!", "Ok", "levelUp", true);
                },
                nullptr);
        };
    }
    Request(p);
}

// Money gives "No tienes suficientes MONEDAS! Quieres ver un anuncio por 100 MONEDAS?" and Tickets
// ends in "por 1 TICKET?", as the plural S follows the amount. God mode stops after the first
// sentence.
std::string PopUpManager::NotEnoughMessage(PopupCurrency currency, bool god) {
    const bool money = currency == PopupCurrency::Money;
    const std::string word = money ? "MONEDA" : "TICKET";
    const int amount = money ? 100 : 1;
    std::string text = "No tienes suficientes " + word + "S!";
    if (!god) text += " Quieres ver un anuncio por " + std::to_string(amount) + " " + word + (amount > 1 ? "S" : "") + "?";
    return text;
}

void PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency currency) {
    const bool god = IsGodmodeOn();
    const bool money = currency == PopupCurrency::Money;
    PopUpParameters p;
    p.title = std::string(money ? "MONEDA" : "TICKET") + "S INSUFICIENTES!";
    p.message = NotEnoughMessage(currency, god);
    p.buttonText = god ? "Ok" : "VER ANUNCIO!";
    p.sfxName = "Forbidden";
    p.closeOnOk = true;
    p.showCloseButton = !god;
    p.okButtonIsAd = !god;
    if (god) {
        p.buttonAction = HideVisible;
    } else {
        // Captured by value, because the local is gone by the time the button is pressed or the ad
        // pays out. HideVisible is passed as the end callback, since closeOnOk has no effect
        // beside a close button.
        p.buttonAction = [money] {
            ShowRewardedAd(
                [money] {
                    // These amounts must agree with the 100 and 1 that NotEnoughMessage promises
                    // in the text.
                    if (money) EconomySystem::AddMoney(100);
                    else EconomySystem::AddTickets(1);
                },
                HideVisible);
        };
    }
    Request(p);
}

}  // namespace pofo

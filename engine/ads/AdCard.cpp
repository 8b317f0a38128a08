/*
 * Counts an ad card down and reports how it ended. Open puts the card on an object that survives
 * scene loads, Update adds unscaled time until Complete, and Close reports to the ad before
 * destroying the object. The ad is held weakly: if its owner drops it, the card still runs and
 * closes but reports nothing.
 */
#include "engine/ads/AdCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine::ads {
namespace {

Ref<AdCard>& Current() {
    static Ref<AdCard> card;
    return card;
}

}  // namespace

AdCard* AdCard::showing() {
    AdCard* card = Current().get();
    // A closed card no longer counts, even while the reference still reaches it.
    return card && !card->closed_ ? card : nullptr;
}

AdCard& AdCard::Open(std::shared_ptr<FullScreenAd> ad, double seconds) {
    GameObject& object = GameObject::Create("AdCard");
    GameObject::DontDestroyOnLoad(&object);
    AdCard& card = object.AddComponent<AdCard>();
    card.format_ = ad->format();
    card.ad_ = ad;
    card.seconds_ = seconds > 0 ? seconds : 0;
    Current() = &card;
    if (onOpen) onOpen(card);
    return card;
}

int AdCard::SecondsLeft() const {
    if (completed_) return 0;
    // The small subtraction absorbs rounding: 3.0000000001 seconds left shows 3, not 4.
    return int(std::ceil(seconds_ - elapsed_ - 1e-9));
}

std::string AdCard::CountdownText() const { return std::to_string(SecondsLeft()); }

void AdCard::Update() {
    if (closed_ || completed_) return;
    elapsed_ += Time::unscaledDeltaTime();
    if (elapsed_ >= seconds_) Complete();
}

void AdCard::Complete() {
    if (completed_) return;
    completed_ = true;
    elapsed_ = seconds_;
    if (auto ad = ad_.lock()) ad->ReportCompleted(true);
}

void AdCard::Finish() {
    Complete();
    Close();
}

void AdCard::Close() {
    if (closed_) return;
    closed_ = true;
    if (auto ad = ad_.lock()) {
        // An early close must report the missed reward before the dismissal.
        if (!completed_) ad->ReportCompleted(false);
        ad->ReportDismissed();
    }
    GameObject::Destroy(&gameObject());
}

void AdCard::OnDestroy() {
    // Torn down with the app or a test world: nothing more is reported.
    closed_ = true;
}

}  // namespace engine::ads

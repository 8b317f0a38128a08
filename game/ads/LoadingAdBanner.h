#pragma once
// The panel over a frozen game while an ad is fetched: "LOADING AD..." and a counter of real
// seconds; the cancel button appears from the tenth second. Cancelling stops every ad wait,
// restarts the game clock and calls nothing back. Showing means the object is active.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace pofo {

class TextSetter;

class LoadingAdBanner : public engine::Component {
public:
    static constexpr int kCancelFrom = 10;  // the counter value at which the button shows

    TextSetter* loadingText = nullptr;             // scene data
    engine::Ref<engine::GameObject> cancelButton;  // scene data
    std::string loadingTextString = "LOADING AD...\n";

    void Show();
    void Hide();
    bool shown() const;
    void CancelAd();

    int counter() const { return counter_; }
    bool cancelButtonVisible() const { return counter_ >= kCancelFrom; }
    const std::string& text() const { return text_; }

    void OnEnable() override;

private:
    engine::Routine Count();
    void Refresh();

    int counter_ = 0;
    std::string text_;
};

}  // namespace pofo

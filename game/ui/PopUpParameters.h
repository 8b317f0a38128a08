#pragma once
// One pop-up request, copied when shown.
#include <functional>
#include <string>

namespace pofo {

struct PopUpParameters {
    std::string title;
    std::string message;     // may hold rich-text colour tags
    std::string buttonText;  // written into every text of the main button
    std::string sfxName;     // played through the pet's sound bank
    std::function<void()> buttonAction;
    std::function<void()> closeButtonAction;
    bool closeOnOk = false;        // honoured only without the close button
    bool showCloseButton = false;
    bool okButtonIsAd = false;     // the main button in its watch-an-ad look
    bool forceChange = false;      // shown over another pop-up or the start-up screen
};

enum class PopupCurrency { Money = 0, Tickets = 1 };

}  // namespace pofo

#pragma once
// The door from the online and ad features to the pop-up manager. The pop-up manager plugs
// in by installing its own Notices; until then (and in headless runs without one) every
// notice is written to the log.
#include <functional>
#include <memory>
#include <string>

namespace pofo {

// One pop-up, with the pop-up manager's fields.
struct NoticeParameters {
    std::string title;
    std::string message;
    std::string buttonText;
    std::string sfxName;
    std::function<void()> buttonAction;
    std::function<void()> closeButtonAction;
    bool closeOnOk = false;
    bool showCloseButton = false;
    bool okButtonIsAd = false;
    bool forceChange = false;  // shown even over another pop-up or the start-up screen
};

class Notices {
public:
    virtual ~Notices() = default;

    virtual void ShowPopUp(const NoticeParameters& parameters);
    // A notice that closes on its button.
    void ShowSimplePopUp(const std::string& title, const std::string& message, const std::string& buttonText,
                         const std::string& sfxName, bool forceChange);
    // "ERROR DE CONEXIÓN!"
    void ShowNotInternetPopUp();

    static Notices& Current();
    // nullptr goes back to the logging default.
    static void Install(std::shared_ptr<Notices> notices);
};

}  // namespace pofo

#pragma once
// The code panel: the player types a code, OK looks it up, and a known code not yet used on
// this device is redeemed for one rewarded ad (or a skip token).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/online/RequestCodes.h"

namespace pofo {

// The panel's one-line field and its OK button, as the code sees them. The drawn panel's
// field and button plug in through it (CodeFieldEntry, game/ui); PlainCodeEntry holds the
// state where no panel is drawn.
class CodeEntryView {
public:
    virtual ~CodeEntryView() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetOkInteractable(bool interactable) = 0;
};

class PlainCodeEntry : public CodeEntryView {
public:
    std::string text;
    bool okInteractable = false;
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    void SetOkInteractable(bool on) override { okInteractable = on; }
};

class PofoCodeAsk : public engine::Component {
public:
    static constexpr int kMaxLength = 15;  // UTF-16 units kept while typing

    engine::Ref<engine::GameObject> pofoCodePanel;  // scene data
    CodeEntryView* inputField = &plainEntry;
    PlainCodeEntry plainEntry;
    // What the OK button runs; OpenCodesMenu binds it to Ok.
    std::function<void()> okButtonAction;

    void OpenCodesMenu();
    void PressOk() {
        if (okButtonAction) okButtonAction();
    }
    void Ok();
    void Update() override;

    // The confirmation pop-up's reward text: "500 monedas", "skin de Oro", ...
    static std::string GetRewardString(const CodeData& code);
    // The player's entry as looked up: upper-cased, then trimmed.
    static std::string NormalizeEntry(const std::string& entry);
    // The reward action of a redeemed code; false when its amount is not an integer.
    static bool GrantReward(const CodeData& code);

private:
    void Redeem(const CodeData& code);
    // "El código X ya ha sido utilizado!"
    static void ShowUsed(const CodeData& code, bool forceChange);
    bool PanelShown() const { return pofoCodePanel && pofoCodePanel->activeSelf(); }
    void HidePanel() {
        if (pofoCodePanel) pofoCodePanel->SetActive(false);
    }
};

}  // namespace pofo

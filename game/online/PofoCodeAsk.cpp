/*
 * Takes a code from typed text to paid reward. Update keeps the entry within its length, Ok looks
 * up the normalised text and shows either an error or an offer, and the offer's button leads to
 * Redeem, which pays from the rewarded ad's callback. A saved "redeemed" key per code records its
 * use and is tested in Ok, in Redeem and again in that callback. Callbacks hold a Ref and test it,
 * since this object may be gone when they run.
 */
#include "game/online/PofoCodeAsk.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/online/Notices.h"
#include "game/ui/PopUpManager.h"

using engine::Log;
using engine::Prefs;

namespace pofo {
namespace {

// Upper case for ASCII and the Latin-1 letters (á → Á, ñ → Ñ), the letters a code may hold.
std::string ToUpper(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // In UTF-8 these letters take two bytes, the first 0xC3, and small and capital differ by
        // 0x20 in the second: á is C3 A1, Á is C3 81. 0xB7 is the division sign, not a letter, and
        // the range stops at 0xBE because the capital of ÿ lies outside this block.
        if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) n = static_cast<unsigned char>(n - 0x20);
            out.push_back(char(c));
            out.push_back(char(n));
            ++i;
            continue;
        }
        out.push_back(char(std::toupper(c)));
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

}  // namespace

std::string PofoCodeAsk::NormalizeEntry(const std::string& entry) { return Trim(ToUpper(entry)); }

std::string PofoCodeAsk::GetRewardString(const CodeData& code) {
    switch (code.type) {
        case CodeType::money: return code.data + " monedas";
        case CodeType::skin: return "skin de " + code.data;
        case CodeType::tickets: return code.data + " tickets";
        case CodeType::skippers: return code.data + " skippers";
    }
    return "desconocido";
}

void PofoCodeAsk::OpenCodesMenu() {
    if (!RequestCodes::Ready()) {
        Notices::Current().ShowNotInternetPopUp();
        return;
    }
    if (pofoCodePanel) pofoCodePanel->SetActive(true);
    engine::Ref<PofoCodeAsk> self(this);
    okButtonAction = [self] {
        if (self) self->Ok();
    };
}

void PofoCodeAsk::Update() {
    if (!PanelShown() || !inputField) return;
    std::string text = inputField->GetText();
    std::string cut = Extensions::Truncate(text, kMaxLength);
    // Written back only when something was cut, so ordinary typing does not set the field on every
    // update.
    if (cut != text) inputField->SetText(cut);
    inputField->SetOkInteractable(!cut.empty());
}

void PofoCodeAsk::Ok() {
    std::string text = NormalizeEntry(inputField ? inputField->GetText() : "");
    CodeData code;
    if (!RequestCodes::instance() || !RequestCodes::instance()->RequestValue(text, code)) {
        Notices::Current().ShowSimplePopUp("CÓDIGO INVÁLIDO!", "El código " + text + " no es válido!", "OK",
                                           "Forbidden", false);
        return;
    }
    // Built from the code's own name in the found entry, as in Redeem, and not from the typed
    // text.
    if (Prefs::HasKey("redeemed" + code.code)) {
        ShowUsed(code, false);
        return;
    }
    NoticeParameters p;
    p.title = "CÓDIGO ENCONTRADO!";
    p.message = "Canjea " + GetRewardString(code) + " ahora!";
    p.buttonText = "CANJEAR!";
    p.sfxName = "levelUp";
    p.okButtonIsAd = true;
    p.showCloseButton = true;
    p.closeOnOk = true;
    engine::Ref<PofoCodeAsk> self(this);
    p.buttonAction = [self, code] {
        if (self) self->Redeem(code);
    };
    Notices::Current().ShowPopUp(p);
    HidePanel();
}

// False only when the amount is not an integer; the caller then leaves the code unmarked. A skin
// returns first because its data is a name, which would fail as a number.
bool PofoCodeAsk::GrantReward(const CodeData& code) {
    if (code.type == CodeType::skin) return true;  // named in the pop-up; grants nothing
    auto amount = Extensions::ToInt(code.data);
    if (!amount) {
        Log::Error("Code " + code.code + ": amount '" + code.data + "' is not an integer");
        return false;
    }
    switch (code.type) {
        case CodeType::money: EconomySystem::AddMoney(*amount); break;
        case CodeType::tickets: EconomySystem::AddTickets(*amount); break;
        case CodeType::skippers: EconomySystem::AddSkippers(*amount); break;
        default: Log::Warning("Code " + code.code + " has an unknown type"); break;
    }
    return true;
}

void PofoCodeAsk::ShowUsed(const CodeData& code, bool forceChange) {
    Notices::Current().ShowSimplePopUp("CÓDIGO INVÁLIDO!", "El código " + code.code + " ya ha sido utilizado!", "OK",
                                       "Forbidden", forceChange);
}

void PofoCodeAsk::Redeem(const CodeData& code) {
    // The confirmation keeps showing after the reward (a pop-up with a close button does
    // not close on its main button), so pressing it again must not pay twice: it then says
    // the code is used, in place of the confirmation.
    if (Prefs::HasKey("redeemed" + code.code)) {
        ShowUsed(code, true);
        return;
    }
    engine::Ref<PofoCodeAsk> self(this);
    PopUpManager::ShowRewardedAd(
        [self, code] {
            // Tested again because the reward comes later than the press: two presses before the
            // first reward both get past the test above, and only the first callback may pay.
            if (Prefs::HasKey("redeemed" + code.code)) return;
            // Paid before it is marked, so a code with a bad amount stays open. Paying and marking
            // do not need this object alive; only HidePanel does.
            if (!GrantReward(code)) return;
            Prefs::SetInt("redeemed" + code.code, 1);
            if (self) self->HidePanel();
        },
        nullptr);
}

}  // namespace pofo

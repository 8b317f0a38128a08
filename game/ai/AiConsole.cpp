/*
 * Registers console and script commands that drive the chat and report on it in text. The handlers
 * keep no state: they look up the current activator and synthesizer on each call, so they can be
 * registered before a scene with a chat exists. Input goes through the same PiperChat and
 * AiActivator methods that the game uses, and bad arguments or a missing chat end in a
 * ConsoleError.
 */
#include "game/ai/AiConsole.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/AudioService.h"
#include "engine/audio/Mixer.h"
#include "engine/automation/Console.h"
#include "engine/automation/Script.h"
#include "game/ai/AiActivator.h"
#include "game/ai/AiDialogBox.h"
#include "game/ai/PiperChat.h"
#include "game/ai/PiperManager.h"
#include "game/ai/PiperServer.h"

using engine::Console;
using engine::ConsoleError;

namespace pofo {
namespace {

// Throws instead of returning null, so callers can use the result directly.
PiperChat* Chat() {
    AiActivator* ai = AiActivator::instance();
    if (!ai || !ai->piperChat) throw ConsoleError("no chat in this scene");
    return ai->piperChat;
}

// The order of the tests matters: a failure is reported only once voiceModelLoaded is set, and
// "loading" then means that the fetch is over but the synthesizer is not ready yet.
std::string VoiceState() {
    if (!PiperServer::voiceModelLoaded) return PiperServer::downloading ? "downloading" : "fetching";
    if (PiperServer::voiceModelFailed) return "failed";
    PiperManager* piper = PiperManager::instance();
    return piper && piper->IsReady() ? "ready" : "loading";
}

}  // namespace

void RegisterAiConsoleCommands() {
    Console::Register("chat", "[say TEXT | on | off | bubble]", [](const Console::Args& a) -> std::string {
        if (a.empty()) {
            std::string history = Chat()->HistoryText();
            return history.empty() ? "(empty)" : history;
        }
        AiActivator* ai = AiActivator::instance();
        if (a[0] == "say" && a.size() >= 2) {
            std::string text;
            // The arguments are joined with single spaces: the words "hola" and "Pofo" become
            // "hola Pofo".
            for (std::size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
            // Runs the same checks as the send button's path, so the text may be ignored while a
            // reply is pending, or be answered with a premade line.
            Chat()->OnInputSubmit(text);
            return "sent";
        }
        // Without an activator this test fails too, and the command falls through to the error at
        // the end.
        if ((a[0] == "on" || a[0] == "off") && a.size() == 1 && ai) {
            ai->StartChatToggle(a[0] == "on");
            return std::string("chat ") + a[0];
        }
        if (a[0] == "bubble" && a.size() == 1 && ai && ai->dialogBox) {
            if (!ai->dialogBox->isTalking()) return "hidden";
            return ai->dialogBox->isLoading() ? "waiting" : ai->dialogBox->shownText();
        }
        throw ConsoleError("wrong arguments");
    });
    // Scripts wait for Pofo to start saying a line as they wait for HTTP: synthesis runs on a
    // worker in real time, so a fixed pause is too short on a busy machine.
    engine::Script::RegisterCommand("chat-settle", "[MAX_SECONDS]",
                                    [](engine::ScriptHost& host, const engine::Script::Args& a, std::ostream&) {
        const double max = a.empty() ? 10.0 : engine::ParseFloatArg(a[0]);
        // Written as a negated comparison so that NaN is rejected along with negative numbers.
        // Zero is allowed and means no waiting at all.
        if (!(max >= 0)) throw ConsoleError("chat-settle: MAX_SECONDS must be >= 0");
        using clock = std::chrono::steady_clock;
        const auto start = clock::now();
        // A reply on its way, or a line being synthesized before the bubble shows it.
        auto preparing = [] {
            AiActivator* ai = AiActivator::instance();
            if (!ai || !ai->piperChat) return false;
            // Speaking alone is not enough to stop waiting: it is already set while the first
            // sentence is being synthesized. The wait ends when the bubble shows text instead of
            // the spinner.
            const bool shown = ai->dialogBox && ai->dialogBox->isTalking() && !ai->dialogBox->isLoading();
            return ai->piperChat->waiting() || (ai->piperChat->speaking() && !shown);
        };
        // Reaching the limit raises no error; the script simply goes on. The time is measured on
        // the steady clock, so the limit holds in real seconds however long a frame takes.
        while (host.running() && preparing() && std::chrono::duration<double>(clock::now() - start).count() < max)
            host.RunRealtime(1.0 / 60);
    });
    Console::Register("voice", "", [](const Console::Args& a) -> std::string {
        if (!a.empty()) throw ConsoleError("takes no arguments");
        PiperManager* piper = PiperManager::instance();
        // lround rounds halves away from zero, so a progress of 0.125 prints 13%, while the
        // loading screen's text shows 12%. A rate of 0 means that there is no synthesizer.
        return "voice=" + VoiceState() +
               " progress=" + std::to_string(int(std::lround(PiperServer::operationProgress * 100))) + "%" +
               " rate=" + std::to_string(piper ? piper->sampleRate : 0) +
               " requests=" + std::to_string(PiperServer::RequestsSent());
    });
    Console::Register("audio", "level GROUP", [](const Console::Args& a) -> std::string {
        if (a.size() != 2 || a[0] != "level") throw ConsoleError("wrong arguments");
        if (!engine::AudioService::running()) throw ConsoleError("no audio");
        engine::audio::Mixer& mixer = engine::AudioService::mixer();
        const int group = mixer.FindGroup(a[1]);
        // A negative index means that no group has this name, so it must be caught before the
        // level is read.
        if (group < 0) throw ConsoleError("unknown group " + a[1]);
        char text[64];
        std::snprintf(text, sizeof text, "%s=%.1f dBFS", a[1].c_str(), mixer.GroupLevelDb(group));
        return text;
    });
}

}  // namespace pofo

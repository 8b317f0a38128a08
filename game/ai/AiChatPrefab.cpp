/*
 * Builds the chat's objects in code and wires them together with plain pointers. BuildAiChat
 * installs the static pet link first, then makes the synthesis object, switch, typing panel and
 * bubble under one root, and finally joins them in an AiActivator. The builder helpers return the
 * component that the activator needs, so the order in BuildAiChat follows from what has to exist
 * before the wiring. The typing panel and the bubble start hidden, which matches an activator
 * whose chat is still off.
 */
#include "game/ai/AiChatPrefab.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ai/AiActivator.h"
#include "game/ai/AiDialogBox.h"
#include "game/ai/LoadModelAtStart.h"
#include "game/ai/PiperChat.h"
#include "game/ai/PiperManager.h"
#include "game/art/UiArt.h"
#include "game/pet/MicrophoneRepeat.h"
#include "game/pet/MouthEmotion.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/ui/ShellArt.h"
#include "game/ui/SwitchLook.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// The premade lines; a missing or malformed entry is logged and stays empty (then skipped).
void LoadPremade(PiperChat& chat) {
    const auto file = engine::ContentDir() / "ai" / "chat.json";
    std::ifstream in(file);
    // The last argument turns parse exceptions off: bad JSON comes back as a discarded value,
    // which the check below turns into one log line and four empty sentences.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!in || json.is_discarded() || !json.contains("premade")) {
        engine::Log::Error("chat lines: cannot read " + file.string());
        return;
    }
    std::pair<const char*, PremadeSentence*> lines[] = {
        {"noInternet", &chat.noInternetPremadeSentence}, {"loading", &chat.loadingPremadeSentence},
        {"modelFailed", &chat.modelFailedPremadeSentence}, {"failedRequest", &chat.failedRequestPremadeSentence}};
    for (auto [key, line] : lines) {
        // The json object is not const, so looking up an absent key inserts a null. That null
        // fails the is_object test and is reported like a malformed entry.
        const auto& entry = json["premade"][key];
        // SerializePhonemes serves only as a validity test here. The entry is stored as text and
        // parsed again by PiperChat::Respond when the line is spoken.
        if (!entry.is_object() || !entry["text"].is_string() || !entry["phonemaJson"].is_string() ||
            !PiperManager::SerializePhonemes(entry["phonemaJson"].get<std::string>())) {
            engine::Log::Error(std::string("chat lines: ") + key + " is missing or malformed");
            continue;
        }
        // Both fields are filled only after the whole entry has passed, so a sentence never ends
        // up with a text but no phonemes.
        line->text = entry["text"].get<std::string>();
        line->phonemaJson = entry["phonemaJson"].get<std::string>();
    }
}

// Returns the toggle and hands the state label back through `label`, because the activator needs
// both.
engine::ui::Toggle& ChatSwitch(GameObject& root, engine::ui::Text** label) {
    RectTransform& box = Place(root, "Switch", {1, 0}, {1, 0}, {-12, 820}, {236, 190});
    // The backdrop takes no raycasts, so it cannot catch a press meant for something else; the
    // toggle handles its own input.
    PanelImage(box.gameObject(), colors::Cream, 44.f).raycastTarget = false;
    LabelStyle caption;
    caption.size = 40.f;
    caption.color = colors::Ink;
    caption.outline = false;
    RectTransform& title = Place(box.gameObject(), "Caption", {0.5f, 1}, {0.5f, 1}, {0, -10}, {216, 60});
    Label(title.gameObject(), "CHAT IA", caption);

    engine::ui::Toggle& toggle = BuildSwitch(box.gameObject(), "Track", {0.5f, 0}, {0.5f, 0}, {0, 14});
    LabelStyle state;
    state.size = 48.f;
    state.outline = false;
    // The label is a child of the knob, so it moves along with it. This depends on BuildSwitch
    // having made a direct child named "Knob"; renaming that child breaks this line.
    RectTransform& stateRect = Fill(toggle.gameObject().transform().Find("Knob")->gameObject(), "State");
    *label = &Label(stateRect.gameObject(), "NO", state);
    return toggle;
}

// Lays out the field and the send button side by side: the field covers 20 to 510 of the 730 units
// of width, and the button 522 to 712, which leaves a gap of 12. Changing one width means checking
// the other.
PiperChat& ChatPanel(GameObject& root) {
    RectTransform& panel = Place(root, "ChatPanel", {0, 0}, {0, 0}, {20, 250}, {730, 170});
    PanelImage(panel.gameObject(), colors::Cream, 52.f).raycastTarget = false;
    auto& chat = panel.gameObject().AddComponent<PiperChat>();

    RectTransform& box = Place(panel.gameObject(), "Field", {0, 0.5f}, {0, 0.5f}, {20, 0}, {490, 126});
    engine::ui::InputField& field = TypingField(box.gameObject(), 5.f);
    field.characterLimit = 200;
    LabelStyle typed;
    typed.size = 42.f;
    typed.color = colors::Ink;
    typed.outline = false;
    typed.alignment = engine::ui::TextAnchor::MiddleLeft;
    // The typed text and the placeholder get the same insets, so the first typed letter appears
    // where the hint began.
    RectTransform& text = Fill(box.gameObject(), "Text");
    text.Stretch(30, 14, 30, 14);
    field.SetTextComponent(&Label(text.gameObject(), "", typed));
    // Copied from the typed style so that size and alignment stay equal; only the faded color and
    // the weight differ.
    LabelStyle hint = typed;
    hint.color = Color::Hex(0x3A2A5C, 0.4f);
    hint.bold = false;
    RectTransform& placeholder = Fill(box.gameObject(), "Placeholder");
    placeholder.Stretch(30, 14, 30, 14);
    field.SetPlaceholder(&Label(placeholder.gameObject(), "Escribe a Pofo...", hint));
    chat.input = &field;

    RectTransform& send = Place(panel.gameObject(), "Send", {1, 0.5f}, {1, 0.5f}, {-18, 4}, {190, 126});
    chat.submitButton = &ArtButton(send.gameObject(), colors::Green, "ENVIAR", 44.f);
    LoadPremade(chat);
    return chat;
}

// The AiDialogBox sits on the holder, not on the bubble that it shows and hides. Its own object
// therefore stays active when the bubble is switched off, and it can show the bubble again.
AiDialogBox& Bubble(GameObject& root) {
    RectTransform& holder = Place(root, "BubbleHolder", {0.5f, 0}, {0.5f, 0}, {105, 1050}, {790, 230});
    auto& box = holder.gameObject().AddComponent<AiDialogBox>();
    RectTransform& bubble = Fill(holder.gameObject(), "Bubble");
    auto& face = PanelImage(bubble.gameObject(), Color::Hex(0xFFFFFF), 60.f);
    face.raycastTarget = false;
    face.material().SetFloat(art::kUiOutline, 7.f);
    face.material().SetColor(art::kUiOutlineColor, colors::Ink);
    // Two dots lead from the bubble down to Pofo.
    const float dots[2][3] = {{-70, -40, 44}, {-120, -86, 28}};
    // A row holds x, y and size. The corner radius is half the size, which makes the square a
    // circle: size 44 gets radius 22, size 28 gets 14.
    for (int i = 0; i < 2; ++i) {
        RectTransform& dot = Place(bubble.gameObject(), i == 0 ? "Dot1" : "Dot2", {0.5f, 0}, {0.5f, 0.5f},
                                   {dots[i][0], dots[i][1]}, {dots[i][2], dots[i][2]});
        auto& dotFace = PanelImage(dot.gameObject(), Color::Hex(0xFFFFFF), dots[i][2] / 2);
        dotFace.raycastTarget = false;
        dotFace.material().SetFloat(art::kUiOutline, 6.f);
        dotFace.material().SetColor(art::kUiOutlineColor, colors::Ink);
    }
    LabelStyle say;
    say.size = 52.f;
    say.color = colors::Ink;
    say.outline = false;
    RectTransform& text = Fill(bubble.gameObject(), "Text");
    text.Stretch(44, 26, 44, 26);
    box.text = &Label(text.gameObject(), "", say);
    RectTransform& spinner = Place(bubble.gameObject(), "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    ArtImage(spinner.gameObject(), art::Spinner());
    box.bubble = &bubble.gameObject();
    box.loadingBar = &spinner.gameObject();
    // AiDialogBox reads the bubble's active flag as "talking", so a bubble left active here would
    // count as speech and keep the send button disabled.
    bubble.gameObject().SetActive(false);
    return box;
}

// The chat speaks through the pet's talking routine, picks the voice of the pet's state and
// switches the voice-repeat mode off while it is on.
void ConnectPet(GameObject& canvas) {
    AiPetLink link;
    link.talk = [](SoundSource& source, engine::audio::ClipPtr clip, float speed, std::function<void()> onFinish) {
        // The mouth is looked up on each call rather than captured, so the link follows whichever
        // instance exists at that moment. Without one, onFinish is still called, so a caller
        // waiting for the end is not left hanging.
        if (PlayerEating* mouth = PlayerEating::instance()) {
            mouth->Talk(&source, std::move(clip), MouthEmotion::Happy, std::move(onFinish), speed);
        } else if (onFinish) {
            onFinish();
        }
    };
    link.stateSuffix = [] { return PlayerStateAppereance::GetAudioExtensionsByState(); };
    engine::Transform* panel = canvas.transform().Find("PlayMode/VoicePanel");
    // The link is static and can outlive this canvas, so the lambdas hold a Ref and test it on
    // each call. If the panel is not found, the Ref is empty and both hooks do nothing.
    engine::Ref<MicrophoneRepeat> repeat(panel ? panel->gameObject().GetComponent<MicrophoneRepeat>() : nullptr);
    link.startRecordingToggle = [repeat](bool start) {
        if (MicrophoneRepeat* r = repeat.get()) r->StartRecordingToggle(start);
    };
    link.showMicrophoneButton = [repeat](bool show) {
        MicrophoneRepeat* r = repeat.get();
        if (!r) return;
        if (r->microButton) r->microButton->SetActive(show);
        // The repeat panel itself closes while the chat is on.
        if (!show) r->gameObject().SetActive(false);
    };
    // The lookup happens once, so PlayMode must already be under the canvas. If the button is not
    // found, the link's reference stays unset.
    if (engine::Transform* speak = canvas.transform().Find("PlayMode/SpeakButton"))
        link.sayNasheButton = speak->gameObject().GetComponent<engine::ui::Button>();
    AiActivator::pet = std::move(link);
}

}  // namespace

AiActivator& BuildAiChat(GameObject& canvas) {
    // Runs before the activator exists, so the pet link is complete by the time the root is
    // switched on below.
    ConnectPet(canvas);
    RectTransform& root = Fill(canvas, "AiChat");
    GameObject& synth = GameObject::Create("Piper", &root.gameObject().transform());
    synth.AddComponent<PiperManager>();

    engine::ui::Text* label = nullptr;
    engine::ui::Toggle& toggle = ChatSwitch(root.gameObject(), &label);
    PiperChat& chat = ChatPanel(root.gameObject());
    AiDialogBox& box = Bubble(root.gameObject());
    // The panel has its own inactive flag, so it stays hidden when the root is activated again at
    // the end.
    chat.gameObject().SetActive(false);

    // Inactive while wiring, so Awake sees every field.
    root.gameObject().SetActive(false);
    auto& ai = root.gameObject().AddComponent<AiActivator>();
    ai.piperPrefab = &synth;
    ai.toggle = &toggle;
    ai.toggleText = label;
    ai.piperChat = &chat;
    ai.dialogBox = &box;
    // The link goes both ways: the activator holds the panel, and the panel needs the activator
    // for the session number, the voice and the bubble.
    chat.aiActivator = &ai;
    root.gameObject().SetActive(true);
    return ai;
}

// Needs no canvas or wiring, because the component works through the statics of PiperServer and
// FakeLoadingScreen.
void AddVoiceModelLoader() { GameObject::Create("LoadModelAtStart").AddComponent<LoadModelAtStart>(); }

}  // namespace pofo

/*
 * Runs a Dear ImGui context of its own on the game's SDL window and renderer. HandleEvent feeds it
 * input and decides what the game may still see; Draw runs one ImGui frame, in which Panel lists
 * the log and passes entered lines to the session. Visibility is a static apart from the instance,
 * so Draw compares it with the last frame to notice a change made elsewhere. The focus, scroll and
 * text flags carry requests from one event or frame to a later one.
 */
#include "engine/platform/DebugConsole.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

DebugConsole*& Current() {
    static DebugConsole* c = nullptr;
    return c;
}

bool& Visible() {
    static bool v = false;
    return v;
}

// Key repeats are left out, or holding the key would flip the panel on and off.
bool IsToggleKey(const SDL_Event& e) {
    // By position, so that layouts without a backquote key (Spanish: º) still have it.
    return e.type == SDL_KEYDOWN && !e.key.repeat &&
           (e.key.keysym.scancode == SDL_SCANCODE_GRAVE || e.key.keysym.sym == SDLK_BACKQUOTE);
}

bool IsKeyboard(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING; }

bool IsPointer(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

ImVec4 ColorOf(ConsoleLog::Kind k) {
    switch (k) {
        case ConsoleLog::Kind::Warning: return {1.f, 0.85f, 0.35f, 1.f};
        case ConsoleLog::Kind::Error: return {1.f, 0.45f, 0.45f, 1.f};
        case ConsoleLog::Kind::Command: return {0.55f, 0.85f, 1.f, 1.f};
        case ConsoleLog::Kind::Output: return {0.8f, 1.f, 0.8f, 1.f};
        case ConsoleLog::Kind::Info: break;
    }
    // Info lines, and values outside the enum, get this near-white.
    return {0.92f, 0.92f, 0.92f, 1.f};
}

// ImGui calls this from inside InputText when up or down is pressed, with the session as user
// data. The text is replaced through the data object because ImGui edits its own buffer while the
// field is active.
int HistoryCallback(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackHistory) return 0;
    auto* session = static_cast<ConsoleSession*>(data->UserData);
    std::string line = data->EventKey == ImGuiKey_UpArrow ? session->Older() : session->Newer();
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, line.c_str());
    return 0;
}

}  // namespace

DebugConsole::DebugConsole(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), session_(log_) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    // CreateContext makes the new context current only when there was none, so it is set
    // explicitly.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.FontGlobalScale = 1.5f;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Alpha = 0.94f;
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    Current() = this;
}

DebugConsole::~DebugConsole() {
    // The backends keep their data in the current context, so it must be this one, and they shut
    // down before it is destroyed.
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    // A console made later may have taken the slot; it is then left there.
    if (Current() == this) Current() = nullptr;
}

DebugConsole* DebugConsole::current() { return Current(); }

bool DebugConsole::visible() { return Visible(); }
void DebugConsole::SetVisible(bool on) { Visible() = on; }

bool DebugConsole::HandleEvent(const SDL_Event& e) {
    if (IsToggleKey(e)) {
        Toggle();
        // Keeps typed keys with the console for the next three drawn frames; Draw counts them
        // down.
        if (Visible()) focusFrames_ = 3;
        swallowText_ = true;  // the character the key types follows as text input
        return true;
    }
    // Tested before visibility, so the character is also dropped when the key has just closed the
    // panel.
    if (e.type == SDL_TEXTINPUT && swallowText_) {
        swallowText_ = false;
        return true;
    }
    // If the toggle key produced no text, as a dead key may, the next key press ends the wait and
    // its character gets through.
    if (e.type == SDL_KEYDOWN) swallowText_ = false;
    if (!Visible()) return false;
    ImGui::SetCurrentContext(context_);
    // ImGui sees the event even when the game gets it as well, which keeps its key and mouse state
    // current.
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui's capture flags lag a few frames behind a focus request; typing right after
    // opening belongs to the console all the same.
    if (IsKeyboard(e.type)) return io.WantCaptureKeyboard || io.WantTextInput || focusFrames_ > 0;
    if (IsPointer(e.type)) return io.WantCaptureMouse;
    // Other events, such as window changes, always go on to the game.
    return false;
}

void DebugConsole::Draw() {
    bool shown = Visible();
    // Catches openings through SetVisible too, which do not pass through HandleEvent.
    if (shown && !wasVisible_) {
        focusInput_ = scrollToBottom_ = true;
        focusFrames_ = 3;
    }
    wasVisible_ = shown;
    if (!shown) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    Panel();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    if (focusFrames_ > 0) --focusFrames_;
}

void DebugConsole::Panel() {
    const ImGuiIO& io = ImGui::GetIO();
    // Sets only the starting place, the top half of the screen. The user can move the panel, and
    // with no ini file the next run starts here again.
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({io.DisplaySize.x, io.DisplaySize.y * 0.5f}, ImGuiCond_FirstUseEver);
    bool open = true;
    bool expanded = ImGui::Begin("Console", &open, ImGuiWindowFlags_NoCollapse);
    if (!open) Visible() = false;  // the panel's close box
    if (!expanded) {
        // ImGui requires End even when Begin returned false.
        ImGui::End();
        return;
    }
    // Height kept free for the separator and input row; the negative child height below means "all
    // but this much".
    float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("log", {0, -footer}, false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const auto& line : log_.lines()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.kind));
        // Unformatted, so a percent sign in a log line is not read as a format.
        ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
        ImGui::PopStyleColor();
    }
    // Follow new lines unless the reader scrolled up (the maximum is last frame's).
    if (scrollToBottom_ || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
    scrollToBottom_ = false;
    ImGui::EndChild();
    ImGui::Separator();

    ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory;
    ImGui::PushItemWidth(-1);
    // True on Enter only. The "##" hides the label but still gives the field its id.
    if (ImGui::InputText("##command", &input_, flags, HistoryCallback, &session_)) {
        session_.Submit(input_);
        input_.clear();
        focusInput_ = true;
        scrollToBottom_ = true;  // show the answer
    }
    ImGui::PopItemWidth();
    ImGui::SetItemDefaultFocus();
    if (focusInput_) {
        // Offset -1 means the item just submitted, so no other widget may come between the input
        // field and this call.
        ImGui::SetKeyboardFocusHere(-1);
        focusInput_ = false;
    }
    ImGui::End();
}

}  // namespace engine

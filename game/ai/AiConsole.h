#pragma once
namespace pofo {
// `chat` (the history), `chat say TEXT`, `chat on|off`, `chat bubble`, `voice`,
// `audio level GROUP`.
void RegisterAiConsoleCommands();
}  // namespace pofo

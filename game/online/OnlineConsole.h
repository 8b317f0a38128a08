#pragma once
namespace pofo {
// `net` and `config get KEY`.
void RegisterOnlineConsoleCommands();
}  // namespace pofo

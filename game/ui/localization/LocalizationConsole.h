#pragma once
namespace pofo {
// `lang` prints the interface language; `lang set SPANISH|ENGLISH` changes it;
// `lang text KEY` prints a key's translation.
void RegisterLocalizationConsoleCommands();
}  // namespace pofo

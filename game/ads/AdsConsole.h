#pragma once
namespace pofo {
// `ad rewarded` (prints "ad reward" and "ad end" when those callbacks run), `ad finish`
// and `ad close` (watch the showing ad card to the end, or close it early).
void RegisterAdsConsoleCommands();
}  // namespace pofo

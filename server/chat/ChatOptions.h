#pragma once
// Settings of the chat back end (pofo-server flags --chat-id, --voice, --llm-url, ...).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/InstallDirs.h"

namespace pofo_server {

struct ChatOptions {
    // The game's identification value. Unset: read "chatIdentification" from settingsFile.
    std::optional<std::uint64_t> identification;
    // Installed: share/pofo/server/settings.json beside the program; else the checkout's.
    std::filesystem::path settingsFile = engine::ShippedDir("server/settings.json", POFO_CHAT_SETTINGS_FILE);
    // The voice served at /PofoAiModels/POFO.quvo; its phoneme map shapes every reply.
    std::filesystem::path voiceFile = engine::ShippedDir("voice/POFO.quvo", POFO_CHAT_VOICE_FILE);
    // Optional local language model (chat-completions JSON); empty: the persona answers.
    std::string llmUrl;
    std::string llmModel = "local";
    double llmTimeoutSeconds = 8;
};

// Applies one flag with its value; false when `flag` is not a chat flag. `error` is set when
// the flag is known but its value is wrong.
bool ParseChatOption(const std::string& flag, const std::string& value, ChatOptions* options, std::string* error);
std::string ChatUsage();

// "chatIdentification" of a settings JSON file, as an unsigned 64-bit decimal text.
std::optional<std::uint64_t> ReadIdentification(const std::filesystem::path& settingsFile, std::string* error);

}  // namespace pofo_server

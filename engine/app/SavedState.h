#pragma once
// Opening the saved state of one launch from the data folder, without ever throwing a healthy
// save away: a second running copy of the game (it holds the folder's lock file) and a save
// kept locked by another program are refused, a read-only folder runs from memory, and only a
// file that really is unreadable is set aside, under a name no other copy has.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/Store.h"

namespace engine {

// Held for the whole life of the app: another process that asks for the same folder's lock
// while this one runs is told so. The lock goes with the process, however it ends.
class InstanceLock {
public:
    enum class Result { Held, HeldElsewhere, CannotCreate };
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire(const std::filesystem::path& folder, std::string* error);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct SavedStateResult {
    std::unique_ptr<Store> store;  // null: the launch must not go on
    std::string refusal;           // why, for the player, when store is null
};

// `file` inside `folder`; `lock` is taken on first use and kept.
SavedStateResult OpenSavedState(const std::filesystem::path& folder, const std::filesystem::path& file,
                                InstanceLock& lock);

// Renames `file` (and its write-ahead log) to FILE.unreadable-YYYYMMDD-HHMMSS[-N], never over
// an existing name. The new path, or empty with `error`.
std::filesystem::path SetAsideUnreadable(const std::filesystem::path& file, std::string* error);

}  // namespace engine

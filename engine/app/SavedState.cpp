/*
 * Decides which store a launch gets, or that it gets none. OpenSavedState first makes the folder,
 * then takes the folder's lock, and only then opens the file, so no store is opened while another
 * process holds the lock. From there a launch ends in one of three ways: a store on disk, a store
 * in memory when the folder or file cannot be written, or a null store with a text for the player.
 * An unreadable file is renamed before a new one is opened under its name.
 */
#include "engine/app/SavedState.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the flock taken in Acquire.
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::Result InstanceLock::Acquire(const fs::path& folder, std::string* error) {
    // A repeated call keeps the lock already held and does not look at the folder again.
    if (fd_ >= 0) return Result::Held;
    fs::path file = folder / "pofo.lock";
    // There is no O_TRUNC, because until the lock is won the file may carry the process id of
    // another holder. O_CLOEXEC keeps the descriptor out of programs started with exec, which
    // would otherwise hold the lock on after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot create '" + file.string() + "': " + std::strerror(errno);
        return Result::CannotCreate;
    }
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Result::HeldElsewhere;
        if (error) *error = "cannot lock '" + file.string() + "': " + std::strerror(why);
        return Result::CannotCreate;
    }
    // For a person looking at the folder: which process has it.
    std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating first removes a longer id left by an earlier run. Failures are ignored, since the
    // flock does the excluding and the text does not.
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.data(), pid.size());
    fd_ = fd;
    return Result::Held;
}

namespace {

std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// rename(2) that fails instead of replacing an existing target.
bool renameNoReplace(const fs::path& from, const fs::path& to, int* err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    *err = errno;
    // Only EINVAL leads to the fallback. Other errors, EEXIST among them, go to the caller, which
    // tells a taken name from a real failure by that value.
    if (*err != EINVAL) return false;
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return *err = errno, false;
    if (::unlink(from.c_str()) != 0) return *err = errno, false;
    return true;
}

}  // namespace

fs::path SetAsideUnreadable(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".unreadable-" + stamp();
    // The stamp counts whole seconds, so two files set aside within one second want the same name.
    // The first try is the bare stamp, then come -2, -3 and so on up to -999; an error other than
    // a taken name ends the search.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        int err = 0;
        if (!renameNoReplace(file, aside, &err)) {
            if (err == EEXIST) continue;
            if (error) *error = std::strerror(err);
            return {};
        }
        // The log holds commits the main file may not have yet: it belongs with its copy. A
        // stale shared-memory index is rebuilt from them, so it is simply dropped.
        fs::path wal = file.string() + "-wal", walAside = aside.string() + "-wal";
        std::error_code ec;
        // The main file has already moved by now, so trouble with the log is reported as a warning
        // and the new path is still returned.
        if (fs::exists(wal, ec) && !renameNoReplace(wal, walAside, &err))
            Log::Warning("Saved state: could not move '" + wal.string() + "' beside its copy: " + std::strerror(err));
        fs::remove(file.string() + "-shm", ec);
        return aside;
    }
    if (error) *error = "no free name beside it";
    return {};
}

SavedStateResult OpenSavedState(const fs::path& folder, const fs::path& file, InstanceLock& lock) {
    SavedStateResult out;
    std::error_code ec;
    // The error code is not checked here: if the folder is missing after this, creating the lock
    // file fails and the launch falls back to memory.
    fs::create_directories(folder, ec);
    // Moves `out` away, so each caller returns the result straight away and does not use `out`
    // again.
    auto inMemory = [&](const std::string& why) {
        Log::Error("Saved state cannot be written in '" + folder.string() + "' (" + why +
                   "); this run keeps it in memory and nothing will be saved");
        // The player still finds the pet as it was saved, as far as the file can be read.
        std::error_code exists;
        if (fs::is_regular_file(file, exists)) out.store = Store::ReadOnlyCopy(file);
        // Reached when there is no regular file or no copy could be made of it; the store then
        // starts empty.
        if (!out.store) out.store = Store::InMemory();
        return std::move(out);
    };

    std::string error;
    switch (lock.Acquire(folder, &error)) {
        case InstanceLock::Result::Held: break;
        case InstanceLock::Result::HeldElsewhere:
            Log::Error("Saved state in '" + folder.string() +
                       "' is in use by another running copy of the game; not starting a second one");
            out.refusal = "Pofo ya está abierto con esta partida. Cierra la otra ventana y vuelve a intentarlo.";
            return out;
        case InstanceLock::Result::CannotCreate: return inMemory(error);
    }

    // Tells the reasons for a null store apart: a busy file must stay untouched, one that cannot
    // be opened for writing may still be copied into memory, and an unreadable one is moved aside.
    StoreOpenOutcome outcome = StoreOpenOutcome::Opened;
    out.store = Store::OpenFile(file, &outcome);
    if (out.store) return out;
    switch (outcome) {
        case StoreOpenOutcome::Busy:
            Log::Error("Saved state at '" + file.string() +
                       "' stayed locked by another program (database is locked); it is left as it is "
                       "and the game does not start over it");
            out.refusal = "La partida guardada está bloqueada por otro programa. Ciérralo y vuelve a abrir Pofo; "
                          "la partida no se ha tocado.";
            return out;
        case StoreOpenOutcome::CannotOpen: return inMemory("the file cannot be opened for writing");
        case StoreOpenOutcome::Opened:
        case StoreOpenOutcome::Unreadable: break;
    }
    // Keep the unreadable file for inspection and start from an empty store.
    fs::path aside = SetAsideUnreadable(file, &error);
    // Without a free name the old file stays where it is, so nothing new may be opened over it.
    if (aside.empty()) return inMemory("the unreadable file '" + file.string() + "' could not be moved aside: " + error);
    Log::Error("Saved state at '" + file.string() + "' could not be read; moved to '" + aside.string() +
               "' and starting fresh");
    out.store = Store::OpenFile(file);
    if (!out.store) return inMemory("a new file cannot be created");
    return out;
}

}  // namespace engine

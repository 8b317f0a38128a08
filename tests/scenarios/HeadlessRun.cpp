/*
 * Starts the game as a child process through the shell and collects its exit code and both output
 * streams. RunPofo writes the script into the data folder, builds the command line, waits for the
 * process to end and reads back the files its output was redirected to. TempDir creates those
 * folders and records them in one shared list, which deletes them when the test program exits.
 */
#include "HeadlessRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The data folders made here go when the test program ends: each holds a game's saves and
// caches (a hundred megabytes for some), and runs kept them until the disk filled up.
struct MadeFolders {
    std::vector<fs::path> dirs;
    ~MadeFolders() {
        std::error_code ec;
        // The error_code form does not throw, so one folder that cannot be removed neither stops
        // the rest nor ends the program from a destructor.
        for (const fs::path& dir : dirs) fs::remove_all(dir, ec);
    }
};

MadeFolders& Made() {
    static MadeFolders made;
    return made;
}

}  // namespace

// The process id keeps test programs running side by side apart. Within one process, a second call
// with the same name empties the folder again.
std::string TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("pofo-scenario-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Made().dirs.push_back(dir);
    return dir.string();
}

static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string OfflineArgs() {
    const std::string closed = "http://127.0.0.1:1";
    return "--set backendUrl=" + closed + " --set gameDataUrl=" + closed + " --set codesUrl=" + closed +
           "/codes.csv --set probeUrl=" + closed + "/probe --set countryServiceUrls=" + closed + "/a," + closed +
           "/b," + closed + "/c," + closed + "/d" +
           // One sound cache for every run, beside the binary, rather than megabytes per data folder.
           " --set soundCacheDir='" + (fs::path(POFO_BINARY).parent_path() / "sound-cache").string() + "'";
}

RunResult RunPofo(const std::string& dataDir, const std::string& script, const std::string& extraArgs,
                  const std::string& extraEnv) {
    fs::path dir(dataDir);
    fs::path scriptFile = dir / "script.txt", out = dir / "out.txt", err = dir / "err.txt";
    // The temporary stream is closed at the end of this statement, so the script is on disk before
    // the command runs.
    std::ofstream(scriptFile) << script;
    std::string cmd = extraEnv + " " + POFO_BINARY + std::string(" --headless --seed 7 --data-dir '") + dataDir +
                      "' --script '" + scriptFile.string() + "' " + OfflineArgs() + " " + extraArgs + " >'" + out.string() + "' 2>'" +
                      err.string() + "'";
    int status = std::system(cmd.c_str());
    RunResult r;
    // Anything but a normal exit becomes -1, which no test takes for success.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

bool IsPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // The stream test comes first: a missing file or one under 8 bytes ends the check before
    // file_size, which throws on a missing file.
    return in && std::string(sig + 1, 3) == "PNG" && fs::file_size(path) > 10000;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

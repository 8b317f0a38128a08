#pragma once
// Runs the real game binary headless on a script, for scenario tests.
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Every online address pointed at a closed loopback port, so a run never reaches a back end
// that happens to be up on this machine. Later --set arguments override these.
std::string OfflineArgs();

// `extraEnv` is prepended to the command as NAME=VALUE words.
RunResult RunPofo(const std::string& dataDir, const std::string& script, const std::string& extraArgs = "",
                  const std::string& extraEnv = "");
std::string TempDir(const std::string& name);

// A PNG file of more than 10 kB (a screenshot that holds a drawn frame).
bool IsPng(const std::string& path);
// The run's output split into lines.
std::vector<std::string> Lines(const std::string& text);

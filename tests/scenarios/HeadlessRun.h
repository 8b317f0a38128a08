#pragma once
// Runs the real game binary headless on a script, for scenario tests.
#include <string>

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `extraEnv` is prepended to the command as NAME=VALUE words.
RunResult RunPofo(const std::string& dataDir, const std::string& script, const std::string& extraArgs = "",
                  const std::string& extraEnv = "");
std::string TempDir(const std::string& name);

// pofo-infer MODEL [--threads N] [--seed N] [--repeat N] [--profile] --in NAME=FILE.npy ... --out DIR
// Runs a model on inputs from .npy files and writes each output as DIR/<output name>.npy, so
// that results can be compared with another runtime.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/infer/Npy.h"
#include "engine/infer/Runtime.h"

namespace fs = std::filesystem;
using namespace engine::infer;

namespace {

// Prints the reason and then the syntax to stderr and hands back 2, the exit code for a bad
// command line; failures after parsing return 1 instead.
int Usage(const char* message) {
    std::fprintf(stderr, "pofo-infer: %s\n", message);
    std::fprintf(stderr,
                 "usage: pofo-infer MODEL [--threads N] [--seed N] [--repeat N] [--profile]\n"
                 "                  --in NAME=FILE.npy ... --out DIR\n");
    return 2;
}

// Accepts the text only when strtoll consumed all of it: "12" passes, while "" stops at its start
// and "12x" stops at the x, so both are refused. out is written even on failure, so read it only
// after a true return.
bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

// Checks the whole command line before loading anything. One worker then serves all the repeats,
// and output files are written only once the last run has succeeded.
int main(int argc, char** argv) {
    std::string modelPath, outDir;
    std::map<std::string, std::string> inputFiles;
    WorkerOptions options;
    long long repeat = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves i past it, or returns null at the end of the
        // line. The value isn't inspected, so "--seed -1" reads -1 as the seed and not as an
        // option.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long v = 0;
        if (arg == "--threads") {
            const char* t = next();
            if (!t || !ParseInt(t, v) || v < 0 || v > 256) return Usage("--threads needs a count from 0 to 256");
            options.threads = static_cast<int>(v);
        } else if (arg == "--seed") {
            const char* t = next();
            if (!t || !ParseInt(t, v)) return Usage("--seed needs an integer");
            // A negative seed wraps modulo 2^64, so -1 becomes 18446744073709551615.
            options.seed = static_cast<std::uint64_t>(v);
        } else if (arg == "--repeat") {
            const char* t = next();
            if (!t || !ParseInt(t, v) || v < 1) return Usage("--repeat needs a positive count");
            repeat = v;
        } else if (arg == "--profile") {
            options.profile = true;
        } else if (arg == "--in") {
            const char* t = next();
            std::string binding = t ? t : "";
            // Splits at the first '=', so "x=a=b.npy" binds x to "a=b.npy". A missing argument
            // arrives as empty text and fails the same check as a missing '='. A name given twice
            // keeps the later file.
            std::size_t eq = binding.find('=');
            if (eq == std::string::npos || eq == 0) return Usage("--in needs NAME=FILE.npy");
            inputFiles[binding.substr(0, eq)] = binding.substr(eq + 1);
        } else if (arg == "--out") {
            const char* t = next();
            if (!t) return Usage("--out needs a folder");
            outDir = t;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(("unknown option " + arg).c_str());
        } else if (modelPath.empty()) {
            modelPath = arg;
        } else {
            return Usage("more than one model given");
        }
    }
    if (modelPath.empty()) return Usage("no model given");
    if (outDir.empty()) return Usage("no --out folder given");

    auto model = Model::LoadFile(modelPath);
    if (!model) {
        std::fprintf(stderr, "pofo-infer: %s: %s\n", modelPath.c_str(), model.error().c_str());
        return 1;
    }
    std::vector<Tensor> inputs;
    // Tensors are collected in the model's own input order, whatever the order of the --in
    // options, because Schedule receives them without names.
    for (const ValueInfo& in : (*model)->inputs()) {
        auto it = inputFiles.find(in.name);
        if (it == inputFiles.end()) {
            std::fprintf(stderr, "pofo-infer: no --in given for model input '%s'\n", in.name.c_str());
            return 1;
        }
        auto t = ReadNpyFile(it->second);
        if (!t) {
            std::fprintf(stderr, "pofo-infer: %s\n", t.error().c_str());
            return 1;
        }
        inputs.push_back(*t);
        // Used bindings are removed, so what remains after the loop are names the model lacks;
        // those draw a warning and don't stop the run.
        inputFiles.erase(it);
    }
    for (const auto& [name, file] : inputFiles)
        std::fprintf(stderr, "pofo-infer: warning: the model has no input '%s' (%s ignored)\n", name.c_str(), file.c_str());

    auto worker = Worker::Create(*model, options);
    if (!worker) {
        std::fprintf(stderr, "pofo-infer: %s\n", worker.error().c_str());
        return 1;
    }
    double best = 0, total = 0;
    for (long long r = 0; r < repeat; ++r) {
        Status s = (*worker)->Schedule(inputs);
        // Only an accepted run is waited for and asked for its result; a refused one keeps
        // Schedule's own status, and the check below handles both cases.
        if (s.ok()) {
            (*worker)->WaitForCompletion();
            s = (*worker)->LastStatus();
        }
        if (!s.ok()) {
            std::fprintf(stderr, "pofo-infer: run failed: %s\n", s.message().c_str());
            return 1;
        }
        double t = (*worker)->LastRunSeconds();
        // The first run seeds best, since a minimum taken against the initial 0 would stay 0.
        best = r == 0 ? t : std::min(best, t);
        total += t;
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    const auto& outs = (*model)->outputs();
    for (std::size_t i = 0; i < outs.size(); ++i) {
        // The same index picks the name from the model and the tensor from the worker. With
        // --repeat, outputs are read once, after the final run.
        Tensor t = (*worker)->PeekOutput(i);
        fs::path file = fs::path(outDir) / (outs[i].name + ".npy");
        Status s = WriteNpyFile(file, t);
        if (!s.ok()) {
            std::fprintf(stderr, "pofo-infer: %s\n", s.message().c_str());
            return 1;
        }
        std::printf("%s %s %s\n", outs[i].name.c_str(), DTypeName(t.dtype()), ShapeToString(t.shape()).c_str());
    }
    std::printf("run time: %.3f ms", best * 1e3);
    if (repeat > 1) std::printf(" (best of %lld, mean %.3f ms)", repeat, total / repeat * 1e3);
    std::printf("\n");
    if (options.profile) {
        auto profile = (*worker)->Profile();
        std::sort(profile.begin(), profile.end(), [](const OpTime& a, const OpTime& b) { return a.seconds > b.seconds; });
        // Time and calls are both divided by the number of runs. The call count uses whole-number
        // division, so 7 calls over 2 runs print as 3.
        for (const OpTime& p : profile)
            std::printf("  %-18s %9.3f ms %7lld calls\n", p.op.c_str(), p.seconds / repeat * 1e3,
                        static_cast<long long>(p.calls / repeat));
    }
    return 0;
}

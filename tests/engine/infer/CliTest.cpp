// pofo-infer end to end: the tiny voice from .npy inputs to DIR/output.npy, and its errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "TestModels.h"
#include "engine/infer/Npy.h"

namespace infer_test {
namespace {

namespace fs = std::filesystem;

// status is what pclose returns, not the plain exit code, so tests only compare it with 0. It is
// -1 when the tool could not be started.
struct ToolRun {
    int status;
    std::string output;
};

// Runs the tool through the shell and collects all it prints. The arguments are pasted in as they
// are, so spaces separate them.
ToolRun Tool(const std::string& args) {
    // Error messages go to the error stream, which popen does not capture; joining it to standard
    // output makes them part of the result.
    std::string command = std::string(POFO_INFER_TOOL) + " " + args + " 2>&1";
    ToolRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Longer lines arrive in pieces of up to 511 characters and are joined again by the append.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Called after reading to the end, so the tool cannot be stuck on a full pipe while this waits
    // for it to exit.
    run.status = pclose(pipe);
    return run;
}

TEST(PofoInferTool, WritesOutputsAndRunTime) {
    const std::string ref = DataDir() + "/tiny_ref/len_7";
    // The process id gives each test run its own output folder.
    const fs::path out = fs::temp_directory_path() / ("pofo-infer-test-" + std::to_string(::getpid()));
    ToolRun run = Tool(DataDir() + "/tiny.onnx --threads 2 --seed 5 --in input=" + ref + "/input.npy --in input_lengths=" +
                   ref + "/input_lengths.npy --in scales=" + ref + "/scales.npy --out " + out.string());
    // Stops here on failure and prints the tool's own output, since the files checked below would
    // not exist.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("output float32 [1, 1, 1, 448]"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("run time: "));
    auto written = engine::infer::ReadNpyFile(out / "output.npy");
    auto expected = engine::infer::ReadNpyFile(ref + "/output.npy");
    ASSERT_TRUE(written.ok() && expected.ok()) << written.error();
    // Compared with a tolerance of 1e-4 because floating-point results may differ slightly between
    // kernels and thread counts.
    EXPECT_TRUE(TensorNear(*written, *expected, 1e-4f));
    fs::remove_all(out);
}

TEST(PofoInferTool, ReportsBadInvocations) {
    const std::string model = DataDir() + "/tiny.onnx";
    const std::string ref = DataDir() + "/tiny_ref/len_7";
    struct Case {
        std::string args, fragment;
    };
    // Each entry breaks one thing: no model, a thread count that is not a number, an input left
    // out, a float32 file given where int64 is needed, and an .npy file passed as the model.
    const Case cases[] = {
        {"", "no model given"},
        {model + " --threads x --out /tmp", "--threads needs"},
        {model + " --in input=" + ref + "/input.npy --out /tmp", "no --in given for model input 'input_lengths'"},
        {model + " --in input=" + ref + "/scales.npy --in input_lengths=" + ref + "/input_lengths.npy --in scales=" + ref +
             "/scales.npy --out /tmp",
         "must be int64, got float32"},
        {ref + "/input.npy --out /tmp", "invalid model"},
    };
    for (const Case& c : cases) {
        ToolRun run = Tool(c.args);
        // A tool that failed to start would also give a status other than 0; the message check
        // below tells that apart from the expected error.
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.fragment)) << c.args;
    }
}

}  // namespace
}  // namespace infer_test

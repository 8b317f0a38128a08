// Times our runtime on one model and one set of .npy inputs, for bench/infer/run.sh.
//   pofo_bench_infer MODEL [--threads N] [--reps R] [--seed S] [--profile]
//       --in NAME=FILE.npy ... [--out FILE.npy]
// Prints one JSON line: the instruction set the kernels use, load time, a fresh worker's first
// run (from creation, and the run alone), the process's CPU time
// over the timed runs, each timed run (after one warm-up) in milliseconds and,
// with --profile, milliseconds per operator type averaged over a separate set of runs (the
// timed runs go unprofiled so the bookkeeping cannot skew them). --out writes output 0.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/infer/Cpu.h"
#include "engine/infer/Runtime.h"

namespace {

using engine::infer::DType;
using engine::infer::Shape;
using engine::infer::Tensor;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "pofo_bench_infer: %s\n", message.c_str());
    std::exit(1);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open " + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Enough of the .npy format for the benchmark's own files: little-endian float32 or int64,
// C order.
Tensor ReadNpy(const std::string& path) {
    const std::string file = ReadAll(path);
    if (file.size() < 10 || file.compare(0, 6, "\x93NUMPY") != 0) Fail(path + ": not .npy");
    const bool v1 = file[6] == 1;
    const std::size_t lenBytes = v1 ? 2 : 4;
    std::size_t headerLen = 0;
    for (std::size_t i = 0; i < lenBytes; ++i)
        headerLen |= std::size_t(std::uint8_t(file[8 + i])) << (8 * i);
    const std::size_t start = 8 + lenBytes;
    if (start + headerLen > file.size()) Fail(path + ": truncated header");
    const std::string header = file.substr(start, headerLen);
    if (header.find("'fortran_order': False") == std::string::npos) Fail(path + ": not C order");

    DType type;
    if (header.find("'<f4'") != std::string::npos) type = DType::Float32;
    else if (header.find("'<i8'") != std::string::npos) type = DType::Int64;
    else Fail(path + ": only float32 and int64 are read");

    const std::size_t open = header.find('(', header.find("'shape'"));
    const std::size_t close = header.find(')', open);
    Shape shape;
    for (std::size_t i = open + 1; i < close;) {
        while (i < close && (header[i] == ' ' || header[i] == ',')) ++i;
        if (i >= close) break;
        std::size_t used = 0;
        shape.push_back(std::stoll(header.substr(i, close - i), &used));
        i += used;
    }
    Tensor t = Tensor::Uninitialized(type, shape);
    if (file.size() - start - headerLen != t.bytes()) Fail(path + ": size does not match shape");
    std::memcpy(t.mutable_raw(), file.data() + start + headerLen, t.bytes());
    return t;
}

void WriteNpy(const std::string& path, const Tensor& t) {
    std::vector<float> values = t.ToFloats();
    std::string dims;
    for (std::int64_t d : t.shape()) dims += std::to_string(d) + ", ";
    std::string header = "{'descr': '<f4', 'fortran_order': False, 'shape': (" + dims + "), }";
    header.append(63 - (10 + header.size()) % 64, ' ');
    header += '\n';
    std::ofstream out(path, std::ios::binary);
    const char magic[8] = {'\x93', 'N', 'U', 'M', 'P', 'Y', 1, 0};
    const std::uint16_t len = static_cast<std::uint16_t>(header.size());
    out.write(magic, 8);
    out.put(char(len & 0xff)).put(char(len >> 8));
    out << header;
    out.write(reinterpret_cast<const char*>(values.data()),
              std::streamsize(values.size() * sizeof(float)));
    if (!out) Fail("cannot write " + path);
}

// CPU time of every thread of the process (ours, and OpenBLAS's were it to start any).
double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::unique_ptr<engine::infer::Worker> MakeWorker(
        const std::shared_ptr<const engine::infer::Model>& model,
        engine::infer::WorkerOptions options) {
    auto worker = engine::infer::Worker::Create(model, options);
    if (!worker) Fail(worker.error());
    return std::move(*worker);
}

void RunOnce(engine::infer::Worker& worker, const std::vector<Tensor>& inputs) {
    if (auto s = worker.Schedule(inputs); !s) Fail(s.message());
    worker.WaitForCompletion();
    if (auto s = worker.LastStatus(); !s) Fail(s.message());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("usage: pofo_bench_infer MODEL [--threads N] [--reps R] [--seed S] "
                       "[--profile] --in NAME=FILE.npy ... [--out FILE.npy]");
    const std::string modelPath = argv[1];
    engine::infer::WorkerOptions options;
    options.seed = 1;
    int reps = 5;
    bool profile = false;
    std::string outPath;
    std::map<std::string, std::string> inputFiles;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--profile") { profile = true; continue; }
        if (i + 1 >= argc) Fail(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--threads") options.threads = std::stoi(value);
        else if (flag == "--reps") reps = std::max(1, std::stoi(value));
        else if (flag == "--seed") options.seed = std::stoull(value);
        else if (flag == "--out") outPath = value;
        else if (flag == "--in") {
            const std::size_t eq = value.find('=');
            if (eq == std::string::npos) Fail("--in wants NAME=FILE.npy");
            inputFiles[value.substr(0, eq)] = value.substr(eq + 1);
        } else Fail("unknown flag " + flag);
    }

    const auto loadStart = std::chrono::steady_clock::now();
    auto model = engine::infer::Model::LoadFile(modelPath);
    if (!model) Fail(model.error());
    const double loadMs = Ms(std::chrono::steady_clock::now() - loadStart);

    std::vector<Tensor> inputs;
    for (const auto& info : (*model)->inputs()) {
        auto it = inputFiles.find(info.name);
        if (it == inputFiles.end()) Fail("no --in for model input " + info.name);
        inputs.push_back(ReadNpy(it->second));
    }

    // The first run of a fresh worker: from creation to its output (what a caller that asks at
    // once waits), and the run's own time on the worker thread (what a caller waits once the
    // worker has been up for a while).
    const auto createStart = std::chrono::steady_clock::now();
    auto worker = MakeWorker(*model, options);
    RunOnce(*worker, inputs);  // also the warm-up: first touches of weights and allocations
    const double firstMs = Ms(std::chrono::steady_clock::now() - createStart);
    const double firstRunMs = worker->LastRunSeconds() * 1e3;
    std::vector<double> runMs;
    const double cpuStart = ProcessCpuMs();
    for (int r = 0; r < reps; ++r) {
        const auto start = std::chrono::steady_clock::now();
        RunOnce(*worker, inputs);
        runMs.push_back(Ms(std::chrono::steady_clock::now() - start));
    }
    const double cpuMs = ProcessCpuMs() - cpuStart;
    if (!outPath.empty()) WriteNpy(outPath, worker->PeekOutput(0));

    std::printf("{\"isa\": \"%s\", \"load_ms\": %.3f, \"first_ms\": %.3f, \"first_run_ms\": %.3f, "
                "\"cpu_ms\": %.3f, \"run_ms\": [",
                engine::infer::IsaName(engine::infer::ActiveIsa()), loadMs, firstMs, firstRunMs, cpuMs);
    for (std::size_t i = 0; i < runMs.size(); ++i)
        std::printf("%s%.3f", i ? ", " : "", runMs[i]);
    std::printf("]");
    if (profile) {
        options.profile = true;
        auto profiled = MakeWorker(*model, options);
        RunOnce(*profiled, inputs);
        for (int r = 0; r < reps; ++r) RunOnce(*profiled, inputs);
        std::vector<engine::infer::OpTime> ops = profiled->Profile();
        std::sort(ops.begin(), ops.end(),
                  [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
        std::printf(", \"profile\": [");
        for (std::size_t i = 0; i < ops.size(); ++i)
            std::printf("%s{\"op\": \"%s\", \"ms\": %.4f, \"calls\": %.1f}", i ? ", " : "",
                        ops[i].op.c_str(), ops[i].seconds * 1e3 / (reps + 1),
                        double(ops[i].calls) / (reps + 1));
        std::printf("]");
    }
    std::printf("}\n");
    return 0;
}

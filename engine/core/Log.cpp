/*
 * Sends each log line to stderr, if that is switched on, and then to the registered sinks. One
 * process-wide registry holds the sinks, the id counter and the stderr switch, all read and
 * changed under its mutex. LogCapture is a sink bound to an object's lifetime: it registers itself
 * when built and unregisters when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
};

// Never destroyed: anything may log while the process exits.
Registry& registry() {
    static Registry& r = *new Registry;
    return r;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Registry& r = registry();
    // Copied under the lock and called after it is released, so a sink may itself log, add or
    // remove sinks without a deadlock.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(r.mutex);
        // A string_view need not end in a null, so its length goes in as the precision.
        if (r.toStderr) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(line.size()), line.data());
        for (auto& [id, sink] : r.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Ids only count up, so a removed sink's id is not handed out again.
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](auto& s) { return s.first == id; });
}

void Log::SetStderr(bool on) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.toStderr = on;
}

LogCapture::LogCapture() {
    // The sink keeps this object's address, which is why LogCapture cannot be copied.
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::string LogCapture::All() const {
    std::string out;
    for (auto& l : lines_) out += l.text + "\n";
    return out;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace engine

/*
 * Writes prefixed diagnostic lines to one process-wide target. The sink, the quiet flag and the
 * output itself share one mutex, so changing the sink cannot split a line being written. The sink
 * is borrowed, so it must outlive its use here.
 */
#include "platform/Log.h"

#include <iostream>
#include <mutex>

namespace qb {
namespace {

// Helper threads (painters, the clip synthesizer) may log too: one line at a time.
struct LogTarget {
    std::mutex mutex;
    std::ostream* sink = nullptr;
    bool quiet = false;
};

LogTarget& Target() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogTarget target;
    return target;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogTarget& target = Target();
    const std::lock_guard lock(target.mutex);
    if (target.quiet && level == LogLevel::Info) return;
    std::ostream& out = target.sink ? *target.sink : std::cerr;
    out << Prefix(level) << line << '\n';
    // Flushed line by line so the last lines survive a crash.
    out.flush();
}

void Log::SetSink(std::ostream* sink) {
    LogTarget& target = Target();
    const std::lock_guard lock(target.mutex);
    target.sink = sink;
}

void Log::SetQuiet(bool quiet) {
    LogTarget& target = Target();
    const std::lock_guard lock(target.mutex);
    target.quiet = quiet;
}

}  // namespace qb

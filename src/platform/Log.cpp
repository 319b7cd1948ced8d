#include "platform/Log.h"

#include <iostream>

namespace qb {
namespace {

struct LogTarget {
    std::ostream* sink = nullptr;
    bool quiet = false;
};

LogTarget& Target() {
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
    if (target.quiet && level == LogLevel::Info) return;
    std::ostream& out = target.sink ? *target.sink : std::cerr;
    out << Prefix(level) << line << '\n';
    out.flush();
}

void Log::SetSink(std::ostream* sink) { Target().sink = sink; }
void Log::SetQuiet(bool quiet) { Target().quiet = quiet; }

}  // namespace qb

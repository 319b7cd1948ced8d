// Diagnostic log lines: standard error by default, a file in the window build. Never the script output.
#pragma once

#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>

namespace qb {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

    static void Write(LogLevel level, std::string_view line);
    /// Sends lines to the given stream instead of standard error; nullptr restores standard error.
    static void SetSink(std::ostream* sink);
    /// Drops Info lines (benchmarks, quiet runs); warnings and errors still pass.
    static void SetQuiet(bool quiet);

private:
    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace qb

/*
 * Turns the command-line words into a LaunchOptions value in one pass from left to right, and
 * stops at the first bad word with a message in `error` and no options. The program's own name
 * must be taken off beforehand, since the word at index 0 is already read as an option. When an
 * option is repeated, the later one overwrites the earlier.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace qb {

const char* LaunchOptions::Usage() {
    return "usage: quillby [--headless] [--seed N] [--script FILE|-] [--save FILE|:memory:] [--demo] [--frames N]\n"
           "               [--log-links] [--journal-writes]\n"
           "  --headless   no window and no audio device; exact 1/30 s frames\n"
           "  --seed N     seed of the game's random generator (default: from the clock)\n"
           "  --script F   run the script driver on F ('-' reads standard input)\n"
           "  --save F     save store file (default: $XDG_DATA_HOME/quillby2/save.db)\n"
           "  --demo       the engine demonstration scene\n"
           "  --frames N   quit the window by itself after N frames (smoke tests, start-up timing)\n"
           "  --log-links  log the links the game opens instead of starting the browser (headless always does)\n"
           "  --journal-writes  note every commit to the save store for the script's 'keys writes'\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the word after the current option and moves `i` onto it, so the loop's own `++i`
        // then steps past both. With {"--seed", "42", "--demo"}, `i` goes from 0 to 1 here and the
        // loop carries on at 2.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--log-links") {
            options.logLinks = true;
        } else if (arg == "--journal-writes") {
            options.journalWrites = true;
        } else if (arg == "--help" || arg == "-h") {
            // Does not end the parse: a bad word after --help still makes the whole call fail.
            options.help = true;
        } else if (arg == "--seed") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
            // from_chars stops quietly at the first character that is no digit, so "12x" gives 12
            // without an error code; only the `end` test turns it down. Empty text and numbers too
            // big for 64 bits set `ec`.
            if (ec != std::errc() || end != text->data() + text->size()) {
                error = "--seed needs a whole number, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--frames") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            long frames = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
            // A signed type lets "-5" parse as a number, so the range test is what refuses it,
            // along with 0.
            if (ec != std::errc() || end != text->data() + text->size() || frames < 1) {
                error = "--frames needs a whole number above 0, not '" + *text + "'";
                return std::nullopt;
            }
            options.quitAfterFrames = frames;
        } else if (arg == "--script") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.script = *text;
        } else if (arg == "--save") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.save = *text;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace qb

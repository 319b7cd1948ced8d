// Entry point of the game: parses the launch options and runs the app.
#include <csignal>
#include <iostream>

#include "app/App.h"
#include "platform/ContentFile.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit must fail a write, which the save store reports and retries, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = qb::LaunchOptions::Parse(args, error);
    if (!options) {
        std::cerr << "quillby: " << error << '\n' << qb::LaunchOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << qb::LaunchOptions::Usage();
        return 0;
    }
    try {
        qb::App app(std::move(*options));
        return app.Run();
    } catch (const qb::ContentError& error) {
        // A broken content file stops the game before it starts, saying which value to fix.
        std::cerr << "quillby: " << error.what() << '\n';
        return 1;
    }
}

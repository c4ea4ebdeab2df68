#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

// What the program was asked to do.
struct CommandLineOptions {
    int frames = 600;
    bool framesSet = false;     // --frames given (the window runs until closed without it)
    std::string dataFolder;     // empty: the default data folder
    std::optional<int> seed;    // empty: a seed from the system's entropy
    std::string contentFolder;  // empty: located (ZELVANE_CONTENT, beside the build, the source tree)
    bool autoplay = false;
    std::optional<int> levels;
    std::string screenshot;
    bool window = false;
    bool quiet = false;  // only the summary: the game's console is not echoed
    bool help = false;
};

// The command line: `zelvane [--frames N] [--data DIR] [--seed S] [--content DIR] [--autoplay]
// [--levels N] [--screenshot FILE.png] [--window] [--quiet] [--help]`. Values follow their
// option as the next argument or after '=' (--frames=120). `--levels` goes with `--autoplay`
// only, and a screenshot's file name ends in ".png".
class CommandLine {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    struct Result {
        CommandLineOptions options;
        std::string error;  // empty when the arguments were understood
        bool ok() const { return error.empty(); }
    };

    // `arguments` excludes the program name.
    static Result Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace App

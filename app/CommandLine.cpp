/*
 * Turns the argument list into a CommandLineOptions, or into an error text for the user. Parse
 * walks the arguments once: it splits an inline value off, picks the branch for the option's name
 * and lets a small local helper fetch, check and store the value. The helpers share the loop index
 * and the result, so taking a separate value also moves the walk on. The first error ends the walk
 * and leaves the options partly filled, so they count only when the error is empty. Rules between
 * options are checked after the last argument.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <limits>

namespace App {
namespace {

// Accepts the text only when all of it is one decimal number within the bounds; `value` stays
// untouched otherwise. The bounds must fit an int, or the cast below would change the number.
bool ParseInt(const std::string& text, long long min, long long max, int& value) {
    long long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use: "12x" parses as 12 with `end` at the
    // x, so the end is compared too.
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension) {
        // tolower is undefined for negative values other than EOF, and a non-ASCII byte can be
        // negative as a plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".png";
}

// What single options cannot tell: values that only make sense together.
std::string CheckCombination(const CommandLineOptions& options) {
    // `levels` holds a value only when --levels was given, so the default count never trips this.
    if (options.levels && !options.autoplay) {
        return "option --levels goes with --autoplay";
    }
    if (!options.screenshot.empty() && !EndsWithPng(options.screenshot)) {
        return "option --screenshot expects a file name ending in .png, got '" + options.screenshot + "'";
    }
    return "";
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Result result;
    auto& options = result.options;
    constexpr long long kIntMax = std::numeric_limits<int>::max();
    constexpr long long kIntMin = std::numeric_limits<int>::min();

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so --data=a=b names the folder "a=b".
        if (auto equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        // The option's value: after '=' or the next argument.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                result.error = "option " + option + " needs a value";
                return false;
            }
            // Stepping `i` keeps the loop from reading the value as an option. The text is taken
            // whatever it starts with, which lets "--seed -5" work.
            out = arguments[++i];
            return true;
        };
        auto number = [&](long long min, long long max, const std::string& what, int& out) {
            std::string text;
            if (!value(text)) {
                return false;
            }
            if (!ParseInt(text, min, max, out)) {
                result.error = "option " + option + " expects " + what + ", got '" + text + "'";
                return false;
            }
            return true;
        };
        auto path = [&](std::string& out) {
            if (!value(out)) {
                return false;
            }
            // An empty string stands for "not given" in the path fields, so an explicit empty path
            // is refused.
            if (out.empty()) {
                result.error = "option " + option + " needs a non-empty path";
                return false;
            }
            return true;
        };
        auto flag = [&](bool& out) {
            if (inlineValue) {
                result.error = "option " + option + " takes no value";
                return false;
            }
            out = true;
            return true;
        };

        // Stays false for an unknown option, which then leaves through the same exit as a bad
        // value.
        bool ok = false;
        if (option == "--frames") {
            ok = number(0, kIntMax, "a whole number of frames (0 or more)", options.frames);
            options.framesSet = true;
        } else if (option == "--data") {
            ok = path(options.dataFolder);
        } else if (option == "--seed") {
            int seed = 0;
            // Read into a plain int because the field is an optional, empty until the option
            // appears.
            ok = number(kIntMin, kIntMax, "a whole number", seed);
            options.seed = seed;
        } else if (option == "--content") {
            ok = path(options.contentFolder);
        } else if (option == "--levels") {
            int levels = 0;
            ok = number(1, kIntMax, "a whole number of levels (1 or more)", levels);
            options.levels = levels;
        } else if (option == "--screenshot") {
            ok = path(options.screenshot);
        } else if (option == "--autoplay") {
            ok = flag(options.autoplay);
        } else if (option == "--window") {
            ok = flag(options.window);
        } else if (option == "--quiet") {
            ok = flag(options.quiet);
        } else if (option == "--help" || option == "-h") {
            // Parsing goes on after --help, so a bad option behind it is still an error.
            ok = flag(options.help);
        } else {
            result.error = "unknown option '" + arguments[i] + "'";
        }
        if (!ok) {
            // Result::ok() looks only at the error text, so a failure must never return without
            // one.
            if (result.error.empty()) {
                result.error = "invalid option '" + arguments[i] + "'";
            }
            return result;
        }
    }
    // Checked last so that --levels may stand before --autoplay.
    result.error = CheckCombination(options);
    return result;
}

// The defaults are typed in by hand: 600 repeats CommandLineOptions::frames and 3 repeats
// kDefaultLevels in the host, so change them together.
std::string CommandLine::Usage() {
    return "Usage: zelvane [options]\n"
           "Runs the game headless from the Bootstrap scene on a simulated clock.\n"
           "\n"
           "  --frames N           frames to run (default 600, 1/60 s each)\n"
           "  --data DIR           persistent data folder (default $XDG_DATA_HOME/zelvane-data,\n"
           "                       or ~/.local/share/zelvane-data)\n"
           "  --seed S             seed of the engine's random numbers (default: random, printed)\n"
           "  --content DIR        content folder (default $ZELVANE_CONTENT, else the source tree's "
           "content/)\n"
           "  --autoplay           play as a person would: taps play, steers, taps next\n"
           "  --levels N           levels to play with --autoplay (default 3)\n"
           "  --screenshot FILE    write the last frame as PNG (1080x1920)\n"
           "  --window             open the playable window (the mouse is the finger); with\n"
           "                       --autoplay the driver plays in it, on the wall clock\n"
           "  --quiet              print only the summary, not the game's console\n"
           "  --help               show this text\n"
           "\n"
           "Exit codes: 0 done (or the window closed), 1 autoplay gave up, a screenshot or the\n"
           "window failed, 2 bad options or broken content, 128 + N after signal N.\n";
}

}  // namespace App

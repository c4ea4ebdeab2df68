#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Engine {
class EngineLoop;
class RenderSystem;
}  // namespace Engine

namespace App {

// The program: loads the content, boots the Bootstrap scene on a simulated clock (or, with
// --window, on the wall clock in the window), runs the asked number of frames, or the
// autoplay driver's levels, or until the window closes, with the console echoed, quits the
// application (saving the player state and preferences), and prints a summary.
class HeadlessHost {
public:
    static constexpr const char* kFirstScene = "Bootstrap";
    static constexpr const char* kDataFolderName = "zelvane-data";

    // The whole program: parses the arguments (without the program name) and runs.
    // Returns the exit code: 0 when the run completed (closing the window completes it), 1
    // when autoplay gave up, an asked-for screenshot could not be written or the window could
    // not be opened, 2 for bad options, a missing content folder or broken content, 128 +
    // the signal's number after SIGINT or SIGTERM (the game quits as it does at the end,
    // saving what is pending). A data folder that cannot be written is said once on `err`
    // and the game plays on without saving. The host's own messages go to `out` and `err`;
    // --quiet silences the game's console, not them.
    static int Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    static int Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err);

    // Writes the renderer's last frame as PNG; 0, or 1 (said on `err`) when there is no
    // picture or the file cannot be written.
    static int WriteScreenshot(Engine::RenderSystem* renderer, const std::string& path, std::ostream& out,
                               std::ostream& err);

    // $XDG_DATA_HOME/zelvane-data, else ~/.local/share/zelvane-data, else ./zelvane-data.
    static std::string DefaultDataFolder();
};

}  // namespace App

#pragma once

#include <string>

namespace Engine {

// Where the authored content (content/) is. The program sets it from its options at
// start-up; everything else asks Current().
class ContentFolder {
public:
    ContentFolder() = delete;

    // The content folder to use: `explicitFolder` when given (the --content option), else
    // the environment variable ZELVANE_CONTENT, else the first existing of
    // <executable's folder>/../../content and the source tree's content folder. The
    // explicit and environment choices are returned even when missing, so the caller's
    // error names what was asked for. `executablePath` may be empty (then /proc/self/exe).
    static std::string Locate(const std::string& explicitFolder = "", const std::string& executablePath = "");

    // The folder set last, or Locate() when none was set.
    static std::string Current();
    static void Set(std::string folder);

    // True when the folder exists.
    static bool Exists(const std::string& folder);
};

}  // namespace Engine

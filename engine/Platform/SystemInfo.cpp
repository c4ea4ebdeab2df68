/*
 * Gathers facts about a Linux machine from small text files and system calls, and hands them out
 * by reference. Facts() picks the source: the test override when one is set, otherwise a record
 * that ReadMachine() fills on first need and that then stays for the rest of the process. A source
 * that cannot be read yields an empty string, 0 or a fallback rather than an error.
 */
#include "engine/Platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace Engine {

namespace {

std::optional<DeviceFacts>& Override() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

// The text after "<key>" and its separator on the first line of the file that starts with
// the key, trimmed; "" when there is none.
std::string ValueOf(const std::string& path, const std::string& key, char separator) {
    // A file that cannot be opened makes the first getline fail, so it gives "" just like a
    // missing key.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        // The search starts after the key, so padding before the separator is skipped: "model
        // name\t: X" gives "X".
        const auto at = line.find(separator, key.size());
        if (at == std::string::npos) {
            continue;
        }
        std::string value = line.substr(at + 1);
        // Quotes are trimmed along with blanks, because os-release values may be quoted.
        const auto first = value.find_first_not_of(" \t\"");
        const auto last = value.find_last_not_of(" \t\"");
        return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return {};
}

std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

int MemoryMegabytes() {
    std::istringstream text(ValueOf("/proc/meminfo", "MemTotal", ':'));
    long long kilobytes = 0;
    // Extraction stops at the unit after the number, and empty text leaves 0. For "16384000 kB"
    // the result is 16384000 / 1024 = 16000.
    text >> kilobytes;
    const long long megabytes = kilobytes / 1024;
    return megabytes > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<int>(megabytes);
}

std::string HostName() {
    // The zeroed array and the length one short of its size keep a final zero byte, even if the
    // name is cut off.
    char name[256] = {};
    return gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string();
}

std::string OperatingSystemText() {
    std::string text = ValueOf("/etc/os-release", "PRETTY_NAME", '=');
    utsname system{};
    if (uname(&system) == 0) {
        // The space goes in only when a distribution name precedes it, so without one the text
        // starts with the system name.
        text += (text.empty() ? "" : " ") + std::string(system.sysname) + " " + system.release;
    }
    return text;
}

}  // namespace

std::string_view ToString(OperatingSystemFamily family) {
    switch (family) {
        case OperatingSystemFamily::MacOSX:
            return "MacOSX";
        case OperatingSystemFamily::Windows:
            return "Windows";
        case OperatingSystemFamily::Linux:
            return "Linux";
        case OperatingSystemFamily::Other:
            break;
    }
    return "Other";
}

DeviceFacts SystemInfo::ReadMachine() {
    DeviceFacts facts;
    facts.graphicsDeviceName = "llvmpipe (software renderer)";
    facts.processorType = ValueOf("/proc/cpuinfo", "model name", ':');
    facts.systemMemorySize = MemoryMegabytes();
    facts.graphicsMemorySize = 0;
    facts.deviceName = HostName();
    facts.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (facts.deviceModel.empty()) {
        facts.deviceModel = "PC";
    }
    facts.operatingSystem = OperatingSystemText();
    facts.operatingSystemFamily = OperatingSystemFamily::Linux;
    return facts;
}

const DeviceFacts& SystemInfo::Facts() {
    if (Override()) {
        return *Override();
    }
    // Initialised on the first call that finds no override, so setting and clearing one does not
    // cause another read.
    static const DeviceFacts machine = ReadMachine();
    return machine;
}

void SystemInfo::SetForTesting(std::optional<DeviceFacts> facts) {
    Override() = std::move(facts);
}

}  // namespace Engine

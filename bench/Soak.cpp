// The whole game headless for 100 levels in one process, as `zelvane --autoplay --levels 100`
// plays them: lobby, race (1 + 10 planes), finish screen, the next level's load, UI, analytics
// and saves included. Reports the resident memory after levels 10 and 100 (and the growth
// between them; the aim is under 2 MB) and the simulated seconds per wall second of the whole
// run (the aim is 500 or more). The game's console is silenced while it runs. A run that gives
// up early reports gave_up = 1 with the levels it finished; a memory figure of a level not
// reached is 0.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/HeadlessHost.h"
#include "engine/Platform/ProcessMemory.h"

namespace {

constexpr int kLevels = 100;
constexpr double kMegabyte = 1024.0 * 1024.0;

// Calls back on every complete line written to it: the driver's progress lines.
class LineSink final : public std::streambuf {
public:
    explicit LineSink(std::function<void(const std::string&)> onLine) : _onLine(std::move(onLine)) {}

protected:
    int overflow(int c) override {
        if (c == '\n') {
            _onLine(_line);
            _line.clear();
        } else if (c != EOF) {
            _line.push_back(static_cast<char>(c));
        }
        return c;
    }

private:
    std::function<void(const std::string&)> _onLine;
    std::string _line;
};

// Standard output and error go to /dev/null while it lives (the console echoes with stdio).
class Silence {
public:
    Silence() : _out(::dup(STDOUT_FILENO)), _err(::dup(STDERR_FILENO)) {
        std::fflush(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~Silence() {
        std::fflush(nullptr);
        ::dup2(_out, STDOUT_FILENO);
        ::dup2(_err, STDERR_FILENO);
        ::close(_out);
        ::close(_err);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    int _out;
    int _err;
};

void BM_Soak(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "zelvane-bench-soak";
    double wall = 0.0;
    double simulated = 0.0;
    std::uint64_t afterLevel10 = 0;
    std::uint64_t afterLevel100 = 0;
    int finished = 0;
    int exitCode = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        finished = 0;
        LineSink sink([&](const std::string& line) {
            // "zelvane: autoplay, seed 1, 4810.25 s simulated"
            if (const auto at = line.find(" s simulated");
                line.rfind("zelvane: autoplay", 0) == 0 && at != std::string::npos) {
                simulated = std::stod(line.substr(line.rfind(", ", at) + 2));
                return;
            }
            if (line.rfind("autoplay: level ", 0) != 0 || line.find(" finished:") == std::string::npos) {
                return;
            }
            ++finished;
            if (finished == 10) {
                afterLevel10 = Engine::ProcessMemory::UsedBytes();
            } else if (finished == kLevels) {
                afterLevel100 = Engine::ProcessMemory::UsedBytes();
            }
        });
        std::ostream progress(&sink);
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        {
            Silence silence;
            exitCode = App::HeadlessHost::Main(
                {"--autoplay", "--levels", std::to_string(kLevels), "--seed", "7", "--data", data.string()},
                progress, err);
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(data);
    // A run that gave up (a level not finished in time) still reports what it measured.
    state.counters["gave_up"] = exitCode != 0 || finished != kLevels ? 1 : 0;
    state.counters["levels_finished"] = finished;
    state.counters["rss_after_level_10_MB"] = static_cast<double>(afterLevel10) / kMegabyte;
    state.counters["rss_after_level_100_MB"] = static_cast<double>(afterLevel100) / kMegabyte;
    state.counters["rss_growth_10_to_100_MB"] =
        (static_cast<double>(afterLevel100) - static_cast<double>(afterLevel10)) / kMegabyte;
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
}

BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

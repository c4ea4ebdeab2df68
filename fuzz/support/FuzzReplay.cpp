// Replays a target's stored inputs as a plain test: every file of its corpus/ (seeds and
// what fuzzing kept) and findings/ (inputs that once failed), so a fault found once stays
// mended. Built with the ordinary compiler; no fuzzing happens here.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/support/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> StoredInputs() {
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "findings"}) {
        const fs::path path = fs::path(ZELVANE_FUZZ_TARGET_FOLDER) / folder;
        if (!fs::is_directory(path)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") {
                inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzReplay, EveryStoredInputEndsCleanly) {
    const auto inputs = StoredInputs();
    ASSERT_FALSE(inputs.empty()) << "no stored inputs under " << ZELVANE_FUZZ_TARGET_FOLDER;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream stream(input, std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        const std::string data = bytes.str();
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "escaped: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "escaped: an exception of unknown type";
        }
    }
}

}  // namespace

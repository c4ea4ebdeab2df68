#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry point every target defines: libFuzzer calls it with generated inputs, and the
// replay test (FuzzReplay.cpp) with every stored input of the target's folder. An input
// that the reader refuses with its documented error type returns 0; anything else (another
// exception, a crash, a sanitizer report) is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzzing {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace Fuzzing

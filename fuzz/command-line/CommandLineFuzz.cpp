// The program's command line: the input's NUL-separated pieces are the arguments. Parsing
// documents no exception: a bad argument is an error text in the result.
#include <algorithm>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::Text(data, size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    App::CommandLine::Parse(arguments);
    return 0;
}

/*
 * Passes the command-line arguments after the program name to the headless host and returns its
 * result as the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return App::HeadlessHost::Main(arguments, std::cout, std::cerr);
}

#include "plugins/vqls/program.h"

#include <ctime>
#include <iostream>

int main()
{
    return Vqls::RunProgram({.folder = ".",
                             .in = std::cin,
                             .out = std::cout,
                             .error = std::cerr,
                             .seed = static_cast<std::uint32_t>(std::time(nullptr)),
                             .clock = [] { return std::chrono::steady_clock::now(); }});
}

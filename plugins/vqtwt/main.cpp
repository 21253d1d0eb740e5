#include "plugins/vqtwt/program.h"

#include <chrono>
#include <iostream>

int main()
{
    const auto launch = std::chrono::steady_clock::now();
    const auto seconds = [launch] {
        return (std::chrono::steady_clock::now() - launch) / std::chrono::seconds(1);
    };
    return Vqtwt::RunProgram(".", {std::cout, seconds});
}

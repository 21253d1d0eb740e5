#include "plugins/a2orvik/program.h"

#include <iostream>

int main(int argc, char* argv[])
{
    return A2Orvik::Run({argv + 1, argv + argc}, ".", std::cout);
}

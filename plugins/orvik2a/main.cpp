#include "plugins/orvik2a/program.h"

#include <iostream>

int main(int argc, char* argv[])
{
    return Orvik2A::Run({argv + 1, argv + argc}, ".", std::cout);
}

#include "plugins/avq/program.h"

#include <iostream>

int main()
{
    return Avq::Run(".", std::cout);
}

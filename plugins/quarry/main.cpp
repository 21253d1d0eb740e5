#include "plugins/quarry/program.h"

#include "corvu/foundation/app/console.h"
#include "corvu/foundation/math/random.h"
#include "platform/exception.h"

#include <iostream>

int main(int argc, char* argv[])
{
    Corvu::InitConsoleApp();
    try {
        return Quarry::Run({argv + 1, argv + argc}, {},
                           {std::cout, CorvuMath::TRandom::Get(), std::chrono::steady_clock::now});
    } catch (const CException& exception) {
        Corvu::HandleConsoleExc(exception);
    } catch (const std::bad_alloc&) {
        Corvu::HandleConsoleExc(CMemoryException());
    }
}

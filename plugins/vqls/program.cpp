#include "plugins/vqls/program.h"

#include "plugins/vqls/decomposition.h"
#include "plugins/vqls/exchange_files.h"
#include "plugins/vqls/failure.h"
#include "plugins/vqls/random.h"

#include <cstdlib>
#include <istream>
#include <ostream>

namespace Vqls {
namespace {

constexpr const char* kRunHeaders[] = {"\n First Run: \n \n", "\n \n Second Run: \n \n",
                                       "\n \n Third Run: \n \n", "\n \n Fourth Run: \n \n",
                                       "\n \n Fifth Run: \n \n"};

int AskRunCount(std::istream& in, std::ostream& out)
{
    out << "Number of Times to Run (Choose 1 ~ 5) " << std::flush;
    int runs = 0;
    in >> runs;
    out << "You Get the Best Solution from " << runs << " Run(s) " << std::endl;
    if (runs < 1 || runs > std::ssize(kRunHeaders))
        throw TFailure("\n 1 ~ 5 Runs ONLY\n");
    return runs;
}

void Schedule(const TEnvironment& environment)
{
    std::ostream& out = environment.out;
    TRandom random(environment.seed);
    const TShop shop = ReadShop(environment.folder);
    const auto start = environment.clock();
    const int runs = AskRunCount(environment.in, out);

    TValue best = kNone;
    const auto deliverIfBetter = [&](const TSchedule& schedule) {
        if (schedule.value < best) {
            WriteSchedule(environment.folder, schedule);
            best = schedule.value;
        }
    };
    for (int number = 0; number < runs; ++number) {
        out << kRunHeaders[number] << std::flush;
        TDecomposition run(shop, random, out);
        deliverIfBetter(run.Construct());
        deliverIfBetter(run.Refine());
    }

    out << "\nBest Solution Value in " << runs << " Run(s) = " << best << '\n';
    out << "\n Total Running Time = " << (environment.clock() - start) / std::chrono::seconds(1) << " sec. \n"
        << std::flush;
}

} // namespace

int RunProgram(const TEnvironment& environment)
{
    try {
        Schedule(environment);
        return EXIT_SUCCESS;
    } catch (const TFailure& failure) {
        const bool onOutput = failure.channel == TFailure::TChannel::Output;
        (onOutput ? environment.out : environment.error) << failure.what() << std::flush;
    } catch (const std::bad_alloc&) {
        environment.out << " stupid allocation 2" << std::flush;
    }
    return EXIT_FAILURE;
}

} // namespace Vqls

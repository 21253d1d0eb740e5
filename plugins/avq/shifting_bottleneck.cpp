#include "plugins/avq/shifting_bottleneck.h"

#include "plugins/avq/deadlines.h"
#include "plugins/avq/memory_guard.h"
#include "plugins/avq/tree_search.h"

#include <bit>
#include <ostream>

namespace Avq {

namespace {

constexpr int kBudgetFactor = 2;
constexpr int kLastBudgetFactor = 6;
constexpr int kDepthFactor = 4;

struct TBottleneck
{
    int machine = -1;
    TTime value = -1;
    std::vector<int> operations; ///< in the order to fix
};

/// floor(log2 count) + 1, by which the tree search grows with the shop.
int Magnitude(std::size_t count)
{
    return static_cast<int>(std::bit_width(count));
}

/// Evaluates the graph for the one-machine problems and returns whether the due dates have proved
/// impossible. They then enter the tails, since they cannot serve as deadlines.
bool EvaluateDueDates(TGraph& graph)
{
    graph.longest_paths();
    const bool infeasible = graph.HasNegativeLatestCompletion();
    if (infeasible)
        graph.longest_paths(graph.Instance().max_due_date());
    return infeasible;
}

TOneMachineSolution SolveMachine(const TGraph& graph, int machine, bool solve_with_deadlines,
                                 std::ostream& console)
{
    const TOneMachineProblem problem = GuardMemory("Memory problems , calculations .... \n",
                                                   [&] { return build_one_machine(graph, machine); });
    if (!solve_with_deadlines)
        return one_machine(problem, console);

    std::vector<TTime> deadlines;
    for (const int operation : graph.Schedule()[machine])
        deadlines.push_back(graph.Vertex(operation).latestCompletion);
    return one_machine_deadlines(problem, deadlines, console);
}

/// The unsequenced machine with the largest value; the first of them on a tie.
TBottleneck FindBottleneck(const TGraph& graph, bool solve_with_deadlines, std::ostream& console)
{
    TBottleneck bottleneck;
    for (int machine = 0; machine < graph.Instance().machineCount; ++machine) {
        if (graph.IsSequenced(machine))
            continue;
        const TOneMachineSolution solution = SolveMachine(graph, machine, solve_with_deadlines, console);
        if (solution.value > bottleneck.value) {
            bottleneck = {machine, solution.value, {}};
            for (const int position : solution.sequence)
                bottleneck.operations.push_back(graph.Schedule()[machine][position]);
        }
    }
    return bottleneck;
}

} // namespace

TResult VQD_GLS1(const TInstance& instance, TRandom& random, std::ostream& console)
{
    // The graph sets aside the work lists of its evaluation once, for the whole run.
    TGraph graph = GuardMemory("Memory problems , longest .... \n", [&] { return TGraph(instance); });
    TSearchLimits limits;
    limits.poolDepth = Magnitude(instance.OperationCount());
    limits.maxDepth = kDepthFactor * limits.poolDepth;

    std::size_t sequencedOperations = 0;
    for (int fixed = 1; fixed <= instance.machineCount; ++fixed) {
        const bool infeasible = EvaluateDueDates(graph);
        const TBottleneck bottleneck = FindBottleneck(graph, !infeasible, console);
        graph.Sequence(bottleneck.machine, bottleneck.operations);
        sequencedOperations += bottleneck.operations.size();
        console << "Bottleneck machine = " << bottleneck.machine + 1 << " , makespan = " << bottleneck.value
                << " \n " << std::flush;

        const TTime makespan = graph.longest_paths();
        if (fixed == 1) {
            limits.lowerBound = !infeasible && graph.all_due_dates_met() ? bottleneck.value : 0;
        } else {
            const int factor = fixed == instance.machineCount ? kLastBudgetFactor : kBudgetFactor;
            limits.budget = factor * Magnitude(sequencedOperations);
            tree_search(graph, makespan, limits, random, console);
        }
    }

    const TTime makespan = graph.longest_paths();
    console << "VQD_GLS1: Makespan=" << makespan << ", Max Lateness=" << graph.max_lateness() << std::endl;
    return {graph.Schedule(), makespan, graph.max_lateness()};
}

} // namespace Avq

#include "plugins/avq/deadlines.h"

#include "plugins/avq/chain/failure.h"

#include <algorithm>
#include <functional>

namespace Avq {

namespace {

constexpr TTime kLatenessPenalty = 10000;
constexpr int kTighteningRounds = 3;

/// The value of a machine whose deadlines can be met, but by none of the sequences that the bisection saw.
constexpr TTime kUnknownValue = 2147483647;

/// Meets deadlines by turning them into tails: a sequence whose value is at most a target meets every
/// deadline when each tail is at least target - deadline.
class TDeadlineSolver
{
public:
    TDeadlineSolver(const TOneMachineProblem& problem, const std::vector<TTime>& deadlines,
                    std::ostream& console)
        : m_problem(problem), m_deadlines(deadlines), m_console(console)
    {}

    TOneMachineSolution Solve() const
    {
        const TTime lastDeadline = std::ranges::max(m_deadlines);
        TOneMachineSolution leastLate = SolveForLateness(lastDeadline);
        if (leastLate.value > lastDeadline) {
            leastLate.value += kLatenessPenalty * (leastLate.value - lastDeadline);
            return leastLate;
        }

        const TTime ceiling = ValueCeiling();
        TOneMachineSolution solution = one_machine(m_problem, m_console);
        for (int round = 0; round < kTighteningRounds && solution.value <= ceiling && IsLate(solution);
             ++round)
            solution = SolveForTarget(solution.value);
        if (!IsLate(solution) || solution.value >= ceiling)
            return solution;

        const TOneMachineSolution best = Bisect(solution.value, ceiling);
        return best.value == kInfinity ? TOneMachineSolution{kUnknownValue, leastLate.sequence} : best;
    }

private:
    /// No sequence that meets the deadlines has a larger value.
    TTime ValueCeiling() const
    {
        TTime ceiling = 0;
        for (int position = 0; position < m_problem.Size(); ++position)
            ceiling = std::max(ceiling, m_deadlines[position] + m_problem.Tail(position));
        return ceiling;
    }

    bool IsLate(const TOneMachineSolution& solution) const
    {
        return !std::ranges::equal(m_problem.Completions(solution.sequence), m_deadlines, std::less_equal());
    }

    /// The value is the last deadline plus the maximum lateness.
    TOneMachineSolution SolveForLateness(TTime lastDeadline) const
    {
        std::vector<TOneMachineProblem::TTask> tasks = m_problem.Tasks();
        for (int position = 0; position < m_problem.Size(); ++position)
            tasks[position].tail = lastDeadline - m_deadlines[position];
        return one_machine(TOneMachineProblem(std::move(tasks), m_problem.Constraints()), m_console);
    }

    TOneMachineSolution SolveForTarget(TTime target) const
    {
        TOneMachineProblem problem = m_problem;
        for (int position = 0; position < problem.Size(); ++position)
            problem.RaiseTail(position, target - m_deadlines[position]);
        return one_machine(problem, m_console);
    }

    /// The best punctual solution that halving the range of targets finds; its value is kInfinity for none.
    TOneMachineSolution Bisect(TTime low, TTime high) const
    {
        TOneMachineSolution best;
        while (low < high) {
            const TTime target = (low + high) / 2;
            const TOneMachineSolution solution = SolveForTarget(target);
            if (IsLate(solution)) {
                low = solution.value;
                continue;
            }
            if (solution.value < best.value) {
                best = solution;
                high = solution.value;
            }
            if (target < solution.value)
                break;
        }
        return best;
    }

    const TOneMachineProblem& m_problem;
    const std::vector<TTime>& m_deadlines;
    std::ostream& m_console;
};

} // namespace

TOneMachineSolution one_machine_deadlines(const TOneMachineProblem& problem,
                                          const std::vector<TTime>& deadlines, std::ostream& console)
{
    if (problem.Size() == 0)
        return one_machine(problem, console);
    if (std::ranges::min(deadlines) < 0)
        throw Chain::TFailure("error ...  deadl , solve_with_deadlines =  1 \n");
    return TDeadlineSolver(problem, deadlines, console).Solve();
}

} // namespace Avq

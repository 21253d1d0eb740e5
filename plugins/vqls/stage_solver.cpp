#include "plugins/vqls/stage_solver.h"

#include "plugins/vqls/random.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace Vqls {
namespace {

constexpr int kRounds = 10;
constexpr int kCostSearchSteps = 50;
constexpr int kDelaySearchSteps = 10;
constexpr double kTemperature = 50;

using TSequenceSet = std::vector<TMachineSequence>;

TValue TotalCost(const TSequenceSet& set)
{
    TValue total = 0;
    for (const TMachineSequence& sequence : set)
        total += sequence.cost;
    return total;
}

/// The first machine with the largest load and the first with the smallest.
template <class TLoads, class TProjection = std::identity>
std::pair<int, int> MostAndLeastLoaded(const TLoads& loads, TProjection load = {})
{
    return {static_cast<int>(std::ranges::max_element(loads, {}, load) - loads.begin()),
            static_cast<int>(std::ranges::min_element(loads, {}, load) - loads.begin())};
}

double ApparentTardinessCost(const std::vector<TStageJob>& jobs, int candidate, TValue now,
                             double averageTime)
{
    const TStageJob& job = jobs[candidate];
    double index = 0;
    for (const TLocalDueDate& due : job.dueDates) {
        // The head adds to the slack, which holds back the jobs that arrive late.
        const TValue slack = std::max<TValue>(0, due.date + job.head - job.time - now);
        index += std::exp(-static_cast<double>(slack) / averageTime) *
                 static_cast<double>(jobs[due.job].weight) / static_cast<double>(job.time);
    }
    return index;
}

/// Which operation of the stage delays which job, and by how much. Trials that are taken back stay in
/// it, and a job's worst delay never falls.
class TDelayTable
{
public:
    TDelayTable(const std::vector<TStageJob>& jobs, const TSequenceSet& set)
        : m_jobs(jobs), m_completions(jobs.size()), m_worst(jobs.size())
    {
        for (const TMachineSequence& sequence : set)
            Retime(sequence.jobs);
        for (int operation = 0; operation < std::ssize(jobs); ++operation)
            NoteDelays(operation);
    }

    /// Records the timing of the two machines of a move.
    void Update(const TJobOrder& source, const TJobOrder& target)
    {
        Retime(source);
        Retime(target);
        for (const TJobOrder* order : {&source, &target}) {
            for (const int operation : *order)
                NoteDelays(operation);
        }
    }

    /// For each operation, its present delay of the jobs it is critical for, at those jobs' weights.
    std::vector<TValue> Contributions() const
    {
        std::vector<TValue> contributions(m_jobs.size());
        for (std::size_t job = 0; job < m_worst.size(); ++job) {
            if (const TWorstDelay& worst = m_worst[job]; worst.operation != kNoJob) {
                const TValue delay = std::max<TValue>(0, m_completions[worst.operation] - worst.dueDate);
                contributions[worst.operation] += m_jobs[job].weight * delay;
            }
        }
        return contributions;
    }

    /// The sum of the worst delays, this time at the weights of the operations that caused them.
    TValue WorstTotal() const
    {
        TValue total = 0;
        for (const TWorstDelay& worst : m_worst) {
            if (worst.operation != kNoJob)
                total += m_jobs[worst.operation].weight * worst.delay;
        }
        return total;
    }

private:
    struct TWorstDelay
    {
        TValue delay = 0;
        int operation = kNoJob; ///< the critical one
        TValue dueDate = 0;     ///< the local due date that it missed
    };

    void Retime(const TJobOrder& order)
    {
        TValue free = 0;
        for (const int operation : order)
            free = m_completions[operation] = m_jobs[operation].Completion(free);
    }

    void NoteDelays(int operation)
    {
        for (const TLocalDueDate& due : m_jobs[operation].dueDates) {
            if (const TValue delay = m_completions[operation] - due.date; delay > m_worst[due.job].delay)
                m_worst[due.job] = {delay, operation, due.date};
        }
    }

    const std::vector<TStageJob>& m_jobs;
    std::vector<TValue> m_completions;
    std::vector<TWorstDelay> m_worst;
};

class TStageSolver
{
public:
    TStageSolver(const TStageProblem& problem, TRandom& random);

    TStageSolution Run();

private:
    struct TMove
    {
        int job = kNoJob;
        int from = 0;
        int to = 0;
    };

    /// A search stops at a total of 0 without keeping the set that reached it.
    enum class TStep { Accepted, Rejected, ReachedZero };

    void SearchByCost();
    TStep SwapOnAllMachines();
    TStep MoveByCost(int from, int to);
    void KeepIfCheaper();

    void SearchByDelay();
    TStep MoveByDelay(TDelayTable& delays, int from, int to, int proposed);
    TJobOrder InsertByHead(TJobOrder order, int job) const;

    int DrawJob(int machine);
    std::optional<int> AvoidTakingBack(int job, int from, int to);

    const TStageProblem& m_problem;
    TRandom& m_random;
    TSequenceSet m_current;
    TSequenceSet m_bestByCost;
    TSequenceSet m_bestByDelay;
    TValue m_bestCost;
    TValue m_bestDelay = kNone;
    TMove m_lastMove; ///< the last one tried, accepted or not
};

TStageSolver::TStageSolver(const TStageProblem& problem, TRandom& random)
    : m_problem(problem), m_random(random), m_current(ListSchedule(problem)), m_bestByCost(m_current),
      m_bestByDelay(m_current), m_bestCost(TotalCost(m_current))
{}

TStageSolution TStageSolver::Run()
{
    for (int round = 0; round < kRounds; ++round) {
        SearchByCost();
        m_current = m_bestByCost;
        SearchByDelay();
        m_current = m_bestByDelay;
        for (TMachineSequence& sequence : m_current)
            sequence.cost = m_problem.Cost(sequence.jobs);
    }

    TStageSolution solution{TStageSequences(m_problem.MachineCount()), m_bestCost};
    std::ranges::transform(m_bestByDelay, solution.sequences.begin(), &TMachineSequence::jobs);
    return solution;
}

/// The first search: evens out the costs of the machines with jobs picked at random.
void TStageSolver::SearchByCost()
{
    std::vector<bool> gotJob(m_current.size());
    for (int step = 0; step < kCostSearchSteps; ++step) {
        const auto [from, to] = MostAndLeastLoaded(m_current, &TMachineSequence::cost);
        const TStep outcome = from == to ? SwapOnAllMachines() : MoveByCost(from, to);
        if (outcome == TStep::ReachedZero)
            return;
        if (outcome == TStep::Accepted && from != to)
            gotJob[to] = true;
    }

    for (std::size_t machine = 0; machine < m_current.size(); ++machine) {
        if (!gotJob[machine])
            m_current[machine] = m_problem.BestAdjacentSwap(std::move(m_current[machine].jobs));
    }
    KeepIfCheaper();
}

TStageSolver::TStep TStageSolver::SwapOnAllMachines()
{
    for (TMachineSequence& sequence : m_current)
        sequence = m_problem.BestAdjacentSwap(std::move(sequence.jobs));
    if (TotalCost(m_current) == 0)
        return TStep::ReachedZero;
    KeepIfCheaper();
    return TStep::Accepted;
}

/// The source costs more than the target, so it holds a job.
TStageSolver::TStep TStageSolver::MoveByCost(int from, int to)
{
    const std::optional<int> job = AvoidTakingBack(DrawJob(from), from, to);
    if (!job)
        return TStep::Rejected;

    TMachineSequence source = m_current[from];
    std::erase(source.jobs, *job);
    source.cost = m_problem.Cost(source.jobs);
    TMachineSequence target =
        m_problem.BestAdjacentSwap(m_problem.CheapestInsertion(m_current[to].jobs, *job));

    const TValue total =
        TotalCost(m_current) - m_current[from].cost - m_current[to].cost + source.cost + target.cost;
    if (total == 0)
        return TStep::ReachedZero;
    if (total > m_bestCost && !m_random.Tolerates(total - m_bestCost, kTemperature))
        return TStep::Rejected;

    m_current[from] = std::move(source);
    m_current[to] = std::move(target);
    if (total <= m_bestCost) {
        m_bestCost = total;
        m_bestByCost = m_current;
    }
    return TStep::Accepted;
}

void TStageSolver::KeepIfCheaper()
{
    if (const TValue total = TotalCost(m_current); total < m_bestCost) {
        m_bestCost = total;
        m_bestByCost = m_current;
    }
}

/// The second search: moves the operation that delays the jobs most. It leaves the stored costs stale.
void TStageSolver::SearchByDelay()
{
    TDelayTable delays(m_problem.Jobs(), m_current);
    for (int step = 0; step < kDelaySearchSteps; ++step) {
        const std::vector<TValue> contributions = delays.Contributions();
        std::vector<TValue> loads(m_current.size());
        for (std::size_t machine = 0; machine < m_current.size(); ++machine) {
            for (const int job : m_current[machine].jobs)
                loads[machine] += contributions[job];
        }

        const TValue total = std::reduce(loads.begin(), loads.end());
        if (total == 0)
            return;
        if (total < m_bestDelay) {
            m_bestDelay = total;
            m_bestByDelay = m_current;
        }

        const auto [from, to] = MostAndLeastLoaded(loads);
        const int culprit =
            std::ranges::max(m_current[from].jobs, {}, [&](int job) { return contributions[job]; });
        if (MoveByDelay(delays, from, to, culprit) == TStep::ReachedZero)
            return;
    }
}

/// The two machines are the same one when all loads are equal.
TStageSolver::TStep TStageSolver::MoveByDelay(TDelayTable& delays, int from, int to, int proposed)
{
    const std::optional<int> job = AvoidTakingBack(proposed, from, to);
    if (!job)
        return TStep::Rejected;

    TJobOrder source = m_current[from].jobs;
    std::erase(source, *job);
    TJobOrder target = InsertByHead(from == to ? source : m_current[to].jobs, *job);

    delays.Update(source, target);
    const TValue total = delays.WorstTotal();
    if (total == 0)
        return TStep::ReachedZero;
    if (total >= m_bestDelay && !m_random.Tolerates(total - m_bestDelay, kTemperature))
        return TStep::Rejected;

    m_current[from].jobs = std::move(source);
    m_current[to].jobs = std::move(target);
    if (total < m_bestDelay) {
        m_bestDelay = total;
        m_bestByDelay = m_current;
    }
    return TStep::Accepted;
}

/// Puts the job before the first one that is unfinished when it arrives.
TJobOrder TStageSolver::InsertByHead(TJobOrder order, int job) const
{
    const std::vector<TStageJob>& jobs = m_problem.Jobs();
    TValue free = 0;
    auto place = order.begin();
    for (; place != order.end(); ++place) {
        free = jobs[*place].Completion(free);
        if (jobs[job].head < free)
            break;
    }
    order.insert(place, job);
    return order;
}

int TStageSolver::DrawJob(int machine)
{
    const TJobOrder& order = m_current[machine].jobs;
    return order[m_random.Uniform(0, static_cast<int>(order.size()) - 1)];
}

/// The job to move: the given one or, if that would take back the last move, another of its machine.
/// There is none when the machine holds no other.
std::optional<int> TStageSolver::AvoidTakingBack(int job, int from, int to)
{
    while (job == m_lastMove.job && from == m_lastMove.to && to == m_lastMove.from) {
        if (m_current[from].jobs.size() == 1)
            return std::nullopt;
        job = DrawJob(from);
    }
    m_lastMove = {job, from, to};
    return job;
}

} // namespace

std::vector<TMachineSequence> ListSchedule(const TStageProblem& problem)
{
    const std::vector<TStageJob>& jobs = problem.Jobs();
    TJobOrder waiting;
    TValue totalTime = 0;
    for (int job = 0; job < std::ssize(jobs); ++job) {
        waiting.push_back(job);
        totalTime += jobs[job].time;
    }
    const double averageTime = static_cast<double>(totalTime) / static_cast<double>(jobs.size());

    TSequenceSet set(std::min<std::size_t>(problem.MachineCount(), jobs.size()));
    std::vector<TValue> freeTimes(set.size());
    std::vector<double> indexes;
    while (!waiting.empty()) {
        const auto free = std::ranges::min_element(freeTimes);
        indexes.clear();
        for (const int job : waiting)
            indexes.push_back(ApparentTardinessCost(jobs, job, *free, averageTime));

        // The first job keeps a tie, also when every index is 0.
        const int chosen = waiting[std::ranges::max_element(indexes) - indexes.begin()];
        set[free - freeTimes.begin()].jobs.push_back(chosen);
        *free = jobs[chosen].Completion(*free);
        std::erase(waiting, chosen);
    }

    for (TMachineSequence& sequence : set)
        sequence.cost = problem.Cost(sequence.jobs);
    return set;
}

TStageSolution SolveStage(const TStageProblem& problem, TRandom& random)
{
    return TStageSolver(problem, random).Run();
}

} // namespace Vqls

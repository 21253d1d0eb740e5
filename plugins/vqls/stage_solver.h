#pragma once

#include "plugins/vqls/stage_problem.h"

namespace Vqls {

class TRandom;

struct TStageSolution
{
    TStageSequences sequences; ///< for all machines of the stage; each job stands on one
    /// The lowest cost that the solver met. It measures how hard the stage is, and need not be the cost
    /// of these sequences, which are chosen by the delay of each job's worst operation.
    TValue value = 0;
};

/// The list schedule by apparent tardiness cost, for the machines that get a job.
std::vector<TMachineSequence> ListSchedule(const TStageProblem& problem);

/// Improves the list schedule by two randomised searches, taken in turns, that move jobs from the most
/// to the least loaded machine.
TStageSolution SolveStage(const TStageProblem& problem, TRandom& random);

} // namespace Vqls

#pragma once

#include <vector>

namespace Vqtwt {

/// The look-ahead K that asks the search to choose one itself.
inline constexpr double kAutomaticK = -1;

/// What steers the search.
struct TParameters
{
    double k = kAutomaticK;           ///< look-ahead of the priority rule
    int slack = 0;                    ///< widens the subproblem's window of candidates
    std::vector<int> clusterMachines; ///< the one machine of each cluster
    int mainBranches = 0;             ///< clusters tried at each level of the tree
    double mainThreshold = 0;         ///< share of the bottleneck's increase that a tried cluster must reach
    int reoptimizations = 0;          ///< fixed clusters solved again after each step
    int oracleBranches = 0;           ///< operations tried at each level of the subproblem
    double oracleThreshold = 0;       ///< only printed
};

} // namespace Vqtwt

#pragma once

#include "plugins/vq/problem.h"
#include "plugins/vq/tool.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <vector>

namespace VqTest {

using Testing::TShop;
using Testing::TShopJob;
using Testing::TShopWorkcenter;

/// A flexible job shop. The solver numbers its machines and operations in this order, from 1.
TShop Shop(std::vector<TShopWorkcenter> workcenters, std::vector<TShopJob> jobs);
/// A workcenter of so many machines that are available at once.
TShopWorkcenter Parallel(int machines, std::vector<Testing::TShopSetup> setups = {});
TShopJob Job(std::vector<Testing::TShopOperation> route, int release = 0, int due = 0, int weight = 1);

/// Changing between the statuses A and B takes 10.
inline const std::vector<Testing::TShopSetup> kChangeOver{{'A', 'B', 10}, {'B', 'A', 10}};

/// Writes the exchange files with the jobs' own weights.
void WriteShop(const Testing::TScratchFolder& folder, const TShop& shop);

/// A shop as the solver holds it after reading the exchange files.
class TLoadedShop
{
public:
    explicit TLoadedShop(const TShop& shop);

    const Vq::TWorkcenter& Workcenter(int index) const { return problem.Workcenters().begin()[index]; }
    /// A tool without sequences for the workcenter, under the sequences that are fixed now.
    Vq::TTool Tool(int index, Vq::TObjectiveFunction objective = Vq::Makespan) const;

    Vq::TProblem problem;
};

Vq::TSequenceList Sequences(std::initializer_list<Vq::TSequence> sequences);

} // namespace VqTest

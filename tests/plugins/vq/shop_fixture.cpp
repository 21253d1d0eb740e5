#include "tests/plugins/vq/shop_fixture.h"

#include "plugins/vq/exchange.h"

namespace VqTest {

TShop Shop(std::vector<TShopWorkcenter> workcenters, std::vector<TShopJob> jobs)
{
    return {Testing::EEnvironment::FlexibleJobShop, std::move(workcenters), std::move(jobs)};
}

TShopWorkcenter Parallel(int machines, std::vector<Testing::TShopSetup> setups)
{
    return {std::vector<Testing::TShopMachine>(machines), std::move(setups)};
}

TShopJob Job(std::vector<Testing::TShopOperation> route, int release, int due, int weight)
{
    return {release, due, weight, std::move(route)};
}

void WriteShop(const Testing::TScratchFolder& folder, const TShop& shop)
{
    Testing::WriteExchangeFiles(shop, Testing::kObjectiveWeightedTardiness, folder.Path());
}

TLoadedShop::TLoadedShop(const TShop& shop)
{
    const Testing::TScratchFolder folder;
    WriteShop(folder, shop);
    Vq::TExchange exchange(folder.Path());
    std::string machines;
    std::string jobs;
    exchange.ConvertMachines(machines);
    exchange.ConvertJobs(jobs);
    problem.ReadWorkcenters(machines);
    problem.ReadJobs(jobs);
}

Vq::TTool TLoadedShop::Tool(int index, Vq::TObjectiveFunction objective) const
{
    Vq::TDGraph restricted;
    problem.RestrictTo(Workcenter(index), restricted);
    Vq::TTool tool;
    tool.Fill(problem, Workcenter(index), restricted);
    tool.SetObjective(objective);
    return tool;
}

Vq::TSequenceList Sequences(std::initializer_list<Vq::TSequence> sequences)
{
    Vq::TSequenceList list;
    for (const Vq::TSequence& sequence : sequences)
        list.Merge(sequence);
    return list;
}

} // namespace VqTest

#include "plugins/vqtwt/gantt_files.h"

#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/text_file.h"
#include "plugins/vqtwt/twt_graph.h"

#include <sstream>

namespace Vqtwt {
namespace {

constexpr int kNoJob = -1;

struct TJobLine
{
    TValue release = 0;
    TValue due = 0;
    TValue weight = 0;
    TValue completion = 0;
};

struct TSlot
{
    int job = kNoJob;
    int operation = 0; ///< within the job, from 1
    TValue start = 0;
    TValue completion = 0;
};

struct TMachineBlock
{
    int units = 0;
    std::vector<TSlot> slots;
};

struct TGantt
{
    std::vector<TJobLine> jobs;
    std::vector<TMachineBlock> machines;
};

/// Reads either file: they differ in their spacing and their empty slots, not in their columns.
TGantt ReadGantt(const std::filesystem::path& path)
{
    TTokenReader reader(path, "Archivo no encontrado\n");
    const auto value = [&] { return reader.Number<TValue>(); };

    TGantt gantt;
    for (int left = reader.Number(); left > 0; --left) {
        reader.Number(); // the job's number
        reader.Number(); // a count that nothing needs
        gantt.jobs.push_back({value(), value(), value(), value()});
    }
    for (int machinesLeft = reader.Number(); machinesLeft > 0; --machinesLeft) {
        TMachineBlock& machine = gantt.machines.emplace_back();
        machine.units = reader.Number();
        for (int left = reader.Number(); left > 0; --left)
            machine.slots.push_back({reader.Number(), reader.Number(), value(), value()});
        if (machine.slots.size() > gantt.jobs.size())
            reader.Fail("a machine has more operations than there are jobs");
    }
    return gantt;
}

} // namespace

void WriteGanttFile(const std::filesystem::path& folder, TTwtGraph& graph)
{
    const TShop& shop = graph.Shop();
    std::ostringstream text;
    text << shop.jobs.size() << " \n";
    for (int number = 0; number < std::ssize(shop.jobs); ++number) {
        const TJob& job = shop.jobs[number];
        text << "    " << number << "     " << job.route.size() << "      " << job.release << "   " << job.due
             << "        " << job.weight << "    " << graph.Completion(number) << " \n";
    }

    text << shop.machineCount << " \n";
    for (int machine = 0; machine < shop.machineCount; ++machine) {
        text << "    1 \n";
        text << "        " << graph.Sequence(machine).size() << " \n";
        for (const int position : graph.Sequence(machine)) {
            const TTwtNode& node = graph.Operation(machine, position);
            text << "            " << node.job << "  " << node.step + 1 << "      " << node.head << "  "
                 << node.head + node.time << "      \n";
        }
    }
    text << graph.Objective() << " \n " << graph.Makespan() << " \n ";
    WriteTextFile(folder / kGanttFile, text.str());
}

void MergeGanttFile(const std::filesystem::path& folder)
{
    TGantt gantt = ReadGantt(folder / kGanttFile);
    const std::size_t jobCount = gantt.jobs.size();

    std::ostringstream text;
    text << jobCount << '\n';
    for (std::size_t number = 0; number < jobCount; ++number) {
        const TJobLine& job = gantt.jobs[number];
        text << number << "     " << jobCount << "     " << job.release << "     " << job.due << "     "
             << job.weight << "     " << job.completion << '\n';
    }

    text << gantt.machines.size() << '\n';
    for (TMachineBlock& machine : gantt.machines) {
        machine.slots.insert(machine.slots.begin(), jobCount - machine.slots.size(), TSlot());
        text << "   " << machine.units << '\n';
        text << "       " << jobCount << '\n';
        for (const TSlot& slot : machine.slots) {
            text << "             " << slot.job << "     " << slot.operation << "     " << slot.start
                 << "    " << slot.completion << '\n';
        }
    }
    WriteTextFile(folder / kMergedGanttFile, text.str());
}

std::vector<std::vector<int>> ReadMergedGanttFile(const std::filesystem::path& folder)
{
    const TGantt gantt = ReadGantt(folder / kMergedGanttFile);
    std::vector<std::vector<int>> jobOrders;
    for (const TMachineBlock& machine : gantt.machines) {
        std::vector<int>& order = jobOrders.emplace_back();
        for (const TSlot& slot : machine.slots) {
            if (slot.job != kNoJob)
                order.push_back(slot.job);
        }
    }
    return jobOrders;
}

} // namespace Vqtwt

#include "plugins/vqtwt/instance_file.h"

#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/text_file.h"

#include <sstream>

namespace Vqtwt {
namespace {

/// The due-date factor of a job whose line ends with its due date.
constexpr double kDueDateGiven = -1.0;

TJob ReadJob(TTokenReader& reader)
{
    TJob job;
    job.weight = reader.Number();
    job.release = reader.Number();
    const auto dueFactor = reader.Number<double>();

    TValue earliestCompletion = job.release;
    for (int left = reader.Number(); left > 0; --left) {
        job.route.push_back({reader.Number(), reader.Number()});
        earliestCompletion += job.route.back().time;
    }
    job.due = dueFactor == kDueDateGiven
                  ? reader.Number()
                  : static_cast<TValue>(static_cast<double>(earliestCompletion) * dueFactor);
    return job;
}

} // namespace

void WriteInstanceFile(const std::filesystem::path& folder, const TShop& shop)
{
    std::ostringstream text;
    text << shop.jobs.size() << '\n';
    for (const TJob& job : shop.jobs) {
        text << job.weight << '\t' << job.release << '\t' << FixedText(kDueDateGiven, 1) << '\t'
             << job.route.size();
        for (const TOperation& operation : job.route)
            text << '\t' << operation.machine << '\t' << operation.time;
        text << '\t' << job.due << '\n';
    }
    text << shop.machineCount << '\n';
    for (int machine = 0; machine < shop.machineCount; ++machine)
        text << "\t1\n";
    WriteTextFile(folder / kInstanceFile, text.str());
}

TShop ReadInstanceFile(const std::filesystem::path& folder)
{
    TTokenReader reader(folder / kInstanceFile, "Archivo par_name_file_static_data no encontrado\n");
    TShop shop;
    for (int left = reader.Number(); left > 0; --left)
        shop.jobs.push_back(ReadJob(reader));

    shop.machineCount = reader.Number();
    for (int machine = 0; machine < shop.machineCount; ++machine) {
        if (reader.Number() != 1)
            reader.Fail("a machine must have one unit");
    }
    return shop;
}

} // namespace Vqtwt

#include "platform/process_list.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::vector<TProcessEntry>> ListProcesses()
{
    std::vector<TProcessEntry> processes;
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error); entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::error_code hidden;
        if (std::ranges::all_of(name, Ascii::IsDigit))
            processes.push_back({std::stoi(name), fs::read_symlink(entry->path() / "exe", hidden).string()});
    }
    // This process is always among them, if the list is there at all.
    if (processes.empty())
        return std::nullopt;
    return processes;
}

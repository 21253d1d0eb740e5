#include "plugins/vqls/exchange_files.h"

#include "plugins/common/numbers.h"
#include "plugins/common/tokens.h"
#include "plugins/common/whole_file.h"
#include "plugins/vqls/failure.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace Vqls {
namespace {

constexpr std::size_t kLongestToken = 263;
constexpr int kNameDigits = 3;

/// An exchange file, seen one token at a time.
class TScanner
{
public:
    TScanner(const std::filesystem::path& folder, const std::string& name)
        : m_file(folder / name), m_name(name)
    {
        if (!m_file)
            throw TFailure(name + " file open error");
        Advance();
    }

    const std::string& Token() const { return m_token; }
    bool AtEnd() const { return m_token.empty(); }

    const std::string& Advance()
    {
        std::optional<std::string> token = PluginCommon::ReadToken(m_file, kLongestToken);
        if (m_file.bad())
            throw TFailure("Input File could not be opened\n", TFailure::TChannel::ErrorOutput);
        Require(token.has_value(), "a word is too long");
        m_token = *std::move(token);
        return m_token;
    }

    /// Goes on to the next of the two keys, which may be the current token, or to the end.
    void SkipTo(std::string_view key, std::string_view otherKey)
    {
        while (!AtEnd() && m_token != key && m_token != otherKey)
            Advance();
    }

    void Require(bool condition, const std::string& problem) const
    {
        if (!condition)
            throw TFailure(m_name + ": " + problem + ".\n");
    }

    void RequireAtMost(std::ptrdiff_t count, int limit, const char* what) const
    {
        Require(count <= limit, "more than " + std::to_string(limit) + ' ' + what);
    }

    int ToNumber(std::string_view text, const std::string& what) const
    {
        const std::optional<int> number = PluginCommon::ParseNumber<int>(text);
        Require(number.has_value(), what + " is missing or out of range");
        return *number;
    }

private:
    std::ifstream m_file;
    std::string m_name;
    std::string m_token;
};

std::vector<int> ReadMachineCounts(TScanner file)
{
    std::vector<int> counts;
    for (file.SkipTo("Workcenter:", "Machine:"); !file.AtEnd(); file.SkipTo("Workcenter:", "Machine:")) {
        if (file.Token() == "Workcenter:") {
            counts.push_back(0);
            file.RequireAtMost(std::ssize(counts), kMaxStages, "stages");
        } else {
            file.Require(!counts.empty(), "a machine stands before the first workcenter");
            file.RequireAtMost(++counts.back(), kMaxMachinesPerStage, "machines in a stage");
        }
        file.Advance(); // the name
        file.Advance();
    }
    file.Require(!counts.empty(), "there are no workcenters");
    file.Require(std::ranges::count(counts, 0) == 0, "a workcenter has no machines");
    return counts;
}

/// Reads the time out of the value, such as "Wkc002;15;A", that follows the current key.
TValue ReadProcessingTime(TScanner& file)
{
    const std::string_view value = file.Advance();
    const std::size_t separator = value.find(';');
    const std::string_view rest = value.substr(separator == value.npos ? value.size() : separator + 1);
    const int time = file.ToNumber(rest.substr(0, rest.find(';')), "a processing time");
    if (time < 1)
        throw TFailure("Zero processing times are not supported.\n");
    return time;
}

/// Reads from one "Job:" key up to the next.
TJob ReadJob(TScanner& file)
{
    const auto nextValue = [&](const char* what) {
        file.Advance(); // the key
        return file.ToNumber(file.Advance(), what);
    };
    file.Advance(); // the name
    TJob job{nextValue("a release date"), nextValue("a due date"), nextValue("a weight"), {}};
    file.Require(job.release >= 0 && job.weight >= 0, "a release date or a weight is negative");

    for (file.SkipTo("Oper:", "Job:"); file.Token() == "Oper:"; file.SkipTo("Oper:", "Job:"))
        job.times.push_back(ReadProcessingTime(file));
    return job;
}

/// A stage's cost may charge every job for the lateness of every other; even that must not overflow.
bool CostsFit(const std::vector<TJob>& jobs)
{
    TValue heaviest = 1;
    TValue horizon = 0;
    for (const TJob& job : jobs) {
        heaviest = std::max(heaviest, job.weight);
        horizon += job.release + std::abs(job.due);
        for (const TValue time : job.times)
            horizon += 2 * time;
    }
    return horizon < kNone / heaviest / (kMaxJobs * kMaxJobs);
}

std::vector<TJob> ReadJobs(TScanner file, std::size_t stageCount)
{
    if (file.Advance() != "Flow")
        throw TFailure("Not a Flexible Flow Shop!\n");

    std::vector<TJob> jobs;
    for (file.SkipTo("Job:", "Job:"); !file.AtEnd();) {
        jobs.push_back(ReadJob(file));
        file.RequireAtMost(std::ssize(jobs), kMaxJobs, "jobs");
        file.Require(jobs.back().times.size() == stageCount,
                     "a job does not have one operation for each stage");
    }
    file.Require(!jobs.empty(), "there are no jobs");
    file.Require(CostsFit(jobs), "the weights and times are too large");
    return jobs;
}

void WriteSequences(std::ostream& file, const TSchedule& schedule)
{
    const auto digits = std::setw(kNameDigits);
    file << std::setfill('0') << "Schedule:        VQ-LS / sum(wT)\n";
    for (std::size_t stage = 0; stage < schedule.stages.size(); ++stage) {
        for (std::size_t machine = 0; machine < schedule.stages[stage].size(); ++machine) {
            file << "   Machine:        Wkc" << digits << stage << '.' << digits << machine << '\n';
            for (const int job : schedule.stages[stage][machine])
                file << "      Oper:        Job" << digits << job << '\n';
        }
    }
}

} // namespace

TShop ReadShop(const std::filesystem::path& folder)
{
    TShop shop;
    shop.machineCounts = ReadMachineCounts({folder, "_user.mch"});
    shop.jobs = ReadJobs({folder, "_user.job"}, shop.machineCounts.size());
    return shop;
}

void WriteSchedule(const std::filesystem::path& folder, const TSchedule& schedule)
{
    std::ostringstream text;
    WriteSequences(text, schedule);
    if (!PluginCommon::ReplaceFile(folder / "_user.seq", text.view()))
        throw TFailure("_user.seq file open error");
}

} // namespace Vqls

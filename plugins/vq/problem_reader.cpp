#include "plugins/vq/problem_reader.h"

#include "plugins/vq/job.h"
#include "plugins/vq/problem_labels.h"
#include "plugins/vq/workcenter.h"

#include <charconv>
#include <cmath>
#include <ranges>

namespace Vq {

namespace {

/// A reading position in the problem text. A read that runs off the end marks it as failed.
class TTextCursor
{
public:
    explicit TTextCursor(std::string_view text) : m_rest(text) {}

    bool IsGood() const { return !m_failed; }
    bool StartsWith(std::string_view mark) const { return m_rest.starts_with(mark); }

    void Skip(std::size_t count)
    {
        m_failed |= count > m_rest.size();
        m_rest.remove_prefix(std::min(count, m_rest.size()));
    }

    /// The text up to the delimiter, which is stepped over too.
    std::string_view Until(char delimiter)
    {
        const std::string_view text = m_rest.substr(0, m_rest.find(delimiter));
        Skip(text.size() + 1);
        return text;
    }

    std::string_view Line() { return Until('\n'); }

    /// The value that follows a label.
    std::string_view Field(std::string_view label, char delimiter = '\n')
    {
        Skip(label.size());
        return Until(delimiter);
    }

    /// The single character that follows a label.
    char Letter(std::string_view label)
    {
        Skip(label.size());
        const char letter = m_rest.empty() ? '\0' : m_rest.front();
        Skip(1);
        return letter;
    }

private:
    std::string_view m_rest;
    bool m_failed = false;
};

/// The number that the text begins with; 0 when there is none.
template <class T>
T ToNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

char ToStatus(std::string_view text)
{
    return text.empty() ? ' ' : text.front();
}

/// The numbers above 0 in a list separated by commas.
std::vector<int> ToNumbers(std::string_view text)
{
    std::vector<int> numbers;
    for (TTextCursor list(text); list.IsGood();) {
        if (const int number = ToNumber<int>(list.Until(',')); number > 0)
            numbers.push_back(number);
    }
    return numbers;
}

/// Reads "Job: 00012 (name)" and the like.
void ReadHeading(TTextCursor& text, std::string_view label, int& number, std::string& name)
{
    number = ToNumber<int>(text.Field(label, ' '));
    name = text.Field("(", ')');
    text.Line();
}

/// Reads "#00012 -- name".
void ReadItemHeading(TTextCursor& text, int& number, std::string& name)
{
    number = ToNumber<int>(text.Field(Label::kItem, ' '));
    name = text.Field(Label::kItemName.substr(1));
}

TSetup ReadSetups(TTextCursor& text)
{
    TSetup setups(ToNumber<double>(text.Field(Label::kSetupDefault)));
    while (text.IsGood() && !text.StartsWith(Label::kMachineEnd)) {
        const char from = text.Letter(Label::kSetupFrom);
        const char to = text.Letter(Label::kSetupTo);
        setups.Set(from, to, ToNumber<double>(text.Field(Label::kSetupTime)));
    }
    text.Line();
    return setups;
}

TMach ReadMachine(TTextCursor& text)
{
    TMach machine;
    ReadItemHeading(text, machine.number, machine.name);
    machine.batchSize = ToNumber<int>(text.Field(Label::kBatchSize));
    machine.speed = ToNumber<double>(text.Field(Label::kSpeed));
    text.Field(Label::kMachineTask);
    machine.initialStatus = ToStatus(text.Field(Label::kInitialStatus));
    machine.availability = ToNumber<double>(text.Field(Label::kAvailability));
    text.Field(Label::kMachineUser);
    machine.setups = ReadSetups(text);
    return machine;
}

void ReadWorkcenter(TTextCursor& text, TWorkcenter& workcenter)
{
    workcenter.Clear();
    ReadHeading(text, Label::kWorkcenter, workcenter.number, workcenter.name);
    text.Field(Label::kWorkcenterTask);
    text.Field(Label::kMachines);
    if (text.StartsWith(Label::kMachineEnd))
        text.Line();
    while (text.StartsWith(Label::kItem))
        workcenter.AddMachine(ReadMachine(text));
    text.Line();
}

/// An operation with the numbers it refers to.
struct TOperationRecord
{
    TOp operation;
    std::vector<int> priors;
    std::vector<int> machines;
};

TOperationRecord ReadOperation(TTextCursor& text, const TJob& job)
{
    TOperationRecord record;
    TOp& operation = record.operation;
    ReadItemHeading(text, operation.number, operation.name);
    operation.processingTime = ToNumber<double>(text.Field(Label::kProcessingTime));
    const double release = ToNumber<double>(text.Field(Label::kOperationRelease));
    record.priors = ToNumbers(text.Field(Label::kPriorOperations));
    record.machines = ToNumbers(text.Field(Label::kEligibleMachines));
    operation.status = ToStatus(text.Field(Label::kStatus));
    text.Field(Label::kOperationUser);

    operation.releaseDate = release == 0 ? job.releaseDate : release;
    operation.dueDate = job.dueDate;
    operation.weight = job.weight;
    operation.earlyWeight = job.earlyWeight;
    return record;
}

void ReadJob(TTextCursor& text, TJob& job, std::vector<TEligibility>& eligibilities)
{
    job.Clear();
    ReadHeading(text, Label::kJob, job.number, job.name);
    job.releaseDate = ToNumber<double>(text.Field(Label::kRelease));
    job.dueDate = ToNumber<double>(text.Field(Label::kDueDate));
    job.weight = ToNumber<double>(text.Field(Label::kWeight, '/'));
    job.earlyWeight = ToNumber<double>(text.Line());
    text.Field(Label::kOperations);

    std::vector<std::pair<int, int>> links;
    while (text.StartsWith(Label::kItem)) {
        TOperationRecord record = ReadOperation(text, job);
        if (!text.IsGood())
            return;
        job.AddOperation(record.operation);
        eligibilities.push_back({record.operation.number, std::move(record.machines)});
        for (const int prior : record.priors)
            links.emplace_back(prior, record.operation.number);
    }
    text.Line();

    for (const auto& [before, after] : std::views::reverse(links))
        job.Link(before, after);
}

} // namespace

void ReadWorkcenterList(std::string_view text, TWorkcenterList& workcenters)
{
    workcenters.Clear();
    TWorkcenter workcenter;
    for (TTextCursor cursor(text); cursor.IsGood();) {
        ReadWorkcenter(cursor, workcenter);
        if (workcenter.number > 0)
            workcenters.AddCopy(workcenter);
    }
}

std::vector<TEligibility> ReadJobList(std::string_view text, TJobList& jobs)
{
    jobs.Clear();
    std::vector<TEligibility> eligibilities;
    TJob job;
    for (TTextCursor cursor(text); cursor.IsGood();) {
        ReadJob(cursor, job, eligibilities);
        if (job.number > 0)
            jobs.AddCopy(job);
    }
    return eligibilities;
}

} // namespace Vq

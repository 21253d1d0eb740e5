#include "plugins/vq/exchange.h"

#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "mirel/model/record/record_line.h"
#include "platform/archive.h"
#include "platform/safe_file.h"
#include "plugins/vq/graph.h"
#include "plugins/vq/problem_labels.h"

#include <cstdio>

namespace Vq {

namespace {

constexpr const char* kMachineFile = "_user.mch";
constexpr const char* kJobFile = "_user.job";
constexpr const char* kSequenceFile = "_user.seq";

constexpr const char* kWorkcenterKey = "Workcenter";
constexpr const char* kSetupKey = "Setup";
constexpr const char* kMachineKey = "Machine";
constexpr const char* kJobKey = "Job";
constexpr const char* kOperationKey = "Oper";
constexpr const char* kScheduleKey = "Schedule";

constexpr int kMachineIndent = 2;
constexpr int kOperationIndent = 4;

std::string Formatted(const char* format, int number)
{
    char text[80];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::string Padded(int number)
{
    return Formatted("%05d", number);
}

template <class... Pieces>
void AddLine(std::string& out, const Pieces&... pieces)
{
    ((out += pieces), ...);
    out += '\n';
}

/// The lines for a list such as "A;B;5 B;A;3".
std::string SetupLines(const CString& triples)
{
    std::string lines;
    CorvuIO::TStringTokenizerAlt fields(triples.GetString(), "; ");
    for (;;) {
        const CString from = fields.ReadStr();
        const CString to = fields.ReadStr();
        const CString time = fields.ReadStr();
        if (from.IsEmpty() || to.IsEmpty() || time.IsEmpty())
            return lines;
        AddLine(lines, Label::kSetupFrom, from[0], Label::kSetupTo, to[0], Label::kSetupTime, time.View());
    }
}

struct TOperationValue
{
    int workcenter;
    int time;
    char status;
};

/// Reads "Wkc001;7;B".
TOperationValue ParseOperation(const char* value)
{
    CorvuIO::TStringParser parser(value);
    TOperationValue operation{};
    parser.TestSymbolHard("Wkc");
    operation.workcenter = parser.ReadInt();
    parser.TestSymbolHard(";");
    operation.time = parser.ReadInt();
    parser.TestSymbolHard(";");
    operation.status = parser.GetCurrent();
    if (parser.IsEof() || operation.time < 0)
        throw std::invalid_argument("An operation needs a processing time and a status.");
    return operation;
}

} // namespace

/// Walks the lines of an exchange file, beginning with the second: the first only names the kind of shop.
class TExchange::TRecordReader
{
public:
    explicit TRecordReader(const std::filesystem::path& path)
        : m_file(path.c_str(), CFile::modeRead), m_archive(m_file, CArchive::load)
    {
        Next();
        Next();
    }

    bool IsEof() const { return m_key.IsEmpty(); }
    bool IsAt(const char* key) const { return m_key == key; }
    const CString& Value() const { return m_value; }

    /// Moves to the next line and returns its value.
    std::string_view Next()
    {
        ReadRecordLine(m_archive, m_key, m_value);
        return m_value.View();
    }

private:
    CFile m_file;
    CArchive m_archive;
    CString m_key;
    CString m_value;
};

TMachineLimitError::TMachineLimitError()
    : std::runtime_error(Formatted("Shifting Bottleneck supports only %d machines", kMaxMachines))
{}

bool TExchange::ConvertMachines(std::string& out)
{
    bool hasSetups = false;
    TRecordReader file(m_folder / kMachineFile);
    while (file.IsAt(kWorkcenterKey)) {
        AddLine(out, Label::kWorkcenter, Padded(m_firstMachine.Size()), " ()");
        AddLine(out, Label::kWorkcenterTask);
        AddLine(out, Label::kMachines);

        std::string setupLines;
        file.Next();
        if (file.IsAt(kSetupKey)) {
            setupLines = SetupLines(file.Value());
            hasSetups |= !setupLines.empty();
            file.Next();
        }
        while (file.IsAt(kMachineKey))
            ConvertMachine(file, setupLines, out);

        m_firstMachine.Append(m_workcenterOfMachine.Size());
        AddLine(out, "");
    }
    return hasSetups;
}

void TExchange::ConvertMachine(TRecordReader& file, const std::string& setupLines, std::string& out)
{
    const int machine = m_workcenterOfMachine.Size();
    if (machine > kMaxMachines)
        throw TMachineLimitError();
    m_workcenterOfMachine.Append(m_firstMachine.Size());

    const std::string availability(file.Next());
    AddLine(out, Label::kItem, Padded(machine), Label::kItemName);
    AddLine(out, Label::kBatchSize, "1");
    AddLine(out, Label::kSpeed, "1");
    AddLine(out, Label::kMachineTask);
    AddLine(out, Label::kInitialStatus, file.Next());
    AddLine(out, Label::kAvailability, availability);
    AddLine(out, Label::kMachineUser);
    AddLine(out, Label::kSetupDefault, "0");
    AddLine(out, setupLines, Label::kMachineEnd);

    do
        file.Next();
    while (!file.IsEof() && !file.IsAt(kMachineKey) && !file.IsAt(kWorkcenterKey));
}

void TExchange::ConvertJobs(std::string& out)
{
    TRecordReader file(m_folder / kJobFile);
    for (int job = 1; file.IsAt(kJobKey); ++job) {
        if (job > kMaxSinks)
            throw std::length_error("There are more jobs than a graph has sinks.");
        AddLine(out, Label::kJob, Padded(job), " ()");
        AddLine(out, Label::kRelease, file.Next());
        AddLine(out, Label::kDueDate, file.Next());
        AddLine(out, Label::kWeight, file.Next(), "/0");
        AddLine(out, Label::kOperations);
        for (file.Next(); file.IsAt(kOperationKey); file.Next())
            ConvertOperation(file.Value(), job, out);
        AddLine(out, "");
    }
}

void TExchange::ConvertOperation(const char* value, int job, std::string& out)
{
    const auto [workcenter, time, status] = ParseOperation(value);
    const bool isKnown = workcenter >= 0 && workcenter < m_firstMachine.Size() - 1;
    if (!isKnown || m_firstMachine[workcenter] == m_firstMachine[workcenter + 1])
        throw std::invalid_argument("An operation names a workcenter that is missing or has no machine.");

    std::string machines;
    for (int machine = m_firstMachine[workcenter]; machine < m_firstMachine[workcenter + 1]; ++machine)
        machines.append(machines.empty() ? "" : ", ").append(std::to_string(machine));

    const int operation = m_jobOfOperation.Size();
    const bool isFirst = m_jobOfOperation[operation - 1] != job;
    m_jobOfOperation.Append(job);

    AddLine(out, Label::kItem, Padded(operation), Label::kItemName);
    AddLine(out, Label::kProcessingTime, std::to_string(time));
    AddLine(out, Label::kOperationRelease, "-");
    AddLine(out, Label::kPriorOperations, isFirst ? "-" : std::to_string(operation - 1));
    AddLine(out, Label::kEligibleMachines, machines);
    AddLine(out, Label::kStatus, status);
    AddLine(out, Label::kOperationUser, "0,0,9208370,1");
}

void TExchange::WriteSequenceFile(const std::string& resultText, const std::string& objectiveName) const
{
    const auto lookUp = [](const TArrayL& table, int number) {
        if (number < 1 || number >= table.Size())
            throw std::out_of_range("The result names a machine or an operation that the shop lacks.");
        return table[number] - 1;
    };

    CSafeFile file((m_folder / kSequenceFile).c_str());
    CArchive archive(file, CArchive::store);
    WriteRecordLine(archive, 0, kScheduleKey, CString("General VQ Routine / " + objectiveName));

    for (CorvuIO::TStringTokenizer lines(resultText.c_str(), '\n'); !lines.IsEof();) {
        const CString text = lines.ReadStr();
        CorvuIO::TStringSpacer line(text.GetString());
        if (line.IsEof() || line.ReadAlnum() != kMachineKey)
            break;

        const int machine = line.ReadInt();
        const int workcenter = lookUp(m_workcenterOfMachine, machine);
        const int index = machine - m_firstMachine[workcenter];
        WriteRecordLine(archive, kMachineIndent, kMachineKey,
                        CString(std::to_string(workcenter) + '.' + std::to_string(index)));

        line.TestSymbolHard(":");
        for (bool more = !line.IsEof(); more; more = line.TestSymbol(",")) {
            const int job = lookUp(m_jobOfOperation, line.ReadInt());
            WriteRecordLine(archive, kOperationIndent, kOperationKey, CString(std::to_string(job)));
        }
    }
    archive.Flush();
    file.Commit();
}

} // namespace Vq

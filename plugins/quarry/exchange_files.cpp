#include "plugins/quarry/exchange_files.h"

#include "corvu/foundation/io/file_parser.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "platform/safe_file.h"
#include "plugins/quarry/objective.h"

#include <cstdio>

namespace Quarry {

namespace {

using CorvuIO::TStringSpacer;

/// An exchange file: a heading, then lines of the form "key: value".
class TRecordFile
{
public:
    explicit TRecordFile(const std::filesystem::path& path)
        : m_file(path.c_str(), CFile::modeRead), m_lines(m_file)
    {}

    CString ReadHeading() { return m_lines.IsEof() ? CString() : m_lines.GetNext().ToString(); }

    /// Hands each remaining line that is not blank to `take`, as its key and a parser at its value.
    template <class TTake>
    void ReadRecords(TTake take)
    {
        while (!m_lines.IsEof()) {
            TStringSpacer line(m_lines.GetNext().GetString());
            if (line.IsEof())
                continue;
            const CString key = line.ReadAlnum();
            line.TestSymbolHard(Corvu::strColon);
            take(key, line);
        }
    }

private:
    CFile m_file;
    CorvuIO::TTextParser m_lines;
};

std::vector<TMachine> ReadMachines(const std::filesystem::path& path)
{
    TRecordFile file(path);
    if (file.ReadHeading() != "Ordinary:")
        Corvu::ThrowMessage("Local Search doesn't handle flexible machine environments!!!!");

    std::vector<TMachine> machines;
    file.ReadRecords([&](const CString& key, TStringSpacer& value) {
        if (key == "Workcenter")
            machines.emplace_back();
        else if (key == "Release" && !machines.empty())
            machines.back().availability = value.ReadInt();
    });
    return machines;
}

void CheckShopKind(const CString& heading)
{
    TStringSpacer line(heading.GetString());
    line.TestSymbolHard("Shop");
    line.TestSymbolHard(Corvu::strColon);
    const CString kind = line.ReadAlnum();
    if (kind != "Flow" && kind != "Job")
        Corvu::ThrowMessage("Not a flow or a job shop environment!!");
}

int ReadAmount(TStringSpacer& value)
{
    const int amount = value.ReadInt();
    if (amount < 0)
        Corvu::ThrowMessage("Negative processing time or weight!!");
    return amount;
}

void ReadJobField(const CString& key, TStringSpacer& value, TJob& job)
{
    if (key == "Release") {
        job.release = value.ReadInt();
    } else if (key == "Due") {
        job.due = value.ReadInt();
    } else if (key == "Weight") {
        job.weight = ReadAmount(value);
    } else if (key == "Oper") {
        value.TestSymbolHard("Wkc");
        const int workcenter = value.ReadInt();
        value.TestSymbolHard(Corvu::strSemicolon);
        job.route.push_back({workcenter, ReadAmount(value)});
    }
}

std::vector<TJob> ReadJobs(const std::filesystem::path& path)
{
    TRecordFile file(path);
    CheckShopKind(file.ReadHeading());

    std::vector<TJob> jobs;
    file.ReadRecords([&](const CString& key, TStringSpacer& value) {
        if (key == "Job")
            jobs.emplace_back();
        else if (!jobs.empty())
            ReadJobField(key, value, jobs.back());
    });
    return jobs;
}

void AppendNumberedLine(CorvuIO::TStringBufferA& text, const char* prefix, int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    text += prefix;
    text += digits;
    text += Corvu::strEol;
}

} // namespace

TShop ReadShop(const std::filesystem::path& folder)
{
    TShop shop{ReadMachines(folder / "_user.mch"), ReadJobs(folder / "_user.job")};
    if (shop.machines.size() == 1)
        Corvu::ThrowMessage("Only one machine -> Single machine problem!!");
    if (shop.jobs.empty())
        Corvu::ThrowMessage("Only one job!!");
    return shop;
}

void WriteSequences(const std::filesystem::path& folder, const TObjective& objective,
                    const TSequences& sequences)
{
    CSafeFile file((folder / "_user.seq").c_str());
    CorvuIO::TStringBufferA text(CorvuIO::TStringBufferA::FileBufSize);
    text += "Schedule: Local Search / ";
    text += objective.shortName;
    text += Corvu::strEol;
    int machine = 0;
    for (const std::vector<TOper>& sequence : sequences) {
        AppendNumberedLine(text, "Machine: Wkc", machine++);
        for (const TOper& operation : sequence)
            AppendNumberedLine(text, "  Oper: Job", operation.job);
        text.WriteAndEmpty(file);
    }
    text.Write(file);
    file.Commit();
}

} // namespace Quarry

#include "mirel/app/commands/convert_files.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/doc_tmp_smart.h"

#include "corvu/foundation/io/file_parser.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_spacer.h"
#include "mirel/res/app_texts.h"
#include "mirel/res/model_texts.h"
#include "platform/file.h"

#include <QScopeGuard>

using CorvuIO::TTextParser;

namespace {

std::pair<int, int> ReadPair(TTextParser& lines)
{
    const CString line = lines.GetNext().ToString();
    CorvuIO::TStringSpacer numbers(line);
    const int first = numbers.ReadInt();
    const int second = numbers.ReadInt();
    // A route written on one line would otherwise lose all but its first operation unnoticed.
    numbers.TestEofHard();
    return {first, second};
}

/// Empty at the end of the instances.
CString ReadOutputPath(TTextParser& lines)
{
    if (lines.IsEof())
        return {};
    CString path = lines.GetNext().ToString();
    if (!lines.IsEof())
        lines.GetNext();
    return lines.IsEof() || path.Trim() == "END" ? CString() : CorvuIO::ToNativePath(path);
}

void ReadJob(TTextParser& lines, int number, int machineCount)
{
    auto job = std::make_unique<TJob>(NumberedName('J', number));
    job->SetRandomColor();
    for (int step = 0; step < machineCount; ++step) {
        const auto [machine, time] = ReadPair(lines);
        if (machine < 0 || time < 1)
            break;
        // A machine beyond the count of the instance would leave the job an operation that no workcenter
        // takes.
        if (machine >= machineCount || !job->AddOperation(NumberedName('W', machine + 1), time))
            ThrowBadOperation(job->m_name, EKind::Job);
    }
    if (job->m_route.GetSize() == 0)
        Corvu::ThrowMessage(IDS_JOB_WITHOUT_OPERATIONS, job->m_name);
    Jobs().Add(job.release());
}

void ReadShop(TTextParser& lines)
{
    const auto [jobCount, machineCount] = ReadPair(lines);
    // The machines take no lines of the file, so nothing else limits them.
    if (machineCount < 1 || machineCount > kMaxEntry)
        Corvu::ThrowMessage(IDS_ENTER_BETWEEN, "1", Corvu::IntToStr(kMaxEntry));
    CheckIntRange(jobCount, 0, INT_MAX);
    for (int index = 0; index < machineCount; ++index) {
        TID id(EKind::Workcenter, NumberedName('W', index + 1));
        id.SetRandomColor();
        Workcenters().Add(new TWorkcenter(id, 1, 0, kDefaultStatus));
    }
    for (int index = 0; index < jobCount; ++index)
        ReadJob(lines, index + 1, machineCount);
}

void WriteShop(const CString& path)
{
    CString folder;
    CString name;
    CorvuIO::SplitPath(path, folder, name);
    name.Truncate(name.GetLength() - CorvuIO::GetFileExtension(name).GetLength());
    // Such a workspace could never be opened.
    if (name.IsEmpty() || name[0] == '_')
        Corvu::ThrowMessage(IDS_BAD_FILENAME);
    CorvuIO::CheckDirectory(folder, true);
    for (const EWindow window : {kMachinePark, kJobPool}) {
        CDocTmpSmart& docTemplate = App().GetDocTemplate(window);
        if (!docTemplate.SaveToPath(folder + name + docTemplate.GetFileExtension()))
            Corvu::ThrowMessage(IDS_CANNOT_CREATE);
    }
}

} // namespace

CString NumberedName(char letter, int number)
{
    return letter + PadNumber(number, 2);
}

void ConvertFiles(const CString& path)
{
    CString inputFolder;
    CString inputName;
    CorvuIO::SplitPath(path, inputFolder, inputName);
    CFile file(path, CFile::modeRead);
    TTextParser lines(file);

    for (CString output = ReadOutputPath(lines); !output.IsEmpty(); output = ReadOutputPath(lines)) {
        const QScopeGuard emptyModel([] {
            Jobs().DestroyAll();
            Workcenters().DestroyAll();
        });
        const CString target = CorvuIO::GetFullPath(output[0] == '/' ? output : inputFolder + output);
        try {
            ReadShop(lines);
            WriteShop(target);
        } catch (Corvu::CExcMessage& exception) {
            // The jobs and machines of every instance have the same names.
            exception.PrefixLine(target);
            throw;
        }
    }
}

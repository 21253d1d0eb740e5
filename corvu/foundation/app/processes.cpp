#include "corvu/foundation/app/processes.h"

#include "platform/process_list.h"
#include "platform/text_codec.h"

#include <QProcess>

namespace Corvu {

int AfxStartProcess(const char* commandLine, const char* folder)
{
    QStringList arguments = QProcess::splitCommand(ToQString(CString(commandLine)));
    if (arguments.isEmpty())
        return 0;
    const QString program = arguments.takeFirst();
    qint64 id = 0;
    return QProcess::startDetached(program, arguments, ToQString(CString(folder)), &id) ? static_cast<int>(id)
                                                                                        : 0;
}

bool EnumerateProcesses(const std::function<bool(int id, const char* program)>& callback)
{
    const auto processes = ListProcesses();
    if (!processes)
        return false;
    for (const TProcessEntry& process : *processes)
        if (!callback(process.id, process.program))
            break;
    return true;
}

} // namespace Corvu

#include "mirel/model/launcher.h"

#include "corvu/foundation/app/message_box.h"
#include "mirel/res/model_texts.h"
#include "platform/ascii.h"

std::vector<std::string> SplitArguments(std::string_view text)
{
    std::vector<std::string> arguments;
    bool inArgument = false;
    bool inQuotes = false;
    for (const char c : text) {
        if (Ascii::IsSpace(c) && !inQuotes) {
            inArgument = false;
            continue;
        }
        if (!inArgument)
            arguments.emplace_back();
        inArgument = true;
        if (c == '"')
            inQuotes = !inQuotes;
        else
            arguments.back() += c;
    }
    return arguments;
}

std::unique_ptr<CProcess> LaunchProcess(const TProcessSetup& setup, const char* commandLine)
{
    std::unique_ptr<CProcess> process = CProcess::Start(setup);
    if (!process)
        CorvuGui::AfxMB(IDS_CANT_START, commandLine);
    return process;
}

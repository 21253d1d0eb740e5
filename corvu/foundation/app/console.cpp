#include "corvu/foundation/app/console.h"

#include "corvu/foundation/text/messages.h"

#include <cstdio>
#include <cstdlib>

namespace Corvu {

void InitConsoleApp()
{
    if (std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ) != 0) {
        ConsoleOut("Error initializing the console.\n");
        std::exit(EXIT_FAILURE);
    }
}

void HandleConsoleExc(const CException& exception)
{
    ConsoleOut(GetExceptionMsg(exception) + "\r\n\r\n");
    std::exit(EXIT_FAILURE);
}

void ConsoleOut(const char* text)
{
    if (!text)
        return;
    // What the program printed before must appear before.
    std::fflush(stdout);
    std::FILE* terminal = std::fopen("/dev/tty", "r+");
    std::fputs(text, terminal ? terminal : stderr);
    if (terminal)
        std::fclose(terminal);
}

void StandardOut(const char* text)
{
    if (text)
        std::fputs(text, stdout);
}

} // namespace Corvu

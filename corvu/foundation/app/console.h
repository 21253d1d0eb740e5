#pragma once

class CException;

namespace Corvu {

/// The first call of a console program: its standard output then appears line by line, also in a pipe.
void InitConsoleApp();

/// The last resort of a console program: shows the message on the console and exits with code 1.
[[noreturn]] void HandleConsoleExc(const CException& exception);

/// Writes to the terminal, past any redirection; without a terminal, to standard error.
void ConsoleOut(const char* text);
void StandardOut(const char* text);

} // namespace Corvu

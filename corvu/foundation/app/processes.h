#pragma once

#include <functional>

namespace Corvu {

/// Starts a program that goes on by itself, in the folder or else in the current one. No shell is
/// involved: the line is split at blanks outside double quotes. Returns the process id; 0 on failure.
int AfxStartProcess(const char* commandLine, const char* folder = nullptr);

/// Calls back for each running process until the callback returns false. The program's file is empty when
/// the system does not tell it. Returns false when there is no list of processes.
bool EnumerateProcesses(const std::function<bool(int id, const char* program)>& callback);

} // namespace Corvu

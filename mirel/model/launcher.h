#pragma once

#include "platform/process.h"

/// Splits at white space outside double quotes, and drops the quotes. No other character is special.
std::vector<std::string> SplitArguments(std::string_view text);

/// Starts a program. On failure a message box names the command line, and the result is null.
std::unique_ptr<CProcess> LaunchProcess(const TProcessSetup& setup, const char* commandLine);

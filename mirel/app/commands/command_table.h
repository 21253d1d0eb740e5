#pragma once

#include "platform/cstring.h"

/// How a fixed command looks in menus and tool bars.
struct TCommandLook
{
    unsigned id;
    const char* menuText;
    const char* picture = nullptr;
    const char* shortcut = nullptr;
};

/// Null for a command whose text is made at run time.
const TCommandLook* FindCommandLook(unsigned id);

/// The text of the command's menu item, with its mnemonic.
CString GetCommandText(unsigned id);
/// Whether the command shows a state with a check mark.
bool IsCheckCommand(unsigned id);

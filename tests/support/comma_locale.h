#pragma once

#include "tests/support/scratch_folder.h"

#include <string>

namespace Testing {

/// Puts the whole process, for a scope, into a German locale of single-byte characters: a decimal comma,
/// and letters, digits and case pairs above 127. Number texts and character classes must not follow it.
class TDecimalCommaLocale
{
public:
    TDecimalCommaLocale();
    ~TDecimalCommaLocale();
    TDecimalCommaLocale(const TDecimalCommaLocale&) = delete;
    TDecimalCommaLocale& operator=(const TDecimalCommaLocale&) = delete;

    /// False when the locale could not be made or set; the process then stays in its own.
    bool IsActive() const { return m_active; }

private:
    TScratchFolder m_folder;
    std::string m_previous;
    bool m_active = false;
};

} // namespace Testing

#include "platform/program_version.h"

const TVersionInfo& GetProgramVersion()
{
    static constexpr TVersionInfo kVersion{{ORVIK_VERSION_NUMBERS}};
    return kVersion;
}

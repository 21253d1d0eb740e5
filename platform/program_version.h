#pragma once

#include <array>

struct TVersionInfo
{
    std::array<int, 4> productVersion; ///< major, minor, build, revision
};

/// The version that the build gave to the product.
const TVersionInfo& GetProgramVersion();

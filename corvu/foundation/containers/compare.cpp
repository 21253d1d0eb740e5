#include "corvu/foundation/containers/compare.h"

#include "platform/ascii.h"

namespace Corvu {

int CompareGL(const char* first, const char* second)
{
    return Ascii::CompareNoCase(first ? first : "", second ? second : "");
}

} // namespace Corvu

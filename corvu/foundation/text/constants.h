#pragma once

#include "platform/cstring.h"

// Each text listed in constants.inc exists three times: strEol and strEolA are narrow, strEolW is wide.
// They are made before every other object of the library and outlive them all.
namespace Corvu {

#define CORVU_CONSTANT(name, text)                                                                           \
    extern const CString name, name##A;                                                                      \
    extern const CStringW name##W;
#include "corvu/foundation/text/constants.inc"
#undef CORVU_CONSTANT

} // namespace Corvu

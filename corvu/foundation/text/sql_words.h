#pragma once

#include "platform/cstring.h"

// Each word listed in sql_words.inc exists three times: strNull and strNullA are narrow, strNullW is wide.
namespace CorvuDB {

#define CORVU_CONSTANT(name, text)                                                                           \
    extern const CString name, name##A;                                                                      \
    extern const CStringW name##W;
#include "corvu/foundation/text/sql_words.inc"
#undef CORVU_CONSTANT

} // namespace CorvuDB

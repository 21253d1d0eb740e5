#include "corvu/foundation/text/constants.h"

#include "corvu/foundation/text/sql_words.h"

// The priority lets static objects in other source files use the constants, whatever the link order.
#define CORVU_CONSTANT(name, text)                                                                           \
    [[gnu::init_priority(101)]] const CString name(text), name##A(text);                                     \
    [[gnu::init_priority(101)]] const CStringW name##W(u##text);

namespace Corvu {
#include "corvu/foundation/text/constants.inc"
} // namespace Corvu

namespace CorvuDB {
#include "corvu/foundation/text/sql_words.inc"
} // namespace CorvuDB

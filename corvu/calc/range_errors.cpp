#include "corvu/calc/range_errors.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"

#include <climits>

namespace CorvuPrivate {

int CheckedInt(double wholeNumber)
{
    if (wholeNumber < INT_MIN || wholeNumber > INT_MAX)
        ThrowLibMessage(IDS_LIB_TOO_LARGE, AfxLibString(IDS_LIB_INTEGER));
    return static_cast<int>(wholeNumber);
}

void ThrowOutOfMemory()
{
    ThrowLibMessage(IDS_LIB_OUT_OF_MEMORY);
}

} // namespace CorvuPrivate

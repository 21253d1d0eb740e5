#include "corvu/foundation/text/concat_handler.h"

#include "platform/ascii.h"

namespace CorvuPrivate {

bool TConcatHandler::IsSafeChar(char ch) const
{
    return Ascii::IsAlnum(ch) || ch == '_' || ch == '@';
}

} // namespace CorvuPrivate

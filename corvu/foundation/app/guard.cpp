#include "corvu/foundation/app/guard.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/exc_message.h"

#include <cstdio>
#include <new>

namespace Corvu {

namespace {

/// Hands the exception being handled to the visitor, as a CException.
template <class Visitor>
auto VisitCurrentException(Visitor visit)
{
    try {
        throw;
    } catch (const CException& exception) {
        return visit(exception);
    } catch (const std::bad_alloc&) {
        return visit(CMemoryException());
    } catch (const std::exception& exception) {
        return visit(CExcMessage(exception.what()));
    }
}

} // namespace

CString GetCurrentExceptionMsg()
{
    return VisitCurrentException([](const CException& exception) { return GetExceptionMsg(exception); });
}

void ReportCurrentException() noexcept
{
    try {
        VisitCurrentException([](const CException& exception) { CorvuGui::ReportException(exception); });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

} // namespace Corvu

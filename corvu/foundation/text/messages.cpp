#include "corvu/foundation/text/messages.h"

#include "corvu/res/foundation_texts.h"
#include "corvu/res/library_strings.h"
#include "platform/date_time.h"
#include "platform/exception.h"
#include "platform/string_table.h"

#include <atomic>

namespace Corvu {

namespace {

constinit std::atomic<const TStringTable*> g_appStrings = nullptr;

} // namespace

void SetAppStrings(const TStringTable& table)
{
    g_appStrings = &table;
}

const char* LoadAppString(unsigned id)
{
    const TStringTable* table = g_appStrings;
    return table ? table->Find(id) : "";
}

const char* LoadLibString(unsigned id)
{
    return LibraryStrings().Find(id);
}

const char* LoadAnyString(unsigned id)
{
    const char* text = LoadAppString(id);
    return *text ? text : LoadLibString(id);
}

CString FillPlaceholders(const char* format, TInserts inserts)
{
    CString text;
    for (const char* at = format; at && *at; ++at) {
        if (*at == '%' && at[1] >= '1' && at[1] <= '9') {
            const std::size_t index = *++at - '1';
            if (index < inserts.size())
                text += inserts.begin()[index];
        } else if (*at == '%' && Ascii::IsUpper(at[1])) {
            text += '?';
            ++at;
        } else {
            text += *at;
        }
    }
    return text;
}

CString AfxString(const TStringTable& module, unsigned id, TInserts inserts)
{
    return FillPlaceholders(module.Find(id), inserts);
}

CString GetExceptionMsg(const CException& exception, unsigned* helpContext)
{
    for (unsigned room = 1024;; room *= 2) {
        std::string buffer(room + 1, '\0');
        exception.GetErrorMessage(buffer.data(), room + 1, helpContext);
        const CString text = buffer.c_str();
        if (text.IsEmpty())
            return CorvuPrivate::AfxLibString(IDS_LIB_UNCLASSIFIED, exception.GetClassName());
        if (text.View().size() + 1 < room)
            return text;
    }
}

CString FormatTimeSpent(const COleDateTimeSpan& span)
{
    return span.Format(LoadLibString(IDS_LIB_TIME_SPENT));
}

} // namespace Corvu

#include "mirel/app/doc_strings.h"

#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "mirel/res/app_texts.h"

CString GetDocString(unsigned resourceId, EDocString field)
{
    return Corvu::GetTokenAt(Corvu::LoadAppString(resourceId), "\n", int(field));
}

CString GetDocString(EWindow window, EDocString field)
{
    return GetDocString(IDR_MACHINE_PARK + unsigned(window), field);
}

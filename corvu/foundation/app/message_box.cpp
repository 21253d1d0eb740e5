#include "corvu/foundation/app/message_box.h"

#include "corvu/foundation/text/string_helpers.h"
#include "corvu/res/foundation_texts.h"
#include "platform/text_codec.h"

#include <cstdio>

namespace CorvuGui {

namespace {

TMessageBoxHook& Hook()
{
    static TMessageBoxHook hook;
    return hook;
}

int AnswerUnattended(const CString& text, unsigned type)
{
    std::fprintf(stderr, "%s\n", text.GetString());
    const unsigned buttons = type & MB_TYPEMASK;
    if (buttons == MB_OK)
        return IDOK;
    return buttons == MB_YESNO ? IDNO : IDCANCEL;
}

} // namespace

std::atomic<int> TModalCounter::m_nModalDlgs = 0;

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

int AfxMB2(unsigned type, const char* text, unsigned helpId)
{
    const TModalCounter modal;
    return Hook() ? Hook()(text, type, helpId) : AnswerUnattended(text, type);
}

int AfxMB(const char* text, unsigned helpId)
{
    return AfxMB2(MB_OK, text, helpId);
}

int ShowSentence(unsigned type, CString text, unsigned helpId)
{
    Corvu::Capitalize(text);
    return AfxMB2(type, text.GetString(), helpId);
}

int AfxMBDupTitle()
{
    return AfxMB(Corvu::LoadLibString(IDS_LIB_DUPLICATE_TITLE));
}

int ShowReport(unsigned type, CString text, unsigned helpId)
{
    if (text.GetLength() > kLongestReport) {
        text.Truncate(kLongestReport);
        text.Truncate(kLongestReport - IncompleteTailSize(text.View()));
    }
    return AfxMB2(type, text.GetString(), helpId);
}

int ReportException(const CException& exception, unsigned type)
{
    unsigned helpId = 0;
    const CString text = Corvu::GetExceptionMsg(exception, &helpId);
    return ShowReport(type, text, helpId);
}

} // namespace CorvuGui

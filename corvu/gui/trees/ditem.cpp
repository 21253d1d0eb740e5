#include "corvu/gui/trees/ditem.h"

#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/supertext/super_text.h"

namespace CorvuGui {

void TDitem::SetTitle(const char* title)
{
    m_title = title;
    TestTitle();
}

void TDitem::SetDir(const char* dir)
{
    m_dir = dir;
    if (!m_dir.IsEmpty() && m_dir.Right(1) != Corvu::strBSlash)
        m_dir += Corvu::strBSlash;
}

void TDitem::LoadPath(const char* path)
{
    const CString whole = path;
    const int titleStart = whole.ReverseFind('\\') + 1;
    m_dir += whole.Left(titleStart);
    m_title = whole.Mid(titleStart);
}

void TDitem::TestTitle() const
{
    try {
        CorvuIO::TestFileName(m_title);
    } catch (const Corvu::CExcMessage& error) {
        const CString type = GetTypeName();
        const CString& message = error.GetMessage();
        if (type.IsEmpty() || message.IsEmpty())
            throw;
        Corvu::ThrowMessage(type + ' ' + Ascii::ToLower(message[0]) + message.Mid(1));
    }
}

void TDitem::Describe(TSuperText& text) const
{
    text.SetBold(true);
    text.SetUnderline(true);
    text.Add(m_title);
    text.SetBold(false);
    text.SetUnderline(false);
    text.Add(Corvu::strEol);
}

void TDitemArray::ChangeDirs(const char* oldPrefix, const char* newPrefix)
{
    // Either prefix may be the directory of an element.
    const int oldLength = CString(oldPrefix).GetLength();
    const CString prefix = newPrefix;
    for (TDitem* item : *this)
        item->SetDir(prefix + item->GetDir().Mid(oldLength));
}

} // namespace CorvuGui

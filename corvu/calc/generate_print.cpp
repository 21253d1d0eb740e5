#include "corvu/calc/generate_print.h"

#include "corvu/foundation/text/constants.h"

namespace CorvuCalc {

namespace {

/// A call of Print in the making. Once it is begun, it always ends inside an open string literal.
class TPrintCall
{
public:
    void AddCharacter(char ch)
    {
        if (!Ascii::IsAscii(ch) || Ascii::IsCntrl(ch))
            return;
        AddToLiteral(ch == '"' || ch == '\\' ? "\\" : "");
        m_source += ch;
    }

    void AddText(const CString& text)
    {
        if (text.IsEmpty())
            return;
        if (text.View().starts_with('"') && text.View().ends_with('"'))
            AddToLiteral(text.Mid(1, text.GetLength() - 2));
        else
            m_source += (m_source.IsEmpty() ? kOpening : "\", ") + text + ", \"";
    }

    CString Finish() const { return m_source.IsEmpty() ? CString() : m_source + "\");" + Corvu::strEol; }

private:
    static constexpr const char* kOpening = "Print(";

    void AddToLiteral(const char* characters)
    {
        if (m_source.IsEmpty())
            m_source = kOpening + Corvu::strDQuote;
        m_source += characters;
    }

    CString m_source;
};

} // namespace

CString GeneratePrint(const char* message, Corvu::TInserts texts)
{
    TPrintCall call;
    for (const char* at = message; at && *at; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const std::size_t index = *++at - '1';
            call.AddText(index < texts.size() ? texts.begin()[index] : "");
        } else {
            call.AddCharacter(*at);
        }
    }
    return call.Finish();
}

} // namespace CorvuCalc

#include "corvu/foundation/text/exc_message.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/res/foundation_texts.h"

namespace Corvu {

CExcMessage::CExcMessage(const char* text) : CException(text) {}

CExcMessage::CExcMessage(unsigned id, const char* text)
    : CException(text && *text ? text : LoadAnyString(id)), m_helpContext(id)
{}

bool CExcMessage::GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext) const
{
    CException::GetErrorMessage(buffer, size);
    if (buffer && size > 0)
        Capitalize(buffer);
    if (helpContext)
        *helpContext = m_helpContext;
    return true;
}

int CExcMessage::ReportError(unsigned type) const
{
    // Room for the bytes of a character that the report's limit cuts through, so that it can drop them.
    char buffer[CorvuGui::kLongestReport + 4];
    unsigned helpContext = 0;
    GetErrorMessage(buffer, sizeof buffer, &helpContext);
    return CorvuGui::ShowReport(type, buffer, helpContext);
}

void CExcMessage::Prefix(const char* text)
{
    m_message = text + strPrefixer + m_message;
}

void CExcMessage::PrefixLine(const char* text)
{
    if (m_message.IsEmpty()) {
        m_message = text;
        return;
    }
    Capitalize(m_message);
    m_message = text + strNewLine + m_message;
}

void CExcMessage::Postfix(const char* text)
{
    m_message += text;
}

void ThrowMessage(const char* text)
{
    throw CExcMessage(text);
}

void ThrowMessageExpected(const char* what)
{
    CorvuPrivate::ThrowLibMessage(IDS_LIB_EXPECTED, what);
}

void ThrowMessageExpected(unsigned id)
{
    ThrowMessageExpected(LoadAnyString(id));
}

} // namespace Corvu

void CorvuPrivate::ThrowLibMessageExpected(unsigned id)
{
    Corvu::ThrowMessageExpected(Corvu::LoadLibString(id));
}

CorvuThread::CExcBreak::CExcBreak(const char* message)
    : CExcMessage(message && *message ? message : Corvu::LoadLibString(IDS_LIB_BREAK))
{}

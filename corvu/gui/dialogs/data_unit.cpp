#include "corvu/gui/dialogs/data_unit.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/res/dialogs_texts.h"

namespace CorvuGui {

TDataUnit::TDataUnit(const char* name, int firstId, int controlCount, unsigned tipId)
    : m_name(name), m_firstId(firstId), m_controlCount(controlCount), m_tipId(tipId)
{}

CString TDataUnit::NoDataText()
{
    return CorvuPrivate::AfxLibString(IDS_LIB_NO_DATA);
}

void TDataUnit::Load(const char* section) const
{
    const CString text = Corvu::GetUserProfileStr(section, m_name, NoDataText());
    if (text == NoDataText())
        return;
    const auto restore = Remember();
    try {
        CorvuIO::TStringSpacer spacer(text);
        Read(spacer);
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const CException&) {
        restore();
    }
}

void TDataUnit::Save(const char* section) const
{
    CorvuIO::TStringBufferA text;
    Write(text);
    Corvu::WriteUserProfileStr(section, m_name, text);
}

bool TDataUnit::PeerNeeded(int) const
{
    return true;
}

} // namespace CorvuGui

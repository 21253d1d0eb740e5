#include "corvu/gui/dialogs/text_data_units.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_writer.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/res/dialogs_texts.h"
#include "platform/text_codec.h"

namespace CorvuGui {

TSDataUnit::TSDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
                       unsigned tipId)
    : TValueDataUnit(name, id, 1, value, init, zero, tipId)
{
    value = NoDataText();
}

void TSDataUnit::Load(const char* section) const
{
    if (CString stored = Corvu::GetUserProfileStr(section, GetName(), NoDataText()); stored != NoDataText())
        Value() = std::move(stored);
}

void TSDataUnit::Save(const char* section) const
{
    Corvu::WriteUserProfileStr(section, GetName(), Value());
}

void TSDataUnit::Write(CorvuIO::TStringBufferA& buffer) const
{
    CorvuIO::TStringWriter writer;
    writer.WriteCStr(Value());
    buffer.Append(writer.GetBuffer().GetString());
}

void TSDataUnit::Read(CorvuIO::TStringSpacer& spacer) const
{
    Value() = spacer.ReadCStr();
}

TStrDataUnit::TStrDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
                           int minLength, int maxLength, unsigned tipId)
    : TSDataUnit(name, id, value, init, zero, tipId), m_minLength(minLength), m_maxLength(maxLength)
{}

void TStrDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Text(dx, GetIdc(), Value());
    DDV_MaxChars(dx, Value(), m_maxLength);
    if (!dx.IsSaving() || (multiSel && IsUndefined()) || ToQString(Value()).size() >= m_minLength)
        return;
    CorvuPrivate::AfxLibMB(m_minLength == 1 ? IDS_LIB_STRING_EMPTY : IDS_LIB_STRING_TOO_SHORT,
                           Corvu::IntToStr(m_minLength));
    dx.Fail();
}

TCbsDataUnit::TCbsDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
                           unsigned tipId)
    : TSDataUnit(name, id, value, init, zero, tipId)
{}

void TCbsDataUnit::DDX(CDataExchange& dx, bool) const
{
    DDX_CBString(dx, GetIdc(), Value());
}

TDirDataUnit::TDirDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
                           bool create, unsigned tipId)
    : TSDataUnit(name, id, value, init, zero, tipId), m_create(create)
{}

void TDirDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Dir(dx, GetIdc(), Value(), m_create, multiSel);
}

} // namespace CorvuGui

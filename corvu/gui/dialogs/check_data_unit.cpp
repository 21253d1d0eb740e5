#include "corvu/gui/dialogs/check_data_unit.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/gui/dialogs/data_exchange.h"

namespace CorvuGui {

using Corvu::T3State;

TChkDataUnit::TChkDataUnit(const char* name, int id, bool& value, bool init, bool zero, unsigned tipId)
    : TDataUnit(name, id, 1, tipId), m_flag(&value), m_init(init), m_zero(zero)
{
    value = false;
}

TChkDataUnit::TChkDataUnit(const char* name, int id, T3State& value, T3State init, T3State zero,
                           unsigned tipId)
    : TDataUnit(name, id, 1, tipId), m_state(&value), m_init(init.GetValue()), m_zero(zero.GetValue())
{
    value = false;
}

T3State TChkDataUnit::GetData() const
{
    return m_flag ? T3State(*m_flag) : *m_state;
}

int TChkDataUnit::DataToInt() const
{
    return GetData().GetValue();
}

void TChkDataUnit::IntToData(int state) const
{
    if (m_flag)
        *m_flag = state != 0;
    else
        *m_state = T3State(state, 0);
}

void TChkDataUnit::Load(const char* section) const
{
    const int stored = Corvu::GetUserProfileInt(section, GetName(), CorvuMath::NanI);
    if (stored != CorvuMath::NanI)
        IntToData(stored);
}

void TChkDataUnit::Save(const char* section) const
{
    Corvu::WriteUserProfileInt(section, GetName(), DataToInt());
}

bool TChkDataUnit::PeerNeeded(int) const
{
    return GetData() != false;
}

void TChkDataUnit::DDX(CDataExchange& dx, bool) const
{
    if (m_flag)
        DDX_Check(dx, GetIdc(), *m_flag);
    else
        DDX_Check(dx, GetIdc(), *m_state);
}

void TChkDataUnit::Write(CorvuIO::TStringBufferA& buffer) const
{
    buffer.Append(Corvu::BoolToPM(GetData() != false));
}

void TChkDataUnit::Read(CorvuIO::TStringSpacer& spacer) const
{
    IntToData(spacer.ReadPM());
}

bool TChkDataUnit::IsUndefined() const
{
    return GetData() != false && GetData() != true;
}

std::function<void()> TChkDataUnit::Remember() const
{
    return [this, before = DataToInt()] { IntToData(before); };
}

} // namespace CorvuGui

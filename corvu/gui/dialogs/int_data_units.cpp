#include "corvu/gui/dialogs/int_data_units.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/gui/controls/spin_infinity.h"
#include "corvu/gui/dialogs/data_exchange.h"

#include <QComboBox>

namespace CorvuGui {

using CorvuMath::NanI;

TIDataUnit::TIDataUnit(const char* name, int firstId, int& value, int init, int zero, int controlCount,
                       unsigned tipId)
    : TValueDataUnit(name, firstId, controlCount, value, init, zero, tipId)
{
    value = NanI;
}

void TIDataUnit::Load(const char* section) const
{
    if (const int stored = Corvu::GetUserProfileInt(section, GetName(), NanI); stored != NanI)
        Value() = stored;
}

void TIDataUnit::Save(const char* section) const
{
    Corvu::WriteUserProfileInt(section, GetName(), Value());
}

void TIDataUnit::Write(CorvuIO::TStringBufferA& buffer) const
{
    buffer.AppendInt(Value());
}

void TIDataUnit::Read(CorvuIO::TStringSpacer& spacer) const
{
    Value() = spacer.ReadInt();
}

bool TIDataUnit::IsUndefined() const
{
    return Value() == NanI;
}

void TIDataUnit::MarkNoChoice(const CDataExchange& dx, bool multiSel) const
{
    if (dx.IsSaving() && multiSel && Value() < 0)
        Value() = NanI;
}

TIntDataUnit::TIntDataUnit(const char* name, int id, int& value, int init, int zero, int min, int max,
                           unsigned tipId)
    : TIDataUnit(name, id, value, init, zero, 1, tipId), m_min(min), m_max(max)
{}

void TIntDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    if (multiSel && dx.IsSaving() && dx.GetDlgItemText(GetIdc()).IsEmpty()) {
        Value() = NanI;
    } else if (!dx.IsSaving() && IsUndefined()) {
        dx.SetDlgItemText(GetIdc(), "");
    } else {
        DDX_Text(dx, GetIdc(), Value());
        DDV_MinMaxInt(dx, Value(), m_min, m_max);
    }
}

TSpnDataUnit::TSpnDataUnit(const char* name, int editId, int spinId, int& value, int init, int zero, int min,
                           int max, unsigned tipId)
    : TIntDataUnit(name, editId, value, init, zero, min, max, tipId), m_spinId(spinId)
{}

void TSpnDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    TIntDataUnit::DDX(dx, multiSel);
    DDX_SpinMinMax(dx, m_spinId, m_min, m_max);
}

TSpnInfDataUnit::TSpnInfDataUnit(const char* name, int editId, int spinId, int& value, int init, int zero,
                                 int min, int max, unsigned tipId)
    : TIntDataUnit(name, editId, value, init, zero, min, max, tipId), m_spinId(spinId)
{}

void TSpnInfDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    // The spin takes its position from the edit's text.
    DDX_SpinMinMax(dx, m_spinId, m_min, m_max);
    if (dx.IsSaving() && dx.GetDlgItemText(GetIdc()) == CSpinInfinity::kInfinityText)
        Value() = kInfinite;
    else if (!dx.IsSaving() && Value() == kInfinite)
        dx.SetDlgItemText(GetIdc(), CSpinInfinity::kInfinityText);
    else
        TIntDataUnit::DDX(dx, multiSel);
}

TRadDataUnit::TRadDataUnit(const char* name, int firstId, int& value, int init, int zero, int radioCount,
                           unsigned tipId)
    : TIDataUnit(name, firstId, value, init, zero, radioCount, tipId)
{}

void TRadDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Radio(dx, GetIdc(), GetControlCount(), Value());
    MarkNoChoice(dx, multiSel);
}

TMskDataUnit::TMskDataUnit(const char* name, int firstId, int& value, int init, int zero, int boxCount,
                           unsigned messageId, unsigned tipId)
    : TIDataUnit(name, firstId, value, init, zero, boxCount, tipId), m_messageId(messageId)
{}

void TMskDataUnit::DDX(CDataExchange& dx, bool) const
{
    DDX_Mask(dx, GetIdc(), GetControlCount(), Value(), m_messageId);
}

bool TMskDataUnit::PeerNeeded(int offset) const
{
    return (static_cast<unsigned>(Value()) >> (offset % std::numeric_limits<unsigned>::digits)) & 1;
}

TCbdDataUnit::TCbdDataUnit(const char* name, int id, int& value, int init, int zero, unsigned tipId)
    : TIDataUnit(name, id, value, init, zero, 1, tipId)
{}

void TCbdDataUnit::DDX(CDataExchange& dx, bool) const
{
    auto& combo = dx.Item<QComboBox>(GetIdc());
    if (dx.IsSaving()) {
        Value() = combo.currentIndex() < 0 ? NanI : combo.currentData().toInt();
        return;
    }
    int index = combo.count() - 1;
    while (index >= 0 && combo.itemData(index).toInt() != Value())
        --index;
    combo.setCurrentIndex(index);
}

TCbiDataUnit::TCbiDataUnit(const char* name, int id, int& value, int init, int zero, unsigned tipId)
    : TIDataUnit(name, id, value, init, zero, 1, tipId)
{}

void TCbiDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_CBIndex(dx, GetIdc(), Value());
    MarkNoChoice(dx, multiSel);
}

} // namespace CorvuGui

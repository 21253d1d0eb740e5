#include "corvu/gui/dialogs/real_data_units.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/gui/dialogs/data_exchange.h"

namespace CorvuGui {
namespace {

constexpr int kRealDecimals = 10;

} // namespace

TDDataUnit::TDDataUnit(const char* name, int id, double& value, double init, double zero, unsigned tipId)
    : TValueDataUnit(name, id, 1, value, init, zero, tipId)
{
    value = CorvuMath::Nan;
}

void TDDataUnit::Write(CorvuIO::TStringBufferA& buffer) const
{
    buffer.AppendDouble(Value(), kRealDecimals);
}

void TDDataUnit::Read(CorvuIO::TStringSpacer& spacer) const
{
    Value() = spacer.ReadDouble();
}

bool TDDataUnit::IsUndefined() const
{
    return CorvuMath::IsNan(Value());
}

TDblDataUnit::TDblDataUnit(const char* name, int id, double& value, double init, double zero, double min,
                           double max, unsigned tipId)
    : TDDataUnit(name, id, value, init, zero, tipId), m_min(min), m_max(max)
{}

void TDblDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    if (DDX_EmptyDbl(dx, GetIdc(), Value(), multiSel))
        return;
    DDX_Text(dx, GetIdc(), Value());
    DDV_MinMaxDouble(dx, Value(), m_min, m_max);
}

TPrcDataUnit::TPrcDataUnit(const char* name, int id, double& value, double init, double zero, double min,
                           double max, unsigned tipId)
    : TDDataUnit(name, id, value, init, zero, tipId), m_min(min), m_max(max)
{}

void TPrcDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    if (DDX_EmptyDbl(dx, GetIdc(), Value(), multiSel))
        return;
    DDX_Percentage(dx, GetIdc(), Value());
    DDV_MinMaxPercentage(dx, Value(), m_min, m_max);
}

TSpnPrcDataUnit::TSpnPrcDataUnit(const char* name, int editId, int spinId, double& value, double init,
                                 double zero, double min, double max, unsigned tipId)
    : TPrcDataUnit(name, editId, value, init, zero, min, max, tipId), m_spinId(spinId)
{}

void TSpnPrcDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    TPrcDataUnit::DDX(dx, multiSel);
    DDX_SpinMinMax(dx, m_spinId, CorvuMath::rint(100 * m_min), CorvuMath::rint(100 * m_max));
}

} // namespace CorvuGui

#include "corvu/foundation/math/quantity.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/res/foundation_texts.h"

#include <cmath>

namespace CorvuMath {

namespace {

constexpr double kTolerance = 0.000001;

CString LimitText(double limit)
{
    constexpr int kDecimals = 6;
    return Corvu::DoubleToStr(limit, kDecimals);
}

} // namespace

constinit const TQuantity TQuantity::Qua0(0, false);
constinit const TQuantity TQuantity::Qua100(Const100, true);

double TQuantity::GetDbl(double low, double high) const
{
    return m_percent ? low + (high - low) * m_value / Const100 : m_value;
}

int TQuantity::GetInt(int low, int high) const
{
    return rint(GetDbl(low, high + kTolerance));
}

void TQuantity::SetNan()
{
    *this = TQuantity(Nan, false);
}

bool TQuantity::IsNan() const
{
    return CorvuMath::IsNan(m_value);
}

void TQuantity::Save(CorvuIO::TStringBufferA& text, int decimals, bool sign) const
{
    if (IsNan())
        return;
    text.AppendDouble(m_value, decimals, sign);
    if (m_percent)
        text += '%';
}

void TQuantity::Load(CorvuIO::TStringParserGeneral& parser)
{
    m_percent = false;
    m_value = parser.ReadDouble();
    m_percent = parser.TestSymbol("%");
}

void TQuantity::Load(const char* text)
{
    if (!text || !*text) {
        SetNan();
        return;
    }
    CorvuIO::TStringSpacer parser(text);
    Load(parser);
    parser.TestEofHard();
}

void TQuantity::LoadNoThrow(const char* text)
{
    if (!text || !*text) {
        SetNan();
        return;
    }
    try {
        CorvuIO::TStringSpacer parser(text);
        Load(parser);
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const CException&) {
    }
}

void TQuantity::CheckBasic() const
{
    if (m_percent && (m_value < 0 || m_value > Const100))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_INVALID_PERCENT);
}

void TQuantity::Check(bool integer, double min, double max, double percentMin, double percentMax) const
{
    const auto within = [this](double low, double high) { return low <= m_value && m_value <= high; };
    const bool whole = std::floor(m_value + kTolerance) == m_value;
    if (m_percent ? within(percentMin, percentMax) : (whole || !integer) && within(min, max))
        return;
    CorvuPrivate::ThrowLibMessage(IDS_LIB_QUANTITY_RANGE,
                                  integer ? Corvu::LoadLibString(IDS_LIB_N_INTEGER) : "", LimitText(min),
                                  LimitText(max), LimitText(percentMin), LimitText(percentMax));
}

} // namespace CorvuMath

#include "corvu/gui/dialogs/data_exchange.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/tri_state.h"
#include "corvu/gui/controls/spin_button.h"
#include "corvu/res/dialogs_texts.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QLocale>

namespace CorvuGui {
namespace {

constexpr int kPercentDecimals = 6;
constexpr int kSignificantDigits = 15;
constexpr int kIndeterminate = 2;
constexpr int kMaskBits = 32;

[[noreturn]] void Refuse(CDataExchange& dx, unsigned textId, const auto&... inserts)
{
    CorvuPrivate::AfxLibMB(textId, inserts...);
    dx.Fail();
}

// Plain decimals are easier to edit than 1e-05, as long as they stay short.
CString RealText(double value)
{
    const QString rounded = QString::number(value, 'g', kSignificantDigits);
    const QString plain = QString::number(rounded.toDouble(), 'f', QLocale::FloatingPointShortest);
    return ToCString(plain.size() <= kSignificantDigits ? plain : rounded);
}

double ToPercent(double fraction)
{
    return CorvuMath::round(100 * fraction, kPercentDecimals);
}

} // namespace

void CDataExchange::Fail()
{
    for (; !m_undo.empty(); m_undo.pop_back())
        m_undo.back()();
    if (m_saving)
        GotoDlgItem(m_currentId);
    throw CExcExchange();
}

void CDataExchange::Run(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Corvu::CExcMessage& refusal) {
        refusal.ReportError();
        Fail();
    }
}

void DDX_Text(CDataExchange& dx, int id, CString& value)
{
    dx.PrepareCtrl(id);
    if (!dx.IsSaving()) {
        dx.SetDlgItemText(id, value);
        return;
    }
    // A text that was only displayed keeps its bytes, even those that are not UTF-8.
    if (CString text = dx.GetDlgItemText(id); ToQString(text) != ToQString(value))
        value = std::move(text);
}

void DDX_Text(CDataExchange& dx, int id, int& value)
{
    dx.PrepareCtrl(id);
    if (!dx.IsSaving()) {
        dx.SetDlgItemInt(id, value);
        return;
    }
    const int number = Corvu::StrToInt(dx.GetDlgItemText(id));
    if (number == CorvuMath::NanI)
        Refuse(dx, IDS_LIB_ENTER_INTEGER);
    value = number;
}

void DDX_Text(CDataExchange& dx, int id, double& value)
{
    dx.PrepareCtrl(id);
    if (!dx.IsSaving()) {
        dx.SetDlgItemText(id, RealText(value));
        return;
    }
    const double number = Corvu::StrToDouble(dx.GetDlgItemText(id));
    if (CorvuMath::IsNan(number))
        Refuse(dx, IDS_LIB_ENTER_NUMBER);
    value = number;
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max)
{
    if (dx.IsSaving() && (value < min || value > max))
        Refuse(dx, IDS_LIB_ENTER_INTEGER_RANGE, Corvu::IntToStr(min), Corvu::IntToStr(max));
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max)
{
    if (dx.IsSaving() && (value < min || value > max))
        Refuse(dx, IDS_LIB_ENTER_NUMBER_RANGE, RealText(min), RealText(max));
}

void DDV_MaxChars(CDataExchange& dx, const CString& value, int maxLength)
{
    if (!dx.IsSaving())
        dx.LimitDlgItemText(dx.GetCurrentId(), maxLength);
    else if (ToQString(value).size() > maxLength)
        Refuse(dx, IDS_LIB_STRING_TOO_LONG, Corvu::IntToStr(maxLength));
}

void DDX_Check(CDataExchange& dx, int id, bool& value)
{
    Corvu::T3State state(value);
    DDX_Check(dx, id, state);
    value = state != false;
}

void DDX_Check(CDataExchange& dx, int id, Corvu::T3State& value)
{
    if (!dx.GetDlgItem(id))
        return;
    dx.PrepareCtrl(id);
    if (dx.IsSaving())
        value = Corvu::T3State(dx.GetDlgItemCheck(id), 0);
    else
        dx.CheckDlgButton(id, value == Corvu::t3Undef ? kIndeterminate : value == true);
}

void DDX_Radio(CDataExchange& dx, int firstId, int count, int& index)
{
    dx.PrepareCtrl(firstId);
    if (!dx.IsSaving()) {
        dx.SetDlgRadioButton(firstId, count, index);
        return;
    }
    const int checked = dx.GetDlgRadioButton(firstId, count);
    index = checked < count ? checked : -1;
}

void DDX_Mask(CDataExchange& dx, int firstId, int count, int& mask, unsigned messageId)
{
    dx.PrepareCtrl(firstId);
    const auto bit = [](int i) { return 1 << (i % kMaskBits); };
    if (!dx.IsSaving()) {
        for (int i = 0; i < count; ++i)
            dx.CheckDlgButton(firstId + i, (mask & bit(i)) != 0);
        return;
    }
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        if (dx.IsDlgItemChecked(firstId + i))
            checked |= bit(i);
    }
    if (checked == 0 && messageId != 0) {
        AfxMB(messageId);
        dx.Fail();
    }
    mask = checked;
}

void DDX_CBIndex(CDataExchange& dx, int id, int& index)
{
    dx.PrepareCtrl(id);
    auto& combo = dx.Item<QComboBox>(id);
    if (dx.IsSaving())
        index = combo.currentIndex();
    else
        combo.setCurrentIndex(index);
}

void DDX_CBString(CDataExchange& dx, int id, CString& value)
{
    // A list that lacks the value shows nothing; as long as nothing is chosen, the value stands.
    const auto& combo = dx.Item<QComboBox>(id);
    if (dx.IsSaving() && !combo.isEditable() && combo.currentIndex() < 0)
        dx.PrepareCtrl(id);
    else
        DDX_Text(dx, id, value);
}

void DDX_Dir(CDataExchange& dx, int id, CString& folder, bool create, bool emptyAllowed)
{
    CString text = folder;
    DDX_Text(dx, id, text);
    if (!dx.IsSaving())
        return;
    if (text.IsEmpty() && !emptyAllowed)
        Refuse(dx, IDS_LIB_EMPTY_DIRECTORY);
    if (!text.IsEmpty() && !CorvuIO::CheckDirectory(text, create))
        Refuse(dx, IDS_LIB_INVALID_DIRECTORY);
    folder = text;
}

bool DDX_EmptyDbl(CDataExchange& dx, int id, double& value, bool multiSel)
{
    if (!dx.IsSaving()) {
        if (CorvuMath::IsNan(value))
            dx.SetDlgItemText(id, "");
        return CorvuMath::IsNan(value);
    }
    if (multiSel)
        value = CorvuMath::Nan;
    return multiSel && dx.GetDlgItemText(id).IsEmpty();
}

void DDX_Percentage(CDataExchange& dx, int id, double& fraction)
{
    double percent = ToPercent(fraction);
    DDX_Text(dx, id, percent);
    if (dx.IsSaving())
        fraction = percent / 100;
}

void DDV_MinMaxPercentage(CDataExchange& dx, double fraction, double min, double max)
{
    // The limits are rounded like the value: 100 * 0.07 lies just above 7.
    DDV_MinMaxDouble(dx, ToPercent(fraction), ToPercent(min), ToPercent(max));
}

void DDX_SpinMinMax(CDataExchange& dx, int spinId, int min, int max)
{
    auto* spin = dx.FindItem<CSpinButton>(spinId);
    if (spin && !dx.IsSaving())
        spin->SetRange(min, max);
}

} // namespace CorvuGui

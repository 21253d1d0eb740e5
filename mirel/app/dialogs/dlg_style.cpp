#include "mirel/app/dialogs/dlg_style.h"

#include "corvu/foundation/text/conversions.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "mirel/model/name_rules.h"
#include "mirel/res/dialogs_texts.h"
#include "platform/text_codec.h"
#include "ui_style.h"

#include <QTimer>

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int kChannelCount = 3;
constexpr int kChannelBits = 8;
constexpr int kMaxChannel = 255;
constexpr int kChannelDigits = 3;
constexpr int kMinBrightness = 20;
constexpr int kMaxBrightness = 240;

int GetChannel(COLORREF color, int channel)
{
    return static_cast<int>(color >> (channel * kChannelBits)) & kMaxChannel;
}

COLORREF WithChannel(COLORREF color, int channel, int value)
{
    const int shift = channel * kChannelBits;
    return (color & ~(COLORREF(kMaxChannel) << shift)) | (COLORREF(value) << shift);
}

} // namespace

bool CDlgStyle::EditStyle(TID& object)
{
    CDlgStyle dialog(object, 1);
    if (dialog.DoModal() != IDOK)
        return false;
    object = dialog.m_id;
    return true;
}

bool CDlgStyle::EditSchedule(TSchedule& schedule)
{
    CDlgStyle dialog(schedule, static_cast<int>(schedule.m_values[kRunningTime]));
    if (dialog.DoModal() != IDOK)
        return false;
    static_cast<TID&>(schedule) = dialog.m_id;
    schedule.m_values[kRunningTime] = dialog.m_time;
    return true;
}

CDlgStyle::CDlgStyle(const TID& object, int time)
    : CDlgA(Form<Ui::StyleForm>()), m_id(object), m_loadedName(object.m_name)
{
    AddDU<TIDDataUnit>("", IDC_NAME, m_id.m_name, m_loadedName, EKind::Schedule);
    // A plug-in may have run, or a file may say it ran, longer than can be typed: that time stays.
    AddDU<TIntDataUnit>("", IDC_RUNNING_TIME, m_time, time, 1, 1, std::max(time, kMaxEntry));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        OnChange(IDC_FIRST_CHANNEL_SLIDER + channel, [this, channel] { OnSliderMoved(channel); });
        OnChange(IDC_FIRST_CHANNEL + channel, [this, channel] { OnChannelTyped(channel); });
    }
}

void CDlgStyle::OnInitDialog()
{
    CDlgA::OnInitDialog();
    LimitTextLengths();
    setWindowTitle(ToQString(m_id.GetKindName() + " Style"));
    // The title takes the capitalised kind, the label its word: "Schedule Style", "schedule ID".
    SetDlgItemText(IDC_NAME_LABEL, Corvu::AfxString(GetKindWordId(m_id.m_kind)) + " &ID");
    SetReadOnly(IDC_NAME, !IsSchedule());
    ShowDlgItems({IDC_TIME_LABEL, IDC_RUNNING_TIME}, IsSchedule());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        LimitDlgItemText(IDC_FIRST_CHANNEL + channel, kChannelDigits);
        SetDlgItemInt(IDC_FIRST_CHANNEL + channel, GetChannel(m_id.m_color, channel));
    }
    Item<CTileSample>(IDC_SAMPLE).SetObject(m_id);

    auto& name = Item<QLineEdit>(IDC_NAME);
    name.setFocus();
    // Showing the dialog selects the whole name.
    QTimer::singleShot(0, &name, [&name] { name.home(false); });
}

void CDlgStyle::OnSliderMoved(int channel)
{
    const int value = Item<QSlider>(IDC_FIRST_CHANNEL_SLIDER + channel).value();
    m_id.m_color = WithChannel(m_id.m_color, channel, value);
    Item<CTileSample>(IDC_SAMPLE).SetObject(m_id);
    // The text that moved the slider stays as it is being typed.
    if (Corvu::StrToInt(GetDlgItemText(IDC_FIRST_CHANNEL + channel)) != value)
        SetDlgItemInt(IDC_FIRST_CHANNEL + channel, value);
}

void CDlgStyle::OnChannelTyped(int channel)
{
    const int value = Corvu::StrToInt(GetDlgItemText(IDC_FIRST_CHANNEL + channel));
    if (value >= 0 && value <= kMaxChannel)
        Item<QSlider>(IDC_FIRST_CHANNEL_SLIDER + channel).setValue(value);
}

void CDlgStyle::DoDataExchange(CDataExchange& dx)
{
    // The name of another object is only shown, and may be one that its own dialog has yet to check.
    if (dx.IsSaving() && !IsSchedule())
        return;
    CDlgA::DoDataExchange(dx);
    if (dx.IsSaving() && !EqualNoCase(m_id.m_name, m_loadedName) && Schedules().FindKey(m_id.m_name))
        DDX_FailDuplicateID(dx, IDC_NAME, EKind::Schedule);
}

void CDlgStyle::OnOK()
{
    const int brightness = GetColorBrightness(m_id.m_color);
    if (brightness < kMinBrightness || brightness > kMaxBrightness)
        AfxMB(IDS_COLOR_TOO_EXTREME);
    else
        CDlgA::OnOK();
}

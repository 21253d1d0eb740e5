#include "mirel/app/dialogs/dlg_add_wkc.h"

#include "corvu/foundation/app/user_profile.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_setup.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "ui_add_workcenter.h"

using namespace CorvuGui;

namespace {

constexpr const char* kDimensionSetting = "SetupDim";
constexpr int kDefaultDimension = 5;

} // namespace

CDlgAddWkc::CDlgAddWkc()
    : CDlgData(Form<Ui::AddWorkcenterForm>()),
      m_idReadOnly(ActiveSchedule() || GetShopType() == EShopType::Single)
{
    m_section = "DefaultWkc";
    AddDU<TIDDataUnit>("ID", IDC_WORKCENTER, m_id.m_name, "W001", EKind::Workcenter);
    AddDU<TStrDataUnit>("Name", IDC_WORKCENTER_COMMENT, m_id.m_comment, "", "", 0, kMaxCommentLength);
    AddDU<TCountDataUnit>("MchCount", IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN, m_count, EKind::Machine);
    AddDU<TIntDataUnit>("Release", IDC_RELEASE, m_release, 0, 0, 0, kMaxEntry);
    AddDU<TStatusDataUnit>("Status", IDC_STATUS, m_status);
    m_id.SetRandomColor();

    OnClick(IDC_SETUP_MATRIX, [this] { EditSetups(); });
}

void CDlgAddWkc::LoadWorkcenter(const TWorkcenter& workcenter)
{
    const int index = CountLoaded();
    if (index == 0) {
        m_id = workcenter;
        m_loadedID = workcenter.m_name;
        m_setups = workcenter.m_setups;
    } else {
        m_id.m_name.Empty();
        if (workcenter.m_setups != m_setups)
            m_setups.SetDimension(0);
    }
    FillMultiSel(index, m_id.m_comment, workcenter.m_comment);
    FillMultiSel(index, m_count, workcenter.m_machines.GetSize());
    FillMultiSel(index, m_release, workcenter.m_release);
    FillMultiSel(index, m_status, workcenter.m_status);
}

void CDlgAddWkc::SaveWorkcenter(TWorkcenter& workcenter) const
{
    if (!IsEditingSeveral())
        workcenter.m_color = m_id.m_color;
    SaveComment(m_id.m_comment, workcenter.m_comment);
    ReadMultiSel(m_release, workcenter.m_release);
    ReadMultiSel(m_status, workcenter.m_status);
    if (m_setupsEdited)
        workcenter.m_setups = m_setups;
}

bool CDlgAddWkc::IsDUNeeded(const TDataUnit& unit)
{
    if (unit.GetIdc() == IDC_WORKCENTER)
        return !m_idReadOnly && !IsEditingSeveral();
    return IsAdding() || unit.GetIdc() != IDC_MACHINE_COUNT;
}

void CDlgAddWkc::SaveDU(const TDataUnit& unit)
{
    if (IsAdding() || unit.GetIdc() != IDC_WORKCENTER_COMMENT)
        CDlgData::SaveDU(unit);
}

void CDlgAddWkc::OnInitDialog()
{
    if (!IsFlexibleMode()) {
        m_count = 1;
        AppendToTitle(" (single machine)");
        EnableDlgItems({IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN}, false);
    } else if (!IsAdding()) {
        FreezeCount(IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN);
    }
    // A new workcenter's title replaces the template's, with its note on the count.
    if (IsAdding())
        setWindowTitle("New Workcenter");
    Item<CBtnStyle>(IDC_STYLE).SetObject(m_id, IDC_WORKCENTER);

    CDlgData::OnInitDialog();
    LimitTextLengths();
    EnableDlgItems({IDC_WORKCENTER, IDC_STYLE, IDC_STYLE_LABEL}, !IsEditingSeveral());
    SetReadOnly(IDC_WORKCENTER, m_idReadOnly);
    GotoDlgItem(m_idReadOnly || IsEditingSeveral() ? IDC_RELEASE : IDC_WORKCENTER);
}

void CDlgAddWkc::DoDataExchange(CDataExchange& dx)
{
    CDlgData::DoDataExchange(dx);
    if (dx.IsSaving() && IsNewID(m_id.m_name) && Workcenters().FindKey(m_id.m_name))
        DDX_FailDuplicateID(dx, IDC_WORKCENTER, EKind::Workcenter);
}

void CDlgAddWkc::OnOK()
{
    if (!UpdateData())
        return;
    m_id.m_color = Item<CBtnStyle>(IDC_STYLE).GetObject().m_color;
    SaveData();
    if (m_setups.GetDimension() > 0)
        Corvu::WriteUserProfileInt(m_section, kDimensionSetting, m_setups.GetDimension());
    EndDialog(IDOK);
}

void CDlgAddWkc::EditSetups()
{
    const int dimension = Corvu::GetUserProfileInt(m_section, kDimensionSetting, kDefaultDimension);
    // Workcenters whose matrices differ are shown an empty grid; OK on it as it stands keeps their own.
    const TSetupMatrix shown = m_setups;
    if (CDlgSetup(m_setups, dimension).DoModal() == IDOK && m_setups != shown)
        m_setupsEdited = true;
}

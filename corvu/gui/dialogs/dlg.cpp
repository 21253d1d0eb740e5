#include "corvu/gui/dialogs/dlg.h"

#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/gui/dialogs/dlg_self_destruct.h"
#include "corvu/res/dialogs_texts.h"

#include <QAbstractButton>

#include <algorithm>

namespace CorvuGui {

CDlg::CDlg(TDialogForm form, QWidget* parent) : CDlgTT(form, parent)
{
    // Connecting first lets a derived dialog's handlers see the dependents in their new state.
    ConnectControllers();
}

CDlg::~CDlg() = default;

void CDlg::AddCheck(int firstController, int firstDependent, int count)
{
    AddCheck(firstController, firstDependent, 0, count);
}

void CDlg::AddCheck(int firstController, int firstDependent, int secondDependent, int count)
{
    m_checkGroups.push_back({firstController, firstDependent, secondDependent, count});
}

void CDlg::AddSetButton(int firstButton, int firstTarget, int count)
{
    m_setButtons.push_back({firstButton, firstTarget, 0, count});
}

void CDlg::ConnectControllers()
{
    for (QWidget* control : GetDlgItems()) {
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, &CDlg::OnControllerClicked,
                    Qt::UniqueConnection);
    }
}

void CDlg::OnControllerClicked()
{
    ProcessCheck(ControlId(sender()), true);
}

void CDlg::ProcessCheck(int id, bool focus)
{
    const auto group = std::find_if(m_checkGroups.rbegin(), m_checkGroups.rend(),
                                    [id](const TTranslationUnit& g) { return g.Holds(g.first, id); });
    if (group != m_checkGroups.rend())
        PrivateProcessCheck(*group, focus ? id : 0);
}

void CDlg::ProcessAllChecks()
{
    for (const TTranslationUnit& group : m_checkGroups)
        PrivateProcessCheck(group, 0);
}

void CDlg::PrivateProcessCheck(const TTranslationUnit& group, int clickedId)
{
    for (int i = 0; i < group.count; ++i) {
        const bool on = IsDlgItemEC(group.first + i);
        if (group.secondPeer != 0)
            EnableDlgItem(group.secondPeer + i, on);
        EnableDlgItem(group.peer + i, on);
        if (group.first + i == clickedId)
            GotoDlgItem(group.peer + i);
    }
}

bool CDlg::IsDUNeeded(const TDataUnit& unit)
{
    const int id = unit.GetIdc();
    const auto group = std::find_if(m_checkGroups.rbegin(), m_checkGroups.rend(), [id](const auto& g) {
        return g.Holds(g.peer, id) || g.Holds(g.secondPeer, id);
    });
    if (group == m_checkGroups.rend())
        return true;
    const int offset = id - (group->Holds(group->peer, id) ? group->peer : group->secondPeer);
    const TDataUnit* controller = FindDU(group->first + offset);
    return !controller || controller->PeerNeeded(offset);
}

CString CDlg::GetToolTip(int id)
{
    return PrivateGetToolTip(id, true);
}

CString CDlg::PrivateGetToolTip(int id, bool useSetButtons)
{
    if (const TDataUnit* unit = FindDU(id); unit && unit->GetTipId() != 0)
        return Corvu::AfxString(unit->GetTipId());

    const auto buttons = std::find_if(m_setButtons.rbegin(), m_setButtons.rend(),
                                      [id](const TTranslationUnit& b) { return b.Holds(b.first, id); });
    if (useSetButtons && buttons != m_setButtons.rend()) {
        const CString target = PrivateGetToolTip(buttons->peer + id - buttons->first, false);
        if (!target.IsEmpty())
            return CorvuPrivate::AfxLibString(IDS_LIB_SET_BUTTON, target);
    }
    return CDlgTT::GetToolTip(id);
}

void CDlg::ShowDlgSD(std::unique_ptr<CDlgSelfDestruct> popup)
{
    DestroyDlgSD();
    // As a child window the popup takes input while this dialog is modal.
    m_popup = popup.release();
    m_popup->setParent(this, m_popup->windowFlags());
    m_popup->CreateSelf();
}

void CDlg::DestroyDlgSD()
{
    delete m_popup.data();
}

void CDlg::done(int result)
{
    DestroyDlgSD();
    CDlgTT::done(result);
}

void CDlg::OnInitDialog()
{
    CDlgTT::OnInitDialog();
    ConnectControllers();
    ProcessAllChecks();
}

void CDlg::DoDataExchange(CDataExchange& dx)
{
    DDXData(dx, 0, GetDUCount() - 1, dx.IsSaving());
}

void CDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    SaveData();
    ValidateData();
    EndDialog(IDOK);
}

} // namespace CorvuGui

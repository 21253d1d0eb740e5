#pragma once

#include "corvu/gui/dialogs/data_mass.h"
#include "corvu/gui/dialogs/dlg_tt.h"

#include <memory>
#include <vector>

namespace CorvuGui {

class CDlgSelfDestruct;

/// A dialog made of data units. OK reads the units that are needed, stores them in the settings and
/// zeroes the others; a refused OK and Cancel change neither variables nor settings.
///
///     CDlgJob::CDlgJob() : CDlg(Form<Ui::JobForm>())
///     {
///         m_section = "DefaultJob";
///         AddDU<TIntDataUnit>("Weight", IDC_WEIGHT, m_weight, 1, 0, 0, 9999);
///         OnClick(IDC_EDIT_ROUTE, [this] { EditRoute(); });
///     }
class CDlg : public CDlgTT, public TDataMass
{
public:
    explicit CDlg(TDialogForm form = {}, QWidget* parent = nullptr);
    ~CDlg() override;

    /// A check group: the control firstDependent + i (and secondDependent + i) is enabled, and its unit
    /// needed, while the box or radio button firstController + i is on.
    void AddCheck(int firstController, int firstDependent, int count);
    void AddCheck(int firstController, int firstDependent, int secondDependent, int count);

    /// The button firstButton + i fills the control firstTarget + i and takes its tooltip from it.
    void AddSetButton(int firstButton, int firstTarget, int count);

    /// Re-evaluates the last check group that has this controller; with focus, its dependent gets it.
    void ProcessCheck(int id, bool focus);
    void ProcessAllChecks();

    /// Asks the variable of the unit's controller, not its box.
    bool IsDUNeeded(const TDataUnit& unit) override;

    CString GetToolTip(int id) override;

    /// Shows a popup in place of the present one; it goes when this dialog closes.
    void ShowDlgSD(std::unique_ptr<CDlgSelfDestruct> popup);
    void DestroyDlgSD();

    void done(int result) override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    /// Pairs the controls first + i with peer + i and, unless it is 0, secondPeer + i.
    struct TTranslationUnit
    {
        int first;
        int peer;
        int secondPeer;
        int count;

        bool Holds(int rangeStart, int id) const
        {
            return rangeStart != 0 && id >= rangeStart && id - rangeStart < count;
        }
    };
    using TTUArray = std::vector<TTranslationUnit>;

    void ConnectControllers();
    void OnControllerClicked();
    void PrivateProcessCheck(const TTranslationUnit& group, int clickedId);
    CString PrivateGetToolTip(int id, bool useSetButtons);

    TTUArray m_checkGroups;
    TTUArray m_setButtons;
    QPointer<CDlgSelfDestruct> m_popup;
};

} // namespace CorvuGui

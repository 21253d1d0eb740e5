#pragma once

#include "corvu/gui/dialogs/dialog_form.h"
#include "corvu/gui/dialogs/dialog_items.h"

#include <QDialog>

#include <functional>

class QHelpEvent;

namespace CorvuGui {

class CDataExchange;

/// What dialogs and pages share: a form with numbered controls, data exchange and tooltips.
/// T is QDialog or QWidget.
template <class T>
class CTempTT : public T, public TDialogItems
{
public:
    /// Reads the controls into the variables or, with save off, shows the variables.
    /// Returns false when a value was refused; the user has then been told why.
    bool UpdateData(bool save = true);

    /// By default the first line of the application's text that has the control's number.
    virtual CString GetToolTip(int id);

    /// Off silences GetToolTip; a control with a tooltip of its own still shows it.
    void EnableToolTips(bool enable) { m_toolTips = enable; }

    /// While on, Tab, Enter, Escape and mnemonics are left to the focused control.
    bool IsFallThrough() const { return m_fallThrough; }
    void SetFallThrough(bool on) { m_fallThrough = on; }

    /// Whether a key sent to the target would mean something to this dialog.
    bool IsMsgHot(const QKeyEvent& key, const QWidget* target) const;

    /// Runs OnInitDialog unless it has run. Showing the window does this too.
    void Initialize();

    void setVisible(bool visible) override;

protected:
    /// Builds the form: the controls exist from here on.
    explicit CTempTT(TDialogForm form = {}, QWidget* parent = nullptr);

    /// Runs before the window is shown. The base initialises our controls and shows the variables.
    virtual void OnInitDialog();

    /// Moves the values in the direction that the exchange says; the base has none.
    virtual void DoDataExchange(CDataExchange& dx);

    // The handlers below run inside the exception guard; a missing control is skipped.

    /// The user pressed a button or chose a radio button, by mouse or by key.
    void OnClick(int id, std::function<void()> handler);
    /// The text of an edit or the position of a slider changed, be it by the user or by the program.
    void OnChange(int id, std::function<void()> handler);
    /// The user chose an item of a combo box or of a CLstOwner.
    void OnSelChange(int id, std::function<void()> handler);
    /// The user double-clicked an item of a list or tree.
    void OnDoubleClick(int id, std::function<void()> handler);

    /// Lets the next Initialize run OnInitDialog again.
    void ResetInitialized() { m_initialized = false; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool ShowToolTip(const QHelpEvent& event);

    bool m_initialized = false;
    bool m_fallThrough = false;
    bool m_toolTips = true;
};

extern template class CTempTT<QDialog>;
extern template class CTempTT<QWidget>;

} // namespace CorvuGui

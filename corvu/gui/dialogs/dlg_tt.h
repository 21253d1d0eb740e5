#pragma once

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/dialogs/temp_tt.h"

#include <QPointer>

#include <optional>

namespace CorvuGui {

/// The base of every dialog. The button IDOK and Enter lead to OnOK; the button IDCANCEL, Escape and
/// closing the window to OnCancel; the button ID_HELP and F1 to OnHelp.
class CDlgTT : public CTempTT<QDialog>
{
public:
    enum TResizeStock { rsFixed, rsMove, rsStretch };

    /// The share of the dialog's growth that is added to each edge of a control.
    struct TResize
    {
        TResize() = default;
        TResize(TResizeStock horizontal, TResizeStock vertical);
        TResize(double left, double top, double right, double bottom);

        /// The control stays put.
        bool IsNull() const;

        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit CDlgTT(TDialogForm form = {}, QWidget* parent = nullptr);

    /// Runs the dialog inside the counted modal state, above the active window when it has no parent.
    /// Returns what EndDialog was given, never 0.
    virtual int DoModal();

    /// Initialises a modeless dialog; show() then brings it up. The second form serves a dialog that was
    /// constructed without a form.
    void Create() { Initialize(); }
    void Create(TDialogForm form, QWidget* parent = nullptr);

    /// Closes the dialog with a result. Called from OnInitDialog, it keeps a modal one from appearing.
    void EndDialog(int result);

    /// Makes a push button the one that Enter presses; at first that is IDOK.
    void SetDefID(int id);

    void accept() final;
    void reject() final;

protected:
    /// Ends with IDOK when the data exchange succeeds.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();

    /// Gives the dialog and its controls the geometry that their layouts want, even before it is shown.
    void SettleLayout();

    /// Makes the present size the minimum and lets the controls follow their resize masks; when none has
    /// a mask, the form's layout stays in charge. The size record, which may be null, gives the size to
    /// start with (unless empty) and receives every new one. A second call only replaces the record and
    /// returns false.
    bool StartAutoResize(QSize* sizeRecord = nullptr);

    virtual TResize GetResizeMask(int id);
    /// Called with the new size after the controls have followed their masks.
    virtual void CustomResize(int cx, int cy);
    /// Gives the dialog the application's icon.
    virtual void CreateDlgIcon();

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TPrivateResize
    {
        QPointer<QWidget> control;
        TResize mask;
        QRect start; ///< In the dialog's coordinates.
    };

    void ConnectStandardButtons();
    void OnButtonClicked();
    void PressDefaultButton();
    void RestoreSize(QSize size);
    void FollowResize();

    std::optional<int> m_result;
    std::vector<TPrivateResize> m_resizeList;
    QSize m_minSize; ///< Invalid until StartAutoResize.
    QSize* m_sizeRecord = nullptr;
};

} // namespace CorvuGui

#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"
#include "corvu/gui/printing/margin.h"
#include "corvu/gui/printing/page_controls.h"
#include "corvu/gui/printing/view_ex.h"

#include <QTimer>

namespace CorvuGui {

/// The print dialog and the page-setup dialog, with a sample in which the view draws its real pages.
///
/// It works on a copy of the owner's margins, which OK and Apply copy back and store; they also make the
/// chosen printer and paper the program's. A dialog serves one command and is shown at most once.
class CDlgPrint : public CDlgTT
{
public:
    enum TControl {
        idPortrait = 1056,
        idLandscape = 1057,
        idMarginGroup = 1075,
        idSample = 1080,
        idPaper = 1137,
        idSource = 1138,
        idLeft = 1155,
        idTop = 1156,
        idRight = 1157,
        idBottom = 1158,
        idPrinter = 20010,
        idStatus = 20011,
        idProperties = 20012,
        idType = 20013,
        idWhere = 20014,
        idPrintToFile = 20015,
        idSlider = 20016,
        idFrom = 20017,
        idTo = 20018,
        idApply = 20019,
        idToLabel = 20020,
        idRangeGroup = 20021,
        idAdditional = 20022,
        idAll = 20030,
        idSelection = 20031,
        idRange = 20032,
    };

    explicit CDlgPrint(bool setupOnly, QWidget* parent = nullptr);
    ~CDlgPrint() override;

    bool IsSetupOnly() const { return m_bSetupOnly; }
    TPrintSettings& GetPrintSettings() { return m_printSettings; }

    /// IDOK means "print now": a page setup and Apply return IDCANCEL even though they store.
    int DoModal() override;
    /// Applies the stored margins and orientation to the print settings if the dialog has not been shown.
    void Finalize();
    /// Has the "File" box remembered under this section of the settings.
    void LoadPrintToFile(const char* section);

    CString GetToolTip(int id) override;

    // Set by the owner before the dialog runs. The pointers are not owned and may be null.
    TMargin* m_pMargin = nullptr;
    TViewEx* m_pViewEx = nullptr;
    /// Follows the caption.
    CString m_strTitle;
    bool m_bSaveMargin = true;
    bool m_bShowApply;

protected:
    enum TSel { selAll, selSelection, selRange };
    /// The steps of drawing the sample, in their order.
    enum class TPagePart { FullPage, Margins, Text };

    /// For a derived dialog's constructor: builds a form, whose root is a plain QWidget, below the
    /// library's controls.
    void AddControls(TDialogForm form);
    /// The copy of the margins, of the same class as m_pMargin; exists while the dialog runs.
    TMargin& GetWorkMargin() const { return *m_pWorkMargin; }

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    /// From the print settings and the margins to the dialog's own state, and back.
    virtual void PD2PSD();
    virtual void PSD2PD();

    virtual void EnablePages();
    /// Reads the page range; returns the id of a faulty control, or 0.
    virtual int SavePages();
    virtual void LoadPages();
    /// Reads further controls into the working margins, before every layout and on OK. Returns the id of
    /// a faulty control, or 0.
    virtual int SaveAdditionalData();
    virtual void LoadAdditionalData();

    /// Returns true to leave the sample blank.
    virtual bool PreDrawPage(const TPageSettings& page);
    /// Returns true when it drew the part; otherwise a schematic one is drawn.
    virtual bool OnDrawPage(TDrawContext& dc, TPagePart part, const QRect& rect);

    bool IsSelected(TSel choice) const;
    void SelectSel(TSel choice);

    /// A count below 1 stands for "unknown" and gives false.
    bool SetPageMax(int count);
    int GetPageMax() const { return m_nPageMax; }
    /// Mends a bad range and then returns false.
    bool SetPages(int from, int to);
    void GetPages(int& from, int& to) const;

    /// Tells the user, and returns false, when the view could not lay out its pages.
    bool CheckValid();
    /// Has the next RedrawPage make the pages again.
    void SetChangedFlag() { m_bChanged = true; }
    /// Brings the sample up to date; `changed` says that the pages must be made again.
    void RedrawPage(bool changed);
    void DrawPage(TDrawContext& sample);

private:
    void ConnectControls();
    void InitPageChoice();
    TViewEx::TSelButtonState GetSelectionState() const;
    void PrivatePD2PSD();
    void PrivatePSD2PD();

    void OnSelectPrinter();
    void OnProperties();
    void OnPageChoice();
    void OnRangeChanged();
    void OnTimer();
    /// Closes the dialog if all its values are good.
    void Accept(bool setupOnly);

    /// The margins and the additional data; returns the control at fault, or 0.
    int SaveInput();
    /// Tells the user, and returns true, when a margin or the additional data is faulty.
    bool ReportFaultyInput();
    void MakePages();
    /// A context that measures like the chosen printer and paper.
    std::unique_ptr<TDrawContext> CreateTempDC();
    void TakePageCount();
    void AbortUpdate();
    void DrawSample(QPainter& painter, const QRect& sheet);

    bool m_bSetupOnly;
    bool m_bChanged = true;
    bool m_bPagesValid = true;
    /// The pages were last left unmade for faulty input.
    bool m_bInputFaulty = false;
    bool m_bPageReady = true;
    bool m_bShown = false;
    bool m_bPrintToFile = false;
    /// Controls that change now are being filled by the program.
    bool m_bLoading = true;
    int m_nPageMax = TViewEx::pageMaxHigh;
    int m_nFrom = 1;
    int m_nTo = TViewEx::pageMaxHigh;
    /// -1 when no page is drawn.
    int m_nShownPage = 0;
    CString m_strPrintToFileSection;

    TPrintSettings m_printSettings;
    TPageSettings m_pageSettings;
    std::unique_ptr<TMargin> m_pWorkMargin;
    TPageControls m_pageControls{*this};
    QTimer m_timer;

    // What the pages were last made for.
    std::unique_ptr<TDrawContext> m_printerDC;
    QPageLayout m_paperLayout;
    /// The printable part of the sample's sheet.
    QRect m_fullPage;
};

} // namespace CorvuGui

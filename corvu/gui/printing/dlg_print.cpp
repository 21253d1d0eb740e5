#include "corvu/gui/printing/dlg_print.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"
#include "ui_print_dialog.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace CorvuGui {

namespace {

using CorvuPrivate::AfxLibMB;
using CorvuPrivate::AfxLibString;

constexpr const char* kPrintToFileEntry = "Print to file";
constexpr int kPageChoices = 3;

} // namespace

CDlgPrint::CDlgPrint(bool setupOnly, QWidget* parent)
    : CDlgTT(Form<Ui::PrintDialogForm>(), parent), m_bShowApply(!setupOnly), m_bSetupOnly(setupOnly)
{
    QPushButton* apply = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
    apply->setText(AfxLibString(IDS_LIB_APPLY).GetString());
    apply->setIcon({});
    SetControlId(apply, idApply);
    ShowDlgItem(idAdditional, false);
    if (setupOnly) {
        setWindowTitle(Corvu::LoadLibString(IDS_LIB_PAGE_SETUP));
        ShowDlgItem(idRangeGroup, false);
    }
    ConnectControls();
}

CDlgPrint::~CDlgPrint() = default;

void CDlgPrint::ConnectControls()
{
    const auto remake = [this] { RedrawPage(true); };
    OnSelChange(idPrinter, [this] { OnSelectPrinter(); });
    OnClick(idProperties, [this] { OnProperties(); });
    OnSelChange(idPaper, remake);
    for (const int id : {idPortrait, idLandscape})
        OnClick(id, remake);
    for (const int id : {idLeft, idTop, idRight, idBottom})
        OnChange(id, remake);
    for (const int id : {idAll, idSelection, idRange})
        OnClick(id, [this] { OnPageChoice(); });
    for (const int id : {idFrom, idTo})
        OnChange(id, [this] { OnRangeChanged(); });
    OnChange(idSlider, [this] { RedrawPage(false); });
    OnClick(idApply, [this] { Accept(true); });

    connect(&m_timer, &QTimer::timeout, this, [this] { Corvu::Guarded([this] { OnTimer(); }); });
    Item<CPageSample>(idSample).SetDrawer(
        [this](QPainter& painter, const QRect& sheet) { DrawSample(painter, sheet); });
}

void CDlgPrint::AddControls(TDialogForm form)
{
    QWidget& place = Item(idAdditional);
    auto* panel = new QWidget(&place);
    form.Build(*panel);
    if (panel->layout())
        panel->layout()->setContentsMargins({});
    place.layout()->addWidget(panel);
    place.show();

    // The new controls joined the tab order at its end, where the buttons belong.
    QWidget* last = previousInFocusChain();
    while (last != this && !(last->focusPolicy() & Qt::TabFocus))
        last = last->previousInFocusChain();
    for (const int id : std::initializer_list<int>{IDOK, idApply, IDCANCEL}) {
        setTabOrder(last, GetDlgItem(id));
        last = GetDlgItem(id);
    }
}

int CDlgPrint::DoModal()
{
    if (!m_pMargin)
        m_bSaveMargin = false;
    PrivatePD2PSD();
    const bool accepted = CDlgTT::DoModal() == IDOK;
    AbortUpdate();
    m_bShown = true;
    if (!accepted)
        return IDCANCEL;

    PrivatePSD2PD();
    GetAppPrinterSettings() = m_printSettings.printer;
    if (m_bSaveMargin)
        m_pMargin->SaveReg();
    if (!m_strPrintToFileSection.IsEmpty())
        Corvu::WriteUserProfileInt(m_strPrintToFileSection, kPrintToFileEntry, m_bPrintToFile);
    return m_bSetupOnly ? IDCANCEL : IDOK;
}

void CDlgPrint::Finalize()
{
    if (m_bShown)
        return;
    PrivatePD2PSD();
    PrivatePSD2PD();
}

void CDlgPrint::LoadPrintToFile(const char* section)
{
    m_strPrintToFileSection = section;
    m_printSettings.printToFile = Corvu::GetUserProfileInt(section, kPrintToFileEntry, 0) != 0;
}

void CDlgPrint::PrivatePD2PSD()
{
    m_pWorkMargin = m_pMargin ? m_pMargin->Clone() : std::make_unique<TMargin>();
    if (!m_pMargin)
        m_pWorkMargin->m_selection = m_printSettings.selection;
    if (m_pViewEx && m_pViewEx->ViewExSelectionState() != TViewEx::sbEnabled)
        m_pWorkMargin->m_selection = false;
    m_pageSettings.printer = m_printSettings.printer;
    PD2PSD();
}

void CDlgPrint::PD2PSD()
{
    SetPageMax(m_printSettings.maxPage);
    SetPages(m_printSettings.fromPage, m_printSettings.toPage);
    m_pWorkMargin->Save(m_pageSettings);
    m_bPrintToFile = m_printSettings.printToFile;
}

void CDlgPrint::PrivatePSD2PD()
{
    PSD2PD();
    m_printSettings.printer = m_pageSettings.printer;
    if (m_pMargin)
        m_pMargin->Copy(*m_pWorkMargin);
}

void CDlgPrint::PSD2PD()
{
    m_pWorkMargin->Load(m_pageSettings);
    TPrintSettings& job = m_printSettings;
    job.minPage = 1;
    job.maxPage = m_nPageMax;
    job.fromPage = m_nFrom;
    job.toPage = m_nTo;
    job.selection = m_pWorkMargin->m_selection;
    job.pageNumbers = !job.selection && (m_nFrom > 1 || m_nTo < m_nPageMax);
    job.printToFile = m_bPrintToFile;
}

void CDlgPrint::OnInitDialog()
{
    CDlgTT::OnInitDialog();
    if (!m_pWorkMargin)
        PrivatePD2PSD();
    if (!m_strTitle.IsEmpty())
        setWindowTitle(windowTitle() + ": " + ToQString(m_strTitle));

    Item<CBtnTxt>(idProperties).SetArrowTitle(CBtnTxt::arrowRight);
    m_pageControls.Show(m_pageSettings);
    ShowDlgItem(idPrintToFile, !m_printSettings.hidePrintToFile);
    EnableDlgItem(idPrintToFile, !m_printSettings.disablePrintToFile);
    ShowDlgItem(idApply, m_bShowApply);
    EnableDlgItems({idPrinter, idProperties}, !m_printSettings.disablePrinter);
    LoadAdditionalData();
    if (!m_bSetupOnly)
        InitPageChoice();

    m_bLoading = false;
    RedrawPage(true);
}

TViewEx::TSelButtonState CDlgPrint::GetSelectionState() const
{
    if (m_pViewEx)
        return m_pViewEx->ViewExSelectionState();
    return m_printSettings.noSelection ? TViewEx::sbHidden : TViewEx::sbEnabled;
}

void CDlgPrint::InitPageChoice()
{
    const TViewEx::TSelButtonState state = GetSelectionState();
    ShowDlgItem(idSelection, state != TViewEx::sbHidden);
    EnableDlgItem(idSelection, state != TViewEx::sbDisabled);
    SelectSel(m_pWorkMargin->m_selection && state == TViewEx::sbEnabled ? selSelection : selAll);
    LoadPages();
}

void CDlgPrint::LoadAdditionalData()
{
    CheckDlgButton(idPrintToFile, m_bPrintToFile);
}

int CDlgPrint::SaveAdditionalData()
{
    m_bPrintToFile = IsDlgItemChecked(idPrintToFile);
    m_pWorkMargin->m_selection = IsSelected(selSelection);
    return 0;
}

int CDlgPrint::SaveInput()
{
    const int faultyMargin = m_pageControls.Read(m_pageSettings);
    return faultyMargin != 0 ? faultyMargin : SaveAdditionalData();
}

void CDlgPrint::OnSelectPrinter()
{
    m_pageControls.ChangePrinter(m_pageSettings.printer);
    RedrawPage(true);
}

void CDlgPrint::OnProperties()
{
    if (!m_pageSettings.printer.EditProperties(this))
        return;
    {
        const QScopedValueRollback loading(m_bLoading, true);
        m_pageControls.Show(m_pageSettings);
    }
    RedrawPage(true);
}

bool CDlgPrint::IsSelected(TSel choice) const
{
    return IsDlgItemChecked(idAll + static_cast<int>(choice));
}

void CDlgPrint::SelectSel(TSel choice)
{
    SetDlgRadioButton(idAll, kPageChoices, choice);
}

bool CDlgPrint::SetPageMax(int count)
{
    m_nPageMax = count < 1 ? TViewEx::pageMaxHigh : count;
    return count >= 1;
}

bool CDlgPrint::SetPages(int from, int to)
{
    m_nFrom = from >= 1 && from <= m_nPageMax ? from : 1;
    m_nTo = to >= m_nFrom && to <= m_nPageMax ? to : m_nPageMax;
    return m_nFrom == from && m_nTo == to;
}

void CDlgPrint::GetPages(int& from, int& to) const
{
    from = m_nFrom;
    to = m_nTo;
}

int CDlgPrint::SavePages()
{
    if (m_bSetupOnly || !IsSelected(selRange)) {
        SetPages(1, m_nPageMax);
        return 0;
    }
    const CString toText = GetDlgItemText(idTo);
    const int to = toText.IsEmpty() ? m_nPageMax : Corvu::StrToInt(toText);
    return SetPages(Corvu::StrToInt(GetDlgItemText(idFrom)), to) ? 0 : idFrom;
}

void CDlgPrint::LoadPages()
{
    if (m_bSetupOnly) {
        SetPages(1, m_nPageMax);
    } else if (m_bPagesValid) {
        const QScopedValueRollback loading(m_bLoading, true);
        const bool single = m_nPageMax == 1;
        const bool counted = !single && m_nPageMax != TViewEx::pageMaxHigh && !IsSelected(selSelection);
        SetDlgItemText(idAll,
                       AfxLibString(counted ? IDS_LIB_ALL_PAGES : IDS_LIB_ALL, Corvu::IntToStr(m_nPageMax)));
        EnableDlgItem(idRange, !single);
        if (single && IsSelected(selRange))
            SelectSel(selAll);

        if (IsSelected(selRange))
            SetPages(m_nFrom, m_nTo);
        else
            SetPages(1, m_nPageMax);
        SetDlgItemText(idFrom, single ? CString() : Corvu::IntToStr(m_nFrom));
        SetDlgItemText(idTo, single || m_nTo == TViewEx::pageMaxHigh ? CString() : Corvu::IntToStr(m_nTo));
        EnablePages();
    }
    OnRangeChanged();
}

void CDlgPrint::EnablePages()
{
    if (!m_bSetupOnly)
        EnableDlgItems({idFrom, idToLabel, idTo}, IsSelected(selRange));
}

void CDlgPrint::OnPageChoice()
{
    EnablePages();
    if (IsSelected(selSelection) == m_pWorkMargin->m_selection)
        OnRangeChanged();
    else
        RedrawPage(true);
}

void CDlgPrint::OnRangeChanged()
{
    if (m_bLoading)
        return;
    auto& slider = Item<QSlider>(idSlider);
    if (m_bPagesValid && SavePages() == 0)
        slider.setRange(m_nFrom, m_nTo);
    else
        slider.setRange(slider.value(), slider.value());
    slider.setEnabled(m_pViewEx && slider.maximum() > slider.minimum());
    RedrawPage(false);
}

bool CDlgPrint::CheckValid()
{
    if (!m_bPagesValid)
        AfxLibMB(IDS_LIB_BAD_PRINTER_SETTINGS);
    return m_bPagesValid;
}

void CDlgPrint::Accept(bool setupOnly)
{
    if (m_timer.isActive())
        OnTimer();

    // Faulty input leaves the pages unmade, and then the control at fault is the more helpful answer.
    if (!m_bPagesValid && m_bInputFaulty && ReportFaultyInput())
        return;
    if (!CheckValid())
        return;
    if (const int faulty = SavePages()) {
        AfxLibMB(IDS_LIB_BAD_PAGE_RANGE);
        GotoDlgItem(faulty);
        return;
    }
    if (ReportFaultyInput())
        return;
    m_bSetupOnly |= setupOnly;
    EndDialog(IDOK);
}

bool CDlgPrint::ReportFaultyInput()
{
    const int faulty = SaveInput();
    if (faulty != 0) {
        AfxLibMB(IDS_LIB_INVALID_INPUT);
        GotoDlgItem(faulty);
    }
    return faulty != 0;
}

void CDlgPrint::OnOK()
{
    Accept(false);
}

void CDlgPrint::OnCancel()
{
    m_nFrom = m_nTo = 0;
    CDlgTT::OnCancel();
}

CString CDlgPrint::GetToolTip(int id)
{
    switch (id) {
    case idTop:
    case idRight:
    case idBottom:
        return AfxLibString(IDS_LIB_TIP_MARGINS);
    case idFrom:
    case idTo:
        return AfxLibString(IDS_LIB_TIP_PRINT_RANGE);
    case idSample:
        return m_nShownPage > 0 ? AfxLibString(IDS_LIB_TIP_SAMPLE_PAGE, Corvu::IntToStr(m_nShownPage))
                                : CString();
    case IDCANCEL:
        return AfxLibString(IDS_LIB_TIP_CANCEL);
    case IDOK:
    case idApply: {
        const unsigned effect = id == IDOK ? IDS_LIB_TIP_AND_PRINTS : IDS_LIB_TIP_DOES_NOT_PRINT;
        return AfxLibString(IDS_LIB_TIP_APPLY, m_bSetupOnly ? "" : Corvu::LoadLibString(effect));
    }
    default:
        return AfxLibString(id);
    }
}

} // namespace CorvuGui

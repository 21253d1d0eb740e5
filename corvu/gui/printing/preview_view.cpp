#include "corvu/gui/printing/preview_view.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/drawing/svg_pictures.h"
#include "corvu/gui/printing/printer_settings.h"
#include "corvu/gui/printing/view_temp_ex.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"
#include "ui_print_preview.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QScreen>

namespace CorvuGui {

namespace {

constexpr int kPollMs = 50;
constexpr double kZoomStep = 1.5;
constexpr double kMinZoom = 0.15;
constexpr double kMaxZoom = 8;
constexpr double kShareOfScreen = 0.8;

constexpr std::pair<int, const char*> kPictures[] = {
    {IDOK, ":/corvu/pictures/preview_print.svg"},
    {CPreviewViewCv::idPrevious, ":/corvu/pictures/preview_previous.svg"},
    {CPreviewViewCv::idNext, ":/corvu/pictures/preview_next.svg"},
    {CPreviewViewCv::idAllPages, ":/corvu/pictures/preview_all_pages.svg"},
    {CPreviewViewCv::idZoomIn, ":/corvu/pictures/preview_zoom_in.svg"},
    {CPreviewViewCv::idZoomOut, ":/corvu/pictures/preview_zoom_out.svg"},
};

} // namespace

CPreviewViewCv::CPreviewViewCv(TViewPrinting& view, QPrinter& printer, TPrintInfo& info)
    : CDlgTT(Form<Ui::PrintPreviewForm>()), m_view(view), m_info(info),
      m_pages(std::make_unique<QPrintPreviewWidget>(&printer))
{
    static_cast<QBoxLayout*>(layout())->addWidget(m_pages.get(), 1);
    for (const auto& [id, path] : kPictures)
        Item<QAbstractButton>(id).setIcon(LoadSvgIcon(path));

    connect(m_pages.get(), &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { Corvu::Guarded([&] { OnDraw(*target); }); });
    connect(m_pages.get(), &QPrintPreviewWidget::previewChanged, this, &CPreviewViewCv::UpdateToolBar);
    connect(&m_timer, &QTimer::timeout, this, &CPreviewViewCv::OnTimer);

    OnClick(idPrevious, [this] { TurnPages(-1); });
    OnClick(idNext, [this] { TurnPages(+1); });
    OnClick(idAllPages, [this] { ShowAllPages(IsDlgItemChecked(idAllPages)); });
    for (const int id : {idZoomIn, idZoomOut}) {
        OnClick(id, [this, id] {
            m_pages->zoomIn(id == idZoomIn ? kZoomStep : 1 / kZoomStep);
            UpdateToolBar();
        });
    }
}

CPreviewViewCv::~CPreviewViewCv()
{
    m_pages->disconnect(this);
}

TViewEx& CPreviewViewCv::GetViewEx() const
{
    return m_view;
}

void CPreviewViewCv::OnInitDialog()
{
    CDlgTT::OnInitDialog();
    if (!m_info.title.IsEmpty())
        setWindowTitle(windowTitle() + ": " + ToQString(m_info.title));
    resize(screen()->availableSize() * kShareOfScreen);
    m_pages->updatePreview();
    m_pages->fitInView();
    if (auto* sheets = m_pages->findChild<QGraphicsView*>())
        sheets->setFocus();
}

void CPreviewViewCv::OnDraw(QPrinter& printer)
{
    // Asked first, so that an update which ends while we record is seen by the next tick.
    if (m_view.ViewExHasUpdateFinished())
        m_timer.stop();
    else
        m_timer.start(kPollMs);

    QPainter painter(&printer);
    if (m_view.ViewExHasUpdateFailed()) {
        TDrawContext dc(painter);
        m_view.ViewExDrawCross(dc, m_info.drawRect);
        return;
    }

    m_pagesRecorded = 0;
    m_info.continuePrinting = true;
    for (int page = 1; m_info.continuePrinting && m_view.ViewExMayHavePage(page); ++page) {
        const bool ready = m_view.ViewExIsPageReady(page);
        if (page > 1)
            printer.newPage();
        TDrawContext dc(painter);
        m_info.currentPage = page;
        m_view.OnPrint(dc, m_info);
        if (ready && m_pagesRecorded == page - 1)
            m_pagesRecorded = page;
        // One question mark stands for all the pages of a document whose length is unknown.
        if (!ready && m_info.GetSettings().maxPage >= TViewEx::pageMaxHigh)
            break;
    }
}

void CPreviewViewCv::OnTimer()
{
    UpdatePageValid();
    if (m_view.ViewExHasUpdateFinished() ||
        (!m_pagesValid && m_view.ViewExIsPageReady(GetLastPageOnScreen())))
        m_pages->updatePreview();
}

void CPreviewViewCv::UpdatePageValid()
{
    m_pagesValid = GetLastPageOnScreen() <= m_pagesRecorded;
}

bool CPreviewViewCv::ShowsAllPages() const
{
    return m_pages->viewMode() == QPrintPreviewWidget::AllPagesView;
}

int CPreviewViewCv::GetLastPageOnScreen() const
{
    return ShowsAllPages() ? m_pages->pageCount() : m_pages->currentPage();
}

void CPreviewViewCv::TurnPages(int direction)
{
    m_pages->setCurrentPage(m_pages->currentPage() + direction);
    UpdateToolBar();
}

void CPreviewViewCv::ShowAllPages(bool allPages)
{
    m_pages->setViewMode(allPages ? QPrintPreviewWidget::AllPagesView : QPrintPreviewWidget::SinglePageView);
    if (!allPages)
        m_pages->fitInView();
    UpdateToolBar();
}

void CPreviewViewCv::UpdateToolBar()
{
    const int page = m_pages->currentPage();
    const int count = m_pages->pageCount();
    EnableDlgItem(idPrevious, !ShowsAllPages() && page > 1);
    EnableDlgItem(idNext, !ShowsAllPages() && page < count);
    EnableDlgItem(idAllPages, count > 1);
    EnableDlgItem(idZoomIn, m_pages->zoomFactor() < kMaxZoom);
    EnableDlgItem(idZoomOut, m_pages->zoomFactor() > kMinZoom);
    SetDlgItemText(idPageNumber,
                   m_view.ViewExHasUpdateFailed()
                       ? CString()
                       : CorvuPrivate::AfxLibString(IDS_LIB_PAGE_OF, CString(std::to_string(page)),
                                                    CString(std::to_string(count))));
}

} // namespace CorvuGui

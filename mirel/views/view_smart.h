#pragma once

#include "mirel/app/view.h"
#include "mirel/model/deletion_watch.h"

#include "corvu/gui/printing/view_temp_ex.h"

#include <QAbstractScrollArea>

class CDocSmart;
class CDocTmpSmart;
class CFrmSmart;

/// The base of the six windows' views: a scrolling body amid four header strips, the window's File commands,
/// and pages with a title above and a page map below.
///
/// A derived view describes its drawing once, for the screen and for paper; what differs between the two
/// goes into its layout record. On screen the widget is only the body, and the frame has the strips drawn.
class CViewSmart : public CorvuGui::CViewTempEx<QAbstractScrollArea>, public TView
{
public:
    /// A view's layout for one device. The view has one for the screen and one for the printer.
    class TDDSmart
    {
    public:
        explicit TDDSmart(bool printer) : m_printer(printer) {}
        virtual ~TDDSmart() = default;

        bool IsPrinter() const { return m_printer; }

    private:
        bool m_printer;
    };

    /// What `CountPages` says of a drawing that does not fit on the paper.
    static constexpr int kNoPages = -1;

    explicit CViewSmart(CFrmSmart& frame);

    CFrmSmart& GetFrame() const { return m_frame; }
    CDocTmpSmart& GetDocTemplate() const;
    CDocSmart& GetDocument() const;
    /// Neither hidden nor minimised.
    bool IsFrameShown() const;

    /// The body without border and scroll bars. During `GetExtent`, the size that it is about to have.
    QSize GetClientSize() const { return m_clientSize; }
    /// Repaints a part of the body, given in the drawing's coordinates.
    void InvalidateRect(const QRect& rect);

    QWidget& GetWidget() override { return *this; }
    void OnUpdate() override;
    QRect GetFrameBodyRect(CorvuGui::TDrawContext& dc, const QRect& outer) override;
    QRect GetHeaderRect(const QRect& outer, const QRect& body, int strip, bool printing) const override;
    QPoint GetScrollPosition() const override;
    void DrawFrameHeader(int strip, CorvuGui::TDrawContext& dc, int width, int height) override;
    void DrawFrameCorner(CorvuGui::TDrawContext& dc) override;

    void ViewExPrintPage(CorvuGui::TDrawContext& dc, int page) override;

protected:
    /// The window whose document the File commands act on, or null. By default the view's own.
    virtual CDocTmpSmart* GetFileTemplate() const;
    virtual std::unique_ptr<TDDSmart> CreateDrawData(bool printer);
    /// Follows every change of the document. An override ends with this one, which is `UpdateScrollSizes`.
    virtual void UpdateLayout();
    // The left button, at a point of the drawing.
    virtual void OnClickAt(Qt::KeyboardModifiers /*keys*/, QPoint /*point*/) {}
    virtual void OnDoubleClickAt(Qt::KeyboardModifiers /*keys*/, QPoint /*point*/) {}

    /// What the strips leave of the frame's client area or of the page; by default all of it.
    virtual QRect GetBodyRect(CorvuGui::TDrawContext& dc, const QRect& outer, TDDSmart& layout);
    /// Lays the drawing out for the screen and returns its size. It is asked again, with a smaller
    /// `GetClientSize`, when the answer calls for a scroll bar.
    virtual QSize GetExtent(CorvuGui::TDrawContext& dc, TDDSmart& layout);

    // The size is that of the body or the strip, whose corner is the origin. On screen that origin has
    // scrolled, and the context's clip box is what needs painting.
    virtual void DrawBody(CorvuGui::TDrawContext& /*dc*/, QSize /*size*/, TDDSmart& /*layout*/) {}
    virtual void DrawHeader(int /*strip*/, CorvuGui::TDrawContext& /*dc*/, QSize /*size*/,
                            TDDSmart& /*layout*/)
    {}
    /// Draws in the frame's client area, and never on paper.
    virtual void DrawCorner(CorvuGui::TDrawContext& /*dc*/, TDDSmart& /*layout*/) {}

    /// The height of the band below the page. Asked first, while `GetPageRect` still includes both bands.
    virtual int GetPageMapHeight(CorvuGui::TDrawContext& dc, TDDSmart& layout,
                                 const CorvuGui::TMargin& margins);
    /// Lays the drawing out for paper; `kNoPages` when that cannot be done. By default 1.
    virtual int CountPages(CorvuGui::TDrawContext& dc, TDDSmart& layout, const CorvuGui::TMargin& margins);
    /// Draws in the page's coordinates and the print font, before the page's strips and body.
    virtual void DrawPageMap(CorvuGui::TDrawContext& /*dc*/, TDDSmart& /*layout*/) {}

    /// Updates the view if objects that it may point to have been deleted and the document has not said so
    /// yet. Painting and clicks begin with this.
    void UpdateAfterDeletions();

    TDDSmart& GetScreenDrawData();
    /// Takes the drawing's extent anew, fits the scroll bars to it, and repaints the body and the strips.
    void UpdateScrollSizes();
    /// The client size while there are no scroll bars.
    QSize GetLargestClientSize() const;

    // These hold during a print run.
    const QFont& GetPrintFont() const { return m_printFont; }
    /// Within the margins, between the title and the page map.
    const QRect& GetPageRect() const { return m_pageRect; }
    const QRect& GetPageBodyRect() const { return m_pageBodyRect; }
    int GetTitleHeight() const { return m_titleHeight; }
    int GetPageMapBandHeight() const { return m_pageMapHeight; }
    /// Counted from 1.
    int GetCurrentPage() const { return m_currentPage; }
    /// In the middle of the band below the page.
    void DrawPageNumber(CorvuGui::TDrawContext& dc) const;

    bool OnPreparePrinting(CorvuGui::TPrintInfo& info) override;
    Corvu::T3State ViewExUpdateFg(CorvuGui::TDrawContext& dc, const CorvuGui::TMargin* margins) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFileCommands();
    QSize MeasureExtent();
    /// What the wheel and the paging keys move: the vertical bar, or the horizontal one with Shift and when
    /// there is no other.
    QScrollBar& ChooseScrollBar(Qt::KeyboardModifiers keys) const;
    void PrintTitleAndMap(CorvuGui::TDrawContext& dc);

    CFrmSmart& m_frame;
    TDeletionWatch m_deletions;

    std::unique_ptr<TDDSmart> m_screenLayout;
    QSize m_clientSize{0, 0};
    bool m_horizontalBarShown = false;
    bool m_verticalBarShown = false;
    bool m_updatingScrollSizes = false;

    std::unique_ptr<TDDSmart> m_printLayout;
    QFont m_printFont;
    QRect m_pageRect;
    QRect m_pageBodyRect;
    int m_titleHeight = 0;
    int m_pageMapHeight = 0;
    int m_pageCount = 0;
    int m_currentPage = -1;
};

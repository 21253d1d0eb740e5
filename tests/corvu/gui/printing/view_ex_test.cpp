#include "tests/corvu/gui/printing/printing_fixture.h"

#include "corvu/gui/printing/meta_file_dc.h"
#include "corvu/gui/printing/preview_view.h"

#include <QPainter>
#include <QTest>

#include <atomic>

using namespace CorvuGui;
using namespace Testing;
using CorvuThread::CThread;

namespace {

constexpr int kPatienceMs = 30000;

/// Announces five pages and makes them in the background, each when the test allows it.
class CGatedView : public CSheetsView
{
public:
    std::atomic<int> m_allowed = 0;
    std::atomic<bool> m_throws = false;
    int m_pagesToMake = 5;
    mutable int m_questions = 0;
    mutable int m_crosses = 0;

    void ViewExDrawQuestion(TDrawContext& dc, const QRect& rect) const override
    {
        ++m_questions;
        CSheetsView::ViewExDrawQuestion(dc, rect);
    }

    void ViewExDrawCross(TDrawContext& dc, const QRect& rect) const override
    {
        ++m_crosses;
        CSheetsView::ViewExDrawCross(dc, rect);
    }

protected:
    Corvu::T3State ViewExUpdateFg(TDrawContext& dc, const TMargin* margins) override
    {
        CSheetsView::ViewExUpdateFg(dc, margins);
        return Corvu::t3Undef;
    }

    bool ViewExUpdateBg(TDrawContext& dc, const TMargin*) override
    {
        for (int page = 1; page <= m_pagesToMake; ++page) {
            while (page > m_allowed) {
                m_widths.assign(page, dc.GetTextExtent("Sheet").width());
                if (m_throws)
                    throw std::runtime_error("no ink");
                CThread::SmartSleep(1);
            }
            ViewExAddPageReady(1);
        }
        return true;
    }

private:
    std::vector<int> m_widths;
};

class PageRendering : public TPrintingTest
{
protected:
    TDrawContext m_printer{TDeviceInfo{600, 600, {4800, 6400}, 32, true}};
    std::unique_ptr<CGatedView> m_view = std::make_unique<CGatedView>();
};

TEST_F(PageRendering, APageIsReadyOnlyBelowTheCounter)
{
    m_view->m_allowed = 3;
    m_view->ViewExUpdate(m_printer, nullptr, true);
    m_view->ViewExWaitForPage(2);
    EXPECT_FALSE(m_view->ViewExIsPageReady(3));
    EXPECT_FALSE(m_view->ViewExHasUpdateFinished());

    m_view->m_allowed = 5;
    m_view->ViewExWaitUpdate();
    EXPECT_TRUE(m_view->ViewExHasUpdateSucceeded() && m_view->ViewExIsPageReady(5));
}

TEST_F(PageRendering, EveryWayOfFailingEndsTheUpdate)
{
    TViewEx bare;
    bare.ViewExUpdate(m_printer, nullptr, true);
    EXPECT_TRUE(bare.ViewExHasUpdateFailed());

    struct TThrowing : TViewEx
    {
        Corvu::T3State ViewExUpdateFg(TDrawContext&, const TMargin*) override
        {
            throw std::runtime_error("no");
        }
    } throwing;
    EXPECT_THROW(throwing.ViewExUpdate(m_printer, nullptr, true), std::runtime_error);
    EXPECT_TRUE(throwing.ViewExHasUpdateFailed());

    m_view->ViewExUpdate(m_printer, nullptr, true);
    m_view->ViewExAbortUpdate();
    EXPECT_TRUE(m_view->ViewExHasUpdateFailed());

    m_view->m_throws = true;
    m_view->ViewExUpdate(m_printer, nullptr, true);
    m_view->ViewExWaitUpdate();
    EXPECT_TRUE(m_view->ViewExHasUpdateFailed());
    m_view->m_throws = false;

    m_view->m_sheets = 0;
    m_view->ViewExUpdate(m_printer, nullptr, true);
    EXPECT_TRUE(m_view->ViewExHasUpdateFailed());
}

TEST_F(PageRendering, DeletingTheViewStopsTheThreadBeforeItsDataGo)
{
    struct CWatchedView : CGatedView
    {
        ~CWatchedView() override { EXPECT_TRUE(ViewExHasUpdateFinished()); }
    };
    QWidget frame;
    auto* view = new CWatchedView;
    view->setParent(&frame);
    view->m_allowed = 2;
    view->ViewExUpdate(m_printer, nullptr, true);
    view->ViewExWaitForPage(1);
}

TEST_F(PageRendering, PrintingWaitsForPagesAndStopsAtTheFinalCount)
{
    ChoosePdf();
    m_view->m_allowed = 5;
    m_view->m_pagesToMake = 3;
    EXPECT_TRUE(m_view->OnFilePrint(true));
    EXPECT_EQ(GetPrintedPages(), (TTexts{"Sheet 1", "Sheet 2", "Sheet 3"}));

    // A caller that asks for a page beyond the final count, or for any page of a failed update, has
    // nothing drawn and the job ended.
    TPrintInfo info(TPrintInfo::TMode::Direct);
    info.dialog = std::make_unique<CDlgPrint>(false);
    m_view->ViewExUpdate(m_printer, nullptr, true);
    m_view->ViewExWaitUpdate();
    m_view->m_lastDrawn = 0;
    info.currentPage = 4;
    m_view->ViewExOnPrint(m_printer, info);
    EXPECT_EQ(m_view->m_lastDrawn, 0);
    EXPECT_FALSE(info.continuePrinting);

    m_view->m_throws = true;
    m_view->m_allowed = 0;
    m_view->ViewExUpdate(m_printer, nullptr, true);
    m_view->ViewExWaitUpdate();
    info.continuePrinting = true;
    info.currentPage = 1;
    m_view->ViewExOnPrint(m_printer, info);
    EXPECT_EQ(m_view->m_lastDrawn, 0);
    EXPECT_FALSE(info.continuePrinting);
}

TEST_F(PageRendering, ThePreviewShowsAQuestionMarkAndThenThePage)
{
    const TDialogScript script([&](TDialogDriver& preview) {
        EXPECT_GT(m_view->m_questions, 0);
        EXPECT_EQ(m_view->m_lastDrawn, 0);
        m_view->m_allowed = 2;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_view->m_lastDrawn == 1; }, kPatienceMs));
        m_view->m_allowed = 5;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_view->m_lastDrawn == 5; }, kPatienceMs));

        preview.Click(CPreviewViewCv::idNext);
        EXPECT_EQ(preview.Text(CPreviewViewCv::idPageNumber), "Page 2 of 5");
        preview.Click(IDCANCEL);
    });
    m_view->OnFilePrintPreview();
    EXPECT_EQ(m_view->m_timesEnded, 1);
    EXPECT_FALSE(HasPrinted());
}

TEST_F(PageRendering, TheDialogSurvivesARefusalButNotAThrowingRenderer)
{
    const TDialogScript script([&](TDialogDriver& dialog) {
        dialog.Item(idSample).grab();
        EXPECT_GT(m_view->m_questions, 0);
        dialog.Click(idRange);
        dialog.Type(idFrom, "7");
        dialog.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{"Invalid page range"});
        ASSERT_FALSE(m_view->ViewExHasUpdateFinished()) << "a refused OK must leave the update running";
        m_view->m_allowed = 2;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_view->m_lastDrawn == 1; }, kPatienceMs));

        m_view->m_throws = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_view->m_crosses > 0; }, kPatienceMs));
        EXPECT_EQ(m_view->ViewExGetPageMax(), 0);
        dialog.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{"Invalid printer settings"});
    });
    EXPECT_FALSE(m_view->OnFilePrint());
}

TEST_F(PageRendering, ARecordedPagePlaysBackFromItsFile)
{
    const std::string path = m_folder.PathOf("page.pic");
    CMetaFileDCCv recorder(&m_printer, "Orvik", "Page", {600, 300}, path.c_str());
    recorder.GetDC().FillRect(QRect(0, 0, 20, 20), RGB(255, 0, 0));
    recorder.Close();
    EXPECT_EQ(recorder.GetFrame(), QSize(2540, 1270));

    QPicture picture;
    ASSERT_TRUE(picture.load(path.c_str()));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawPicture(0, 0, picture);
    EXPECT_EQ(image.pixelColor(5, 5), Qt::red);
}

} // namespace

#include "corvu/gui/printing/margin.h"
#include "corvu/gui/views/frm_cv.h"
#include "corvu/gui/views/view_splitted.h"
#include "corvu/gui/views/wnd_cv_splitter.h"
#include "tests/support/gui/dialog_driver.h"
#include "tests/support/gui/pointer.h"

#include <QAction>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;

namespace {

class CPanes : public CViewSplitted
{
public:
    using CViewSplitted::m_minLeftWidth;
    using CViewSplitted::m_rightReserve;
    using CViewSplitted::m_splitEnabled;
    using CViewSplitted::m_splitter;

    QWidget* m_left = new QPlainTextEdit("left", this);
    QWidget* m_right = new QPlainTextEdit("right", this);
    QWidget* m_unwanted = new QWidget(this);
    int m_updates = 0;

protected:
    void OnResize() override
    {
        m_paneTop = 20;
        CViewSplitted::OnResize();
        const int right = m_splitterPos + m_splitterWidth;
        m_left->setGeometry(0, m_paneTop, m_splitterPos, height() - m_paneTop);
        m_right->setGeometry(right, m_paneTop, width() - right, height() - m_paneTop);
    }
    void OnUpdateCv() override { ++m_updates; }
    bool IsChildVisible(const QWidget& child) override { return &child != m_unwanted; }
    int GetFitWidth() override { return 77; }
};

/// Takes hold of the bar by its left edge and pulls it to that x of the view.
void Pull(CPanes& view, int x)
{
    QTest::mousePress(view.m_splitter, Qt::LeftButton, {}, {0, 5});
    MovePointer(*view.m_splitter, {x - view.m_splitter->x(), 5});
}

void Drag(CPanes& view, int x)
{
    Pull(view, x);
    QTest::mouseRelease(view.m_splitter, Qt::LeftButton);
}

} // namespace

TEST(FormViewTest, LaysItsPanesOutAndKeepsTheFocus)
{
    CPanes view;
    view.resize(800, 300);
    ShowAndActivate(view);
    EXPECT_EQ(view.m_left->width(), 200);
    EXPECT_EQ(view.m_updates, 1);
    EXPECT_TRUE(view.m_left->isVisible());
    EXPECT_FALSE(view.m_unwanted->isVisible());

    view.m_right->setFocus();
    view.resize(180, 300);
    EXPECT_EQ(view.m_left->width(), 180 - view.m_rightReserve - view.m_splitter->width());
    EXPECT_TRUE(view.m_right->hasFocus());

    EXPECT_FALSE(view.GetPrintAction(CViewCv::cmdPrintPreview)->isEnabled());
    TMargin margin("Panes");
    view.SetMargin(&margin);
    EXPECT_TRUE(view.GetPrintAction(CViewCv::cmdPrintPreview)->isEnabled());
}

TEST(FormViewTest, TheBarCanBeDraggedTakenBackAndFitted)
{
    CPanes view;
    view.resize(400, 300);
    view.m_minLeftWidth = 40;
    ShowAndActivate(view);
    view.m_left->setFocus();

    Pull(view, 250);
    EXPECT_EQ(view.m_splitter->x(), 250);
    QTest::keyClick(view.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(view.focusWidget(), Qt::Key_Escape);
    QTest::mouseRelease(view.m_splitter, Qt::LeftButton);
    EXPECT_EQ(view.m_splitter->x(), 150);
    EXPECT_EQ(view.m_left->width(), 150);

    Drag(view, 250);
    EXPECT_EQ(view.m_left->width(), 250);
    EXPECT_TRUE(view.m_left->hasFocus());
    Drag(view, -50);
    EXPECT_EQ(view.m_left->width(), 40);
    QTest::mouseDClick(view.m_splitter, Qt::LeftButton);
    EXPECT_EQ(view.m_left->width(), 77);

    view.m_splitEnabled = false;
    Drag(view, 250);
    EXPECT_EQ(view.m_splitter->x(), 77);
}

TEST(FormViewTest, AFrameTakesLimitsAndTitleFromAViewThatComesLater)
{
    struct TPlan : TDocumentLink
    {
        CString GetTitle() const override { return "Plan"; }
    } document;

    QMdiArea area;
    area.resize(420, 340);
    auto* frame = new CFrmCv;
    area.addSubWindow(frame);
    ShowAndActivate(area);
    auto* view = new CPanes;
    view->SetDocument(&document);
    frame->SetView(view);
    EXPECT_EQ(view->m_left->width(), 150);
    frame->resize(10, 10);
    EXPECT_EQ(view->size(), QSize(250, 250));
    EXPECT_EQ(frame->windowTitle(), "Plan");

    frame->showMinimized();
    frame->Activate();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(view->size(), QSize(250, 250));
    EXPECT_EQ(view->m_updates, 2);
}

#pragma once

#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/views/view_smart.h"
#include "tests/support/app/workbench.h"

#include <QEvent>
#include <QRectF>

namespace Testing {

/// The texts of a workspace's files. An empty one is left out.
struct TWorkspaceFiles
{
    std::string machines;
    std::string jobs;
    std::string schedules;
};

/// J1 = M1 3, M2 2 and J2 = M2 4, M1 1, with the schedule "S": J1 first on M1, J2 first on M2.
TWorkspaceFiles ShopS();
/// Also has the schedule "T", with J2 first on both machines. The makespans are 6 and 10.
TWorkspaceFiles ShopSWithTwoSchedules();
/// In the schedule "H", M runs A for 2147483647, B for 1 and C for 2147483638, from 2^31 to 2^32 - 10; then C
/// takes 1 on N. Every due date is 0.
TWorkspaceFiles ShopOfHugeTimes();

/// The workbench with room for large windows. Every print job goes to a PDF file of its own.
class TViewTest : public TWorkbenchTest
{
protected:
    using TTexts = TMessageBoxes::TTexts;

    TViewTest();
    ~TViewTest() override;

    /// Writes shop.mch, shop.job and shop.seq, and opens them.
    void Open(const TWorkspaceFiles& files);

    /// Brings the window to the top and gives its view that size, counted without scroll bars.
    template <class TViewClass = CViewSmart>
    static TViewClass& Show(EWindow window, QSize size = {600, 300})
    {
        return dynamic_cast<TViewClass&>(ShowView(window, size));
    }

    /// Sends an event of the left button at a point of the drawing, and runs no event loop.
    static void SendMouse(CViewSmart& view, QEvent::Type type, QPoint point, Qt::KeyboardModifiers keys = {});

    int GetPrintJobCount() const { return m_printJobs; }
    /// The words on each page of a job, counted from 0, with single blanks between them.
    TTexts GetPrintedPages(int job) const;
    /// The words of a job and where each lies on its page, in points.
    std::vector<std::pair<std::string, QRectF>> GetPrintedWords(int job) const;

private:
    static CViewSmart& ShowView(EWindow window, QSize size);
    std::string GetPrintJobPath(int job) const;

    int m_printJobs = 0;
};

} // namespace Testing

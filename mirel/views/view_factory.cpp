#include "mirel/views/view_factory.h"

#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/views/dlg_print_gantt.h"
#include "mirel/views/dlg_print_man.h"
#include "mirel/views/margin_gantt.h"
#include "mirel/views/view_gantt.h"
#include "mirel/views/view_job.h"
#include "mirel/views/view_log.h"
#include "mirel/views/view_mch.h"
#include "mirel/views/view_obj.h"
#include "mirel/views/view_seq.h"

namespace {

TView* CreateView(CFrmSmart& frame)
{
    switch (frame.GetTemplate().GetIndex()) {
    case kMachinePark:
        return new CViewMch(frame);
    case kJobPool:
        return new CViewJob(frame);
    case kSequence:
        return new CViewSeq(frame);
    case kGanttChart:
        return new CViewGantt(frame);
    case kObjectiveChart:
        return new CViewObj(frame);
    case kLogBook:
        return new CViewLog(frame);
    }
    return new CViewSmart(frame);
}

std::unique_ptr<CorvuGui::TMargin> CreateGanttMargin(const CString& section)
{
    return std::make_unique<TMarginGantt>(section);
}

std::unique_ptr<CorvuGui::CDlgPrint> CreateGanttPrintDialog(bool setupOnly)
{
    return std::make_unique<CDlgPrintGantt>(setupOnly);
}

void PrintAll()
{
    CDlgPrintMan dialog;
    if (dialog.DoModal() == IDOK)
        dialog.PrintSelected();
}

} // namespace

const TViewFactory& GetViewFactory()
{
    static constexpr TViewFactory kFactory = {CreateView, CreateGanttMargin, CreateGanttPrintDialog,
                                              PrintAll};
    return kFactory;
}

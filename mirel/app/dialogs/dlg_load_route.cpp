#include "mirel/app/dialogs/dlg_load_route.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/model/model.h"
#include "ui_load_route.h"

#include <algorithm>

namespace {

TRoute RouteOf(const TJob* job)
{
    TRoute route;
    if (job)
        route.FromJob(*job);
    return route;
}

} // namespace

CDlgLoadRoute::CDlgLoadRoute(TRoute present)
    : CDlgLoadRS(CorvuGui::Form<Ui::LoadRouteForm>(), IDC_LIST), m_route(std::move(present))
{
    m_list.SetColumnAnchorId(IDC_FIRST_HEADER);
}

void CDlgLoadRoute::Fill()
{
    auto& list = Item<CLstLoadRoute>(IDC_LIST);
    list.clear();
    list.m_scale = 1;
    std::vector<TRoute> listed;
    for (const TJob* job : Jobs()) {
        TRoute route = RouteOf(job);
        // A job that the route check has just emptied has nothing to offer.
        if (route.GetCount() == 0 || (m_noDuplicates && std::ranges::find(listed, route) != listed.end()))
            continue;
        list.AddItemData(job->m_name, reinterpret_cast<quintptr>(job));
        list.m_scale = std::max(list.m_scale, route.GetTotalTime());
        listed.push_back(std::move(route));
    }
    SelectCurrent();
}

void CDlgLoadRoute::TakeSelection()
{
    m_route = RouteOf(m_list.GetSingleData<TJob>());
}

void CDlgLoadRoute::SelectCurrent()
{
    SelectLast([this](int item) { return RouteOf(m_list.GetItemPtr<TJob>(item)) == m_route; });
}

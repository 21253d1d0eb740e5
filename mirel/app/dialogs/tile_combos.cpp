#include "mirel/app/dialogs/tile_combos.h"

#include "mirel/app/tiles.h"
#include "mirel/model/model.h"

using namespace CorvuGui;

namespace {

constexpr int kTileMargin = 2;
/// A label needs the margins and the tile's frame around it.
constexpr int kTileRoom = 2 * kTileMargin + 2;

} // namespace

void CCmbWkc::OnInit()
{
    for (const TWorkcenter* workcenter : Workcenters())
        AddString(workcenter->m_name);
    CCmbOwner::OnInit();
}

void CCmbWkc::SelWorkcenter(const CString& name)
{
    EnsureInit();
    removeItem(Workcenters().GetSize());
    const int index = Workcenters().Quarry(name);
    setCurrentIndex(index >= 0 || name.IsEmpty() ? index : AddString(name));
}

int CCmbWkc::Measure(int item)
{
    return CCmbOwner::Measure(item) + kTileRoom;
}

void CCmbWkc::Draw(TDrawContext& dc)
{
    if (!m_draw.IsValid())
        return;
    const TID orphan(EKind::Workcenter, m_draw.GetText());
    const TID* workcenter = Workcenters().FindKey(orphan.m_name);
    DrawTile(dc, workcenter ? *workcenter : orphan, Deflated(m_draw.GetRect(), kTileMargin, kTileMargin));
}

void CCmbMch::OnInit()
{
    for (const TWorkcenter* workcenter : Workcenters()) {
        for (const TMachine* machine : workcenter->m_machines)
            AddItemData(machine->m_name, reinterpret_cast<quintptr>(machine));
    }
    CCmbOwner::OnInit();
}

int CCmbMch::Measure(int item)
{
    return CCmbOwner::Measure(item) + kTileRoom;
}

void CCmbMch::Draw(TDrawContext& dc)
{
    if (const auto* machine = m_draw.GetData<TMachine>())
        DrawTile(dc, *machine->m_workcenter, Deflated(m_draw.GetRect(), kTileMargin, kTileMargin),
                 machine->m_name);
}

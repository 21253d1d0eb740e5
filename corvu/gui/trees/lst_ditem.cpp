#include "corvu/gui/trees/lst_ditem.h"

namespace CorvuGui {

CLstDitem::CLstDitem(QWidget* parent) : CLstOwner(parent)
{
    SetFocusAwareDraw(true);
}

int CLstDitem::AddDitem(TDitem* ditem)
{
    return AddItemData(ditem->GetTitle(), reinterpret_cast<quintptr>(ditem));
}

void CLstDitem::AddDitemArray(TDitemArray& ditems, bool select)
{
    if (select)
        clearSelection();
    for (TDitem* ditem : ditems)
        item(AddDitem(ditem))->setSelected(select);
}

void CLstDitem::GetItemText()
{
    const TDitem* ditem = m_draw.GetData<TDitem>();
    m_draw.SetText(ditem ? ditem->GetTitle() : CString());
}

} // namespace CorvuGui

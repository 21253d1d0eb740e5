#include "mirel/app/dialogs/btn_style.h"

#include "corvu/foundation/app/guard.h"
#include "mirel/app/dialogs/dlg_style.h"
#include "mirel/app/tiles.h"

using namespace CorvuGui;

CBtnStyle::CBtnStyle(QWidget* parent) : CBtnOwner(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { Corvu::Guarded([this] { OnClicked(); }); });
}

void CBtnStyle::SetObject(const TID& object, int nameEditId)
{
    m_object = object;
    m_nameEditId = nameEditId;
    update();
}

void CBtnStyle::Draw(TDrawContext& dc)
{
    const TID tile(m_object.m_kind, "", m_draw.IsDisabled() ? kWhite : m_object.m_color);
    DrawTile(dc, tile, Deflated(m_draw.GetRect(), 1, 1), "");
}

QSize CBtnStyle::GetContentSize() const
{
    // No higher than the edits beside it.
    return CBtnOwner::GetContentSize() - QSize(0, 4);
}

void CBtnStyle::OnClicked()
{
    TID edited = m_object;
    if (m_nameEditId != 0)
        edited.m_name = TDialogItems(*window()).GetDlgItemText(m_nameEditId);
    if (!CDlgStyle::EditStyle(edited))
        return;
    m_object.m_color = edited.m_color;
    update();
    emit ColorChanged();
}

#include "corvu/gui/controls/lst_drag_companion.h"

#include "corvu/gui/controls/drag_field.h"

#include <QKeyEvent>

namespace CorvuGui {

CLstDragCompanion::CLstDragCompanion(QWidget* parent) : CLstOwner(parent)
{
    SetFocusAwareDraw(true);
    SetDragEnabled(true);
}

CLstDragCompanion::~CLstDragCompanion()
{
    SetDragField(nullptr);
}

void CLstDragCompanion::SetDragField(TDragField* field)
{
    if (m_field)
        m_field->RemoveCompanion(this);
    m_field = field;
    if (m_field)
        m_field->AddCompanion(this);
}

TDragField* CLstDragCompanion::GetDragField() const
{
    return m_field;
}

bool CLstDragCompanion::StartDrag(QPoint)
{
    SendSelchange();
    if (m_field)
        m_field->StartDrag(this);
    return false;
}

void CLstDragCompanion::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_field)
        m_field->CancelDrag();
    else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        CLstOwner::keyPressEvent(event);
}

} // namespace CorvuGui

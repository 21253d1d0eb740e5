#pragma once

#include "corvu/gui/controls/lst_owner.h"

#include <QPointer>

namespace CorvuGui {

class TDragField;

/// A list whose items are dragged to the other windows of a TDragField, not inside the list.
class CLstDragCompanion : public CLstOwner
{
public:
    explicit CLstDragCompanion(QWidget* parent = nullptr);
    ~CLstDragCompanion() override;

    /// Leaves the former field and joins this one. Without a field nothing can be dragged.
    void SetDragField(TDragField* field);
    TDragField* GetDragField() const;

protected:
    bool StartDrag(QPoint point) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<TDragField> m_field;
};

} // namespace CorvuGui

#pragma once

#include <QCursor>
#include <QTimer>

#include <vector>

class QWidget;

namespace CorvuGui {

/// A set of windows, its companions, between which things are dragged. A derived class says what a drop
/// does. Points are in screen coordinates. A companion that is destroyed leaves the field.
class TDragField : public QObject
{
public:
    TDragField();
    ~TDragField() override;

    virtual void AddCompanion(QWidget* companion);
    /// Cancels a drag that started there.
    virtual void RemoveCompanion(QWidget* companion);
    int GetCount() const { return static_cast<int>(m_companions.size()); }
    QWidget* GetCompanion(int index) const { return m_companions.at(index); }

    /// Takes the mouse until its left button is released; does nothing while a drag runs or when the
    /// source has nothing to drag.
    virtual void StartDrag(QWidget* source);
    /// Ends the drag and drops on the target.
    virtual void StopDrag(QWidget* target);
    virtual void CancelDrag();
    bool InDrag() const { return m_source != nullptr; }
    QWidget* GetWndSource() const { return m_source; }

protected:
    /// DragTimer is called at this interval during a drag; never for 0.
    void SetTimerInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    virtual void Drop(QWidget* source, QWidget* target);
    virtual void DragMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void DragLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void DragTimer() {}
    /// The selected items of a CLstOwner; 1 for any other window.
    virtual int GetDragItemCount(QWidget* source) const;
    /// The first visible companion that holds the point, or null.
    virtual QWidget* FindPoint(QPoint point) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDestroyed(QObject* window);

    std::vector<QWidget*> m_companions;
    QWidget* m_source = nullptr;
    QCursor m_dragCursor;
    QTimer m_timer;
};

} // namespace CorvuGui

#pragma once

#include <QPointer>
#include <QWidget>

namespace CorvuGui {

class CViewSplitted;

/// The bar of a CViewSplitted. The panes follow when a drag ends; Escape takes the drag back, and a double
/// click fits the left pane.
class CWndCvSplitter : public QWidget
{
public:
    explicit CWndCvSplitter(CViewSplitted& view);

    CViewSplitted& GetParent() const { return m_view; }
    /// Leaves the bar where it is.
    void StopDragging();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The last x of the view that the pointer counts as reaching.
    int GetRightLimit() const;
    void CancelDragging();

    CViewSplitted& m_view;
    bool m_dragging = false;
    /// From the pointer to the bar's left edge.
    int m_dragOffset = 0;
    QRect m_startRect;
    QPointer<QWidget> m_formerFocus;
};

} // namespace CorvuGui

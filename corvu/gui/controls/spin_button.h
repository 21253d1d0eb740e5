#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace CorvuGui {

/// A pair of arrows that steps the number in an edit, its buddy; so do Up and Down in that edit.
/// Unlike a QSpinBox it leaves empty, mistyped and out-of-range text to the data exchange.
class CSpinButton : public QWidget
{
public:
    /// An edit that was created just before, with the same parent, becomes the buddy: in a form, put the
    /// spin right after its edit.
    explicit CSpinButton(QWidget* parent = nullptr);

    QLineEdit* GetBuddy() const;
    void SetBuddy(QLineEdit* buddy);

    /// At first 0 to 100.
    void SetRange(int lower, int upper);
    int GetUpper() const { return m_upper; }

    /// The buddy's number or, when it holds none, the last position; always inside the range.
    int GetPos() const;
    /// Moves to the nearest position inside the range and shows it in the buddy.
    void SetPos(int position);

    /// Does nothing while the spin or its buddy is disabled, or the buddy read-only.
    void Step(int delta);

    QSize sizeHint() const override;

protected:
    virtual QString TextFromPos(int position) const;
    virtual std::optional<int> PosFromText(const QString& text) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool CanStep() const;
    void Release();

    QPointer<QLineEdit> m_buddy;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    int m_pressedStep = 0; ///< 1 or -1 while an arrow is held down.
    QTimer m_repeat;
};

} // namespace CorvuGui

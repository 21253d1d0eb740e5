#include "corvu/gui/controls/spin_button.h"

#include "corvu/foundation/math/rounding.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace CorvuGui {
namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;
constexpr int kHiddenFieldWidth = 60;

// The arrows are the right end of the style's own spin box; its field lies outside the widget.
QStyleOptionSpinBox SpinBoxOption(const QWidget& spin)
{
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.rect.setWidth(spin.width() + kHiddenFieldWidth);
    option.frame = true;
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return option;
}

} // namespace

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const qsizetype index = parent ? parent->children().indexOf(this) : 0; index > 0)
        SetBuddy(qobject_cast<QLineEdit*>(parent->children().at(index - 1)));
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatMs);
        if (CanStep())
            Step(m_pressedStep);
        else
            Release();
    });
}

QLineEdit* CSpinButton::GetBuddy() const
{
    return m_buddy;
}

void CSpinButton::SetBuddy(QLineEdit* buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void CSpinButton::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = std::max(lower, upper);
}

int CSpinButton::GetPos() const
{
    const std::optional<int> typed = m_buddy ? PosFromText(m_buddy->text()) : std::nullopt;
    return std::clamp(typed.value_or(m_position), m_lower, m_upper);
}

void CSpinButton::SetPos(int position)
{
    m_position = std::clamp(position, m_lower, m_upper);
    if (m_buddy)
        m_buddy->setText(TextFromPos(m_position));
}

bool CSpinButton::CanStep() const
{
    return isEnabled() && (!m_buddy || (m_buddy->isEnabled() && !m_buddy->isReadOnly()));
}

void CSpinButton::Step(int delta)
{
    if (!CanStep())
        return;
    SetPos(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetPos()} + delta, m_lower, m_upper)));
    if (m_buddy) {
        m_buddy->setFocus();
        m_buddy->selectAll();
    }
}

QString CSpinButton::TextFromPos(int position) const
{
    return QString::number(position);
}

std::optional<int> CSpinButton::PosFromText(const QString& text) const
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(CorvuMath::rint(number)) : std::nullopt;
}

QSize CSpinButton::sizeHint() const
{
    QStyleOptionSpinBox option = SpinBoxOption(*this);
    const int height = m_buddy ? m_buddy->sizeHint().height() : fontMetrics().height() * 3 / 2;
    option.rect = QRect(0, 0, kHiddenFieldWidth, height);
    const QRect arrow = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    return {kHiddenFieldWidth - arrow.left(), height};
}

bool CSpinButton::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        update();
    if (event->type() != QEvent::KeyPress || !CanStep())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    Step(key == Qt::Key_Up ? 1 : -1);
    return true;
}

void CSpinButton::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option = SpinBoxOption(*this);
    if (CanStep())
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (m_pressedStep != 0) {
        option.activeSubControls = m_pressedStep > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        option.state |= QStyle::State_Sunken;
    }
    QStylePainter painter(this);
    painter.translate(-kHiddenFieldWidth, 0);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

void CSpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !CanStep())
        return;
    m_pressedStep = event->position().y() < height() / 2.0 ? 1 : -1;
    m_repeat.start(kFirstRepeatMs);
    update();
    Step(m_pressedStep);
}

void CSpinButton::mouseReleaseEvent(QMouseEvent*)
{
    Release();
}

void CSpinButton::hideEvent(QHideEvent*)
{
    Release();
}

void CSpinButton::Release()
{
    m_pressedStep = 0;
    m_repeat.stop();
    update();
}

} // namespace CorvuGui

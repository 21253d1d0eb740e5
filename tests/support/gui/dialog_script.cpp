#include "tests/support/gui/dialog_script.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace Testing {
namespace {

TDialogScript* innermostScript = nullptr;

void Play(const TDialogStep& step, QDialog& dialog)
{
    TDialogDriver driver(dialog);
    try {
        if (step) {
            ShowAndActivate(dialog);
            step(driver);
        } else {
            ADD_FAILURE() << "unexpected dialog: " << driver.Title();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "exception in a dialog's step: " << error.what();
    }
    if (driver.IsOpen())
        dialog.reject();
    if (driver.IsOpen())
        dialog.done(IDCANCEL);
}

} // namespace

TDialogScript::TDialogScript() : m_outer(std::exchange(innermostScript, this))
{
    qApp->installEventFilter(this);
}

TDialogScript::~TDialogScript()
{
    innermostScript = m_outer;
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected dialog(s) did not appear";
}

TDialogScript& TDialogScript::Then(TDialogStep step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

TDialogStep TDialogScript::TakeStep()
{
    if (m_steps.empty())
        return m_outer ? m_outer->TakeStep() : nullptr;
    TDialogStep step = std::move(m_steps.front());
    m_steps.pop_front();
    return step;
}

bool TDialogScript::eventFilter(QObject* watched, QEvent* event)
{
    if (this != innermostScript || event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal())
        QTimer::singleShot(0, dialog, [step = TakeStep(), dialog] { Play(step, *dialog); });
    return false;
}

int RunModal(CorvuGui::CDlgTT& dialog, TDialogStep step)
{
    const TDialogScript script(std::move(step));
    return dialog.DoModal();
}

} // namespace Testing

#include "corvu/gui/dialogs/widget_message_box.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "corvu/gui/dialogs/help.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/gui/drawing/window_helpers.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QThread>

namespace CorvuGui {
namespace {

struct TAnswer
{
    QMessageBox::StandardButton button;
    int id;
    /// Null keeps the standard text; Return and Escape give OK and Cancel, the others take a letter.
    const char* text = nullptr;
};

/// The last answer is the cautious one, which Escape gives.
std::vector<TAnswer> AnswersOf(unsigned type)
{
    constexpr TAnswer ok{QMessageBox::Ok, IDOK};
    constexpr TAnswer cancel{QMessageBox::Cancel, IDCANCEL};
    constexpr TAnswer yes{QMessageBox::Yes, IDYES, "&Yes"};
    constexpr TAnswer no{QMessageBox::No, IDNO, "&No"};
    constexpr TAnswer save{QMessageBox::Save, IDYES, "&Save"};
    constexpr TAnswer discard{QMessageBox::Discard, IDNO, "&Discard"};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_SAVEDISCARDCANCEL:
        return {save, discard, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return (type & MB_TYPEMASK) == MB_OK ? QMessageBox::Warning : QMessageBox::Question;
    }
}

int RunBox(const CString& text, unsigned type, unsigned helpId)
{
    QMessageBox box(IconOf(type), QApplication::applicationDisplayName(), ToQString(text), {},
                    FindOwnerWindow());
    box.setTextFormat(Qt::PlainText);

    const std::vector<TAnswer> answers = AnswersOf(type);
    for (const TAnswer& answer : answers) {
        QPushButton* button = box.addButton(answer.button);
        SetControlId(button, answer.id);
        button->setIcon({});
        if (answer.text)
            button->setText(answer.text);
    }
    box.setDefaultButton(answers[(type & MB_DEFBUTTON2) && answers.size() > 1 ? 1 : 0].button);
    box.setEscapeButton(answers.back().button);
    new QShortcut(Qt::Key_F1, &box, [&box, helpId] { ShowHelp(box, helpId); });

    const TWaitCursorPause pause;
    box.exec();
    return box.clickedButton() ? ControlId(box.clickedButton()) : answers.back().id;
}

} // namespace

int ShowWidgetMessageBox(const CString& text, unsigned type, unsigned helpId)
{
    if (QThread::currentThread() == qApp->thread())
        return RunBox(text, type, helpId);
    int answer = IDCANCEL;
    QMetaObject::invokeMethod(
        qApp, [&] { answer = RunBox(text, type, helpId); }, Qt::BlockingQueuedConnection);
    return answer;
}

} // namespace CorvuGui

#pragma once

#include "corvu/foundation/text/messages.h"

#include <atomic>
#include <functional>

/// How a dialog or a message box was closed. The numbers are also the ids of these buttons.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

/// The type of a message box: one set of buttons, and at most one icon and one default button.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    /// Save, Discard and Cancel, which answer IDYES, IDNO and IDCANCEL.
    MB_SAVEDISCARDCANCEL = 0x05,
    MB_TYPEMASK = 0x0F,

    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,

    MB_DEFBUTTON2 = 0x100,
};

namespace CorvuGui {

/// Counts the modal loops that are open. A worker thread that reports a failure counts too.
class TModalCounter
{
public:
    TModalCounter() { ++m_nModalDlgs; }
    ~TModalCounter() { --m_nModalDlgs; }
    TModalCounter(const TModalCounter&) = delete;
    TModalCounter& operator=(const TModalCounter&) = delete;

    static bool IsModal() { return m_nModalDlgs > 0; }

private:
    static std::atomic<int> m_nModalDlgs;
};

/// Shows a box and returns the button pressed. helpId is the number of the text, or 0.
using TMessageBoxHook = std::function<int(const CString& text, unsigned type, unsigned helpId)>;

/// Says how boxes are shown, and returns the previous hook. Without one, the text goes to the error
/// output and a question gets its most cautious answer.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

/// Shows the text as it is.
int AfxMB2(unsigned type, const char* text, unsigned helpId = 0);
int AfxMB(const char* text, unsigned helpId = 0);

/// Shows the text with its first letter in upper case.
int ShowSentence(unsigned type, CString text, unsigned helpId);

/// Shows the program's text of that number, filled and capitalised.
int AfxMB2(unsigned type, unsigned id, const Corvu::Insert auto&... inserts)
{
    return ShowSentence(type, Corvu::AfxString(id, inserts...), id);
}

int AfxMB(unsigned id, const Corvu::Insert auto&... inserts)
{
    return AfxMB2(MB_OK, id, inserts...);
}

int AfxMBDupTitle();

/// The most bytes of a message that a report shows.
constexpr int kLongestReport = 511;

/// Shows the text as it is; a longer one is cut to kLongestReport bytes at a whole character.
int ShowReport(unsigned type, CString text, unsigned helpId);

/// Shows the exception's message as GetExceptionMsg gives it, cut as ShowReport cuts it.
int ReportException(const CException& exception, unsigned type = MB_OK);

} // namespace CorvuGui

namespace CorvuPrivate {

/// Shows the library's text of that number, filled and capitalised.
int AfxLibMB(unsigned id, const Corvu::Insert auto&... inserts)
{
    return CorvuGui::ShowSentence(MB_OK, AfxLibString(id, inserts...), id);
}

} // namespace CorvuPrivate

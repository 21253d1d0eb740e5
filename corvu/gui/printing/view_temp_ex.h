#pragma once

#include "corvu/gui/printing/print_info.h"
#include "corvu/gui/printing/view_ex.h"

#include <QWidget>

class QAction;
class QPrinter;

namespace CorvuGui {

/// The print commands of a view. Views get them through CViewTempEx.
class TViewPrinting : public TViewEx
{
public:
    enum TCommand { cmdPrint = 57607, cmdPrintDirect = 57608, cmdPrintPreview = 57609 };

    /// Prints after the print dialog or, if direct, at once on the program's current printer. Reports a
    /// failure to the user, and returns whether the document was printed.
    virtual bool OnFilePrint(bool direct = false);
    /// Returns when the preview has been closed.
    virtual void OnFilePrintPreview();

    /// The view's own action for a command, without text or shortcut; triggering it runs the command.
    QAction* GetPrintAction(TCommand command) const { return m_actions[command - cmdPrint]; }

    /// The margins that the pages are laid out with; not owned, and null at first.
    TMargin* GetMargin() const { return m_margin; }
    virtual void SetMargin(TMargin* margin) { m_margin = margin; }

protected:
    /// The owner, which is the view as a widget, gets the actions.
    explicit TViewPrinting(QObject& owner);

    /// The default prepares with GetMargin() and the library's dialog. An override sets the margins, and
    /// passes them and its own dialog to ViewExPreparePrinting.
    virtual bool OnPreparePrinting(TPrintInfo& info);
    /// Starts the update; the context only measures.
    virtual void OnBeginPrinting(TDrawContext& dc, TPrintInfo& info);
    virtual void OnPrint(TDrawContext& dc, TPrintInfo& info) { ViewExOnPrint(dc, info); }
    /// Runs exactly once for every print or preview command, however that ends.
    virtual void OnEndPrintingCv() {}

private:
    friend class CPreviewViewCv;

    bool Print(TPrintInfo& info);
    void BeginPrinting(const QPrinter& printer, TPrintInfo& info);
    void PrintPages(QPrinter& printer, TPrintInfo& info);
    /// Returns whether the user went on to print.
    bool Preview(TPrintInfo& info);
    void OnEndPrinting();

    TMargin* m_margin = nullptr;
    QAction* m_actions[cmdPrintPreview - cmdPrint + 1];
};

/// A widget of class T that prints and previews. It overrides ViewExUpdateFg and ViewExPrintPage.
template <class T>
class CViewTempEx : public T, public TViewPrinting
{
public:
    explicit CViewTempEx(QWidget* parent = nullptr) : T(parent), TViewPrinting(static_cast<QObject&>(*this))
    {}
};

} // namespace CorvuGui

#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"

#include <memory>

class QTabWidget;

namespace CorvuGui {

class CProTT;

/// A dialog of tabbed pages with OK and Cancel. A page is left only when its OnKillActive agrees.
class CDlgPages : public CDlgTT
{
public:
    explicit CDlgPages(const char* title, QWidget* parent = nullptr);

    /// The page lives as long as the dialog.
    void AddPage(std::unique_ptr<CProTT> page);

    /// Null while there is no page.
    CProTT* GetActivePage() const;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnTabChosen(int index);
    void ShowPage(int index);

    QTabWidget& m_tabs;
    int m_active = 0;
};

} // namespace CorvuGui

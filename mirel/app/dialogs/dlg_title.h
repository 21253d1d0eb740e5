#pragma once

#include "mirel/app/dialogs/dlg_a.h"

#include <QTimer>

/// The splash window. It closes after about five seconds, or sooner on Escape, Enter or a click.
class CDlgTitle : public CDlgA
{
public:
    CDlgTitle();

protected:
    void OnInitDialog() override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
    void OnHelp() override {}
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnTick();

    QTimer m_timer;
    int m_countdown = 0;
    bool m_warningShown = false;
};

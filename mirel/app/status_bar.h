#pragma once

#include <QStatusBar>
#include <QTimer>

#include <array>

class QLabel;

/// The prompt of the command under the pointer, and the three lock keys. Only X11 tells their state;
/// elsewhere their panes stay blank.
class CStatusBar : public QStatusBar
{
public:
    CStatusBar();

private:
    void ShowLockKeys();

    std::array<QLabel*, 3> m_panes;
    QTimer m_timer;
};

#include "mirel/app/signal_beep.h"

#include <QApplication>

namespace {

int& BeepCount()
{
    static int count = 0;
    return count;
}

} // namespace

// The loudspeaker has one sound, so an accepted and a refused input beep alike.
void SignalBeep(bool /*accepted*/)
{
    ++BeepCount();
    QApplication::beep();
}

int GetBeepCount()
{
    return BeepCount();
}

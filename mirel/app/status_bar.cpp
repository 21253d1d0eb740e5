#include "mirel/app/status_bar.h"

#include "corvu/foundation/text/messages.h"
#include "mirel/res/app_texts.h"

#include <QGuiApplication>
#include <QLabel>

// Last, because its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

struct TLockKey
{
    const char* indicator;
    const char* label;
};

constexpr TLockKey kLockKeys[] = {{"Caps Lock", "CAP"}, {"Num Lock", "NUM"}, {"Scroll Lock", "SCRL"}};
constexpr int kPollInterval = 300;
constexpr int kTextMargin = 4;

Display* GetDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

bool IsLocked(Display* display, const char* indicator)
{
    Bool lit = False;
    const Atom name = XInternAtom(display, indicator, False);
    return XkbGetNamedIndicator(display, name, nullptr, &lit, nullptr, nullptr) && lit;
}

} // namespace

CStatusBar::CStatusBar()
{
    auto* idleMessage = new QLabel(Corvu::LoadAppString(IDS_IDLE_MESSAGE));
    idleMessage->setIndent(kTextMargin);
    addWidget(idleMessage, 1);

    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        auto* pane = m_panes[index] = new QLabel;
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(fontMetrics().horizontalAdvance(kLockKeys[index].label) + 2 * kTextMargin);
        addPermanentWidget(pane);
    }

    if (GetDisplay()) {
        m_timer.callOnTimeout(this, &CStatusBar::ShowLockKeys);
        m_timer.start(kPollInterval);
    }
}

void CStatusBar::ShowLockKeys()
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        const TLockKey& key = kLockKeys[index];
        m_panes[index]->setText(IsLocked(GetDisplay(), key.indicator) ? key.label : "");
    }
}

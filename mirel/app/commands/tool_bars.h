#pragma once

class CDocTmpSmart;
class QToolBar;
class TCommandActions;

// The caller gives the tool bar a parent.
QToolBar* CreateMainToolBar(TCommandActions& actions);
/// The File commands that the window has, and then its own.
QToolBar* CreateFrameToolBar(const CDocTmpSmart& window, TCommandActions& actions);

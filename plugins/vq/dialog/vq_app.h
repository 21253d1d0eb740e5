#pragma once

#include "plugins/vq/dialog/vq_dlg.h"

#include <filesystem>

namespace Vq {

struct TStrategy;

/// The solver with its windows. It needs a `QApplication`, but no event loop.
class CVQApp
{
public:
    /// Does the whole run behind the progress dialog and returns the exit code.
    int InitInstance(const TStrategy& strategy, const std::filesystem::path& folder);

private:
    CVQDlg m_dialog;
};

} // namespace Vq

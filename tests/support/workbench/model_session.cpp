#include "tests/support/workbench/model_session.h"

#include "mirel/model/model.h"
#include "mirel/res/workbench_strings.h"

#include <utility>

namespace Testing {

TModelSession::TModelSession()
{
    Corvu::SetAppStrings(WorkbenchStrings());
    ResetModel();
    m_previousHook = CorvuGui::SetMessageBoxHook([this](const CString& text, unsigned, unsigned) {
        m_messages += (m_messages.empty() ? "" : "\n") + text.Str();
        return IDOK;
    });
}

TModelSession::~TModelSession()
{
    CorvuGui::SetMessageBoxHook(std::move(m_previousHook));
    ResetModel();
}

std::string TModelSession::TakeMessages()
{
    return std::exchange(m_messages, {});
}

} // namespace Testing

#pragma once

#include "corvu/foundation/app/message_box.h"

#include <string>

namespace Testing {

/// A scope with the workbench's texts and an empty model, in which message boxes are written down instead
/// of shown.
class TModelSession
{
public:
    TModelSession();
    ~TModelSession();
    TModelSession(const TModelSession&) = delete;
    TModelSession& operator=(const TModelSession&) = delete;

    /// The texts of the boxes since the last call, joined by line feeds.
    std::string TakeMessages();

private:
    std::string m_messages;
    CorvuGui::TMessageBoxHook m_previousHook;
};

} // namespace Testing

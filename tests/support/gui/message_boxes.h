#pragma once

#include "corvu/foundation/app/message_box.h"

#include <deque>
#include <string>
#include <vector>

namespace Testing {

/// While it lives, message boxes are recorded and answered instead of being shown.
class TMessageBoxes
{
public:
    using TTexts = std::vector<std::string>;

    TMessageBoxes();
    ~TMessageBoxes();
    TMessageBoxes(const TMessageBoxes&) = delete;
    TMessageBoxes& operator=(const TMessageBoxes&) = delete;

    /// Queues the answer to a question; a box with just OK takes none. A question for which no answer is
    /// queued fails the test, and so does an answer that is left over.
    void Answer(int button) { m_answers.push_back(button); }

    /// The texts shown since the last call.
    TTexts Take() { return std::exchange(m_texts, {}); }

private:
    int Record(const CString& text, unsigned type);

    CorvuGui::TMessageBoxHook m_previous;
    TTexts m_texts;
    std::deque<int> m_answers;
};

} // namespace Testing

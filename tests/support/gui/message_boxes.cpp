#include "tests/support/gui/message_boxes.h"

#include <gtest/gtest.h>

namespace Testing {

TMessageBoxes::TMessageBoxes()
    : m_previous(CorvuGui::SetMessageBoxHook(
          [this](const CString& text, unsigned type, unsigned) { return Record(text, type); }))
{}

TMessageBoxes::~TMessageBoxes()
{
    CorvuGui::SetMessageBoxHook(std::move(m_previous));
    EXPECT_TRUE(m_answers.empty()) << "an expected question was not asked";
}

int TMessageBoxes::Record(const CString& text, unsigned type)
{
    m_texts.push_back(text.Str());
    if ((type & MB_TYPEMASK) == MB_OK)
        return IDOK;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace Testing

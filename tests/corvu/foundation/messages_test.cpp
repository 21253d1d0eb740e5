#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"
#include "platform/date_time.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace Corvu;

TEST(Messages, FillPlaceholders)
{
    EXPECT_EQ(AfxString("%2%1%2", "a", CString("%1")), "%1a%1");
    EXPECT_EQ(AfxString("a%2b%1", nullptr), "ab");
    EXPECT_EQ(AfxString("%A %0 %%1 %", "5"), "? %0 %5 %");
    EXPECT_EQ(CorvuPrivate::AfxLibString(IDS_LIB_EXPECTED, "integer"), "integer expected");
    EXPECT_EQ(CorvuPrivate::AfxLibString(1), "");
}

TEST(Messages, TimeSpentIsRoundedAndDropsDays)
{
    EXPECT_EQ(FormatTimeSpent({1, 1, 0, 0}), "Time spent: 01:00:00");
    EXPECT_EQ(FormatTimeSpent({0, 0, 0, 59.6}), "Time spent: 00:01:00");
}

TEST(ExcMessage, GathersContext)
{
    CExcMessage exception("bad value");
    exception.Prefix("line 3");
    exception.PrefixLine("reading x.job");
    exception.Postfix(".");
    EXPECT_EQ(GetExceptionMsg(exception), "Reading x.job\nLine 3: bad value.");
}

TEST(ExcMessage, GivesAMessageOfAnyLength)
{
    EXPECT_EQ(GetExceptionMsg(CExcMessage(CString('X', 3000))).GetLength(), 3000);
    EXPECT_EQ(GetExceptionMsg(CExcMessage(1)), "Unclassified CExcMessage");
    EXPECT_EQ(GetExceptionMsg(CMemoryException()), "Unclassified CMemoryException");
    EXPECT_EQ(GetExceptionMsg(CorvuThread::CExcBreak()), "Break");

    char buffer[6] = "kept";
    const CExcMessage exception("extra characters");
    exception.GetErrorMessage(buffer, 0);
    EXPECT_STREQ(buffer, "kept");
    exception.GetErrorMessage(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Extra");
}

TEST(Guard, ReportsEveryExceptionInTheModalState)
{
    std::vector<std::string> shown;
    const auto previous = CorvuGui::SetMessageBoxHook([&](const CString& text, unsigned, unsigned) {
        EXPECT_TRUE(CorvuGui::TModalCounter::IsModal());
        shown.push_back(text.Str());
        return IDOK;
    });

    EXPECT_TRUE(Guarded([] {}));
    EXPECT_FALSE(Guarded([] { ThrowMessageExpected("number"); }));
    EXPECT_FALSE(Guarded([] { throw std::bad_alloc(); }));
    EXPECT_FALSE(Guarded([] { throw std::runtime_error("odd"); }));

    EXPECT_THAT(shown, testing::ElementsAre("Number expected", "Unclassified CMemoryException", "Odd"));
    EXPECT_FALSE(CorvuGui::TModalCounter::IsModal());
    CorvuGui::SetMessageBoxHook(previous);
}

TEST(ExcMessage, ReportsItsMessageAsItIs)
{
    using TShown = std::tuple<std::string, unsigned, unsigned>;
    std::vector<TShown> shown;
    const auto previous =
        CorvuGui::SetMessageBoxHook([&](const CString& text, unsigned type, unsigned helpId) {
            EXPECT_TRUE(CorvuGui::TModalCounter::IsModal());
            shown.push_back({text.Str(), type, helpId});
            return IDOK;
        });

    EXPECT_EQ(CExcMessage(1).ReportError(MB_OKCANCEL), IDOK);
    CExcMessage("extra characters").ReportError();
    // A euro sign of three bytes that the limit would cut is left out whole.
    CExcMessage(IDS_LIB_EXPECTED, (CString('x', 509) + "\xE2\x82\xAC tail").GetString()).ReportError();

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], TShown("", MB_OKCANCEL, 1));
    EXPECT_EQ(shown[1], TShown("Extra characters", MB_OK, 0));
    EXPECT_EQ(shown[2], TShown("X" + std::string(508, 'x'), MB_OK, IDS_LIB_EXPECTED));
    EXPECT_FALSE(CorvuGui::TModalCounter::IsModal());
    CorvuGui::SetMessageBoxHook(previous);
}

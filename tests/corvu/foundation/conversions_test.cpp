#include "corvu/foundation/text/conversions.h"

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/math/bit_field.h"
#include "corvu/foundation/math/normal_distribution.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/foundation/text/tri_state.h"
#include "corvu/foundation/threads/thread.h"
#include "tests/support/comma_locale.h"
#include "tests/support/thrown_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <clocale>
#include <cmath>
#include <latch>

using namespace Corvu;
using CorvuMath::IsNan;
using CorvuMath::Nan;
using CorvuMath::NanI;
using CorvuMath::NanUI;
using CorvuThread::CThread;

TEST(Conversions, WholeTextsGiveANumberOrTheUndefinedValue)
{
    EXPECT_EQ(StrToInt(" \t42\r\n"), 42);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("-2147483648"), INT_MIN);
    for (const char* bad : {"", "x", "4 2", "- 5", "+-5", "2147483648", "99999999999", "1.0"})
        EXPECT_EQ(StrToInt(bad), NanI) << bad;

    EXPECT_EQ(StrToUint("4294967295"), UINT_MAX);
    EXPECT_EQ(StrToUint("-1"), NanUI);
    EXPECT_EQ(StrToHex("fF"), 255u);
    EXPECT_EQ(StrToHex("0x1F"), NanUI);

    EXPECT_EQ(StrToDouble(" 2.5"), 2.5);
    for (const char* bad : {"?", "", "1,5", ".", "1e400", "inf"})
        EXPECT_TRUE(IsNan(StrToDouble(bad))) << bad;
}

TEST(Conversions, IntegerTexts)
{
    EXPECT_EQ(IntToStr(NanI), "-1410224932");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(UintToStr(0), "0");
    EXPECT_EQ(HexToStr(255, 4), "00FF");
    EXPECT_EQ(HexToStr(0x12345, 2), "45");
    EXPECT_EQ(HexToStr(UINT_MAX, 10), "00FFFFFFFF");
    EXPECT_EQ(HexToStr(1, 0), "");
}

TEST(Conversions, RealTexts)
{
    const struct
    {
        double value;
        int decimals;
        const char* plain;
        const char* strictWithSign;
    } cases[] = {
        {2.5, 0, "3", "+3"},
        {-2.5, 0, "-2", "-2"},
        {2.5, -3, "3", "+3"},
        {0.3, 1, "0.3", "+0.3"},
        {0.05, 2, "0.05", "+0.05"},
        {100, 2, "100", "+100.00"},
        {9.999, 2, "10", "+10.00"},
        {1234.5678, 2, "1234.57", "+1234.57"},
        {-0.04, 1, "0", " 0.0"},
        {-0.06, 1, "-0.1", "-0.1"},
        {1.0 / 3, 12, "0.333333333333", "+0.333333333333"},
        // More digits than the division by the unit can give.
        {100000.25, 12, "100000.25", "+100000.250000000000"},
        {12345.6789, 12, "12345.6789", "+12345.678900000000"},
        {9.6, 15, "9.6", "+9.600000000000000"},
        {0.1, 20, "0.1", "+0.10000000000000000000"},
        {0.0, 20, "0", " 0.00000000000000000000"},
        {1999999999999999.5, 0, "2000000000000000", "+2000000000000000"},
        {-1999999999999999.5, 0, "-1999999999999999", "-1999999999999999"},
        {Nan, 2, "?", "?"},
        {-INFINITY, 2, "?", "?"},
        {1, 400, "?", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToStr(c.value, c.decimals, false), c.plain);
        EXPECT_EQ(DoubleToStrStrict(c.value, c.decimals, true), c.strictWithSign);
    }
    EXPECT_EQ(DoubleToStr(1e300, 12), "1" + CString('0', 300));
    EXPECT_EQ(PercentToStr(0.125, 1), "12.5%");
    EXPECT_EQ(PercentToStrStrict(0.5, 2), "50.00%");
    EXPECT_EQ(PercentToStr(Nan, 1, true), "?");
}

TEST(Conversions, Dates)
{
    const auto reread = [](const char* text, bool strict) { return TimeToStr(StrToTime(text, strict)); };
    EXPECT_EQ(reread("3/7/08", true), "03/07/2008 00:00:00");
    EXPECT_EQ(reread("3/7/99 14:05", true), "03/07/1999 14:05:00");
    EXPECT_EQ(reread(" 1/ 1/1970  0:00:09 and more", true), "01/01/1970 00:00:09");
    EXPECT_EQ(reread("2/30/2008", false), "03/01/2008 00:00:00");
    EXPECT_EQ(TimeToStr(odtZero), "");

    const auto refusal = [](const char* text, bool strict) {
        return Testing::ThrownText([&] { StrToTime(text, strict); });
    };
    const CString message = "Date format should be mm/dd/YYYY HH:MM:SS";
    EXPECT_EQ(refusal("2/30/2008", true), message);
    for (const char* bad : {"", "3/7", "3/7/2008 14", "3/7/-1", "1/1/1969", "1/1/99999999999999999999",
                            "1/1/4294969266", "999999999/1/2000"})
        EXPECT_EQ(refusal(bad, false), message) << bad;
}

// The interface sets the process locale; texts that files and settings keep must not follow it.
TEST(Conversions, IgnoreTheLocaleOfTheProcess)
{
    const Testing::TDecimalCommaLocale locale;
    ASSERT_TRUE(locale.IsActive());
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_TRUE(std::isalpha(0xE4));

    EXPECT_EQ(DoubleToStr(1234.5678, 2), "1234.57");
    EXPECT_EQ(DoubleToStr(-2.5, 0), "-2");
    EXPECT_EQ(DoubleToStr(100000.25, 12), "100000.25");
    EXPECT_EQ(DoubleToStr(1e300, 12), "1" + CString('0', 300));
    EXPECT_EQ(StrToDouble("2.5"), 2.5);
    EXPECT_TRUE(IsNan(StrToDouble("1,5")));
    EXPECT_EQ(Testing::ThrownText([] { StrToTime("1/1/1969", false); }),
              "Date format should be mm/dd/YYYY HH:MM:SS");

    EXPECT_FALSE(IsAlpha("\xE4"));
    EXPECT_NE(CompareGL("\xC4", "\xE4"), 0);
    EXPECT_EQ(CString("\xC4Z").MakeLower(), "\xC4z");
}

TEST(TriState, UndefinedIsNeitherTrueNorFalse)
{
    const T3State undefined;
    EXPECT_TRUE(undefined == t3Undef && undefined != true && undefined != false && undefined != t3Start);
    EXPECT_FALSE(undefined || t3Start);
    EXPECT_TRUE(T3State(true) && T3State(false) == false);
}

TEST(Constants, ExistInBothWidths)
{
    EXPECT_EQ(strEol, "\r\n");
    EXPECT_EQ(strCenterDotA, "\xB7");
    EXPECT_TRUE(strCenterDotW == u"\u00B7");
    EXPECT_EQ(CorvuDB::strTrue, " (1=1) ");
    EXPECT_EQ(BoolToPM(false), "-");
}

TEST(Rounding, HalvesGoUpAndTheRangeIsKept)
{
    EXPECT_EQ(CorvuMath::rint(-2.5), -2);
    EXPECT_EQ(CorvuMath::rint(Nan), NanI);
    EXPECT_EQ(CorvuMath::rint(1e300), INT_MAX);
    EXPECT_EQ(CorvuMath::rint(-INFINITY), INT_MIN);
    EXPECT_EQ(CorvuMath::round(2.25, 1), 2.3);
    EXPECT_EQ(CorvuMath::round(1234, -2), 1200);
}

TEST(NormalDistribution, AgreesWithTheErrorFunction)
{
    for (double x = -4; x <= 4; x += 0.25)
        EXPECT_NEAR(CorvuMath::NormalDistribution(x), std::erfc(-x / std::sqrt(2.0)) / 2, 1e-7) << x;
    EXPECT_NEAR(CorvuMath::NormalDensity(1), 0.2419707245, 1e-10);
}

TEST(BitField, ReadsAndReplacesAField)
{
    EXPECT_EQ(GetBitField(0xABCD, 0xFF00), 0xABu);
    EXPECT_EQ(GetBitField(0xABCD, 0), 0u);
    EXPECT_EQ(UpdateBitField(0xABCD, 0xFF00, 0x12), 0x12CDu);
    EXPECT_EQ(UpdateBitField(0xABCD, 0, 0x12), 0xABCDu);
}

TEST(ScratchBuffers, EachThreadHasItsOwnUntilItHasEnded)
{
    auto& store = CorvuThread::StaticStringBufferStorageA;
    IntToStr(0);
    store.PurgeFinishedThreads();
    const int before = store.GetCount();

    std::latch converted(2);
    std::latch mayEnd(1);
    const auto convert = [&](int first) {
        for (int i = first; i < first + 1000; ++i)
            EXPECT_EQ(IntToStr(i).Str(), std::to_string(i));
        converted.count_down();
        mayEnd.wait();
    };
    const CThread threads[] = {CThread::Start([&] { convert(0); }), CThread::Start([&] { convert(-5000); })};
    converted.wait();
    store.PurgeFinishedThreads();
    EXPECT_EQ(store.GetCount(), before + 2);

    mayEnd.count_down();
    for (const CThread& thread : threads)
        thread.WaitFor();
    store.PurgeFinishedThreads();
    EXPECT_EQ(store.GetCount(), before);
    EXPECT_EQ(IntToStr(7), "7");
}

TEST(ScratchBuffers, EntriesCanBeRemovedByPosition)
{
    CorvuThread::TThreadSafeStatic<CorvuIO::TStringBufferA> store;
    const auto useTwo = [&](CorvuIO::TStringBufferA*& first, CorvuIO::TStringBufferA*& second) {
        store.Acquire(first).Append("a");
        store.Acquire(second).Append("b");
    };
    CorvuIO::TStringBufferA* first = nullptr;
    CorvuIO::TStringBufferA* second = nullptr;
    useTwo(first, second);
    // Two workers, each of which gets an entry of its own (ids are never reused).
    std::latch used(2);
    const auto work = [&] {
        CorvuIO::TStringBufferA* slots[2] = {};
        useTwo(slots[0], slots[1]);
        used.arrive_and_wait();
    };
    for (const CThread& worker : {CThread::Start(work), CThread::Start(work)})
        worker.WaitFor();
    ASSERT_EQ(store.GetCount(), 3);

    store.RemoveEntries(0, 0);
    store.RemoveEntries(7, -3);
    EXPECT_EQ(store.GetCount(), 3);
    EXPECT_THROW(store.RemoveEntries(-1, 1), CInvalidArgException);
    EXPECT_THROW(store.RemoveEntries(2, 2), CInvalidArgException);
    EXPECT_THROW(store.RemoveEntries(1, INT_MAX), CInvalidArgException);
    EXPECT_EQ(store.GetCount(), 3);

    // The calling thread, whose id came first, keeps its slots while only the others' entries go.
    store.RemoveEntries(1, 1);
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_NE(first, nullptr);
    store.RemoveEntries(0, 2);
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    useTwo(first, second);
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_EQ(first->ToString(), "a");
}

TEST(ScratchBuffers, AConstantKeepsItsFirstValue)
{
    CorvuThread::TThreadSafeConst<CString> store;
    CString* slot = nullptr;
    const CString& first = store.CreateOnce(slot, "first");
    EXPECT_EQ(&store.CreateOnce(slot, CString("second")), &first);
    EXPECT_EQ(*slot, "first");
}

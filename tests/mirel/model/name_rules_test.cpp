#include "tests/mirel/model/model_fixture.h"

namespace {

using NameRules = TModelTest;

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST_F(NameRules, AnIDMustSurviveAFile)
{
    for (const std::string& id : {Repeat("x", 40), Repeat("Ж", 40), std::string("a\tb c"), std::string(":")})
        EXPECT_EQ(ErrorOf([&] { CheckID(id.c_str(), EKind::Job); }), "") << id;

    const std::string tooLong = Repeat("Ж", 41);
    for (const char* id : {tooLong.c_str(), " a", "a\t", "a;b", "a\nb", "a\rb", "a\x01"})
        EXPECT_EQ(ErrorOf([&] { CheckID(id, EKind::Job); }),
                  "Job ID is invalid; press F1 for more information.")
            << id;
    EXPECT_EQ(ErrorOf([] { CheckID("", EKind::Machine); }), "A machine ID must be nonempty.");
}

TEST_F(NameRules, StatusesAndRanges)
{
    EXPECT_EQ(CheckStatus("b"), 'B');
    for (const char* status : {"", "ab", "1", "é"})
        EXPECT_EQ(ErrorOf([&] { CheckStatus(status); }), "Status must be from 'A' to 'Z'.") << status;

    EXPECT_EQ(ErrorOf([] { CheckIntRange(9999, 0, 9999); }), "");
    EXPECT_EQ(ErrorOf([] { CheckIntRange(10000, 0, 9999); }), "Enter a non-negative integer.");
    EXPECT_EQ(ErrorOf([] { CheckIntRange(0, 1, 9); }), "Enter a positive integer.");
    EXPECT_EQ(ErrorOf([] { CheckIntRange(0, 2, 9); }), "Enter an integer between 2 and 9.");
}

TEST_F(NameRules, NextUniqueName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Job09", "Job10"},
        {"J9", "J10"},
        {"007", "008"},
        {"ATCS", "ATCT"},
        {"z", "z - 01"},
        {"Z - 01", "Z - 02"},
        {"Café", "Café - 01"},
        {"199999999", "1100000000"},
        {Repeat("x", 39) + "9", Repeat("x", 38) + "10"},
        {Repeat("Ж", 40), Repeat("Ж", 35) + " - 01"},
    };
    for (const auto& [before, after] : cases) {
        CString name = before;
        NextUniqueName(name);
        EXPECT_EQ(name.Str(), after);
    }

    CString name = "Job09";
    NextUniqueName(name, true);
    EXPECT_EQ(name.Str(), "Job01");
}

TEST_F(NameRules, ListsFindByNameOrTrailingNumber)
{
    LoadSmallShop();
    CString name = "j1";
    Jobs().MakeUniqueName(name);
    EXPECT_EQ(name.Str(), "j4");

    EXPECT_EQ(Jobs().FindByTrailingNumber("Job002"), Jobs()[2]);
    EXPECT_EQ(Jobs().FindByTrailingNumber("0"), Jobs()[0]);
    for (const char* missing : {"Job003", "Job", "", "99999999999"})
        EXPECT_EQ(Jobs().FindByTrailingNumber(missing), nullptr) << missing;

    const TJob* j2 = Jobs()[1];
    const std::unique_ptr<TJob> replaced = Jobs().AddOrReplace(new TJob("j2"));
    EXPECT_EQ(replaced.get(), j2);
    EXPECT_EQ(Jobs().AddOrReplace(Jobs()[1]), nullptr);
    EXPECT_EQ(Jobs().AddOrReplace(new TJob("K")), nullptr);
    EXPECT_EQ(NamesOf(Jobs()), "J1,j2,J3,K");
}

TEST_F(NameRules, RandomColorsAreLightForJobsAndDarkForWorkcenters)
{
    EXPECT_EQ(GetColorBrightness(RGB(10, 20, 30)), 21);
    for (int i = 0; i < 100; ++i) {
        TJob* job = Jobs()[Jobs().Add(new TJob)];
        job->SetRandomColor();
        EXPECT_GE(GetColorBrightness(job->m_color), 150);
        EXPECT_LT(GetColorBrightness(job->m_color), 240);

        TWorkcenter workcenter;
        workcenter.SetRandomColor();
        EXPECT_GE(GetColorBrightness(workcenter.m_color), 48);
        EXPECT_LE(GetColorBrightness(workcenter.m_color), 140);
    }
}

} // namespace

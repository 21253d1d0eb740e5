#include "tests/mirel/model/model_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace {

using Files = TModelTest;
using testing::HasSubstr;

constexpr TSerializer kSerializers[] = {SerializeMachineFile, SerializeJobFile, SerializeSequenceFile};

/// Keeps the indents, but puts one blank behind a key and "|" for a line end.
std::string Compact(const std::string& file)
{
    CString text = file;
    text.Replace("\r\n", "|");
    while (text.Find(":  ") >= 0)
        text.Replace(":  ", ": ");
    return text.Str();
}

TEST_F(Files, LayoutOfTheFullAndTheSimplifiedFormat)
{
    Load(SerializeMachineFile, "Workcenter W|Comment wet|RGB 1;2;259|Release 4|Status b|Setup a;c;4 C;A;2|"
                               "Machine M|Comment old|Machine N|Release 0|Status C|Workcenter V|RGB 0;0;0");
    Load(SerializeJobFile, "Job J|RGB 9;8;7|Comment rush|Due 5|Weight 3|Oper V;2;b|Oper Gone;1;7|Oper W;3");

    EXPECT_EQ(
        Compact(Store(SerializeMachineFile)),
        "Flexible:|Workcenter: W|  Comment: wet|  RGB: 1;2;3|  Release: 4|  Status: B|  Setup: A;C;4 C;A;2|"
        "Machine: M|    Comment: old|    Release: 4|    Status: B|Machine: N|    Release: 0|    Status: C||"
        "Workcenter: V|  RGB: 0;0;0|  Release: 0|  Status: A|Machine: V.01|    Release: 0|    Status: A||");
    const std::string jobs =
        "Shop: Job|Job: J|  Comment: rush|  RGB: 9;8;7|  Release: 0|  Due: 5|  Weight: 3|"
        "  Oper: V;2;B|  Oper: Gone;1;A|  Oper: W;3;A||";
    EXPECT_EQ(Compact(Store(SerializeJobFile)), jobs);

    SetFlexibleMode(false);
    {
        const TSimplifiedNamesScope simplified(kTotalTardiness);
        EXPECT_EQ(Compact(Store(SerializeMachineFile)),
                  "Ordinary:|Workcenter: Wkc000|  Setup: A;C;4 C;A;2|  Machine: Wkc000.000|    Release: 4|   "
                  " Status: B||"
                  "Workcenter: Wkc001|  Setup:|  Machine: Wkc001.000|    Release: 0|    Status: A||");
        EXPECT_EQ(Compact(Store(SerializeJobFile)), "Shop: Job|Job: Job000|  Release: 0|  Due: 5|  Weight: "
                                                    "1|  Oper: Wkc001;2;B|  Oper: Wkc000;3;A||");
        SetSimplifiedNames(kTotalWeightedTardiness);
        EXPECT_THAT(Compact(Store(SerializeJobFile)), HasSubstr("Weight: 3"));
    }
    EXPECT_EQ(Compact(Store(SerializeJobFile)), jobs);
}

TEST_F(Files, WhatIsSavedLoadsBackUnchanged)
{
    const std::string longName = std::string(36, 'w') + "éééé";
    Load(SerializeMachineFile, "Workcenter Café|Setup A;B;2|Machine Ü1|Machine Ü2|Workcenter " + longName);
    Load(SerializeJobFile, "Job Печать|Oper Café;3;B|Oper " + longName + ";4|Job Thé|Oper Café;2");
    Jobs()[0]->m_comment = " two\r\nlines: é\n";
    TSchedule* schedule = Schedules()[Schedules().Add(new TSchedule)];
    schedule->Dispatch(ERule::SPT);
    schedule->m_comment = "with a hold";
    schedule->AddDelay(Jobs()[0]->m_route[1], 20);

    const Testing::TScratchFolder folder;
    const auto save = [&](const std::string& base) {
        std::string all;
        for (int i = 0; i < 3; ++i) {
            SaveModelFile(folder.PathOf(base + std::to_string(i)).c_str(), kSerializers[i]);
            all += folder.Read(base + std::to_string(i));
        }
        return all;
    };
    const std::string first = save("first");
    ResetModel();
    for (int i = 0; i < 3; ++i)
        LoadModelFile(folder.PathOf("first" + std::to_string(i)).c_str(), kSerializers[i]);

    EXPECT_EQ(save("second"), first);
    EXPECT_EQ(NamesOf(Jobs()), "Печать,Thé");
    EXPECT_EQ(Jobs()[0]->m_comment.Str(), "two  lines: é");
    EXPECT_EQ(NamesOf(Workcenters()[1]->m_machines), std::string(36, 'w') + "é.01");
    ASSERT_EQ(Schedules().GetSize(), 1);
    EXPECT_EQ(Schedules()[0]->m_comment.Str(), "with a hold");
    EXPECT_EQ(Schedules()[0]->m_values[kMakespan], 24);
}

TEST_F(Files, OnlyTheKeysThatStartARecordIgnoreCase)
{
    Load(SerializeMachineFile,
         "single|WORKSTATION A|release 7|machine Dropped|Release 3|workcenter B|Colour red");
    Load(SerializeJobFile, "shop Job|Job J1|Oper A;1|job J2|due 5|oper B;2");
    EXPECT_FALSE(IsFlexibleMode());
    EXPECT_EQ(NamesOf(Workcenters()), "A,B");
    EXPECT_EQ(NamesOf(Workcenters()[0]->m_machines), "A");
    EXPECT_FALSE(AnyAvailabilityDates());
    EXPECT_FALSE(AnyJobHasDueDate());
    ASSERT_EQ(NamesOf(Jobs()), "J1,J2");
    EXPECT_EQ(RouteOf(*Jobs()[1]), "B;2;A");

    ResetModel();
    Load(SerializeMachineFile, "Flexible|Workcenter A|MACHINE M|machine N");
    EXPECT_EQ(NamesOf(Workcenters()[0]->m_machines), "M,N");
}

struct TBadFile
{
    const char* text;
    const char* message;
    const char* kept;
};

TEST_F(Files, ABadMachineFileLeavesWorkcentersWithMachines)
{
    const TBadFile cases[] = {
        {"Machine M", "Invalid machine.", ""},
        {"Workcenter A|Workcenter a",
         "Duplicate workcenter ID 'a'.  Remember that the IDs are NOT case sensitive.", "A"},
        {"Workcenter A|Machine M|Machine m", "Duplicate machine ID 'm'.", "A"},
        {"Workcenter A|Workcenter:", "A workcenter ID must be nonempty.", "A"},
        {"Ordinary|Workcenter A|Machine M|Release:", "Enter a non-negative integer.", "A"},
        {"Workcenter A|Status 1", "Status must be from 'A' to 'Z'.", ""},
        {"Workcenter A|Setup A;B;-1", "Bad Setup Time", ""},
        {"Workcenter A|Setup A;1;1", "Status must be from 'A' to 'Z'.", ""},
        {"Workcenter A|RGB 1;2", "Integer expected", ""},
    };
    for (const TBadFile& bad : cases) {
        SCOPED_TRACE(bad.text);
        ResetModel();
        EXPECT_THAT(ErrorOf([&] { Load(SerializeMachineFile, bad.text); }), HasSubstr(bad.message));
        EXPECT_EQ(NamesOf(Workcenters()), bad.kept);
        EXPECT_EQ(TotalMachineCount(), Workcenters().GetSize());
    }
}

TEST_F(Files, ABadJobFileLeavesOnlyWholeJobs)
{
    const TBadFile cases[] = {
        {"Shop flow", "Invalid shop name.", ""},
        {"Oper W;1", "Bad or duplicate operation in job ''.", ""},
        {"Job A|Oper W;1|Job B", "Operation-less job 'B'.", "A"},
        {"Job A|Oper W;0|Job B|Oper W;1", "Operation-less job 'A'.", ""},
        {"Job A|Oper W;1|Job a|Oper W;1", "Duplicate job ID 'a'.", "A"},
        {"Job A|Oper W;1|Job B|Weight 10000|Oper W;1", "Enter a non-negative integer.", "A"},
        {"Job A|Oper W;1|Job B|Oper W;1|Oper w;2", "Bad or duplicate operation in job 'B'.", "A"},
        {"Job A|Oper W;-1", "Bad or duplicate operation in job 'A'.", ""},
        {"Job A|Oper ;1", "Bad or duplicate operation in job 'A'.", ""},
        {"Shop Single|Job A|Oper W;1|Oper V;1", "More than 1 operation in job 'A'.", ""},
        {"Shop Flow|Job A|Oper V;1|Job B|Oper W;x", "Integer expected", "A"},
    };
    for (const TBadFile& bad : cases) {
        SCOPED_TRACE(bad.text);
        ResetModel();
        Load(SerializeMachineFile, "Workcenter W|Workcenter V");
        EXPECT_THAT(ErrorOf([&] { Load(SerializeJobFile, bad.text); }), HasSubstr(bad.message));
        EXPECT_EQ(NamesOf(Jobs()), bad.kept);
    }
    ASSERT_FALSE(Jobs().IsEmpty());
    EXPECT_EQ(RouteOf(*Jobs()[0]), "W;0;A V;1;A");

    EXPECT_NE(ErrorOf([] { Load(SerializeJobFile, "Oper W;1"); }), "");
    EXPECT_EQ(NamesOf(Jobs()), "A") << "a failed Append keeps the jobs that were there";
}

TEST_F(Files, TheExamplesCoverTheEnvironmentsAndAreInTheWrittenForm)
{
    const char* const examples[] = {"roastery", "print_shop", "bakery", "laundry", "joinery", "machine_shop"};
    const char* const extensions[] = {".mch", ".job", ".seq"};
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        ResetModel();
        for (int i = 0; i < 3; ++i) {
            const std::string path = Testing::SourcePath("examples/") + examples[environment] + extensions[i];
            LoadModelFile(path.c_str(), kSerializers[i]);
            std::ifstream file(path, std::ios::binary);
            EXPECT_EQ(Store(kSerializers[i]), std::string(std::istreambuf_iterator(file), {})) << path;
        }
        EXPECT_EQ(GetEnvironment(), environment);
    }
    EXPECT_EQ(m_session.TakeMessages(), "");
}

} // namespace

#include "plugins/vqtwt/failure.h"
#include "plugins/vqtwt/instance_file.h"
#include "plugins/vqtwt/parameter_files.h"
#include "plugins/vqtwt/run_driver.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

namespace Vqtwt {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class VqtwtWorkingFiles : public testing::Test
{
protected:
    VqtwtWorkingFiles() { Reset(); }

    void Reset()
    {
        WriteInstanceFile(m_folder.Path(), {{{5, 10, 2, {{0, 3}, {1, 4}}}, {0, 4, 1, {{1, 6}}}}, 2});
        WriteParameterFiles(m_folder.Path(), 2);
    }

    void Replace(const char* file, const std::string& before, const std::string& after)
    {
        std::string text = m_folder.Read(file);
        m_folder.Write(file, text.replace(text.find(before), before.size(), after));
    }

    /// The console's text, with the message of a failure at its end. Each look at the clock takes a second.
    std::string Search()
    {
        std::ostringstream out;
        try {
            RunSearch(m_folder.Path(), {out, [now = 100]() mutable { return now++; }});
        } catch (const TFailure& failure) {
            out << failure.what();
        }
        return out.str();
    }

    Testing::TScratchFolder m_folder;
};

TEST_F(VqtwtWorkingFiles, KeepTheirLayout)
{
    EXPECT_EQ(Search(), "|2,2,2|* * \n(6,1)\n\nTWT=6 \nTIME ( 1 )  2\n");

    EXPECT_EQ(m_folder.Read("input.dec"),
              "2\n2\t5\t-1.0\t2\t0\t3\t1\t4\t10\n1\t0\t-1.0\t1\t1\t6\t4\n2\n\t1\n\t1\n");
    EXPECT_THAT(m_folder.Read("par_gen"), EndsWith("ORB9\t\t: 20\nORB10\t\t: 21\n"));
    EXPECT_THAT(m_folder.Read("par_heu"),
                StartsWith("Clusters_Description:\n2\n1\t0\n1\t1\nNumber_Branches_Main:\t2\n"));
    EXPECT_EQ(m_folder.Read("gantt"), "2 \n"
                                      "    0     2      5   10        2    12 \n"
                                      "    1     1      0   4        1    6 \n"
                                      "2 \n"
                                      "    1 \n"
                                      "        1 \n"
                                      "            0  1      5  8      \n"
                                      "    1 \n"
                                      "        2 \n"
                                      "            1  1      0  6      \n"
                                      "            0  2      8  12      \n"
                                      "6 \n 12 \n ");
    EXPECT_EQ(m_folder.Read("gantt_final"), "2\n"
                                            "0     2     5     10     2     12\n"
                                            "1     2     0     4     1     6\n"
                                            "2\n"
                                            "   1\n"
                                            "       2\n"
                                            "             -1     0     0    0\n"
                                            "             0     1     5    8\n"
                                            "   1\n"
                                            "       2\n"
                                            "             1     1     0    6\n"
                                            "             0     2     8    12\n");
    EXPECT_EQ(m_folder.Read("results"), "6  2      ( 1 ) \n\n"
                                        "Number_Branches_Main:      2\n"
                                        "Threshold_Main:            0.000\n"
                                        "Number_Reoptimized:        2\n"
                                        "Number_Branches_Oracle:    2\n"
                                        "Threshold_Oracle:          0.000\n"
                                        "Slack_Active:                      0\n");
    EXPECT_TRUE(m_folder.Has("stats"));
}

TEST_F(VqtwtWorkingFiles, SteerTheRun)
{
    Replace("par_heu", "Threshold_Main:\t0.0", "Threshold_Main:\t0.5");
    Replace("par_heu", "Threshold_Oracle:\t0.0", "Threshold_Oracle:\t0.25");
    Replace("par_rest", "active):\t\t0", "active):\t\t7");
    Replace("input.dec", "-1.0\t2\t0\t3\t1\t4\t10", "0.8\t2\t0\t3\t1\t4"); // due at 0.8 * 12, rounded down
    EXPECT_THAT(Search(), StartsWith("|2,0.500,2,2,0.250,7|* * \n(8,1)\n"));
}

TEST_F(VqtwtWorkingFiles, AreCheckedAsTheyAreRead)
{
    const struct
    {
        const char* file;
        const char* before;
        const char* after;
        const char* output;
    } cases[] = {
        {"par_gen", "Version(", "Versiom(", "ERROR the header is incorrect\n"},
        {"par_gen", "10x10):\t2", "10x10):\t11", "par_gen: the size must be 1 to 10.\n"},
        {"par_rest", " -1 ", " 0 ", "ERROR: wrong value par_K \n"},
        {"par_rest", " -1 ", " -2 ", "ERROR: wrong value par_K \n"},
        {"par_rest", "1500", "1073741824", "ERROR: (par_look_ahead < 0) || (par_look_ahead > INT_MAX/2) \n"},
        {"par_heu", "Reoptimized:\t2", "Reoptimized:\t-1",
         "ERROR: (par_reoptimization < 0) || (par_reoptimization > INT_MAX/2) \n"},
        {"par_heu", "Main:\t2", "Main:\t0", "|0,2,2|\nTWT=-1 \nTIME ( 0 )  1\nArchivo no encontrado\n"},
    };
    for (const auto& [file, before, after, output] : cases) {
        Reset();
        Replace(file, before, after);
        EXPECT_EQ(Search(), output);
    }

    // A file that ends after a header leaves its value empty, whatever kind of value it takes.
    const std::pair<const char*, const char*> cutAfter[] = {
        {"par_rest", "Output_File:"},      {"par_rest", "automatic):"},
        {"par_gen", "Instance(-1->all):"}, {"par_heu", "Number_Branches_Oracle:"},
        {"par_heu", "Threshold_Oracle:"},
    };
    for (const auto& [file, header] : cutAfter) {
        Reset();
        const std::string text = m_folder.Read(file);
        m_folder.Write(file, text.substr(0, text.find(header) + std::strlen(header)) + "\n");
        EXPECT_EQ(Search(), "ERROR there in no paramenter\n") << header;
    }
    Reset();
    std::filesystem::remove(m_folder.PathOf("input.dec"));
    EXPECT_EQ(Search(), "Archivo par_name_file_static_data no encontrado\n");
}

} // namespace
} // namespace Vqtwt

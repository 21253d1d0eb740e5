#include "plugins/vqtwt/program.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace Testing;
using TShopOptions = TRandomShopOptions;

class VqtwtSearch : public testing::Test
{
protected:
    /// Runs the program in the folder on a clock that gains a second whenever it is read. Returns the
    /// console's text with each run of the search's stars written as its count ("5*").
    std::string Solve(const TShop& shop)
    {
        WriteExchangeFiles(shop, kObjectiveWeightedTardiness, m_folder.Path());
        std::ostringstream console;
        std::int64_t now = 0;
        EXPECT_EQ(Vqtwt::RunProgram(m_folder.Path(), {console, [&] { return now++; }}), 0);
        m_result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(m_result.IsValid()) << m_result.errors;
        return CountStars(console.str());
    }

    /// A star after the value ("TWT=0* ") stays as it is.
    static std::string CountStars(const std::string& text)
    {
        std::string result;
        for (std::size_t at = 0; at < text.size();) {
            int stars = 0;
            if (at == 0 || text[at - 1] == '|' || text[at - 1] == '\n') {
                for (; text.compare(at, 2, "* ") == 0; at += 2)
                    ++stars;
            }
            if (stars > 0)
                result += std::to_string(stars) + '*';
            else
                result += text[at++];
        }
        return result;
    }

    std::string MachineOrders() const { return Testing::MachineOrders(m_folder.Read("_user.seq")); }

    TScratchFolder m_folder;
    TSolverResult m_result;
};

// Runs on which the search's rules decide the result: which machines it ranks first and how it breaks their
// ties, the look-ahead that each branch at the top takes (the first of equal ones, from the whole list), the
// look-ahead before any is chosen, where the tree ends, which of two schedules of equal value it keeps, which
// fixed machines are solved again, with what bound and beam, and the average time that scales the rule. The
// one-machine rows go through the same steps with the tree left out. Loose due dates give ties in the
// look-ahead and runs that end at a value of 0; due dates that the routes alone miss give a tree whose end
// counts from a value above 0; operations without time give a machine whose average is 0; a workcenter that
// no job visits adds nothing, so it ranks below every machine that adds to the objective and its value does
// not end the tree at its first schedule. The values are those of today's runs; an independent scoring of
// each schedule agrees with them.
TEST_F(VqtwtSearch, KeepsTheResultsOfItsRuns)
{
    struct TCase
    {
        TShopOptions shop;
        int dueSlack;   ///< added to every due date
        bool zeroTimes; ///< operations of a multiple of four time units take none
        std::int64_t value;
        const char* console;
        const char* orders; ///< the job numbers of each machine, machines apart by " / "
    };
    const TCase cases[] = {
        {TShopOptions{
             .environment = EEnvironment::FlowShop, .seed = 1, .jobs = 2, .workcenters = 2, .maxTime = 9},
         0, false, 0, "|2,2,2|2*\n(0,1)\n\nTWT=0* \nTIME ( 1 )  2\n", "1 0 / 1 0"},
        {TShopOptions{.environment = EEnvironment::FlowShop, .seed = 130, .jobs = 5, .workcenters = 3}, 15,
         false, 0, "|2,3,3|3*\n(4,1)\n7*\n(0,2)\n\nTWT=0* \nTIME ( 2 )  3\n",
         "0 4 1 3 2 / 0 4 1 3 2 / 0 4 1 3 2"},
        {TShopOptions{
             .environment = EEnvironment::FlowShop, .seed = 31, .jobs = 4, .workcenters = 3, .maxTime = 9},
         -14, false, 148, "|2,3,3|3*\n(150,1)\n5*\n(148,2)\n2*\nTWT=148 \nTIME ( 2 )  3\n",
         "3 2 0 1 / 3 2 0 1 / 3 2 0 1"},
        {TShopOptions{.environment = EEnvironment::FlowShop, .seed = 1061, .jobs = 9, .workcenters = 3}, 0,
         false, 938, "|2,3,3|3*\n(1038,1)\n7*\n(938,2)\n\nTWT=938 \nTIME ( 2 )  3\n",
         "2 1 7 3 4 0 5 8 6 / 2 7 1 3 4 0 5 8 6 / 2 7 1 3 4 0 5 8 6"},
        {TShopOptions{
             .environment = EEnvironment::FlowShop, .seed = 1101, .jobs = 3, .workcenters = 5, .maxTime = 9},
         10, false, 18, "|2,5,5|5*\n(18,1)\n21*\nTWT=18 \nTIME ( 1 )  2\n",
         "0 2 1 / 0 1 2 / 0 1 2 / 0 1 2 / 0 1 2"},
        {TShopOptions{.environment = EEnvironment::SingleMachine, .seed = 21, .jobs = 9, .releases = true}, 0,
         false, 138, "|2,1,1|1*\nTWT=138 \nTIME ( 0 )  1\n", "1 3 7 6 2 8 5 4 0"},
        {TShopOptions{.environment = EEnvironment::SingleMachine,
                      .seed = 54,
                      .jobs = 9,
                      .maxTime = 9,
                      .releases = true},
         0, false, 93, "|2,1,1|1*\nTWT=93 \nTIME ( 0 )  1\n", "4 1 5 2 3 7 6 0 8"},
        {TShopOptions{.environment = EEnvironment::SingleMachine, .seed = 172, .jobs = 12}, 0, false, 590,
         "|2,1,1|1*\nTWT=590 \nTIME ( 0 )  1\n", "9 11 7 8 6 0 1 10 4 5 2 3"},
        {TShopOptions{.seed = 203, .jobs = 5, .workcenters = 2, .maxTime = 9, .releases = true}, 13, false, 0,
         "|2,2,2|2*\n(0,1)\n\nTWT=0* \nTIME ( 1 )  2\n", "2 3 1 4 0 / 3 0 4 1 2"},
        {TShopOptions{.seed = 284, .jobs = 8, .workcenters = 5}, 19, false, 130,
         "|2,5,5|5*\n(230,1)\n7*\n(194,2)\n15*\n(175,3)\n2*\n(171,4)\n3*\n(130,5)\n10*\nTWT=130 \nTIME ( 5 ) "
         " 6\n",
         "1 7 4 6 3 5 2 0 / 3 5 4 2 6 1 7 0 / 4 6 3 0 1 2 7 5 / 7 1 3 6 2 4 0 5 / 7 3 2 4 1 6 5 0"},
        {TShopOptions{.seed = 71, .jobs = 9, .workcenters = 6, .maxTime = 9}, 0, false, 268,
         "|2,6,6|6*\n(357,1)\n2*\n(311,2)\n3*\n(299,3)\n33*\n(268,4)\n29*\nTWT=268 \nTIME ( 4 )  5\n",
         "1 0 4 5 3 7 6 8 2 / 2 5 4 3 1 0 7 6 8 / 4 1 0 5 6 3 7 8 2 / 1 5 4 3 0 6 2 7 8 / 0 4 7 3 5 1 6 2 8 "
         "/ 5 3 2 4 0 1 6 7 8"},
        {TShopOptions{.seed = 128, .jobs = 8, .workcenters = 6, .partialRoutes = true}, 0, false, 156,
         "|2,6,6|6*\n(156,1)\n66*\nTWT=156 \nTIME ( 1 )  2\n",
         "6 7 0 2 / 3 6 7 4 2 / 1 5 4 7 2 / 7 0 4 2 / 7 0 2 / 7 2"},
        {TShopOptions{
             .seed = 95, .jobs = 9, .workcenters = 5, .maxTime = 9, .releases = true, .partialRoutes = true},
         0, false, 136, "|2,5,5|5*\n(136,1)\n19*\nTWT=136 \nTIME ( 1 )  2\n",
         "4 6 5 0 2 1 / 7 3 4 0 2 1 / 7 8 5 4 2 1 / 7 3 4 2 / 7 0 4 2 1"},
        {TShopOptions{.seed = 278, .jobs = 3, .partialRoutes = true}, 0, false, 12,
         "|2,3,3|3*\n(12,1)\n\nTWT=12 \nTIME ( 1 )  2\n", "1 2 / / 0 1 2"},
        {TShopOptions{.seed = 53, .jobs = 3, .workcenters = 4, .maxTime = 9, .releases = true}, -16, false,
         195, "|2,4,4|4*\n(222,1)\n2*\n(195,2)\n14*\nTWT=195 \nTIME ( 2 )  3\n",
         "2 1 0 / 1 2 0 / 2 0 1 / 1 2 0"},
        {TShopOptions{.seed = 1399, .jobs = 5, .workcenters = 2, .maxTime = 9, .releases = true}, -15, true,
         230, "|2,2,2|2*\n(230,1)\n\nTWT=230 \nTIME ( 1 )  2\n", "2 0 4 1 3 / 2 4 0 1 3"},
        {TShopOptions{.seed = 41, .jobs = 7, .workcenters = 3, .releases = true}, 0, true, 12,
         "|2,3,3|3*\n(12,1)\n\nTWT=12 \nTIME ( 1 )  2\n", "3 6 1 5 2 4 0 / 3 5 2 6 0 4 1 / 3 6 5 4 2 1 0"},
        {TShopOptions{.seed = 494, .jobs = 6, .workcenters = 2, .maxTime = 9}, 0, true, 2,
         "|2,2,2|2*\n(18,1)\n2*\n(2,2)\n\nTWT=2 \nTIME ( 2 )  3\n", "2 3 5 1 4 0 / 2 4 5 1 3 0"},
        {TShopOptions{.seed = 161, .jobs = 7, .workcenters = 4, .maxTime = 9, .releases = true}, 0, true, 35,
         "|2,4,4|4*\n(35,1)\n\nTWT=35 \nTIME ( 1 )  2\n",
         "3 1 0 2 4 6 5 / 1 3 5 0 4 2 6 / 6 3 5 2 0 1 4 / 3 2 1 0 6 5 4"},
    };
    for (const TCase& expected : cases) {
        const TShopOptions& options = expected.shop;
        const bool single = options.environment == EEnvironment::SingleMachine;
        SCOPED_TRACE(testing::Message() << (single                                          ? "one machine"
                                            : options.environment == EEnvironment::FlowShop ? "flow shop"
                                                                                            : "job shop")
                                        << ", " << options.jobs << " jobs, seed " << options.seed
                                        << ", slack " << expected.dueSlack);
        TShop shop = RandomShop(options);
        for (TShopJob& job : shop.jobs) {
            job.due += expected.dueSlack;
            for (TShopOperation& operation : job.route)
                operation.time = expected.zeroTimes && operation.time % 4 == 0 ? 0 : operation.time;
        }
        EXPECT_EQ(Solve(shop), expected.console);
        // A run that delivered nothing has failed in Solve; the other rows still run.
        EXPECT_EQ(m_result.schedules.empty() ? -1 : m_result.Value(kObjectiveWeightedTardiness),
                  expected.value);
        EXPECT_EQ(MachineOrders(), expected.orders);
    }
}

} // namespace

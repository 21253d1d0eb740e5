#include "tests/mirel/model/model_fixture.h"

#include <cmath>

namespace {

using Scheduling = TModelTest;

TSchedule Build(ERule rule)
{
    TSchedule schedule;
    schedule.Dispatch(rule);
    EXPECT_TRUE(schedule.Evaluate(false));
    return schedule;
}

TEST_F(Scheduling, TheEightRules)
{
    LoadSmallShop();
    const struct
    {
        ERule first, second;
        std::vector<TTime> objectives;
    } cases[] = {
        {ERule::EDD, ERule::CR, {18, 6, 2, 36, 9, 66, 15}},
        {ERule::MS, ERule::ATCS, {16, 4, 2, 32, 6, 66, 14}},
        {ERule::FCFS, ERule::LPT, {12, 5, 2, 31, 6, 64, 16}},
        {ERule::SPT, ERule::WSPT, {15, 6, 1, 33, 6, 57, 6}},
    };
    for (const auto& [first, second, objectives] : cases) {
        for (const ERule rule : {first, second})
            EXPECT_EQ(ObjectivesOf(Build(rule)), objectives) << GetRuleShortName(rule);
    }
    EXPECT_EQ(OrderOf(Build(ERule::EDD)), "J2 J1 J3 / J2 J1 J3");
}

TEST_F(Scheduling, PriorityValues)
{
    LoadSmallShop();
    TWorkcenter& workcenter = *Workcenters()[0];
    workcenter.ComputeAverages();
    EXPECT_DOUBLE_EQ(workcenter.m_averageProcessing, 2);
    EXPECT_DOUBLE_EQ(workcenter.m_averageSetup, 6.0 / 9);

    AtcsParameters() = {.k1 = 2, .k2 = 3};
    Jobs()[1]->m_due = 20;
    ResetOperationTiming(ETimingReset::All);
    TOperation& operation = *Jobs()[1]->m_route[0];
    operation.m_ready = 4;
    TSequence sequence(workcenter.m_machines[0]);
    sequence.m_freeTime = 1;

    // A wait of 3, a setup of 2 and remaining work of 4.
    const double spt = 8.96;
    const double expected[] = {
        -3 / spt * std::exp(-(20 - spt - 4) / 4 - 1), 20, 16, 4, 0.25, spt, spt / 3, 19 / spt};
    for (const ERule rule : kAllRules)
        EXPECT_NEAR(GetPriority(rule, operation, sequence), expected[int(rule)], 1e-12)
            << GetRuleShortName(rule);
}

TEST_F(Scheduling, TiesAndOddPriorities)
{
    const struct
    {
        const char* why;
        ERule rule;
        const char* machines;
        const char* jobs;
        const char* order;
    } cases[] = {
        {"the earlier machine and operation keep a tie", ERule::EDD, "Workcenter W|Machine M|Machine N",
         "Job A|Oper W;2|Job B|Oper W;1|Job C|Oper W;1", "A / B C"},
        {"ready at the first completion is too late", ERule::EDD, "Workcenter W",
         "Job A|Due 9|Oper W;2|Job B|Release 2|Oper W;1", "A B"},
        {"weight 0 goes last, in the queue's order", ERule::WSPT, "Workcenter W",
         "Job A|Weight 0|Oper W;5|Job B|Weight 0|Oper W;1|Job C|Oper W;9", "C A B"},
        {"weight 0 goes last even with nothing left to do there", ERule::WSPT, "Workcenter V|Workcenter W",
         "Job C|Oper W;3|Job A|Weight 0|Oper V;1|Oper W;0|Job B|Release 1|Oper W;1", "A / B C A"},
        {"B's 0 / 0 on W takes the lead from A's 0", ERule::CR, "Workcenter V|Workcenter W|Release 5",
         "Job A|Release 1|Due 5|Oper W;1|Job B|Due 5|Oper V;2|Oper W;0", "B / B A"},
    };
    for (const auto& tie : cases) {
        ResetModel();
        Load(SerializeMachineFile, tie.machines);
        Load(SerializeJobFile, tie.jobs);
        EXPECT_EQ(OrderOf(Build(tie.rule)), tie.order) << tie.why;
    }
}

TEST_F(Scheduling, ASetupWaitsForTheMachineTheJobAndTheHold)
{
    Load(SerializeMachineFile, "Ordinary|Workcenter W|Release 5|Status B|Setup B;A;2");
    Load(SerializeJobFile, "Job J|Due 10|Weight 4|Oper W;3;A");
    const TJob& job = *Jobs()[0];
    TOperation* operation = Jobs()[0]->m_route[0];

    TSchedule schedule = Build(ERule::FCFS);
    EXPECT_EQ(job.GetCompletion(), kNotTimed);
    ASSERT_TRUE(schedule.Evaluate(true));
    EXPECT_EQ(operation->GetSetupStart(), 5);
    EXPECT_EQ(operation->GetStatusPair().Str(), "BA");
    EXPECT_EQ(job.GetCompletion(), 10);
    EXPECT_FALSE(job.IsLate());

    schedule.AddDelay(operation, 30);
    schedule.AddDelay(operation, 10);
    ASSERT_TRUE(schedule.Evaluate(true));
    EXPECT_EQ(job.GetStartTime(), 12);
    EXPECT_EQ(job.GetWeightedTardiness(), 20);

    schedule.RemoveDelay(operation);
    EXPECT_EQ(schedule, Build(ERule::FCFS));
}

TEST_F(Scheduling, AFailedEvaluationNamesTheOperationAndChangesNothingElse)
{
    LoadSmallShop();
    TSchedule good = Build(ERule::EDD);
    good.Evaluate(true);
    const auto errorAfter = [&](const auto& spoil) {
        TSchedule bad = good;
        spoil(bad.m_sequences[0]->m_operations, bad.m_sequences[1]->m_operations);
        EXPECT_NE(bad, good);
        EXPECT_FALSE(bad.Evaluate(true));
        EXPECT_EQ(bad.m_values, good.m_values);
        EXPECT_EQ(Jobs()[2]->GetCompletion(), 18);
        EXPECT_EQ(m_session.TakeMessages(), "");
        bad.ReportError();
        return m_session.TakeMessages();
    };

    EXPECT_EQ(errorAfter([](auto& first, auto&) { first.Add(first[0]); }),
              "Operation (W1,J2) covered more than once in schedule 'Current'.");
    EXPECT_EQ(errorAfter([](auto&, auto& second) { second.RemoveAt(1); }),
              "Operation (W2,J1) not covered in schedule 'Current'.");
    EXPECT_EQ(errorAfter([](auto& first, auto&) { std::swap(first[0], first[2]); }),
              "Detected cycle at operation (W2,J2) in schedule 'Current'.");
}

TEST_F(Scheduling, ValuesHave64Bits)
{
    Load(SerializeMachineFile, "Ordinary|Workcenter W");
    for (int i = 0; i < 7; ++i)
        Load(SerializeJobFile, "Shop Single|Job J" + std::to_string(i) + "|Weight 9999|Oper W;9999");
    EXPECT_EQ(Build(ERule::SPT).m_values[kTotalWeightedFlowTime], 2799440028);

    for (TJob* job : Jobs())
        job->m_route[0]->m_time = 2147483647;
    const TSchedule longest = Build(ERule::SPT);
    EXPECT_EQ(longest.m_values[kMakespan], 7 * TTime(2147483647));
    // The completions are 1 to 7 times the operation's time.
    EXPECT_EQ(longest.m_values[kTotalFlowTime], 28 * TTime(2147483647));
    EXPECT_EQ(longest.m_values[kTotalTardiness], 28 * TTime(2147483647));
}

TEST_F(Scheduling, ANewMachineGetsAnEmptySequenceInItsPlace)
{
    LoadSmallShop();
    SetFlexibleMode(true);
    TSchedule schedule = Build(ERule::EDD);
    TWorkcenter* workcenter = Workcenters()[0];
    workcenter->m_machines.Add(new TMachine(workcenter, "New", 0, 'A'));

    EXPECT_TRUE(schedule.Evaluate(false));
    EXPECT_EQ(OrderOf(schedule), "J2 J1 J3 / / J2 J1 J3");
    EXPECT_EQ(schedule.FindSequence(workcenter->FindMachine("new")), schedule.m_sequences[1]);

    Jobs().Add(new TJob("Empty"));
    EXPECT_THROW(schedule.Evaluate(false), CInvalidArgException);
}

} // namespace

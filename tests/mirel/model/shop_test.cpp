#include "mirel/model/route.h"

#include "tests/mirel/model/model_fixture.h"

namespace {

using Shop = TModelTest;

TEST_F(Shop, JobsAreFittedToTheShopType)
{
    Load(SerializeMachineFile, "Workcenter W1|Workcenter W2|Workcenter W3");
    Load(SerializeJobFile, "Job J|Oper Y;2;C|Oper w3;3;B|Oper X;4;A");
    EXPECT_EQ(GetEnvironmentName(GetEnvironment()).Str(), "Flexible Job Shop");

    SetShopType(EShopType::Flow);
    EXPECT_EQ(RouteOf(*Jobs()[0]), "W1;0;A W2;0;A w3;3;B Y;2;C X;4;A");

    Jobs()[0]->m_route[0]->m_status = 'D';
    Jobs().Add(new TJob("Idle"));
    SetShopType(EShopType::Single);
    EXPECT_EQ(RouteOf(*Jobs()[0]), "W1;9;D");
    EXPECT_EQ(RouteOf(*Jobs()[1]), "W1;1;A");
}

TEST_F(Shop, BadOperationsAreExtractedAndEmptyJobsRemoved)
{
    LoadSmallShop();
    Workcenters()[0]->Rename("Saw", true);
    EXPECT_TRUE(Jobs()[0]->IsRouteValid());

    Jobs()[0]->m_route[0]->m_workcenterName = "w2";
    Jobs()[1]->m_route[0]->RemoveFromJob();
    Jobs()[1]->m_route[0]->m_workcenterName = "Gone";
    TOperationArray bad;
    for (TJob* job : Jobs()) {
        EXPECT_EQ(job->IsRouteValid(), job->m_name == "J3");
        job->ExtractBadOperations(bad);
    }
    EXPECT_EQ(bad.GetSize(), 2);
    bad.DestroyAll();

    EXPECT_EQ(RouteOf(*Jobs()[0]), "W2;4;A");
    EXPECT_TRUE(RemoveEmptyJobs());
    EXPECT_FALSE(RemoveEmptyJobs());
    EXPECT_EQ(NamesOf(Jobs()), "J1,J3");
}

TEST_F(Shop, AnOperationOutlivesItsWorkcenter)
{
    LoadSmallShop();
    TOperation* operation = Jobs()[0]->m_route[0];
    EXPECT_EQ(operation->GetDrawWorkcenter(), Workcenters()[0]);
    TSchedule().Dispatch(ERule::EDD);

    Workcenters().DestroyAt(0);
    EXPECT_EQ(operation->GetDrawWorkcenter()->m_color, kDefaultColor);
    EXPECT_EQ(ErrorOf([] { TSchedule().Dispatch(ERule::EDD); }), "Workcenter 'W1' does not exist.");
}

TEST_F(Shop, RoutesKeepTheirFieldsApart)
{
    Load(SerializeMachineFile, "Workcenter A\tB|Workcenter C");
    TRoute route;
    EXPECT_FALSE(route.IsValid());
    route.SetDefault();
    route.AddLine("c", 7, 'B');
    EXPECT_TRUE(route.IsValid());
    EXPECT_EQ(route.GetTotalTime(), 9);

    TJob job;
    EXPECT_EQ(route.ApplyToJob(job), 3);
    EXPECT_EQ(RouteOf(job), "A\tB;1;A C;1;A");

    TRoute copy;
    copy.FromJob(job);
    EXPECT_NE(copy, route);
    copy.AddLine("c", 7, 'B');
    EXPECT_EQ(copy, route);
    copy.AddLine("Unknown", 1);
    EXPECT_FALSE(copy.IsValid());
}

TEST_F(Shop, MachinesFollowTheMode)
{
    auto* workcenter = new TWorkcenter(TID(EKind::Workcenter, "W"), 3, 5, 'B');
    Workcenters().Add(workcenter);
    EXPECT_EQ(NamesOf(workcenter->m_machines), "W.01,W.02,W.03");
    EXPECT_TRUE(AnyAvailabilityDates());

    SetFlexibleMode(false);
    EXPECT_EQ(NamesOf(workcenter->m_machines), "W");
    const TMachine* machine = workcenter->m_machines[0];
    EXPECT_EQ(machine->m_status, 'B');

    workcenter->m_release = 0;
    CreateDefaultMachines();
    EXPECT_EQ(workcenter->m_machines[0], machine);
    EXPECT_FALSE(AnyAvailabilityDates());

    SetFlexibleMode(true);
    EXPECT_EQ(NamesOf(workcenter->m_machines), "W.01");
}

TEST_F(Shop, ASetupMatrixKeepsItsTimesWhenResized)
{
    TSetupMatrix matrix;
    matrix.SetAtGrow(0, 1, 4);
    matrix.SetAtGrow(2, 0, 7);
    EXPECT_EQ(matrix.GetDimension(), 3);
    EXPECT_EQ(matrix.GetAt(0, 1), 4);
    EXPECT_EQ(matrix.GetAt(2, 0), 7);
    EXPECT_EQ(matrix.GetAt(1, 3), 0);

    matrix.SetDimension(2);
    TSetupMatrix expected(2);
    expected.SetAt(0, 1, 4);
    EXPECT_EQ(matrix, expected);
    EXPECT_THROW(matrix.SetAt(2, 0, 1), CInvalidArgException);
}

} // namespace

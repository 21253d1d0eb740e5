#include "corvu/foundation/math/cartesian_point.h"
#include "corvu/foundation/math/matrix.h"
#include "corvu/foundation/math/quantity.h"
#include "corvu/foundation/math/random.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace CorvuMath;
using Corvu::CExcMessage;

namespace {

TEST(Random, FollowsTheMinimalStandardSequence)
{
    TRandom random(1);
    for (const int state : {16807, 282475249, 1622650073}) {
        EXPECT_EQ(random.Uniform(), state * 4.656612875e-10);
        EXPECT_EQ(random.GetSeed(), state);
    }

    random.SetSeed(-1);
    random.Uniform();
    EXPECT_EQ(random.GetSeed(), 2147483647 - 16807);

    random.SetSeed(2147483647);
    EXPECT_EQ(random.Uniform(), 0);
    random.Uniform();
    EXPECT_EQ(random.GetSeed(), 498165999);
}

TEST(CartesianPoint, MeasuresToLinesAndSegments)
{
    const TCartesianPoint point(0, 1);
    EXPECT_DOUBLE_EQ(point.GetDistanceToRay({1, 0}, {2, 0}, true), std::sqrt(2));
    EXPECT_DOUBLE_EQ(point.GetDistanceToRay({1, 0}, {2, 0}, false), 1);
    EXPECT_DOUBLE_EQ(point.GetDistanceToRay({3, 5}, {3, 5}, false), 5);

    double best = 6;
    point.GetDistanceToPt({3, 5}, best);
    point.GetDistanceToPt({4, 5}, best);
    point.GetDistanceToRay({10, 0}, {20, 0}, true, best);
    EXPECT_DOUBLE_EQ(best, 5);
    point.GetDistanceToRay({10, 0}, {20, 0}, false, best);
    EXPECT_DOUBLE_EQ(best, 1);
}

TEST(Matrix, InvertsWithPivotsFromTheDiagonal)
{
    const double matrix[] = {0, 2, 1, 1, 5, 3, 4, -1, 2};
    std::vector<double> inverse(9, NAN);
    ASSERT_TRUE(MatrixInvert(3, matrix, inverse.data()));
    EXPECT_THAT(inverse, testing::Pointwise(testing::DoubleNear(1e-9), {-13, 5, -1, -10, 4, -1, 21, -8, 2}));

    const double zeroRow[] = {1, 2, 0, 0};
    const double exchange[] = {0, 1, 1, 0};
    EXPECT_FALSE(MatrixInvert(2, zeroRow, inverse.data()));
    EXPECT_FALSE(MatrixInvert(2, exchange, inverse.data()));

    const double huge = 1e20;
    ASSERT_TRUE(MatrixInvert(1, &huge, inverse.data()));
    EXPECT_DOUBLE_EQ(inverse[0], 1e-20);
}

TEST(Matrix, DeletesARowAndAColumn)
{
    double matrix[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    MatrixDelete(3, matrix, 1);
    EXPECT_THAT(std::vector(matrix, matrix + 4), testing::ElementsAre(1, 3, 7, 9));
}

TEST(Quantity, ReadsAndWritesNumbersAndPercentages)
{
    TQuantity quantity;
    for (const char* text : {"12.5", "", "50%"}) {
        quantity.Load(text);
        CorvuIO::TStringBufferA written;
        quantity.Save(written, 6);
        EXPECT_EQ(written.ToString(), text);
    }
    EXPECT_EQ(quantity.GetInt(0, 9), 5);
    EXPECT_EQ(quantity.GetDbl(10, 20), 15);

    quantity.LoadNoThrow("many");
    EXPECT_EQ(quantity, TQuantity(50, false));
    quantity.LoadNoThrow("7% off");
    EXPECT_EQ(quantity, TQuantity(7, true));
    EXPECT_THROW(quantity.Load("7% off"), CExcMessage);
}

TEST(Quantity, ChecksTheRangeOfItsKind)
{
    EXPECT_NO_THROW(TQuantity(2.5, true).Check(true, 10, 20, 0, 50));
    EXPECT_NO_THROW(TQuantity(2.5, false).Check(false, 1, 3, 10, 50));
    EXPECT_THAT([] { TQuantity(2.5, false).Check(true, 1, 3, 0.5, 50); },
                testing::ThrowsMessage<CExcMessage>(testing::StrEq(
                    "Please enter an integer value from 1 to 3\nor a percentage amount from 0.5% to 50%")));
    EXPECT_NO_THROW(TQuantity::Qua100.CheckBasic());
    EXPECT_THROW(TQuantity(101, true).CheckBasic(), CExcMessage);
}

} // namespace

#include "platform/date_time.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsFromDayZero)
{
    EXPECT_EQ(COleDateTime(1899, 12, 30, 0, 0, 0), COleDateTime());
    EXPECT_EQ(COleDateTime(1900, 1, 1, 12, 0, 0).GetTotalSeconds(), 2.5 * 24 * 3600);
    EXPECT_EQ(COleDateTime(753, 4, 21, 6, 5, 9).Format("%Y-%m-%d %H:%M:%S"), "0753-04-21 06:05:09");
}

TEST(DateTime, RefusesADateThatDoesNotExist)
{
    EXPECT_EQ(COleDateTime(2008, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(COleDateTime(2007, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2008, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);
}

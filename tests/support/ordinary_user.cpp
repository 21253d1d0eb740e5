#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <unistd.h>

namespace Testing {

TOrdinaryUser::TOrdinaryUser() : m_wasRoot(geteuid() == 0)
{
    constexpr uid_t kNobody = 65534;
    if (m_wasRoot) {
        EXPECT_EQ(setresuid(kNobody, kNobody, 0), 0);
    }
}

TOrdinaryUser::~TOrdinaryUser()
{
    if (m_wasRoot) {
        EXPECT_EQ(setresuid(0, 0, 0), 0);
        // A change of user closes the process to inspection, which the leak checker needs.
        prctl(PR_SET_DUMPABLE, 1);
    }
}

} // namespace Testing

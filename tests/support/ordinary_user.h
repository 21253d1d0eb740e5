#pragma once

namespace Testing {

/// Makes file permissions bind the process for a scope: when it runs as root, it becomes "nobody".
/// Make the test's scratch folders inside the scope, so that they belong to that user.
class TOrdinaryUser
{
public:
    TOrdinaryUser();
    ~TOrdinaryUser();
    TOrdinaryUser(const TOrdinaryUser&) = delete;
    TOrdinaryUser& operator=(const TOrdinaryUser&) = delete;

private:
    bool m_wasRoot;
};

} // namespace Testing

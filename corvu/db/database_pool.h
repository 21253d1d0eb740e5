#pragma once

#include "corvu/db/database_cv.h"
#include "corvu/foundation/containers/smart_array.h"
#include "corvu/foundation/math/random.h"

#include <mutex>

namespace CorvuDB {

/// Owns several connections to one database. Any thread may ask an open pool for one.
class CDatabasePool : public Corvu::CSmartArray<CDatabaseCv>
{
public:
    CDatabasePool() = default;
    ~CDatabasePool() override { Close(); }

    // These three act on the connections that are opened later.
    bool EnableBcp();
    void SetQueryTimeout(unsigned seconds) { m_queryTimeout = seconds; }
    void SetDefaultDB(const char* name) { m_defaultDatabase = name; }

    /// Fills the empty pool with count connections, at least one; see CDatabase::Open for the connect string.
    /// A refusal or an exception keeps those that were opened before. False when the pool stays empty.
    bool Open(const char* connect, int count);
    void Close() { DestroyAll(); }

    bool IsOpen() const { return !IsEmpty(); }
    int GetPoolSize() const { return GetSize(); }

    /// The first connection on which a statement could start now, or else any. It is not reserved.
    CDatabaseCv& GetDB() { return PrivateGetDB(false); }
    /// The first connection on which no statement runs, or else any.
    CDatabaseCv& GetExclusiveDB() { return PrivateGetDB(true); }

private:
    CDatabaseCv& PrivateGetDB(bool exclusive);

    bool m_bcpWanted = false;
    unsigned m_queryTimeout = 0;
    CString m_defaultDatabase;
    std::mutex m_randomSync;
    CorvuMath::TRandom m_random;
};

} // namespace CorvuDB

#include "corvu/db/database_pool.h"

#include "corvu/db/bcp_library.h"

namespace CorvuDB {

bool CDatabasePool::EnableBcp()
{
    return m_bcpWanted = TBcpLibrary::Load();
}

bool CDatabasePool::Open(const char* connect, int count)
{
    if (IsOpen())
        AfxThrowInvalidArgException();

    do {
        auto database = std::make_unique<CDatabaseCv>();
        if (m_bcpWanted)
            database->EnableBcp();
        database->SetQueryTimeout(m_queryTimeout);
        if (!database->Open(connect))
            break;
        if (!m_defaultDatabase.IsEmpty())
            database->Use(m_defaultDatabase);
        Add(database.get());
        database.release();
    } while (GetSize() < count);
    return IsOpen();
}

CDatabaseCv& CDatabasePool::PrivateGetDB(bool exclusive)
{
    for (CDatabaseCv* database : *this) {
        if (database->IsAvailable(exclusive))
            return *database;
    }
    const std::scoped_lock lock(m_randomSync);
    return *GetAt(m_random.Uniform(GetSize()));
}

} // namespace CorvuDB

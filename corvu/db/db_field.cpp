#include "corvu/db/db_field.h"

#include "corvu/foundation/containers/smart_map.h"

#include <mutex>

namespace CorvuDB {

namespace {

struct TFieldRegistry
{
    static TFieldRegistry& Get()
    {
        static TFieldRegistry registry;
        return registry;
    }

    std::mutex sync;
    Corvu::CIntMap<CString, const char*> ids;
};

} // namespace

TDBField::TDBField(const char* name) : m_name(name)
{
    auto& [sync, ids] = TFieldRegistry::Get();
    const std::scoped_lock lock(sync);
    if (!ids.Lookup(m_name, m_id) && ids.GetCount() < kMaxFields) {
        m_id = ids.GetCount();
        ids.SetAt(m_name, m_id);
    }
}

int TDBField::GetFieldID(const char* name)
{
    auto& [sync, ids] = TFieldRegistry::Get();
    const std::scoped_lock lock(sync);
    const int* id = ids.Find(name);
    return id ? *id : kNoID;
}

} // namespace CorvuDB

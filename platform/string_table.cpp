#include "platform/string_table.h"

const char* TStringTable::Find(unsigned id) const
{
    const auto entry = std::ranges::lower_bound(m_entries, id, {}, &TStringEntry::id);
    return entry != m_entries.end() && entry->id == id ? entry->text : "";
}

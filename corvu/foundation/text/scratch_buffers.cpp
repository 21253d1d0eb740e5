#include "corvu/foundation/text/scratch_buffers.h"

#include "corvu/foundation/threads/thread.h"
#include "platform/exception.h"

#include <algorithm>

namespace CorvuThread {

template <class T>
struct TThreadSafeStatic<T>::TThreadData
{
    std::uint32_t id;
    CThread thread;
    std::vector<std::unique_ptr<T>> buffers;
    /// The thread_local slots that point at the buffers, in the same order.
    std::vector<T**> slots;
};

template <class T>
TThreadSafeStatic<T>::TThreadSafeStatic() = default;

template <class T>
TThreadSafeStatic<T>::~TThreadSafeStatic() = default;

template <class T>
T& TThreadSafeStatic<T>::Acquire(T*& slot)
{
    if (!slot) {
        slot = new T;
        Register(slot);
    }
    slot->Empty();
    return *slot;
}

template <class T>
void TThreadSafeStatic<T>::Register(T*& slot)
{
    const std::uint32_t id = CThread::GetCurrentID();
    const std::scoped_lock lock(m_sync);
    auto entry = std::ranges::lower_bound(m_entries, id, {}, &TThreadData::id);
    if (entry == m_entries.end() || entry->id != id)
        entry = m_entries.insert(entry, {id, CThread(id), {}, {}});
    entry->buffers.emplace_back(slot);
    entry->slots.push_back(&slot);
}

template <class T>
void TThreadSafeStatic<T>::PurgeFinishedThreads()
{
    const std::scoped_lock lock(m_sync);
    std::erase_if(m_entries, [](const TThreadData& entry) { return entry.thread.IsFinished(); });
}

template <class T>
void TThreadSafeStatic<T>::RemoveEntries(int index, int count)
{
    if (count < 1)
        return;
    const std::uint32_t caller = CThread::GetCurrentID();
    const std::scoped_lock lock(m_sync);
    if (index < 0 || count > static_cast<int>(m_entries.size()) - index)
        AfxThrowInvalidArgException();
    const auto first = m_entries.begin() + index;
    const auto last = first + count;
    if (const auto own = std::ranges::find(first, last, caller, &TThreadData::id); own != last)
        for (T** slot : own->slots)
            *slot = nullptr;
    m_entries.erase(first, last);
}

template <class T>
int TThreadSafeStatic<T>::GetCount() const
{
    const std::scoped_lock lock(m_sync);
    return static_cast<int>(m_entries.size());
}

template class TThreadSafeStatic<CorvuIO::TStringBufferA>;
template class TThreadSafeStatic<CorvuIO::TStringBufferW>;

// The priority makes the stores exist before, and outlive, every static object that builds a text.
[[gnu::init_priority(101)]] TThreadSafeStatic<CorvuIO::TStringBufferA> StaticStringBufferStorageA;
[[gnu::init_priority(101)]] TThreadSafeStatic<CorvuIO::TStringBufferW> StaticStringBufferStorageW;
[[gnu::init_priority(101)]] TThreadSafeConst<CString> StaticStringStorageA;
[[gnu::init_priority(101)]] TThreadSafeConst<CStringW> StaticStringStorageW;

} // namespace CorvuThread

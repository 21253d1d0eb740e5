#pragma once

#include "corvu/foundation/text/string_buffer.h"
#include "platform/cstring.h"

#include <memory>
#include <mutex>
#include <vector>

namespace CorvuThread {

/// Owns the scratch buffers of all threads, one entry a thread. A function keeps a thread_local pointer to
/// its buffer, so that building a text allocates nothing after the thread's first call.
template <class T>
class TThreadSafeStatic
{
public:
    TThreadSafeStatic();
    ~TThreadSafeStatic();

    /// The emptied buffer of a thread_local slot, created and registered on first use.
    T& Acquire(T*& slot);
    /// Takes over the buffer, made with new, that the calling thread's slot points to. The slot must live as
    /// long as its thread, as a thread_local does.
    void Register(T*& slot);
    /// Frees the buffers of every thread that has ended.
    void PurgeFinishedThreads();
    /// Frees the entries from index on, in ascending order of thread id, with their buffers; nothing for a
    /// count below 1. A range outside the entries throws CInvalidArgException. The calling thread's slots
    /// whose buffers go are emptied, so that it makes new ones; a running thread of another entry must not
    /// use its buffers again.
    void RemoveEntries(int index, int count);

    /// The number of threads that have buffers here.
    int GetCount() const;

private:
    struct TThreadData;

    mutable std::mutex m_sync;
    std::vector<TThreadData> m_entries; // ascending by thread id
};

/// Owns constants that are computed on first use and then live until the library unloads.
template <class T>
class TThreadSafeConst
{
public:
    /// Fills the slot, unless another call did so before, and returns its constant. Threads may race for one
    /// slot as long as they read it only through this call.
    template <class Value>
    const T& CreateOnce(T*& slot, const Value& value)
    {
        const std::scoped_lock lock(m_sync);
        if (!slot)
            slot = m_constants.emplace_back(std::make_unique<T>(value)).get();
        return *slot;
    }

private:
    std::mutex m_sync;
    std::vector<std::unique_ptr<T>> m_constants;
};

extern TThreadSafeStatic<CorvuIO::TStringBufferA> StaticStringBufferStorageA;
extern TThreadSafeStatic<CorvuIO::TStringBufferW> StaticStringBufferStorageW;
extern TThreadSafeConst<CString> StaticStringStorageA;
extern TThreadSafeConst<CStringW> StaticStringStorageW;

/// Lets a lambda fill an empty TStringBufferA and returns a copy of the text. Every lambda has its own buffer
/// in every thread, so calls may nest as long as none comes back to the same lambda.
template <class Fill>
CString BuildText(Fill fill)
{
    thread_local CorvuIO::TStringBufferA* slot = nullptr;
    CorvuIO::TStringBufferA& buffer = StaticStringBufferStorageA.Acquire(slot);
    fill(buffer);
    return buffer.ToString();
}

/// BuildText with a TStringBufferW.
template <class Fill>
CStringW BuildTextW(Fill fill)
{
    thread_local CorvuIO::TStringBufferW* slot = nullptr;
    CorvuIO::TStringBufferW& buffer = StaticStringBufferStorageW.Acquire(slot);
    fill(buffer);
    return buffer.ToString();
}

} // namespace CorvuThread

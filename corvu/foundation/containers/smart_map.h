#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <forward_list>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace CorvuPrivate {

constexpr int kFirstHashSize = 17;

/// The bucket count for so many entries: the smallest prime of a fixed table that reaches 5/4 of them.
int FindHashSize(int count);

} // namespace CorvuPrivate

namespace Corvu {

/// A hash map whose bucket table grows with its entries. Text keys compare with case.
/// A value stays at its address until it is removed. Iteration, in no particular order, gives key and
/// value pairs; an insertion ends the iterations under way.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CSmartMap
{
    struct TEntry
    {
        std::size_t hash;
        std::pair<const KEY, VALUE> pair;
    };
    using TChain = std::forward_list<TEntry>;

    template <bool kConst>
    class TIterator
    {
        using TBucket = std::conditional_t<kConst, const TChain, TChain>;

    public:
        TIterator(TBucket* bucket, TBucket* end) : m_bucket(bucket), m_end(end) { EnterFilledBucket(); }

        auto& operator*() const { return m_entry->pair; }
        auto* operator->() const { return &m_entry->pair; }
        bool operator==(std::default_sentinel_t) const { return m_bucket == m_end; }

        TIterator& operator++()
        {
            if (++m_entry == m_bucket->end()) {
                ++m_bucket;
                EnterFilledBucket();
            }
            return *this;
        }

    private:
        void EnterFilledBucket()
        {
            while (m_bucket != m_end && m_bucket->empty())
                ++m_bucket;
            if (m_bucket != m_end)
                m_entry = m_bucket->begin();
        }

        TBucket* m_bucket;
        TBucket* m_end;
        decltype(std::declval<TBucket&>().begin()) m_entry;
    };

public:
    CSmartMap() = default;
    CSmartMap(const CSmartMap&) = default;
    CSmartMap(CSmartMap&& other) noexcept { Swap(other); }

    CSmartMap& operator=(CSmartMap other) noexcept
    {
        Swap(other);
        return *this;
    }

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    int GetHashTableSize() const
    {
        return m_buckets.empty() ? CorvuPrivate::kFirstHashSize : static_cast<int>(m_buckets.size());
    }

    /// The key's value, or null.
    const VALUE* Find(ARG_KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        const std::size_t hash = Hash(key);
        for (const TEntry& entry : m_buckets[hash % m_buckets.size()])
            if (entry.hash == hash && entry.pair.first == key)
                return &entry.pair.second;
        return nullptr;
    }

    VALUE* Find(ARG_KEY key) { return const_cast<VALUE*>(std::as_const(*this).Find(key)); }
    bool Contains(ARG_KEY key) const { return Find(key) != nullptr; }

    /// Copies the key's value out; false, with the value untouched, when the key is absent.
    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        const VALUE* stored = Find(key);
        if (stored)
            value = *stored;
        return stored != nullptr;
    }

    /// The key's value; an absent key is added with a zero or default-constructed one.
    VALUE& operator[](ARG_KEY key)
    {
        VALUE* stored = Find(key);
        return stored ? *stored : Insert(key, VALUE());
    }

    void SetAt(ARG_KEY key, ARG_VALUE value)
    {
        if (VALUE* stored = Find(key))
            *stored = value;
        else
            Insert(key, VALUE(value));
    }

    /// False when the key is absent.
    bool RemoveKey(ARG_KEY key)
    {
        const VALUE* stored = Find(key);
        if (!stored)
            return false;
        m_buckets[Hash(key) % m_buckets.size()].remove_if(
            [stored](const TEntry& entry) { return &entry.pair.second == stored; });
        --m_count;
        return true;
    }

    void RemoveAll() { *this = CSmartMap(); }

    /// Makes room for so many more entries. Every insertion does that for itself.
    void CheckHashSize(int more = 0)
    {
        const std::int64_t expected = std::int64_t{m_count} + more;
        if (expected < std::int64_t{4} * GetHashTableSize() / 5)
            return;
        const int size =
            CorvuPrivate::FindHashSize(expected > INT32_MAX ? INT32_MAX : static_cast<int>(expected));
        if (size <= GetHashTableSize())
            return;

        for (TChain& chain : std::exchange(m_buckets, std::vector<TChain>(size)))
            PrivateRehashChain(chain);
    }

    TIterator<false> begin() { return {m_buckets.data(), m_buckets.data() + m_buckets.size()}; }
    TIterator<true> begin() const { return {m_buckets.data(), m_buckets.data() + m_buckets.size()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static std::size_t Hash(ARG_KEY key)
    {
        if constexpr (std::is_same_v<KEY, CString>) {
            const char* text = key;
            return std::hash<std::string_view>()(text ? text : "");
        } else {
            return std::hash<std::remove_cvref_t<ARG_KEY>>()(key);
        }
    }

    VALUE& Insert(ARG_KEY key, VALUE value)
    {
        CheckHashSize(1);
        if (m_buckets.empty())
            m_buckets = std::vector<TChain>(CorvuPrivate::kFirstHashSize);

        const std::size_t hash = Hash(key);
        TChain& chain = m_buckets[hash % m_buckets.size()];
        chain.push_front(TEntry{hash, {KEY(key), std::move(value)}});
        ++m_count;
        return chain.front().pair.second;
    }

    /// Relinks a chain of the former table into the present one; nothing is allocated or hashed again.
    void PrivateRehashChain(TChain& chain)
    {
        while (!chain.empty()) {
            TChain& target = m_buckets[chain.front().hash % m_buckets.size()];
            target.splice_after(target.before_begin(), chain, chain.before_begin());
        }
    }

    void Swap(CSmartMap& other) noexcept
    {
        m_buckets.swap(other.m_buckets);
        std::swap(m_count, other.m_count);
    }

    std::vector<TChain> m_buckets;
    int m_count = 0;
};

template <class KEY, class ARG_KEY>
class CIntMap : public CSmartMap<KEY, ARG_KEY, int, int>
{};

/// A map to objects that it does not own.
template <class KEY, class ARG_KEY, class T>
class CPointerMap : public CSmartMap<KEY, ARG_KEY, T*, T*>
{};

template <class T>
class CS2PMap : public CPointerMap<CString, const char*, T>
{};

class CS2SMap : public CSmartMap<CString, const char*, CString, const char*>
{};

/// Numbers with a flag each.
class CITestMap : public CIntMap<unsigned, unsigned>
{};

} // namespace Corvu

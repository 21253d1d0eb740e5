#pragma once

#include "platform/ascii.h"

#include <compare>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

/// A text value. Positions and lengths count code units; a range is clipped to the text, and a search
/// that finds nothing gives -1. A null pointer counts as the empty text.
template <class Char>
class CStringT
{
public:
    using TView = std::basic_string_view<Char>;
    using TStd = std::basic_string<Char>;

    CStringT() = default;
    CStringT(const Char* text) : m_text(ViewOf(text)) {}
    CStringT(const Char* text, int length) : m_text(length > 0 ? TView(text, length) : TView()) {}
    CStringT(TStd text) : m_text(std::move(text)) {}
    explicit CStringT(TView text) : m_text(text) {}
    explicit CStringT(Char c, int count = 1) : m_text(count > 0 ? count : 0, c) {}

    operator const Char*() const { return m_text.c_str(); }
    const Char* GetString() const { return m_text.c_str(); }
    TView View() const { return m_text; }
    const TStd& Str() const { return m_text; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    /// The index may be the length, which gives the terminating zero.
    Char operator[](std::integral auto index) const { return m_text[index]; }
    void SetAt(int index, Char c) { m_text.at(index) = c; }

    CStringT Left(int count) const { return Mid(0, count); }
    CStringT Right(int count) const { return Mid(GetLength() - Clip(count)); }
    CStringT Mid(int first) const { return CStringT(View().substr(Clip(first))); }
    CStringT Mid(int first, int count) const { return CStringT(View().substr(Clip(first), Clip(count))); }

    int Find(Char c, int start = 0) const { return ToIndex(m_text.find(c, Clip(start))); }
    int Find(const Char* text, int start = 0) const
    {
        return ToIndex(m_text.find(ViewOf(text), Clip(start)));
    }
    int FindOneOf(const Char* set) const { return ToIndex(m_text.find_first_of(ViewOf(set))); }
    int ReverseFind(Char c) const { return ToIndex(m_text.rfind(c)); }

    /// -1, 0 or 1.
    int Compare(const Char* other) const
    {
        const int order = View().compare(ViewOf(other));
        return (order > 0) - (order < 0);
    }
    int CompareNoCase(const Char* other) const { return Ascii::CompareNoCase(View(), ViewOf(other)); }

    CStringT& operator+=(const CStringT& text) { return Append(text.View()); }
    CStringT& operator+=(const Char* text) { return Append(ViewOf(text)); }
    CStringT& operator+=(Char c) { return Append(TView(&c, 1)); }
    CStringT& Append(TView text)
    {
        m_text.append(text);
        return *this;
    }

    void Delete(int index, int count = 1) { m_text.erase(Clip(index), Clip(count)); }
    void Truncate(int length) { m_text.resize(Clip(length)); }
    void Remove(Char c) { std::erase(m_text, c); }

    void Replace(Char from, Char to)
    {
        for (Char& c : m_text)
            c = c == from ? to : c;
    }

    void Replace(const Char* from, const Char* to)
    {
        const TView pattern = ViewOf(from);
        if (pattern.empty())
            return;
        TStd result;
        TView rest = m_text;
        for (auto at = rest.find(pattern); at != TView::npos; at = rest.find(pattern)) {
            result.append(rest.substr(0, at)).append(ViewOf(to));
            rest.remove_prefix(at + pattern.size());
        }
        m_text = std::move(result.append(rest));
    }

    CStringT& MakeLower()
    {
        for (Char& c : m_text)
            c = Ascii::ToLower(c);
        return *this;
    }

    CStringT& Trim() { return TrimRight().TrimLeft(); }

    CStringT& TrimLeft()
    {
        int count = 0;
        while (count < GetLength() && Ascii::IsSpace(m_text[count]))
            ++count;
        Delete(0, count);
        return *this;
    }

    CStringT& TrimRight()
    {
        while (!m_text.empty() && Ascii::IsSpace(m_text.back()))
            m_text.pop_back();
        return *this;
    }

    friend CStringT operator+(const CStringT& a, const CStringT& b) { return a.m_text + b.m_text; }
    friend CStringT operator+(const CStringT& a, const Char* b) { return a + CStringT(b); }
    friend CStringT operator+(const Char* a, const CStringT& b) { return CStringT(a) + b; }
    // These take a character and no other number, so that text + 1 does not append the code 1.
    friend CStringT operator+(const CStringT& a, std::same_as<Char> auto b) { return a.m_text + b; }
    friend CStringT operator+(std::same_as<Char> auto a, const CStringT& b) { return a + b.m_text; }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CStringT& a, const Char* b) { return a.View() == ViewOf(b); }
    friend std::strong_ordering operator<=>(const CStringT& a, const CStringT& b)
    {
        return a.View() <=> b.View();
    }
    friend std::strong_ordering operator<=>(const CStringT& a, const Char* b)
    {
        return a.View() <=> ViewOf(b);
    }

private:
    static TView ViewOf(const Char* text) { return text ? TView(text) : TView(); }
    static int ToIndex(std::size_t position)
    {
        return position == TView::npos ? -1 : static_cast<int>(position);
    }
    int Clip(int value) const { return value < 0 ? 0 : value > GetLength() ? GetLength() : value; }

    TStd m_text;
};

/// Narrow text: UTF-8 bytes, which pass through files unchanged even where they are not valid.
using CString = CStringT<char>;
/// Wide text: UTF-16 units.
using CStringW = CStringT<char16_t>;

template <class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const CString& text)
{
    return stream << text.View();
}

template <class Char>
struct std::hash<CStringT<Char>>
{
    std::size_t operator()(const CStringT<Char>& text) const
    {
        return std::hash<std::basic_string_view<Char>>()(text.View());
    }
};

#pragma once

/// A shared library that is loaded while the program runs, and released with this object.
class TSharedLibrary
{
public:
    /// A bare file name is searched where the system's loader looks for libraries.
    explicit TSharedLibrary(const char* fileName);
    ~TSharedLibrary();
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    /// Points to the exported function; false when it, or the whole library, is missing.
    template <class Function>
    bool Find(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(FindSymbol(name));
        return function != nullptr;
    }

private:
    void* FindSymbol(const char* name) const;

    void* m_handle;
};

#pragma once

#include "corvu/foundation/containers/keyed_array.h"

#include <memory>

namespace CorvuGui {

class CDataExchange;
class TSuperText;

/// A named item that is filed in a folder. Its path is no file's: the parts are separated by backslashes.
class TDitem
{
public:
    virtual ~TDitem() = default;

    const CString& GetTitle() const { return m_title; }
    /// Stores the title and then tests it.
    void SetTitle(const char* title);
    /// Empty for the top level, otherwise ending in a backslash.
    const CString& GetDir() const { return m_dir; }
    void SetDir(const char* dir);
    CString GetPath() const { return m_dir + m_title; }
    CString GetGLKey() const { return GetPath(); }

    /// Throws CExcMessage unless the title could name a file.
    virtual void TestTitle() const;
    virtual std::unique_ptr<TDitem> Clone() const = 0;
    /// Names the kind of item in menus and prompts.
    virtual CString GetTypeName() const = 0;
    /// Moves the item's fields, its title among them, to or from the controls of a CDlgDitemDetails.
    virtual void ExchangeData(CDataExchange& dx) = 0;
    /// Appends the title, bold and underlined, as a line.
    virtual void Describe(TSuperText& text) const;
    /// Whether the paths are the same, case included.
    virtual bool Equals(const TDitem& other) const { return GetPath() == other.GetPath(); }

protected:
    TDitem() = default;
    TDitem(const TDitem&) = default;
    TDitem& operator=(const TDitem&) = default;

    /// Appends the path's folders to the directory and takes its last part, untested, as the title.
    void LoadPath(const char* path);

private:
    CString m_title;
    CString m_dir;
};

/// Items, found by their paths.
class TDitemArray : public Corvu::CKeyedStrArray<TDitem>
{
public:
    /// Every directory must start with the old prefix.
    void ChangeDirs(const char* oldPrefix, const char* newPrefix);
};

} // namespace CorvuGui

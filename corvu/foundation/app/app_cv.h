#pragma once

#include "platform/cstring.h"
#include "platform/program_version.h"
#include "platform/reg_key.h"

#include <QRect>

#include <memory>
#include <optional>

namespace Corvu {

/// The key that holds an application's sections, under either root.
CString MakeProfilePath(const char* company, const char* appName);
/// The name of the running program's file.
CString GetProgramName();

/// The place for a program's network state. The library itself keeps nothing in it.
class CInternetSession
{};

/// The base of a program's application object: its machine-wide and per-user settings, its version and
/// the place of its main window.
///
/// Section and entry names ignore case. A reader gives its fallback for a missing value and for one of
/// another type; a writer tells whether the value was stored. The settings may be used from any thread.
class CAppCv
{
public:
    /// Without a name the application takes that of its program file.
    explicit CAppCv(const char* appName = nullptr);
    virtual ~CAppCv();
    CAppCv(const CAppCv&) = delete;
    CAppCv& operator=(const CAppCv&) = delete;

    /// The program's application object, the one made last; null when there is none.
    static CAppCv* GetCurrent();

    /// Start-up; false ends the program.
    virtual bool InitInstance() { return true; }
    /// Shut-down; returns the exit code.
    virtual int ExitInstance();

    const CString& GetAppName() const { return m_appName; }
    /// Names the company under which the settings are kept.
    void SetRegistryKey(const char* company) { m_company = company; }
    /// Such as "Software\Dunmore\Mirel".
    virtual CString GetProfilePath() const;

    /// The section's key; for writing it is created. Throws CExcMessage when it cannot be had.
    virtual CRegKey GetMachineKey(const char* section, bool write) const;
    virtual CRegKey GetUserKey(const char* section, bool write) const;

    /// Without an entry, deletes the whole section with those below it. Failures are ignored.
    virtual void DeleteMachineEntry(const char* section, const char* entry = nullptr);
    virtual void DeleteUserEntry(const char* section, const char* entry = nullptr);

    /// Makes these the only values of the section, in one step: on failure the old ones all stay.
    bool ReplaceMachineSection(const char* section, const TRegValues& values);

    virtual CString GetMachineString(const char* section, const char* entry,
                                     const char* fallback = nullptr) const;
    virtual CString GetUserString(const char* section, const char* entry,
                                  const char* fallback = nullptr) const;
    /// A null text only creates the section.
    virtual bool WriteMachineString(const char* section, const char* entry, const char* text);
    virtual bool WriteUserString(const char* section, const char* entry, const char* text);

    virtual int GetMachineInt(const char* section, const char* entry, int fallback = 0) const;
    virtual int GetUserInt(const char* section, const char* entry, int fallback = 0) const;
    virtual bool WriteMachineInt(const char* section, const char* entry, int value);
    virtual bool WriteUserInt(const char* section, const char* entry, int value);

    /// Booleans are written as integers.
    virtual bool GetMachineBool(const char* section, const char* entry, bool fallback = false) const;
    virtual bool GetUserBool(const char* section, const char* entry, bool fallback = false) const;

    /// Reals are kept as text with 12 decimals; an undefined one reads as the fallback.
    virtual double GetMachineDouble(const char* section, const char* entry, double fallback = 0) const;
    virtual double GetUserDouble(const char* section, const char* entry, double fallback = 0) const;
    virtual bool WriteMachineDouble(const char* section, const char* entry, double value);
    virtual bool WriteUserDouble(const char* section, const char* entry, double value);

    const TVersionInfo& GetVersionInfo() const { return GetProgramVersion(); }
    /// The first parts numbers of the version, joined by points.
    CString GetStrVersionInfo(int parts) const;

    /// The main window's rectangle on the screen; without a window to be seen, the whole screen.
    QRect GetMainRect() const;
    /// Moves the rectangle to the middle of GetMainRect.
    void CenterRect(QRect& rect) const;

    /// Made on first use and kept until ExitInstance.
    CInternetSession* GetInternetSession();

protected:
    /// For a program with windows to supply: its main window, unless there is none or it is minimised.
    virtual std::optional<QRect> GetMainWindowRect() const { return std::nullopt; }
    /// For a program with windows to supply.
    virtual QSize GetScreenSize() const { return {0, 0}; }

private:
    CString SectionPath(const char* section) const;
    CRegKey SectionKey(ERegRoot root, const char* section) const;
    void DeleteEntry(ERegRoot root, const char* section, const char* entry);

    CString m_appName;
    CString m_company;
    std::unique_ptr<CInternetSession> m_internetSession;
};

} // namespace Corvu

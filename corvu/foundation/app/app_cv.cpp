#include "corvu/foundation/app/app_cv.h"

#include "corvu/foundation/app/registry.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/conversions.h"

#include <algorithm>

namespace Corvu {

namespace {

constexpr ERegRoot kMachine = ERegRoot::LocalMachine;
constexpr ERegRoot kUser = ERegRoot::CurrentUser;
constexpr int kStoredDecimals = 12;

CAppCv* currentApp = nullptr;

double ReadReal(const CRegKey& key, const char* entry, double fallback)
{
    const double value = StrToDouble(GetRegValueStr(key, entry));
    return CorvuMath::IsNan(value) ? fallback : value;
}

} // namespace

CString MakeProfilePath(const char* company, const char* appName)
{
    return "Software" + strBSlash + company + strBSlash + appName;
}

CString GetProgramName()
{
    return CorvuIO::GetExeFullPath().Mid(CorvuIO::GetExePath().GetLength());
}

CAppCv::CAppCv(const char* appName) : m_appName(appName ? CString(appName) : GetProgramName())
{
    currentApp = this;
}

CAppCv::~CAppCv()
{
    if (currentApp == this)
        currentApp = nullptr;
}

CAppCv* CAppCv::GetCurrent()
{
    return currentApp;
}

int CAppCv::ExitInstance()
{
    m_internetSession.reset();
    return 0;
}

CString CAppCv::GetProfilePath() const
{
    return MakeProfilePath(m_company, m_appName);
}

CRegKey CAppCv::GetMachineKey(const char* section, bool write) const
{
    return OpenRegSubKey(kMachine, SectionPath(section), write);
}

CRegKey CAppCv::GetUserKey(const char* section, bool write) const
{
    return OpenRegSubKey(kUser, SectionPath(section), write);
}

void CAppCv::DeleteMachineEntry(const char* section, const char* entry)
{
    DeleteEntry(kMachine, section, entry);
}

void CAppCv::DeleteUserEntry(const char* section, const char* entry)
{
    DeleteEntry(kUser, section, entry);
}

bool CAppCv::ReplaceMachineSection(const char* section, const TRegValues& values)
{
    return SectionKey(kMachine, section).ReplaceValues(values);
}

CString CAppCv::GetMachineString(const char* section, const char* entry, const char* fallback) const
{
    return GetRegValueStr(SectionKey(kMachine, section), entry, fallback);
}

CString CAppCv::GetUserString(const char* section, const char* entry, const char* fallback) const
{
    return GetRegValueStr(SectionKey(kUser, section), entry, fallback);
}

bool CAppCv::WriteMachineString(const char* section, const char* entry, const char* text)
{
    return SetRegValueStr(SectionKey(kMachine, section), entry, text);
}

bool CAppCv::WriteUserString(const char* section, const char* entry, const char* text)
{
    return SetRegValueStr(SectionKey(kUser, section), entry, text);
}

int CAppCv::GetMachineInt(const char* section, const char* entry, int fallback) const
{
    return GetRegValueInt(SectionKey(kMachine, section), entry, fallback);
}

int CAppCv::GetUserInt(const char* section, const char* entry, int fallback) const
{
    return GetRegValueInt(SectionKey(kUser, section), entry, fallback);
}

bool CAppCv::WriteMachineInt(const char* section, const char* entry, int value)
{
    return SetRegValueInt(SectionKey(kMachine, section), entry, value);
}

bool CAppCv::WriteUserInt(const char* section, const char* entry, int value)
{
    return SetRegValueInt(SectionKey(kUser, section), entry, value);
}

bool CAppCv::GetMachineBool(const char* section, const char* entry, bool fallback) const
{
    return GetMachineInt(section, entry, fallback) != 0;
}

bool CAppCv::GetUserBool(const char* section, const char* entry, bool fallback) const
{
    return GetUserInt(section, entry, fallback) != 0;
}

double CAppCv::GetMachineDouble(const char* section, const char* entry, double fallback) const
{
    return ReadReal(SectionKey(kMachine, section), entry, fallback);
}

double CAppCv::GetUserDouble(const char* section, const char* entry, double fallback) const
{
    return ReadReal(SectionKey(kUser, section), entry, fallback);
}

bool CAppCv::WriteMachineDouble(const char* section, const char* entry, double value)
{
    return SetRegValueStr(SectionKey(kMachine, section), entry, DoubleToStr(value, kStoredDecimals));
}

bool CAppCv::WriteUserDouble(const char* section, const char* entry, double value)
{
    return SetRegValueStr(SectionKey(kUser, section), entry, DoubleToStr(value, kStoredDecimals));
}

CString CAppCv::GetStrVersionInfo(int parts) const
{
    const auto& numbers = GetVersionInfo().productVersion;
    CString text;
    for (int part = 0; part < std::min<int>(parts, numbers.size()); ++part)
        text += (part > 0 ? strDot : strEmpty) + IntToStr(numbers[part]);
    return text;
}

QRect CAppCv::GetMainRect() const
{
    return GetMainWindowRect().value_or(QRect(QPoint(0, 0), GetScreenSize()));
}

void CAppCv::CenterRect(QRect& rect) const
{
    const QRect main = GetMainRect();
    rect.moveTo(main.left() + (main.width() - rect.width()) / 2,
                main.top() + (main.height() - rect.height()) / 2);
}

CInternetSession* CAppCv::GetInternetSession()
{
    if (!m_internetSession)
        m_internetSession = std::make_unique<CInternetSession>();
    return m_internetSession.get();
}

CString CAppCv::SectionPath(const char* section) const
{
    return section && *section ? GetProfilePath() + strBSlash + section : GetProfilePath();
}

CRegKey CAppCv::SectionKey(ERegRoot root, const char* section) const
{
    return {root, SectionPath(section)};
}

void CAppCv::DeleteEntry(ERegRoot root, const char* section, const char* entry)
{
    if (entry && *entry)
        SectionKey(root, section).DeleteValue(entry);
    else if (section && *section)
        SectionKey(root, section).DeleteTree();
}

} // namespace Corvu

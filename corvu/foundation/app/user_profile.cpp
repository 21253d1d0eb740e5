#include "corvu/foundation/app/user_profile.h"

#include "corvu/foundation/app/app_cv.h"
#include "corvu/foundation/app/registry.h"
#include "corvu/foundation/text/constants.h"

namespace Corvu {

namespace {

CRegKey ProgramKey(const char* section)
{
    return {ERegRoot::CurrentUser, MakeProfilePath(nullptr, GetProgramName()) + strBSlash + section};
}

} // namespace

CString GetUserProfileStr(const char* section, const char* entry, const char* fallback)
{
    const CAppCv* app = CAppCv::GetCurrent();
    return app ? app->GetUserString(section, entry, fallback)
               : GetRegValueStr(ProgramKey(section), entry, fallback);
}

bool WriteUserProfileStr(const char* section, const char* entry, const char* text)
{
    CAppCv* app = CAppCv::GetCurrent();
    return app ? app->WriteUserString(section, entry, text)
               : SetRegValueStr(ProgramKey(section), entry, text);
}

int GetUserProfileInt(const char* section, const char* entry, int fallback)
{
    const CAppCv* app = CAppCv::GetCurrent();
    return app ? app->GetUserInt(section, entry, fallback)
               : GetRegValueInt(ProgramKey(section), entry, fallback);
}

bool WriteUserProfileInt(const char* section, const char* entry, int value)
{
    CAppCv* app = CAppCv::GetCurrent();
    return app ? app->WriteUserInt(section, entry, value) : SetRegValueInt(ProgramKey(section), entry, value);
}

} // namespace Corvu

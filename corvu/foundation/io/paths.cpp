#include "corvu/foundation/io/paths.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <filesystem>

namespace CorvuIO {

void AppendSlash(CString& path)
{
    if (!path.IsEmpty() && !path.View().ends_with(kFileSeparator))
        path += kFileSeparator;
}

void RemoveSlash(CString& path)
{
    const int last = path.GetLength() - 1;
    if (last > 0 && path[last] == kFileSeparator && path[last - 1] != kFileSeparator)
        path.Truncate(last);
}

void SplitPath(const char* path, CString& folder, CString& name)
{
    const CString whole = path;
    const int nameStart = whole.ReverseFind(kFileSeparator) + 1;
    folder = whole.Left(nameStart);
    name = whole.Mid(nameStart);
}

CString GetFileExtension(const char* path)
{
    const CString whole = path;
    const int point = whole.ReverseFind('.');
    return point > whole.ReverseFind(kFileSeparator) ? whole.Mid(point) : CString();
}

CString GetFullPath(const char* path)
{
    const CString given = path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(given.Str(), error);
    if (error)
        return given;

    CString full = absolute.lexically_normal().string();
    if (!given.View().ends_with(kFileSeparator))
        RemoveSlash(full);
    return full;
}

CString ToNativePath(const char* path)
{
    CString native = path;
    native.Replace('\\', kFileSeparator);
    return native;
}

bool IsValidFileChar(char character)
{
    constexpr std::string_view kSymbols = " !@#$%^&()-=_+'~`";
    return Ascii::IsAlnum(character) || kSymbols.find(character) != std::string_view::npos;
}

void TestFileName(const char* name)
{
    const std::string_view title = name ? name : "";
    if (title.empty())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_TITLE_EMPTY);
    if (Ascii::IsSpace(title.front()) || Ascii::IsSpace(title.back()))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_TITLE_WHITESPACE);

    const std::string_view rest(std::ranges::find_if_not(title, IsValidFileChar), title.end());
    if (!rest.empty())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_TITLE_RESTRICTED,
                                      CString(rest.data(), FirstCharacterSize(rest)));
}

} // namespace CorvuIO

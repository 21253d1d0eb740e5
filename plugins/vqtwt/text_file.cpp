#include "plugins/vqtwt/text_file.h"

#include "plugins/common/tokens.h"
#include "plugins/common/whole_file.h"
#include "plugins/vqtwt/failure.h"

#include <iomanip>
#include <sstream>

namespace Vqtwt {

TTokenReader::TTokenReader(const std::filesystem::path& path, const char* cannotOpenMessage,
                           std::size_t longestToken)
    : m_file(path), m_name(path.filename().string()), m_longestToken(longestToken)
{
    if (!m_file)
        throw TFailure(cannotOpenMessage);
}

std::string TTokenReader::Token()
{
    std::optional<std::string> token = PluginCommon::ReadToken(m_file, m_longestToken);
    if (m_file.bad())
        Fail("the file cannot be read");
    if (!token)
        Fail("a word is longer than " + std::to_string(m_longestToken) + " characters");
    return *std::move(token);
}

void TTokenReader::Fail(const std::string& problem) const
{
    throw TFailure(m_name + ": " + problem + ".\n");
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text)
{
    if (!PluginCommon::ReplaceFile(path, text))
        throw TFailure(" El archivo no se puede crear\n");
}

std::string FixedText(double number, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

} // namespace Vqtwt

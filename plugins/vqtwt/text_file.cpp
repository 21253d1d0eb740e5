#include "plugins/vqtwt/text_file.h"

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
    std::string token;
    m_file >> std::setw(static_cast<int>(m_longestToken) + 1) >> token;
    if (m_file.bad())
        Fail("the file cannot be read");
    if (token.size() > m_longestToken)
        Fail("a word is longer than " + std::to_string(m_longestToken) + " characters");
    return token;
}

void TTokenReader::Fail(const std::string& problem) const
{
    throw TFailure(m_name + ": " + problem + ".\n");
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream file(draft);
    file << text;
    file.close();

    std::error_code error;
    if (file)
        std::filesystem::rename(draft, path, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw TFailure(" El archivo no se puede crear\n");
    }
}

std::string FixedText(double number, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

} // namespace Vqtwt

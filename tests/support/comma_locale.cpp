#include "tests/support/comma_locale.h"

#include "tests/support/program_run.h"

#include <clocale>
#include <cstdlib>

namespace Testing {

TDecimalCommaLocale::TDecimalCommaLocale()
{
    const std::string locale = m_folder.PathOf("comma");
    if (RunProgram({"localedef", "-i", "de_DE", "-f", "ISO-8859-1", locale}, m_folder.Path()).exitCode != 0)
        return;
    m_previous = std::setlocale(LC_ALL, nullptr);
    setenv("LOCPATH", m_folder.Path().c_str(), 1);
    m_active = std::setlocale(LC_ALL, "comma") != nullptr;
    unsetenv("LOCPATH");
}

TDecimalCommaLocale::~TDecimalCommaLocale()
{
    if (m_active)
        std::setlocale(LC_ALL, m_previous.c_str());
}

} // namespace Testing

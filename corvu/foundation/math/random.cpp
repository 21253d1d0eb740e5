#include "corvu/foundation/math/random.h"

#include <ctime>

namespace CorvuMath {

TRandom::TRandom()
{
    const auto seconds = static_cast<std::uint32_t>(std::time(nullptr));
    m_state = static_cast<std::int32_t>(seconds ^ (seconds << 8) ^ (seconds << 16));
}

TRandom& TRandom::Get()
{
    static TRandom instance;
    return instance;
}

} // namespace CorvuMath

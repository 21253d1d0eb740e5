#include "corvu/calc/calc_stack.h"

#include <algorithm>

namespace CorvuCalc {

void TCalcStack::Pop(int count)
{
    if (count < 0)
        AfxThrowInvalidArgException();
    m_arStack.SetSize(GetHeight() - count);
}

void TCalcStack::ExtendVar(int index)
{
    if (index >= m_arGlobals.GetSize())
        m_arGlobals.SetSize(std::min(index, Corvu::COleVariantArray::kMaxSize) + 1);
}

} // namespace CorvuCalc

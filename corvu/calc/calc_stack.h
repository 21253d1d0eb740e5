#pragma once

#include "corvu/calc/variant_array.h"

namespace CorvuCalc {

/// What a run works on, and what it leaves for the next: the value stack and the global variables.
/// Slot 0 of the stack is reserved, so an empty stack has height 1.
struct TCalcStack
{
    TCalcStack() { ClearStack(); }

    int GetHeight() const { return m_arStack.GetSize(); }
    bool IsEmpty() const { return GetHeight() < 2; }
    COleVariant& GetTop() { return m_arStack[GetHeight() - 1]; }
    const COleVariant& GetTop() const { return m_arStack[GetHeight() - 1]; }

    void Pop(int count);
    void ClearStack() { m_arStack.SetSize(1); }
    /// Makes sure that the global variable of that index exists; a new one is empty.
    void ExtendVar(int index);

    Corvu::COleVariantArray m_arStack;
    Corvu::COleVariantArray m_arGlobals;
};

} // namespace CorvuCalc

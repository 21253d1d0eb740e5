#include "corvu/calc/func_manager.h"

#include "corvu/calc/calculator.h"
#include "corvu/calc/name_key.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"

#include <algorithm>

namespace CorvuCalc {

using CorvuPrivate::NameKey;

void TFuncManager::StartFunc(const char* name, const TFuncPrototype& prototype, TCalculator& program)
{
    const CString key = NameKey(name, m_bIC);
    if (m_mapFuncs.Contains(key))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_DUPLICATE_IDENTIFIER, name);
    m_mapFuncs.SetAt(key, {prototype, program.GetPos()});
    m_pCurFunc = m_mapFuncs.Find(key);
    program.AddStack(0);
}

void TFuncManager::AddLocalVar(int index)
{
    if (m_pCurFunc)
        m_nFrame = std::max(m_nFrame, index + 1);
}

void TFuncManager::EndFunc(TCalculator& program)
{
    if (m_pCurFunc)
        program.SetLabel(m_pCurFunc->m_nEntry, m_nFrame);
    m_pCurFunc = nullptr;
    m_nFrame = 0;
}

const TFuncManager::TIDDef* TFuncManager::GetFuncDef(const char* name) const
{
    const CString key = NameKey(name, m_bIC);
    return key.IsEmpty() ? nullptr : m_mapFuncs.Find(key);
}

} // namespace CorvuCalc

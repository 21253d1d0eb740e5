#include "corvu/calc/id_manager.h"

#include "corvu/calc/calculator.h"
#include "corvu/calc/name_key.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"

#include <algorithm>

namespace CorvuCalc {

using CorvuPrivate::NameKey;
using CorvuPrivate::ThrowLibMessage;

TIDManager::TIDManager(TIDManager* parent, bool ignoreCase)
    : m_pParent(parent), m_pLoop(parent ? parent->m_pLoop : nullptr), m_nRef(parent ? parent->m_nRef : 0),
      m_bGlobal(!parent || parent->m_bGlobal), m_bIC(ignoreCase)
{}

TIDManager::TIDManager(TIDManager* parent, bool ignoreCase, const char* label)
    : TIDManager(parent, ignoreCase)
{
    m_strLabel = label;
    if (!m_strLabel.IsEmpty() && FindLabel(label))
        ThrowLibMessage(IDS_LIB_DUPLICATE_LABEL, label);
    m_pOuterLoop = std::exchange(m_pLoop, this);
}

int TIDManager::AddVar(const char* name, TSimpleType type, int index)
{
    const CString key = NameKey(name, m_bIC);
    if (m_mapVars.Contains(key))
        ThrowLibMessage(IDS_LIB_DUPLICATE_IDENTIFIER, name);

    if (index < 0)
        index = m_nRef;
    if (type.IsSimple())
        type.SetModifyer(tmReference);
    m_mapVars.SetAt(key, {type, index, m_bGlobal});
    m_nRef = std::max(m_nRef, index + 1);
    return index;
}

const TIDManager::TIDDef* TIDManager::GetVarDef(const char* name) const
{
    const CString folded = NameKey(name, true);
    if (folded.IsEmpty())
        return nullptr;
    for (const TIDManager* scope = this; scope; scope = scope->m_pParent) {
        if (const TIDDef* variable = scope->m_mapVars.Find(scope->m_bIC ? folded.GetString() : name))
            return variable;
    }
    return nullptr;
}

void TIDManager::SetLocal()
{
    m_bGlobal = false;
    m_nRef = 0;
}

void TIDManager::ConvertFuncArgs()
{
    for (auto& [name, argument] : m_mapVars)
        argument.m_nIndex -= m_nRef + 1;
    m_nRef = 0;
}

TIDManager& TIDManager::FindLoopedIDM(const char* label, bool forContinue) const
{
    if (label && *label) {
        TIDManager* loop = FindLabel(label);
        if (!loop)
            ThrowLibMessage(IDS_LIB_UNDEFINED_LABEL, label);
        if (forContinue && !loop->m_bContinue)
            ThrowLibMessage(IDS_LIB_LABEL_REJECTS_CONTINUE, label);
        return *loop;
    }

    for (TIDManager* loop = m_pLoop; loop; loop = loop->m_pOuterLoop) {
        if (!forContinue || loop->m_bContinue)
            return *loop;
    }
    ThrowLibMessage(IDS_LIB_BREAK_OUTSIDE_LOOP);
}

void TIDManager::FinalizeLoop(TCalculator& program, int breakTarget, int continueTarget) const
{
    for (const int pos : m_arBreaks)
        program.SetLabel(pos, breakTarget);
    for (const int pos : m_arContinues)
        program.SetLabel(pos, continueTarget);
}

int TIDManager::CountHeldValues(const TIDManager* outermost) const
{
    int count = 0;
    for (const TIDManager* loop = m_pLoop; loop; loop = loop->m_pOuterLoop) {
        count += loop->m_bHoldsValue;
        if (loop == outermost)
            break;
    }
    return count;
}

TIDManager* TIDManager::FindLabel(const char* label) const
{
    for (TIDManager* loop = m_pLoop; loop; loop = loop->m_pOuterLoop) {
        if (loop->m_bIC ? loop->m_strLabel.CompareNoCase(label) == 0 : loop->m_strLabel == label)
            return loop;
    }
    return nullptr;
}

} // namespace CorvuCalc

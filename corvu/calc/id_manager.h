#pragma once

#include "corvu/calc/simple_type.h"
#include "corvu/foundation/containers/smart_map.h"
#include "platform/array.h"

namespace CorvuCalc {

class TCalculator;

/// A scope: the variables of one block and, for a loop or a switch, the jumps that wait for its end.
/// It numbers its variables on from where its parent stands, so sibling blocks share their slots.
/// A scope must not outlive its parent. A call that throws changes nothing.
class TIDManager
{
public:
    struct TIDDef
    {
        TSimpleType m_type; ///< a reference or an array
        int m_nIndex = 0;
        bool m_bGlobal = false;
    };

    /// A plain scope; without a parent, the top level, whose variables are global.
    TIDManager(TIDManager* parent, bool ignoreCase);
    /// A loop scope. The label may be empty; it must not be that of an enclosing loop.
    TIDManager(TIDManager* parent, bool ignoreCase, const char* label);
    TIDManager(const TIDManager&) = delete;
    TIDManager& operator=(const TIDManager&) = delete;

    /// Returns the variable's index; a negative one asks for the next free index.
    int AddVar(const char* name, TSimpleType type, int index = -1);
    /// The innermost variable of that name, or null.
    const TIDDef* GetVarDef(const char* name) const;

    /// Makes this the scope of a function: its variables lie in the frame, numbered from 0.
    void SetLocal();
    /// Turns the variables defined so far into the arguments, which lie below the frame.
    void ConvertFuncArgs();

    bool IsGlobal() const { return m_bGlobal; }
    bool IsTopLevel() const { return !m_pParent; }
    /// The next free index.
    int GetNRef() const { return m_nRef; }
    bool GetIC() const { return m_bIC; }

    bool AcceptsContinue() const { return m_bContinue; }
    void RejectContinue() { m_bContinue = false; }

    /// The loop that a "break" or "continue" with that label, which may be empty, refers to.
    TIDManager& FindLoopedIDM(const char* label, bool forContinue) const;
    void AddBreak(int pos) { m_arBreaks.Add(pos); }
    void AddContinue(int pos) { m_arContinues.Add(pos); }
    /// Points the jumps given to AddBreak and AddContinue at their targets.
    void FinalizeLoop(TCalculator& program, int breakTarget, int continueTarget) const;

    /// A switch keeps its value on the stack up to its first label.
    void SetHoldsValue(bool holds) { m_bHoldsValue = holds; }
    /// The values that a jump must drop to leave every loop scope up to that one; for null, all of them.
    int CountHeldValues(const TIDManager* outermost) const;

private:
    TIDManager* FindLabel(const char* label) const;

    Corvu::CSmartMap<CString, const char*, TIDDef, const TIDDef&> m_mapVars;
    CString m_strLabel;
    TIDManager* m_pParent;
    TIDManager* m_pLoop; // the nearest loop scope, which may be this one
    TIDManager* m_pOuterLoop = nullptr;
    CArray<int> m_arBreaks;
    CArray<int> m_arContinues;
    int m_nRef;
    bool m_bGlobal;
    bool m_bIC;
    bool m_bContinue = true;
    bool m_bHoldsValue = false;
};

} // namespace CorvuCalc

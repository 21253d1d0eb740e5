#pragma once

#include "corvu/calc/func_prototype.h"
#include "corvu/foundation/containers/smart_map.h"

namespace CorvuCalc {

class TCalculator;

/// The user functions of one compilation. Functions do not nest.
class TFuncManager
{
public:
    struct TIDDef : TFuncPrototype
    {
        int m_nEntry = 0; ///< the position of the command that opens its frame
    };

    explicit TFuncManager(bool ignoreCase) : m_bIC(ignoreCase) {}
    TFuncManager(const TFuncManager&) = delete;
    TFuncManager& operator=(const TFuncManager&) = delete;

    /// Begins a function at the end of the program, with the command that opens its frame.
    void StartFunc(const char* name, const TFuncPrototype& prototype, TCalculator& program);
    /// Makes the current function's frame cover that variable; nothing outside a function.
    void AddLocalVar(int index);
    /// Gives the frame its final size.
    void EndFunc(TCalculator& program);

    /// Null when there is no such function.
    const TIDDef* GetFuncDef(const char* name) const;
    /// The function being compiled, or null.
    const TIDDef* GetCurFuncDef() const { return m_pCurFunc; }
    bool GetIC() const { return m_bIC; }

private:
    Corvu::CSmartMap<CString, const char*, TIDDef, const TIDDef&> m_mapFuncs;
    bool m_bIC;
    const TIDDef* m_pCurFunc = nullptr;
    int m_nFrame = 0;
};

} // namespace CorvuCalc

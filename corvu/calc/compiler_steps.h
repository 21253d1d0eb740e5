#pragma once

#include "corvu/calc/calculator.h"
#include "corvu/calc/compiler.h"
#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"

// What the compiler's expression and statement steps share.
namespace CorvuCalc::Steps {

/// Counts the steps of the descent, so that deeply nested text is refused long before it can overflow the
/// thread's stack. A parenthesis takes one step for each level of priority.
class TDescent
{
public:
    /// A statement, with its scope, takes as much stack as this many steps of an expression.
    static constexpr int kStatementSteps = 3;

    explicit TDescent(TCompiler::TCompilerState& state, int steps = 1)
        : m_depth(state.m_nDepth), m_steps(steps)
    {
        if (m_depth >= kMaxDepth)
            CorvuPrivate::ThrowOutOfMemory();
        m_depth += m_steps;
    }
    TDescent(const TDescent&) = delete;
    TDescent& operator=(const TDescent&) = delete;
    ~TDescent() { m_depth -= m_steps; }

private:
    static constexpr int kMaxDepth = 4000;

    int& m_depth;
    int m_steps;
};

/// Throws the library's message unless the condition holds.
inline void Require(bool condition, unsigned messageId)
{
    if (!condition)
        CorvuPrivate::ThrowLibMessage(messageId);
}

/// The flags of a jump that is taken on that value and always drops the condition.
constexpr unsigned JumpOn(bool value)
{
    return TCalculator::cgPopOnJump | TCalculator::cgPopOnNoJump | (value ? 0u : TCalculator::cgNegate);
}

// These append a jump whose target is not known yet and return its position, for LandHere.

inline int AddOpenJump(TCalculator& program)
{
    program.AddGoto(0);
    return program.GetPos() - 1;
}

inline int AddOpenJumpOn(TCalculator& program, bool value)
{
    program.AddCondGoto(0, JumpOn(value));
    return program.GetPos() - 1;
}

inline void LandHere(TCalculator& program, int jump)
{
    program.SetLabel(jump, TCalculator::kHere);
}

inline void AddConvertTo(TCalculator& program, const TSimpleType& type)
{
    program.AddConvert(type.GetZeroConst().GetType());
}

} // namespace CorvuCalc::Steps

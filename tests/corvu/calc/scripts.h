#pragma once

#include "corvu/calc/calc_stack.h"
#include "corvu/calc/calculator.h"
#include "corvu/calc/compiler.h"
#include "corvu/foundation/text/exc_message.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {

/// Collects what a program prints, with "|" between the lines.
class TRecorder : public CorvuCalc::TCalcData
{
public:
    void ProtectedPrint(const char* text) override
    {
        m_lines += (m_count++ > 0 ? "|" : "") + std::string(text);
    }
    const std::string& GetLines() const { return m_lines; }

private:
    std::string m_lines;
    int m_count = 0;
};

constexpr const char* kInvalidArgument = "invalid argument";

/// The message that the action ends with, or kInvalidArgument; empty when it ends well.
template <class Action>
std::string FailureOf(Action action)
{
    try {
        action();
    } catch (const Corvu::CExcMessage& exception) {
        return exception.GetMessage().Str();
    } catch (const CInvalidArgException&) {
        return kInvalidArgument;
    }
    return {};
}

/// Compiles and runs the source. Returns the printed lines, with a failure as the last line.
inline std::string Outcome(const std::string& source, const CorvuCalc::TCompiler& compiler, TRecorder& data,
                           bool throwOnNan = false)
{
    const std::string failure = FailureOf([&] {
        CorvuCalc::TCalculator program;
        program.SetThrowOnNan(throwOnNan);
        compiler.CompileCode(source.c_str(), program);
        CorvuCalc::TCalcStack stack;
        program.Calculate(data, stack);
        EXPECT_EQ(stack.GetHeight(), 1) << source;
    });
    if (!failure.empty())
        data.ProtectedPrint(failure.c_str());
    return data.GetLines();
}

inline std::string Outcome(const std::string& source, bool throwOnNan = false)
{
    static const CorvuCalc::TCompiler compiler;
    TRecorder data;
    return Outcome(source, compiler, data, throwOnNan);
}

struct TScriptCase
{
    const char* source;
    const char* outcome;
};

inline void ExpectOutcomes(std::initializer_list<TScriptCase> cases)
{
    for (const auto& [source, outcome] : cases)
        EXPECT_EQ(Outcome(source), outcome) << source;
}

} // namespace Testing

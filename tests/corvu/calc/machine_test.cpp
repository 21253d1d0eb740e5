#include "corvu/calc/generate_print.h"
#include "corvu/foundation/threads/thread.h"
#include "tests/corvu/calc/scripts.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace CorvuCalc;
using namespace Testing;

std::string Listing(const TCalculator& program)
{
    CString text = program.ToString();
    text.Replace("\r\n", "|");
    return text.Str();
}

std::string Apply(TCalcData::TOperation operation, const std::vector<COleVariant>& args)
{
    TCalcData data;
    std::string result;
    const std::string failure = FailureOf([&] {
        result = (data.*operation)(args.data(), static_cast<int>(args.size())).ToText().ToNarrow().Str();
    });
    return result + failure;
}

TEST(Machine, ListsACompiledFunction)
{
    TCalculator program;
    TCompiler().CompileCode("int g(int x) { return x * 2; } print(g(4));", program);
    EXPECT_EQ(Listing(program),
              " 0 Jump to 8| 1 Stack frame 0| 2 Push L[-2]| 3 Push 2I| 4 Call MultiplyI(2)|"
              " 5 Return (pop 1)| 6 Push 0I| 7 Return (pop 1)| 8 Push 4I| 9 Convert type to int|"
              "10 Gosub to 1|11 Call Print(1)|12 Pop 1|");
    EXPECT_TRUE(program.ContainsCall(&TCalcData::MultiplyI));
    EXPECT_FALSE(program.ContainsCall(&TCalcData::MultiplyF));

    TRecorder data;
    program.Calculate(data);
    EXPECT_EQ(data.GetLines(), "8");
}

TEST(Machine, ListsTheOtherCommands)
{
    TCalculator program;
    program.AddClear();
    program.AddPushConst("a\"b");
    program.AddPushConst(true);
    program.AddPushConst(2.5);
    program.AddPushVar(3, TCalculator::pvGlobal | TCalculator::pvVariant);
    program.AddCondGoto(2, TCalculator::cgNegate | TCalculator::cgPopOnNoJump);
    program.AddCondGoto(0, TCalculator::cgPopOnJump);
    program.AddQuit();
    program.SetLabel(6, TCalculator::kHere);
    EXPECT_EQ(Listing(program), "0 Clear Stack|1 Push \"a\"\"b\"|2 Push 1B|3 Push 2.5|4 Push G[3] Variant|"
                                "5 Jump to 2 if 0, pop on non-jump|6 Jump to 8 if 1, pop on jump|7 Quit|");
}

TEST(Machine, RefusesCommandsThatTheStackCannotServe)
{
    const std::pair<std::function<void(TCalculator&)>, const char*> cases[] = {
        {[](auto& p) { p.AddQuit(); }, "Stack empty on return"},
        {[](auto& p) { p.AddPop(2); }, "Not enough elements in Stack for Pop in position 0"},
        {[](auto& p) { p.AddCall(&TCalcData::AddI, 2); }, "Not enough arguments in Stack in position 0"},
        {[](auto& p) { p.AddCondGoto(0, 0); }, "Stack empty on conditional GoTo in position 0"},
        {[](auto& p) { p.AddConvert(VT_I4); }, "Stack empty on type convert"},
        {[](auto& p) { p.AddRet(1); }, "Not enough elements in stack for subroutine return in position 0"},
        {[](auto& p) { p.AddRet(0); }, "Not enough elements in stack for subroutine return in position 0"},
        {[](auto& p) { p.AddCall(&TCalcData::SwEqualS, 1); }, kInvalidArgument},
        {[](auto& p) { p.AddPushVar(0, 0); }, kInvalidArgument},
        {[](auto& p) { p.AddGoto(-1); }, kInvalidArgument},
        {[](auto& p) { p.AddCommands(p); }, kInvalidArgument},
    };
    for (const auto& [build, message] : cases) {
        TCalculator program;
        TCalcData data;
        EXPECT_EQ(FailureOf([&] {
                      build(program);
                      program.CalculateExpression(data);
                  }),
                  message);
    }
}

TEST(Machine, AnEndlessLoopEndsWhenItsThreadIsStopped)
{
    // Shared with the thread, which a machine that never met the request would leave running.
    const auto run = std::make_shared<std::pair<TCalculator, CString>>();
    TCompiler().CompileCode("while (true) {}", run->first);
    const auto thread = CorvuThread::CThread::Start([run] {
        try {
            TCalcData data;
            run->first.Calculate(data);
        } catch (const CorvuThread::CExcBreak& exception) {
            run->second = exception.GetMessage();
        }
    });
    thread.StopNoWait("enough");
    ASSERT_TRUE(thread.WaitFor(5000)) << "the loop ran on";
    EXPECT_EQ(run->second, "enough");
}

TEST(Operations, ThoseThatNoSyntaxReaches)
{
    COleVariant variable = 3.0;
    EXPECT_EQ(Apply(&TCalcData::AssignPowerF, {TCalcData::CreateRef(variable), 2}), "9");
    EXPECT_EQ(variable.Get<double>(), 9);
    EXPECT_EQ(Apply(&TCalcData::PowerF, {4, 0.5}), "2");
    // Called outside a run too, an array that cannot be had ends with the script's message.
    COleVariant array;
    EXPECT_EQ(Apply(&TCalcData::InitializeA, {TCalcData::CreateRefToVar(array), 1 << 30, 1.5}),
              "Out of memory");
    EXPECT_EQ(Apply(&TCalcData::StringPercentF, {0.125}), "12.5%");
    EXPECT_EQ(Apply(&TCalcData::StringI, {-12}), "-12");
    EXPECT_EQ(Apply(&TCalcData::StringI, {255, "é%%%-+6.4d|"}), "é%+0255 |");
    EXPECT_EQ(Apply(&TCalcData::StringI, {255, "%04X"}), "00FF");
    for (const char* format : {"", "%", "%%", "%s", "%n", "%d%d", "%*d", "%ld", "%1$d", "%5", "%d%"})
        EXPECT_EQ(Apply(&TCalcData::StringI, {1, format}), kInvalidArgument) << format;
}

TEST(GeneratePrint, WritesSourceThatPrintsTheMessage)
{
    EXPECT_EQ(GeneratePrint("%1 too large", "x"), "Print(x, \" too large\");\r\n");
    EXPECT_EQ(GeneratePrint("%1 too large", "\"n\""), "Print(\"n too large\");\r\n");
    EXPECT_EQ(GeneratePrint("%2\t\n", "x"), "");
    EXPECT_EQ(Outcome(GeneratePrint("\"%1\\%2%3 100%", "1 + 1", "\"b\"", "\"").Str()), "\"2\\b 100%");
}

} // namespace

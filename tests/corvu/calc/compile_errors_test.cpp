#include "tests/corvu/calc/scripts.h"

#include "corvu/foundation/threads/thread.h"

#include <pthread.h>

#include <ctime>
#include <latch>
#include <memory>
#include <random>

namespace {

using namespace CorvuCalc;
using namespace Testing;

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

/// Runs the program on a library thread, which is stopped once it has computed for 50 ms, however busy the
/// machine is. A run may end in a result or a message (the stop's too); one that ends leaves a clean stack.
/// Returns false where the run goes on after the stop, with a copy of the program of its own.
bool RunOrStop(const TCalculator& program, const std::string& source)
{
    clockid_t clock{};
    std::latch started(1);
    const auto thread = CorvuThread::CThread::Start(
        [&clock, &started, run = std::make_shared<std::pair<TCalculator, std::string>>(program, source)] {
            pthread_getcpuclockid(pthread_self(), &clock);
            started.count_down();
            TRecorder data;
            TCalcStack stack;
            try {
                run->first.Calculate(data, stack);
                EXPECT_EQ(stack.GetHeight(), 1) << run->second;
            } catch (const Corvu::CExcMessage&) {
            } catch (const CInvalidArgException&) {
            }
        });
    started.wait();
    constexpr long kComputingNs = 50'000'000;
    while (!thread.WaitFor(5)) {
        // A thread that has just ended has no clock any more, and the next wait sees the end.
        timespec used{};
        if (clock_gettime(clock, &used) == 0 && used.tv_sec * 1'000'000'000L + used.tv_nsec >= kComputingNs) {
            thread.StopNoWait();
            return thread.WaitFor(5000);
        }
    }
    return true;
}

TEST(CompileErrors, PointAtTheCurrentLexem)
{
    ExpectOutcomes({
        {"int i; i = 2.5;",
         "Line 1, column 15: Postfix operation = was applied to the wrong argument type ((int&,float))"},
        {"print(foo(bar));", "Line 1, column 14: Undefined identifier bar"},
        {"print();", "Line 1, column 8: Function \"print\" cannot be called with arguments ()"},
        {"int x = 0x10;", "Line 1, column 9: Bad symbol \"0\""},
        {"switch (1) { case 1: int x; }",
         "Line 1, column 29: Switch may jump over initialization of a local variable"},
        {"int a = 1;\r\nint b = a +;", "Line 2, column 12: Unexpected lexem \";\""},
        {"{\n  int a;", "Line 2, column 1: End of file reached by Lexical Analyzer"},
        {"  é", "Line 1, column 3: Bad symbol \"é\""},
        {"print(2147483648);", "Line 1, column 7: integer too large"},
    });
}

TEST(CompileErrors, NameTheFault)
{
    const TScriptCase cases[] = {
        {"++5;", "Prefix operation ++ was applied to the wrong argument type ((int))"},
        {"int a, b; a.b;", "Postfix operation . was applied to the wrong argument type ((int&,int&))"},
        {"true && 1;", "Postfix operation && was applied to the wrong argument type ((int))"},
        {"true ? \"a\" : 1;", "Alternatives of the ?: operator are of mismatching types (string and int)"},
        {"1 ? 2 : 3;", "Condition is not boolean"},
        {"while (1) { }", "Condition is not boolean"},
        {"print((int)1);", "Unexpected lexem \")\""},
        {"void f(float &x) { } int i; f(i);", "Function \"f\" cannot be called with arguments (int&)"},
        {"void f() { } print(f());", "Function \"print\" cannot be called with arguments (void)"},
        {"for (int i;;) { int I; }", "Duplicate identifier I"},
        {"for (int i;;) break; i;", "Undefined identifier i"},
        {"void f() { } void F() { }", "Duplicate identifier F"},
        {"{ int f() { } }", "; expected"},
        {"return 5;", "; expected"},
        {"while outer (true) { }", "( expected"},
        {"int 5;", "identifier expected"},
        {"string s = 1;", "Type mismatch at initialization"},
        {"int v[] = {1, 2.5};", "Type mismatch at initialization"},
        {"int v[];", "Array was not initialized"},
        {"int v[1.0];", "Array dimension is not integer"},
        {"void x;", "Void variables are not allowed"},
        {"int f(void x) { }", "Void variables are not allowed"},
        {"int f(x) { }", "Type name is expected"},
        {"int f() { return 1.5; }", "Type mismatch at return"},
        {"switch (1.5) { default: }", "Switch expression must be integer or string"},
        {"switch (1) { case 1.5: }", "Mismatched types in switch"},
        {"switch (1) { default: default: }", "Duplicate default in switch"},
        {"switch (1) { }", "Switch with no labels"},
        {"switch (1) { default: continue; }", "Break or continue outside of a loop"},
        {"/* open", "Comment was not closed"},
    };
    for (const auto& [source, message] : cases) {
        const std::string outcome = Outcome(source);
        EXPECT_EQ(outcome.substr(outcome.find(": ") + 2), message) << source;
    }
}

TEST(CompileErrors, DeepNestingIsRefusedAndLongTextIsNot)
{
    for (const char* piece : {"(", "{", "!", "abs(", "1,", "x=", "v[", "true?1:", "if(true)", "for(;;)",
                              "do ", "switch(1){", "if(true);else "}) {
        const std::string outcome = Outcome("int x, v[1];" + Repeated(piece, 100'000));
        EXPECT_TRUE(outcome.starts_with("Line 1, column ") && outcome.ends_with(": Out of memory"))
            << piece << outcome;
    }
    EXPECT_EQ(Outcome("print" + Repeated("(", 200) + "1" + Repeated(")", 200) + ";"), "1");
    EXPECT_EQ(Outcome(Repeated("if (false); else ", 1000) + "print(0" + Repeated("+2-1", 5000) + ");"),
              "5000");
}

TEST(CompileErrors, ADamagedProgramRunsOrGivesAPlacedMessage)
{
    const std::string program =
        R"(float f(int &a, string v[]) { do { switch (a) { case 1: break; default: return 1.5e1; } }
        while (a++ > 0 && v[0] != "\x41"); } /* c */ string w[2] = {"a"}; for (int i; i < 2 ? true : false; ++i) f(i, w);)";
    const TCompiler compiler;
    std::minstd_rand random(1);
    for (int round = 0; round < 500; ++round) {
        std::string source = program;
        source.replace(random() % program.size(), random() % 6, program, random() % program.size(),
                       random() % 6);
        TCalculator commands;
        const std::string failure = FailureOf([&] { compiler.CompileCode(source.c_str(), commands); });
        EXPECT_TRUE(failure.empty() || failure.starts_with("Line ")) << source;
        if (failure.empty()) {
            ASSERT_TRUE(RunOrStop(commands, source)) << "the run went on after its stop: " << source;
        }
    }
}

} // namespace

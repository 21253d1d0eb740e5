// Times the calculator: runs of a few scripts, and the compiler on sources of growing size.

#include "bench/bench_support.h"
#include "corvu/calc/calculator.h"
#include "corvu/calc/compiler.h"

#include <string>

namespace {

using namespace CorvuCalc;

void MeasureRun(const char* name, const char* source)
{
    TCalculator program;
    TCompiler().CompileCode(source, program);
    TCalcData data;
    Measure(name, [&] { program.Calculate(data); });
}

void MeasureCompiling(int lines)
{
    std::string source;
    for (int line = 0; line < lines; ++line) {
        const std::string name = "v" + std::to_string(line);
        source += "int " + name + " = 2 * (3 + 4); /* note */ if (" + name + " > 1) print(\"large\");\n";
    }
    const TCompiler compiler;
    Measure(("compile " + std::to_string(lines) + " lines").c_str(), [&] {
        TCalculator program;
        compiler.CompileCode(source.c_str(), program);
    });
}

} // namespace

int main()
{
    MeasureRun("1,000 additions", "int sum; for (int i = 0; i < 1000; i++) sum = sum + i;");
    PrintPeakMemory();
    MeasureRun("1,000,000 additions", "int sum; for (int i = 0; i < 1000000; i++) sum = sum + i;");
    PrintPeakMemory();
    MeasureRun("fib(25) by recursion",
               "int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); } fib(25);");
    MeasureRun("100,000 string appends", "string s; for (int i = 0; i < 100000; i++) s += \"x\";");
    for (const int lines : {100, 1'000, 10'000})
        MeasureCompiling(lines);
    return 0;
}

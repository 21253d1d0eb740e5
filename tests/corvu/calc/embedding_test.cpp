#include "corvu/calc/id_manager.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_parser.h"
#include "corvu/gui/supertext/super_text.h"
#include "corvu/res/calc_texts.h"
#include "platform/text_codec.h"
#include "tests/corvu/calc/scripts.h"

#include <vector>

namespace {

using namespace CorvuCalc;
using namespace Testing;

class TDoubler : public TRecorder
{
public:
    COleVariant Twice(const COleVariant* args, int) { return m_factor * GetI(args[0]); }

    const char* FuncToName(TOperation operation) const override
    {
        static const TNamerElement names[] = {{AsOperation(&TDoubler::Twice), "Twice"}, m_neEnd};
        const char* name = ProtectedFuncToName(operation, names);
        return *name ? name : TCalcData::FuncToName(operation);
    }

private:
    int m_factor = 2;
};

class TOwnCompiler : public TCompiler
{
public:
    TOwnCompiler()
    {
        m_bLoopLabels = true;
        AddFunctionAndProc("twice", {stpI, "i"}, TCalcData::AsOperation(&TDoubler::Twice));
    }

    std::string Run(const char* source) const
    {
        TDoubler data;
        return Outcome(source, *this, data);
    }

    std::pair<int, int> GetLevels() const { return {GetMaxPriority(), GetCommaPriority()}; }

    using TCompiler::AddConstant;
    using TCompiler::AddFunction;
    using TCompiler::AddFunctionProc;
    using TCompiler::AddPostfixOper;
    using TCompiler::AddPostfixOperProc;
    using TCompiler::DelConstant;
    using TCompiler::DelFunction;
    using TCompiler::DelPostfixOper;
    using TCompiler::SetFunctionIC;
};

TEST(Embedding, ProgramsShareVariablesThroughAScopeAndAStack)
{
    const TCompiler compiler;
    TIDManager scope(nullptr, true);
    TCalculator first, second;
    compiler.CompileCode("int a = 20;", first, &scope);
    compiler.CompileCode("print(a + 1);", second, &scope);

    TRecorder data;
    TCalcStack stack;
    first.Calculate(data, stack);
    second.Calculate(data, stack);
    EXPECT_EQ(data.GetLines(), "21");
    EXPECT_EQ(stack.GetHeight(), 1);

    TCalcStack copy = stack;
    copy.m_arGlobals[scope.GetVarDef("A")->m_nIndex] = 4;
    second.Calculate(data, copy);
    second.Calculate(data, stack);
    EXPECT_EQ(data.GetLines(), "21|5|21");
    EXPECT_EQ(FailureOf([&] { second.Calculate(data); }), kInvalidArgument);
}

TEST(Embedding, ADerivedCompilerAddsLabelsAndFunctions)
{
    const TOwnCompiler compiler;
    EXPECT_EQ(
        compiler.Run("for outer (int i = 1; i < 3; i++) while (true) { print(twice(i)); continue outer; }"),
        "2|4");
    EXPECT_EQ(
        compiler.Run("switch a (1) { switch (2) { break A; default: } default: print(1); } while a (false);"),
        "");
    EXPECT_EQ(compiler.Run("while a (true) while A (true);"), "Line 1, column 24: Duplicate loop label A");
    EXPECT_EQ(compiler.Run("while (true) break b; ;"), "Line 1, column 23: Undefined loop label b");
    EXPECT_EQ(compiler.Run("switch s (1) { default: continue s; }"),
              "Line 1, column 37: Label s does not define the \"continue\" operator");

    TCalculator program;
    compiler.CompileExpression("-twice(-1)", program);
    const TDoubler names;
    EXPECT_EQ(program.ToString(&names), "0 Push -1I\r\n1 Call Twice(1)\r\n2 Call NegateI(1)\r\n");
    EXPECT_EQ(program.ToString(), "0 Push -1I\r\n1 Call UF(1)\r\n2 Call NegateI(1)\r\n");
}

TEST(Embedding, TheTablesCanBeChanged)
{
    TOwnCompiler compiler;
    const TFuncPrototype twoFloats(TCompiler::stpF, "ff");
    EXPECT_EQ(FailureOf([&] { compiler.AddPostfixOper('+', 4, TCompiler::toChain); }),
              "Duplicate operation +");
    EXPECT_EQ(FailureOf([&] { compiler.AddPostfixOperProc('~', twoFloats, nullptr); }),
              "Operation ~ does not exist");
    EXPECT_EQ(FailureOf([&] { compiler.AddFunction("MAX"); }), "Duplicate function MAX");
    EXPECT_EQ(FailureOf([&] { compiler.DelFunction("sin"); }), "Function sin does not exist");
    EXPECT_EQ(FailureOf([&] { compiler.AddConstant("Pi", 3); }), "Duplicate constant Pi");
    compiler.DelConstant("pi");
    EXPECT_EQ(FailureOf([&] { compiler.DelConstant("pi"); }), "Constant pi does not exist");

    compiler.AddPostfixOper('^', 2, TCompiler::toRight, false);
    compiler.AddPostfixOperProc('^', twoFloats, &TCalcData::PowerF);
    compiler.AddFunction("first");
    compiler.AddFunctionProc("first", twoFloats, nullptr);
    EXPECT_EQ(compiler.Run("print(first(2 * 2 ^ 3 ^ 2, 0));"), "1024");
    compiler.AddPostfixOperProc('-', twoFloats, nullptr);
    // An operation registered without a procedure is refused where it stands.
    EXPECT_EQ(compiler.Run("1 - 1;"),
              "Line 1, column 6: " + CorvuPrivate::AfxLibString(IDS_LIB_OPERATION_NOT_IMPLEMENTED, "-"));
    compiler.SetFunctionIC(false);
    EXPECT_EQ(compiler.Run("print(TRUE);"), "Line 1, column 11: Undefined identifier TRUE");

    EXPECT_EQ(compiler.GetLevels(), std::pair(15, 14));
    compiler.DelPostfixOper(',');
    EXPECT_EQ(compiler.GetLevels(), std::pair(14, 14));
}

/// Notes each check that the operations ask for, and refuses to assign 13, as a number or a text, or to
/// change a variable that holds it.
class TChecker : public TRecorder
{
public:
    const std::string& GetChecks() const { return m_checks; }

protected:
    void TestArrInitArg(const COleVariant*, int count) override { Note("array", count); }
    void TestFFF(const COleVariant*, int count) override { Note("float", count); }
    void TestManyArg(const COleVariant*, int count) override { Note("many", count); }
    void TestAssignArg(const COleVariant* args, int count) override
    {
        Note("assign", count);
        for (const COleVariant& operand : {args[0], args[1]}) {
            if (operand.ToText().View() == u"13")
                Corvu::ThrowMessage("13 is refused");
        }
    }

private:
    void Note(const char* check, int count)
    {
        m_checks += (m_checks.empty() ? "" : "|") + std::string(check) + ' ' + std::to_string(count);
    }

    std::string m_checks;
};

TEST(Embedding, ADerivedDataChecksTheOperandsOfOperations)
{
    const TCompiler compiler;
    for (const auto& [source, checks] : std::initializer_list<TScriptCase>{
             {"1 + 2 + 3; true & false; \"a\" + \"b\"; max(1.5, 2);", "many 3|many 2|many 2|many 2"},
             {"true | false; true ^ false; 6 & 3; 6 | 3; 6 ^ 3; 2 * 3; max(3, 4); min(3, 1, 2); 1.5 + 2; "
              "1.5 * 2; min(0.5, 1);",
              "many 2|many 2|many 2|many 2|many 2|many 2|many 2|many 3|many 2|many 2|many 2"},
             {"7.0 / 2 - 1; 7.5 % 2;", "float 2|float 2|float 2"},
             {"7 / 2 - 1; -1.5 * 1 < 2; sqrt(4.0);", "many 2"},
             {"int v[3] = {4}; string s[2];", "array 3|array 3"},
             {"float f; f = 2; f += 1; int i; ++i; i <<= 1; bool b; b |= true;",
              "assign 2|assign 2|assign 2|assign 2|assign 2"},
             {"bool b; b = true; b &= true; b ^= false; int i; i = 1; i &= 3; i |= 4; i ^= 1; i >>= 1; i /= "
              "2; "
              "i %= 5; float f; f -= 1; f *= 2; f /= 4; f %= 3; string s; s = \"a\";",
              "assign 2|assign 2|assign 2|assign 2|assign 2|assign 2|assign 2|assign 2|assign 2|assign 2|"
              "assign 2|assign 2|assign 2|assign 2|assign 2"},
             // Every change of a variable is checked, but not its definition.
             {"int i = 13; float f = 13; string s = \"13\"; bool b = true;", ""},
             {"int i = 1; i++; i--; --i; ++i;", "assign 2|assign 2|assign 2|assign 2"},
             {"int v[2]; v[1] = 3; v[0]++; v[1]--; ++v[0]; v[1] *= 2;",
              "array 3|assign 2|assign 2|assign 2|assign 2|assign 2"},
             {"string s = \"a,b\"; extract(s, \",\"); s += \"c\";", "assign 2|assign 2"},
         }) {
        TChecker data;
        EXPECT_EQ(Outcome(source, compiler, data), "") << source;
        EXPECT_EQ(data.GetChecks(), checks) << source;
    }

    // Two operations that no syntax reaches.
    TChecker direct;
    COleVariant thirteen = 13.0;
    const COleVariant power[] = {4.0, 0.5}, assignPower[] = {TCalcData::CreateRef(thirteen), 2};
    (direct.*&TCalcData::PowerF)(power, 2);
    EXPECT_EQ(FailureOf([&] { (direct.*&TCalcData::AssignPowerF)(assignPower, 2); }), "13 is refused");
    EXPECT_EQ(direct.GetChecks(), "float 2|assign 2");
    EXPECT_EQ(thirteen.Get<double>(), 13);

    // A check that throws stops the operation before it changes the variable.
    std::vector<std::pair<std::string, const char*>> changes = {
        {"int x = 13; x++;", "13"},
        {"int x = 13; x--;", "13"},
        {"string x = \"1\"; x = \"13\";", "1"},
        {"string x = \"1\"; x += \"13\";", "1"},
        {"string x = \"1\"; extract(x, \"13\");", "1"},
    };
    for (const char* change : {"=", "&=", "|=", "^=", "<<=", ">>=", "+=", "-=", "*=", "/=", "%="})
        changes.emplace_back(std::string("int x = 20; x ") + change + " 13;", "20");
    for (const char* change : {"=", "+=", "-=", "*=", "/=", "%="})
        changes.emplace_back(std::string("float x = 20; x ") + change + " 13;", "20");
    for (const auto& [source, kept] : changes) {
        TIDManager scope(nullptr, true);
        TCalculator program;
        compiler.CompileCode(source.c_str(), program, &scope);
        TChecker data;
        TCalcStack stack;
        EXPECT_EQ(FailureOf([&] { program.Calculate(data, stack); }), "13 is refused") << source;
        EXPECT_EQ(stack.m_arGlobals[scope.GetVarDef("X")->m_nIndex].ToText().ToNarrow().Str(), kept)
            << source;
    }
}

TEST(Embedding, CompilesALoneExpression)
{
    const TCompiler compiler;
    TCalcData data;
    TCalculator program;
    EXPECT_EQ(compiler.CompileExpression("1 + 2 + 3.5", program), TCompiler::stpF);
    EXPECT_EQ(program.GetPos(), 4);
    EXPECT_EQ(program.CalculateExpression(data).Get<double>(), 6.5);

    EXPECT_EQ(FailureOf([&] { compiler.CompileExpression("1 2", program); }), "Position 2: extra characters");
    EXPECT_EQ(FailureOf([&] { compiler.CompileExpression("1 +", program); }),
              "Position 3: End of file reached by Lexical Analyzer");
}

TEST(Embedding, CompilesAnExpressionInsideAnotherText)
{
    const TCompiler compiler;
    TCalculator program;
    CString text;
    CorvuIO::TStringParser parser("$=max(1, 2)  ;y");
    parser.SetPos(2);
    EXPECT_EQ(compiler.CompileExpression(parser, program, text), TCompiler::stpI);
    EXPECT_EQ(text, "max(1, 2)  ");
    parser.TestSymbolHard(";");
    EXPECT_EQ(FailureOf([&] { compiler.CompileExpression(parser, program, text); }),
              "Position 15: Undefined identifier y");
}

TEST(Rendering, KeepsEveryCharacterOfAFaultyText)
{
    const char* source = "  if (é $ \"€\")\r\n\t12ab \"open\r\n x; \"\\x€ // end";
    CorvuGui::TSuperText rendered(nullptr);
    TCompiler().CreateSuperText(source, rendered);
    EXPECT_EQ(Narrow(rendered.ToUnicode()), source);
}

TEST(Rendering, HandsEachLexemToADerivedCompiler)
{
    struct TMarker : TCompiler
    {
        void AppendSuperText(const char* text, int from, int to, int lexem, const char* lexemText,
                             CorvuGui::TSuperText& result) const override
        {
            result.Add(("<" + std::to_string(lexem) + lexemText + ">").c_str());
            TCompiler::AppendSuperText(text, from, to, lexem, lexemText, result);
        }
    };
    CorvuGui::TSuperText rendered(nullptr);
    TMarker().CreateSuperText(" do \"a\" $ /**/", rendered);
    EXPECT_EQ(Narrow(rendered.ToUnicode()), "<0> <159do>do <6a>\"a\" <2>$ <1>/**/");
}

} // namespace

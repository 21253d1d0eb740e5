#include "corvu/calc/variant_array.h"
#include "tests/corvu/calc/scripts.h"
#include "tests/support/comma_locale.h"

#include <clocale>

namespace {

using namespace Testing;

void ExpectNumberTexts()
{
    ExpectOutcomes({
        {R"(print(7/2, " ", -7%2, " ", -7.0%2, " ", int(2.5), " ", int(-2.5), " ", 1<<33, " ", 2147483647+1, " ", 6^3);)",
         "3 -1 1 3 -2 2 -2147483648 5"},
        {R"(print(1.0/3, " ", string(1.0/3), " ", 1<2, " ", string(1<2), " ", int("x"), " ", length("a\n" "b"));)",
         "0.333333333333333 0.333333 1 true -1 4"},
        {R"(print(1e20); print(-0.0); print(1e999); print(float(" -1.5e1 ")); print(float("1,5")); print(int("2.5"));)",
         "1E+20|0|?|-15|?|2"},
    });
}

TEST(Language, WritesAndReadsNumbers)
{
    ExpectNumberTexts();
}

TEST(Language, IgnoresADecimalCommaLocale)
{
    const TDecimalCommaLocale comma;
    ASSERT_TRUE(comma.IsActive());

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectNumberTexts();
}

TEST(Language, OperatorsBindAndGroupAsInC)
{
    ExpectOutcomes({
        {"print(2 + 3 * 4); print((2 + 3) * 4); print(10 - 3 - 2); print(1 + 2 - 3 + 4); print(24 / 4 / 2);",
         "14|20|5|4|3"},
        {"print(1 << 2 + 1); print(-8 >> 1); print(1 | 6 ^ 3 & 2); print(~5); print(- -5); print(010);",
         "8|-4|5|-6|5|10"},
        {"print(1 < 2 == 2 <= 2, 1 > 2, 3 >= 3.0, 1 != 1, false < true, -2147483648 < 1);", "101011"},
        {"print(!true || true && false, true & false, true | false, true ^ true ^ true);", "0011"},
        {"int a, b; a = b = 3; false ? a : b = 1; print(a, b, (a, b, 7), false ? 1 : true ? 2 : 3);", "3172"},
        {"int i = 1; print(i, i++); print(i--); print(++i); print(--i);", "21|2|2|1"},
        {"int i = 7; i += 5; i -= 2; i *= 3; i /= 4; i %= 4; i <<= 4; i >>= 1; i |= 3; i &= 13; i ^= 5; "
         "print(i);",
         "12"},
        {"float f; f = 7; f += 1; f -= 0.5; f *= 2; f /= 4; f %= -2; print(f);", "-0.25"},
        {"bool b; b = true; b &= false; print(b); b |= true; print(b); b ^= true; print(b);", "0|1|0"},
        {R"(print(int(true), float(true), string(7) + string("a"), float(1) / 2, int 2.7, +3);)",
         "117a0.533"},
    });
}

TEST(Language, BuiltInFunctions)
{
    ExpectOutcomes({
        {"print(abs(-3)); print(abs(-2.5)); print(sqrt(16)); print(exp(0)); print(log(8, 2)); print(log(1));",
         "3|2.5|4|1|3|0"},
        {"print(round(-2.5)); print(round(pi, 2)); print(floor(7.9, -1)); print(floor(-0.5)); "
         "print(ceil(1.21, 1));",
         "-2|3.14|0|-1|1.3"},
        {"print(max(1, 2.5), min(3, 1, 2), max(3, 4), min(0.5, 1), isnan(1.0/0), isnan(1));", "2.5140.510"},
        {R"(float n = float("x"); print(max(n, 1), max(1, n)); float v[] = {2, n, 1}; print(max(v), min(v));)",
         "?1|21"},
        {R"(string s = "abc"; print(left(s, 5)); print(left(s, -1)); print(right(s, 2)); print(length(s));)",
         "abc||bc|3"},
        {R"(print(mid("abc", 1)); print(mid("abc", 1, 1)); print(mid("abc", 4)); print(mid("abc", -1, 2)); print(mid("abc", 0, -1));)",
         "bc|b||ab|"},
        {R"(string s = "a::b"; print(extract(s, ""), s); print(extract(s, "::"), s); print(extract(s, "::"), length(s));)",
         "a::b|ab|b0"},
    });
}

TEST(Language, Strings)
{
    ExpectOutcomes({
        {R"(print("é€😀", length("é€😀"), "\r");)", "é€😀4r"},
        {R"(print("a" < "B", "a" == "A", "B" > "a", "" < "a", "x" == "x");)", "10111"},
        {R"(string s = "ab"; s = s; s += s; s += s; print(s); print(extract(s, s), length(s));)",
         "abababab|0"},
        {R"(string s = "a", t = s; t += "b"; void f(string u) { u = "c"; } f(s); print(s, t);)", "aab"},
    });
}

TEST(Language, Arrays)
{
    ExpectOutcomes({
        {R"(void swap(int &a, int &b) { int t = a; a = b; b = t; }
            void sort(int v[]) {
                for (int i = 0; i < length(v); i++) for (int j = 0; j < i; j++) if (v[i] < v[j]) swap(v[i], v[j]);
            }
            int v[5] = {3, -1, 2}; sort(v); print(v); print(max(v)); v[5] = 1;)",
         "-1 0 0 2 3|3|Subscript out of range"},
        {"int v[2] = {4, 2, 3}, w[-5]; print(v); print(w); print(min(v)); v[-1];",
         "4 2 3|0|2|Subscript out of range"},
        {R"(bool b[] = {true, false, true}; print(print(b)); string s[3] = {"a"}; s[2] += "c"; print(s);)",
         "101|3|a  c"},
        {"float v[] = {1, 1.0/3, 2}; print(v);", "1 0.333333 2"},
    });
}

TEST(Language, Functions)
{
    ExpectOutcomes({
        {R"(int fib(int n) { return n < 2 ? n : fib(n-1) + fib(n-2); }
            void down(int n, int &sum) { if (n == 0) return; int t = 0; down(n-1, t); sum = t + n; }
            int s; down(5000, s); PRINT(Fib(20), " ", S);)",
         "6765 12502500"},
        {R"(int n; bool t() { n++; return true; }
            int nx(int i) { return i + 2; }
            string w(string s) { string r = s; r += r; return r; }
            for (int i = 0; i < 5; i = i > 0 && t() ? nx(i) : 1) print(w(string(i)));
            //
            print(false && t(), true || t(), n);)",
         "00|11|33|012"},
        {R"(string none() { } float half(float x) { x /= 2; return x; } print(length(none), half(3));)",
         "01.5"},
        {"int abs(int x) { return 7; } int pi = 3; print(abs(-1), pi); return; print(0);", "73"},
    });
}

TEST(Language, LoopsAndScopes)
{
    ExpectOutcomes({
        {"int i; while (true) { if (++i == 2) continue; else if (i > 3) break; print(i); }", "1|3"},
        {"int i; do { i++; continue; print(0); } while (i < 3); print(i);", "3"},
        {"int i; for (i = 5; ; i--) { if (i > 3) continue; break; } for (;;) break; print(i);", "3"},
        {"int x = 1; { int x = x + 1; print(x); } for (int i; i < 2; i++) { int y; y++; print(x, y); }",
         "2|11|11"},
    });
}

TEST(Language, Switches)
{
    ExpectOutcomes({
        {R"(string s = "a,b,x,c,q", r;
            while (s != "") {
                switch (extract(s, ",")) {
                case "a": r += "1"; case "b": r += "2"; break; default: r += "?"; case "q": r += "3"; continue;
                case "c": r += "4";
                }
                r += ".";
            }
            print(r);)",
         "12.2.?34.3"},
        {"int k = 2; switch (2) { print(0); default: print(1); case k: { int x; print(2); } }", "0|2"},
        {"switch (1) { default: print(1); } switch (1) { case 2: print(2); }", "1"},
    });
}

// Outcome checks the height of the stack.
TEST(Language, AJumpBeforeTheFirstLabelDropsTheSwitchValue)
{
    ExpectOutcomes({
        {"switch (1) { break; case 1: print(1); } print(2);", "2"},
        {"for (int i; i < 3; i++) switch (i) { switch (i) { continue; default: } default: print(i); }", ""},
        {"switch (1) { while (true) break; switch (2) { default: break; } case 1: print(1); }", "1"},
        {"switch (1) { return; default: print(1); }", ""},
    });
}

TEST(Language, FloatVariablesStayFloats)
{
    const char* source = R"(float one() { return 1; }
        float x = one(), y = true ? 1 : 2.5, v[] = {float(1), 2.5};
        x += 0.5; y /= 4; v[0] = 0.25; print(x, " ", y); print(v);)";
    EXPECT_EQ(Outcome(source), "1.5 0.25|0.25 2.5");
    EXPECT_EQ(Outcome(source, true), "1.5 0.25|0.25 2.5");
    EXPECT_EQ(Outcome("print(1.0 / 0);", true), "An operation yielded Nan in position 2");
}

TEST(Language, ArithmeticWithoutAnAnswer)
{
    constexpr const char* kByZero = "Runtime error: division by zero";
    ExpectOutcomes({
        {"print(1/0);", kByZero},
        {"print(1%0);", kByZero},
        {"int i; i /= i;", kByZero},
        {"int i; i %= i;", kByZero},
        {"int m = -2147483648; print(m / -1, m % -1, -m, abs(m), m * m);",
         "-21474836480-2147483648-21474836480"},
        {"print(1.0/0 > 1);", "Runtime error: comparing a NAN"},
        {"int x = int(0.0/0);", "Runtime error: converting a NAN to int"},
        {"print(int(2147483647.4)); print(int(2147483647.5));", "2147483647|integer too large"},
    });
}

TEST(Language, RunawayScriptsRunOutOfMemory)
{
    // The stack stops at its bound, before the recursion below could take the machine's memory.
    Corvu::COleVariantArray stack;
    stack.SetSize(Corvu::COleVariantArray::kMaxSize);
    ASSERT_EQ(FailureOf([&] { stack.Add(0); }), "Out of memory");
    ExpectOutcomes({
        {"int f() { return f(); } f();", "Out of memory"},
        {"float v[2147483647];", "Out of memory"},
        {"string v[536870912];", "Out of memory"},
        {"void f() { int v[100000000]; f(); } f();", "Out of memory"},
        {"int v[100000000]; print(length(v));", "100000000"},
    });
}

TEST(Language, AVariableWhoseDefinitionWasSkippedIsRefused)
{
    for (const std::string leftover : {"", "{ string s; }", "{ float v[1]; }"}) {
        for (const char* use : {"x = 5;", "x++;", "x + 1;", "x + 0.5;", "x < 1;", "switch (x) { case 0: }",
                                "int w[x];", "print(x);", "float y = x;"})
            EXPECT_EQ(Outcome(leftover + " if (false) int x; " + use), kInvalidArgument) << leftover << use;
    }
    ExpectOutcomes({
        {"if (false) int x; int w[] = {x};", kInvalidArgument},
        {"{ int i; } if (false) string v[1]; v[0] = \"a\";", kInvalidArgument},
        {"{ bool b[9]; } if (false) float v[9]; v[8] = 1;", kInvalidArgument},
        {"do { continue; bool b; } while (b);", kInvalidArgument},
    });
}

} // namespace

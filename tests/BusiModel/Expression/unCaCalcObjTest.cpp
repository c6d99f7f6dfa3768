/*
 * Checks the formula evaluator from plain arithmetic up to nested _IF calls, cyclic references and
 * the reuse of parsed forms. A formula goes to Calculate together with a resolver, here a
 * TTestScope, which answers variables, rule texts and further scopes and can start another
 * evaluation while it is being asked. Results come back as a code and a variant: 0 for success, -1
 * for a formula that cannot be calculated, -2 for a mathematical failure, and some errors are
 * raised. The last tests compare an evaluator that keeps its parsed forms with one that is made to
 * drop them.
 */
#include "BusiModel/Expression/unCaCalcObj.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using kvld::TVariant;

namespace {

// A resolver with numeric variables (with units), rule texts, scopes and
// variables defined by formulas evaluated on demand.
class TTestScope : public TObject, public ICaScript {
public:
    struct TVar {
        double FValue;
        std::string FUnit;
    };
    // The keys of these maps must be written in upper case, because each lookup upper-cases the
    // asked name first. A lower-case key would never be found.
    std::map<std::string, TVar> FVars;
    std::map<std::string, std::string> FRules;
    std::map<std::string, TTestScope*> FScopes;
    // Formula variables: evaluated by Evaluate when asked; a failed evaluation
    // answers 0 and records the calculation state. Asked as rule texts they
    // answer their value's text.
    std::map<std::string, std::string> FFormulas;
    // Left empty by default, so a test that fills FFormulas has to set this as well before it
    // evaluates.
    std::function<int(TTestScope&, const std::string&, TVariant&)> FEvaluate;
    std::map<std::string, int> FStates;
    std::vector<std::string> FAsked;

    TObject* GetSelfObject() override { return this; }

    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        // The name is logged before it is upper-cased, so a test sees exactly what the evaluator
        // passed. Rule text questions are not logged.
        FAsked.emplace_back(Name);
        const std::string key = kvld::UpperCase(Name);
        if (auto f = FFormulas.find(key); f != FFormulas.end()) {
            TVariant v;
            const int code = FEvaluate(*this, f->second, v);
            // The code is turned into the state numbers that CalcStateToText understands: 0 stays
            // 0, -2 becomes 2, and any other failure becomes 1.
            FStates[key] = code == 0 ? 0 : (code == -2 ? 2 : 1);
            // A failed formula still counts as found and reads 0. The caller cannot see the
            // failure from this answer; it is kept in FStates.
            Value = code == 0 ? v.AsDouble() : 0;
            return true;
        }
        auto v = FVars.find(key);
        if (v == FVars.end())
            return false;
        Value = v->second.FValue;
        Unit = v->second.FUnit;
        return true;
    }
    bool GetRuleText(std::string_view Name, std::string& Text) override
    {
        if (auto f = FFormulas.find(kvld::UpperCase(Name)); f != FFormulas.end()) {
            TVariant v;
            // The code is ignored here: whatever value the evaluation left behind is turned into
            // text.
            FEvaluate(*this, f->second, v);
            Text = v.AsString();
            return true;
        }
        auto r = FRules.find(kvld::UpperCase(Name));
        if (r == FRules.end())
            return false;
        Text = r->second;
        return true;
    }
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        auto s = FScopes.find(kvld::UpperCase(Name));
        return s == FScopes.end() ? nullptr : s->second;
    }
};

// One formula with the code and value expected of it. The type of FValue matters: 3.0 expects a
// double, "3" a text, and 0 the integer that a failed call leaves.
struct TCase {
    const char* FFormula;
    int FCode;
    TVariant FValue; // a double, a text, or the integer 0
};

// The type number in front keeps an integer 0, a double 0 and a text "0" apart, which their texts
// alone might not.
std::string Show(const TVariant& v)
{
    return std::to_string(static_cast<int>(v.Type())) + ":" + v.AsString();
}

void ExpectCases(TCaCalcObj& calc, ICaScript* context, const std::vector<TCase>& cases)
{
    for (const auto& c : cases) {
        // Starts from a value that no row expects, so a call that leaves the result untouched is
        // noticed.
        TVariant v = 99;
        const int code = calc.Calculate(context, c.FFormula, v);
        EXPECT_EQ(code, c.FCode) << c.FFormula;
        // Two doubles are compared with the small tolerance of the test library. Any other pair
        // must agree in type and text, so an integer 7 does not pass for 7.0.
        if (c.FValue.Type() == kvld::TVarType::Double && v.Type() == kvld::TVarType::Double)
            EXPECT_DOUBLE_EQ(v.AsDouble(), c.FValue.AsDouble()) << c.FFormula;
        else
            EXPECT_EQ(Show(v), Show(c.FValue)) << c.FFormula;
    }
}

class CalcObj : public testing::Test {
protected:
    // The variable A is 1 in the root and 7 in the shape, so a reference answered by the wrong
    // scope gives a wrong number. The project can be reached from the root under two names, and
    // also through the component.
    CalcObj()
    {
        FCalc.SetScopeSeparator(kvld::kCalcScopeSeparator);
        FRoot.FVars = {{"A", {1, ""}}, {"B", {1, ""}}, {"长度", {3, ""}}, {"L", {2.5, "m"}}, {"H", {3000, "mm"}}};
        FRoot.FRules = {{"S", "C30"}, {"R", "是"}};
        FRoot.FScopes = {{"PM", &FShape}, {"构件", &FComponent}, {"XM", &FProject}, {"项目", &FProject}};
        FShape.FVars = {{"A", {7, ""}}};
        FComponent.FVars = {{"板厚", {120, "mm"}}};
        FProject.FVars = {{"室外地坪", {-450, "mm"}}};
        FComponent.FScopes = {{"XM", &FProject}};
    }
    TCaCalcObj FCalc;
    TTestScope FRoot, FShape, FComponent, FProject;
};

} // namespace

TEST_F(CalcObj, ArithmeticPrecedenceAndSigns)
{
    // Powers group from the left: 2^3^2 is 8^2 = 64. A sign is accepted at the start and after an
    // opening parenthesis but not after an operator, so 2*-3 fails. Blanks inside a number are
    // skipped, and # ends the formula.
    ExpectCases(FCalc, nullptr,
                {
                    {"1+2*3", 0, 7.0},      {"(1+2)*3", 0, 9.0},   {"10-4-3", 0, 3.0},      {"8/4/2", 0, 1.0},
                    {"2^3^2", 0, 64.0},     {"2*3^2", 0, 18.0},    {"-3", 0, -3.0},         {"2*(-3)", 0, -6.0},
                    {"2*-3", -1, 0},        {"(+3)", 0, 3.0},      {"-(2+1)", 0, -3.0},     {"1 000+1", 0, 1001.0},
                    {"1.2.3+1", -1, 0},     {"1e3+1", 0, 1001.0},  {"2E-1*10", 0, 2.0},     {"1e+1*2", 0, 20.0},
                    {"2e*3", -1, 0},        {"(1+2", -1, 0},       {"1+2)", -1, 0},         {"1+", -1, 0},
                    {"*2", -1, 0},          {"()", -1, 0},         {"1+2#garbage", 0, 3.0}, {"  7*6 \t", 0, 42.0},
                    {"[PI]*2", 0, 6.283185307179586},
                });
}

TEST_F(CalcObj, TextsThatAreNoFormulaComeBackAsTheyAre)
{
    // A text with nothing to calculate is returned as text, even a number such as 12.5, and an
    // empty one gives the integer 0. In the rows with -1 the text is still the value, unlike other
    // failures, which leave 0.
    ExpectCases(FCalc, nullptr,
                {
                    {"", 0, 0},
                    {"   ", 0, 0},
                    {"12.5", 0, "12.5"},
                    {"1.2.3", 0, "1.2.3"},
                    {"1e", 0, "1e"},
                    {"√9", 0, "√9"},
                    {"C30", 0, "C30"},
                    {"3)", 0, "3)"},
                    {"5%", 0, "5%"},
                    {"长度", 0, "长度"},
                    // The converter stops at a character it does not know; the
                    // text is the value, a result only when it holds Chinese.
                    {"b+[a]", -1, "b+[a]"},
                    {"长+1", 0, "长+1"},
                    {"1+2x", -1, "1+2x"},
                    {"{c}长*2", 0, "长*2"},
                });
}

TEST_F(CalcObj, PercentagesCommentsAndDivision)
{
    // Comments do not nest: in 1{a{b}+2 the comment ends at the first closing brace, leaving 1+2.
    // A brace without its partner makes the formula fail, and dividing by zero gives -2 instead of
    // -1.
    ExpectCases(FCalc, nullptr,
                {
                    {"5%*2", 0, 0.1},
                    {"50%+1", 0, 1.5},
                    {"{note}1+2", 0, 3.0},
                    {"1{a{b}+2", 0, 3.0},
                    {"1}+2", -1, 0},
                    {"{1+2", -1, 0},
                    {"1/0", -2, 0},
                    {"1/(2-2)", -2, 0},
                    {"0/5", 0, 0.0},
                });
}

TEST_F(CalcObj, BuiltInFunctions)
{
    // The two failure codes stay apart: -2 means the arguments lie outside the function's domain
    // or the result overflows, -1 means a wrong number of arguments or an unknown name. _LOGN
    // takes the base first, so _LOGN(2,8) is 3.
    ExpectCases(FCalc, nullptr,
                {
                    {"_MAX(1,2)", 0, 2.0},
                    {"_max(2,1)", 0, 2.0},
                    {"_MIN(3,2)", 0, 2.0},
                    {"_MAX3(1,5,3)", 0, 5.0},
                    {"_MIN3(4,2,3)", 0, 2.0},
                    {"_SQR(3)", 0, 9.0},
                    {"_CUBE(2)", 0, 8.0},
                    {"_SQRT(16)", 0, 4.0},
                    {"√(9)", 0, 3.0},
                    {"_SIN(0)+_COS(0)+_TAN(0)", 0, 1.0},
                    {"_COTAN([PI]/4)", 0, 1.0},
                    {"_LN(1)", 0, 0.0},
                    {"_EXP(0)", 0, 1.0},
                    {"_LOGN(2,8)", 0, 3.0},
                    {"_LOGN(10,1000)", 0, 3.0},
                    {"_MAX(1,_MIN(5,4))*2", 0, 8.0},
                    {"_SQRT(-1)", -2, 0},
                    {"_LN(0)", -2, 0},
                    {"_COTAN(0)", -2, 0},
                    {"_EXP(1000)", -2, 0},
                    {"_LOGN(1,8)", -2, 0},
                    {"_MAX(1,2,3)", -1, 0},
                    {"_MAX(1)", -1, 0},
                    {"_FOO(1)", -1, 0},
                    {"_MAX", -1, 0},
                    {"_(1)", -1, 0},
                    // A minus before "(" after a comma would be dropped silently.
                    {"_MAX(1,-(2))", -1, 0},
                    {"_MAX(1,-2)", 0, 1.0},
                });
}

TEST_F(CalcObj, FunctionArgumentsPassThroughFifteenDigits)
{
    TVariant v;
    ASSERT_EQ(FCalc.Calculate(nullptr, "_SQR(0.1+0.2)", v), 0);
    // Compared exactly on purpose. In doubles 0.1+0.2 is slightly above 0.3; as an argument it is
    // rounded to 0.3 first, while the plain operators in the second formula keep the full value.
    EXPECT_EQ(v.AsDouble(), 0.3 * 0.3); // not (0.1+0.2)^2
    ASSERT_EQ(FCalc.Calculate(nullptr, "(0.1+0.2)*(0.1+0.2)", v), 0);
    EXPECT_EQ(v.AsDouble(), (0.1 + 0.2) * (0.1 + 0.2));
}

TEST_F(CalcObj, ReferencesReachTheirScopes)
{
    // Each part before a separator is looked up in the scope found so far, so the project is also
    // reached by way of the component. In the longer formula 120*2 plus the larger of 1 and 7
    // gives 247. Two references need an operator between them.
    ExpectCases(FCalc, &FRoot,
                {
                    {"[a]+[b]", 0, 2.0},
                    {"[pm!a]*2", 0, 14.0},
                    {"[PM!A]", 0, 7.0},
                    {"[构件!板厚]*2+_MAX(1,[pm!a])", 0, 247.0},
                    {"[xm!室外地坪]", 0, -450.0},
                    {"[项目!室外地坪]", 0, -450.0},
                    {"[构件!xm!室外地坪]", 0, -450.0},
                    {"[长度]*2", 0, 6.0},
                    {"[pi]", 0, 3.141592653589793},
                    {"[a]+b", -1, 0},
                    {"[a", -1, 0},
                    {"a]", -1, "a]"},
                    {"[a][b]", -1, 0},
                });
    // Names arrive upper-cased.
    FRoot.FAsked.clear();
    // The formula asks for a lower-case name, and the resolver's log must hold the upper-case one,
    // once.
    TVariant v;
    FCalc.Calculate(&FRoot, "[a]", v);
    EXPECT_EQ(FRoot.FAsked, std::vector<std::string>{"A"});
}

TEST_F(CalcObj, UnknownScopesAndVariables)
{
    TVariant v = 5;
    // A missing scope and a missing variable are treated differently. An unknown scope reads as
    // 0.0, succeeds and leaves the flag off; an unknown variable fails with -1 and turns it on.
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[zz!a]", v), 0);
    EXPECT_EQ(Show(v), Show(0.0));
    EXPECT_FALSE(FCalc.UnknownField());

    EXPECT_EQ(FCalc.Calculate(&FRoot, "[zz]+1", v), -1);
    EXPECT_EQ(Show(v), Show(0));
    EXPECT_TRUE(FCalc.UnknownField());

    EXPECT_EQ(FCalc.Calculate(&FRoot, "1+1", v), 0);
    EXPECT_FALSE(FCalc.UnknownField()) << "cleared by every call";

    // Without a resolver every reference reads 0.
    EXPECT_EQ(FCalc.Calculate(nullptr, "[a]+1", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 1);
}

TEST_F(CalcObj, ReferencedValuesAreConvertedIntoTheAskedUnit)
{
    // Each reference is converted before the arithmetic: asked in mm, 2.5 m and 3000 mm add up to
    // 5500. A variable without a unit is taken as it is, and an empty target unit leaves the
    // values alone.
    const struct {
        const char* FFormula;
        const char* FUnit;
        double FValue;
    } cases[] = {
        {"[L]", "mm", 2500}, {"[L]", "m", 2.5},   {"[L]", "", 2.5},   {"[H]", "m", 3},
        {"[a]", "mm", 1},    {"[L]*2", "cm", 500}, {"[L]+[H]", "mm", 5500},
    };
    for (const auto& c : cases) {
        TVariant v;
        ASSERT_EQ(FCalc.Calculate(&FRoot, c.FFormula, v, c.FUnit), 0) << c.FFormula;
        EXPECT_DOUBLE_EQ(v.AsDouble(), c.FValue) << c.FFormula << " in " << c.FUnit;
    }
}

TEST_F(CalcObj, EqualsComparesTextsAndTakesTheRestAsOneLiteral)
{
    // Everything behind the equals sign is one literal, not an expression, so a parenthesis there
    // is not calculated. The comparison gives the text T or F, and an equals sign with nothing
    // before it just returns the number.
    ExpectCases(FCalc, &FRoot,
                {
                    {"[a]=1", 0, "T"},
                    {"[a]=2", 0, "F"},
                    {"[a]=1.0", 0, "T"}, // the literal is read as a number
                    {"=5", 0, 5.0},
                    {"2*[a]=5", -1, 0},
                    {"([a]=5)", -1, 0},
                });
    TVariant v;
    // These mistakes are raised as exceptions and do not come back as a code, so callers have to
    // be ready for both.
    EXPECT_THROW(FCalc.Calculate(&FRoot, "[a]=C30", v), kvld::EConvertError) << "a literal that is no number";
    EXPECT_THROW(FCalc.Calculate(&FRoot, "[a]=(1)", v), kvld::EConvertError) << "the literal is (1)";
    EXPECT_THROW(FCalc.Calculate(&FRoot, "1+[a]=1", v), kvld::EConvertError) << "T is no number";

    // Text mode holds for one call and has to be set again before each of the following ones. In
    // this mode references are read as rule texts, so S can be compared with C30.
    FCalc.SetTextMode(true);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[s]=c30", v), 0);
    EXPECT_EQ(Show(v), Show("T")) << "the literal is upper-cased";
    EXPECT_FALSE(FCalc.TextMode()) << "cleared by the call";
    FCalc.SetTextMode(true);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[r]=是", v), 0);
    EXPECT_EQ(Show(v), Show("T"));
    FCalc.SetTextMode(true);
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[s]", v), 0);
    EXPECT_EQ(Show(v), Show("C30"));
    FCalc.SetTextMode(true);
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[nope]=1", v), -1);
    EXPECT_TRUE(FCalc.UnknownField());
}

TEST_F(CalcObj, IfSubstitutesTheChosenBranch)
{
    FRoot.FVars["Z"] = {0, ""};
    // The chosen branch takes the place of the call, and the resulting text is then evaluated. If
    // just a number is left, it comes back as text: "10" on its own, but 20.0 once *2 follows. A
    // negative branch at the start works, since -1+1 is 0, while 2+-1 fails. A division by zero
    // inside the chosen branch is reported as -1 here, not -2.
    ExpectCases(FCalc, &FRoot,
                {
                    {"_IF([a]>=1,10,20)", 0, "10"},
                    {"_IF([a]>1,10,20)", 0, "20"},
                    {"_IF([a]<=0,10,20)", 0, "20"},
                    {"_IF([a]<2,10,20)", 0, "10"},
                    {"_if([a]=1,10,20)", 0, "10"},
                    {"_IF([a]=[b],10,20)", 0, "10"},
                    {"_IF([a],10,20)", 0, "20"}, // no comparison: always the third
                    {"_IF([a]>=1,10,20)*2", 0, 20.0},
                    {"_IF([a]>=1,[pm!a],20)+1", 0, 8.0},
                    {"_IF(1>0,_MAX(1,2),3)", 0, "2"},
                    {"_IF([a]<1,10,_IF([a]>0,30,40))", 0, "30"},
                    {"_IF([a]>0,-1,2)+1", 0, 0.0},
                    {"2+_IF([a]>0,-1,2)", -1, 0}, // "2+-1"
                    {"_IF([s]=C30,10,20)", 0, "10"},
                    {"_IF([s]=C40,10,20)", 0, "20"},
                    {"_IF([r]=是,1,2)", 0, "1"},
                    {"_IF([a]>=1, 10,20)", -1, 0}, // blanks break the arguments
                    {"_IF([a]>=1,10)", -1, 0},
                    {"_IF([a]>=1,10,20", -1, 0},
                    {"_IF([zz]>0,1,2)", -1, 0},
                    {"_IF([a]>0,[zz],2)", -1, 0},
                    {"_IF([z]=0,1/[z],2)", -1, 0},
                });
}

TEST_F(CalcObj, CalcStateTexts)
{
    // The position in this array is the state number, the same numbering TTestScope uses when it
    // fills FStates.
    const char* texts[] = {"正确", "无法计算", "除数为零", "脚本无法编译", "脚本运行错误"};
    for (std::uint8_t state = 0; state < 5; ++state) {
        std::string text;
        CalcStateToText(state, text);
        EXPECT_EQ(text, texts[state]);
        // The text is emptied within the call, so a state that wrote nothing could not pass with
        // the text of the call before.
        CalcStateToText(static_cast<std::uint8_t>(state | 0x80), text = "");
        EXPECT_EQ(text, texts[state]) << "the top bit is ignored";
    }
    std::string text = "unchanged";
    // A state beyond the known five leaves the caller's text as it was.
    CalcStateToText(5, text);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(CalcObj, HooksDeclareAndEvaluateFurtherFunctions)
{
    std::vector<double> seen;
    // The arity hook is asked with the leading underscore, the call hook without it. A new
    // function therefore needs both spellings, _SUB here and SUB below.
    FCalc.SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
        static const std::map<std::string, int> arities = {{"_SUB", 2}, {"_ZERO", 0}, {"_NINE", 9}, {"_NONE", 1}};
        if (auto a = arities.find(Name); a != arities.end()) {
            Handled = true;
            Count = a->second;
        }
    });
    FCalc.OnFunctionCall = [&](TObject*, const std::string& Name, int& Code, bool& Handled, double& Value,
                              const std::array<double, 8>& Args) {
        if (Name == "SUB") {
            // The arguments arrive in a fixed array of eight, and the places behind the real
            // arguments are 0.
            seen.assign(Args.begin(), Args.end());
            Value = Args[0] - Args[1];
            Handled = true;
        } else if (Name == "MAX") {
            Value = -1;
            Code = -2;
            Handled = true;
        }
    };
    TVariant v;
    ASSERT_EQ(FCalc.Calculate(nullptr, "_sub(5,2)*2", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 6);
    EXPECT_EQ(seen, (std::vector<double>{5, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FCalc.Calculate(nullptr, "_MAX(1,2)", v), -2) << "the hook comes before the built-ins";

    // Turns a raised error into its text, and a call that raises nothing into a fixed one, so that
    // both can be compared in one line.
    const auto message = [&](const char* formula) {
        try {
            FCalc.Calculate(nullptr, formula, v);
        } catch (const kvld::Exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Declared counts of 0 and 9 are refused with an exception. _NONE has a declared count but no
    // hook carries it out, so its name is reported as invalid.
    EXPECT_EQ(message("_ZERO()"), "参数个数应为0");
    EXPECT_EQ(message("_NINE(1,2,3,4,5,6,7,8,9)"), "参数个数应为9");
    EXPECT_EQ(message("_NONE(1)"), "无效的函数名:NONE");
    EXPECT_EQ(message("_IF(1,2,3)+_IF(1,2,3)"), "无效的函数名:IF") << "only the first _IF is substituted";
}

TEST_F(CalcObj, NestedEvaluationsRestoreTheOuterContext)
{
    TTestScope inner;
    inner.FVars = {{"X", {5, ""}}};
    FRoot.FFormulas = {{"F", "[x]*2"}, {"G", "1+2=3"}, {"Q", "YES"}};
    // The same evaluator is entered again while it is still working on the outer formula, with
    // another resolver. If the outer one were not restored, [a] would be asked of the inner scope,
    // which does not know it.
    FRoot.FEvaluate = [&](TTestScope&, const std::string& f, TVariant& v) { return FCalc.Calculate(&inner, f, v); };
    TVariant v;
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[f]+[a]", v), 0) << "[a] is asked from root again";
    // F is 5*2 from the inner scope, and A from the root adds 1.
    EXPECT_DOUBLE_EQ(v.AsDouble(), 11);
    EXPECT_EQ(FCalc.Context(), nullptr);

    // The nested call raises: the lookup fails, and the outer context is gone
    // when the call returns.
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[a]+[g]", v), -1);
    EXPECT_EQ(FCalc.Context(), nullptr);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[pm!a]", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 7);

    // A nested call during a text comparison leaves the comparison in text mode.
    FCalc.SetTextMode(true);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[q]=YES", v), 0);
    EXPECT_EQ(Show(v), Show("T"));
}

TEST_F(CalcObj, CyclicReferencesFailInsteadOfRecursingForever)
{
    FRoot.FFormulas = {{"P", "[q]+1"}, {"Q", "[p]*2"}, {"SELF", "[self]+1"}, {"D", "[e]+[e2]"},
                     {"E", "2"},     {"E2", "[e]*2"}};
    FRoot.FEvaluate = [&](TTestScope& s, const std::string& f, TVariant& v) { return FCalc.Calculate(&s, f, v); };
    TVariant v;
    // The resolver answers 0 and reports success even for the formula that failed, so the
    // evaluator itself has to carry the cycle out to the outer code. It is not an unknown field,
    // and the flag stays off.
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[p]", v), -1);
    EXPECT_EQ(Show(v), Show(0));
    EXPECT_FALSE(FCalc.UnknownField());
    for (const char* name : {"P", "Q"}) {
        std::string text;
        CalcStateToText(static_cast<std::uint8_t>(FRoot.FStates[name]), text);
        EXPECT_EQ(text, "无法计算") << name;
    }
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[self]*2", v), -1);
    // E is reached directly and again through E2, but never from within its own evaluation. The
    // sum is 2 + 2*2 = 6.
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[d]", v), 0) << "a reference met twice on one path is no cycle";
    EXPECT_DOUBLE_EQ(v.AsDouble(), 6);

    // Through evaluators of their own, as calculations that make one per call.
    FRoot.FEvaluate = [](TTestScope& s, const std::string& f, TVariant& v) {
        // A new evaluator for each nested call knows nothing of the outer one's members, so the
        // cycle must be recognised across evaluators as well.
        TCaCalcObj own;
        own.SetScopeSeparator(kvld::kCalcScopeSeparator);
        return own.Calculate(&s, f, v);
    };
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[p]", v), -1);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[d]+1", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 7);
}

TEST_F(CalcObj, SharedEvaluatorStartsWithTheDotSeparator)
{
    TCaCalcObj fresh;
    EXPECT_EQ(fresh.ScopeSeparator(), ".");
    EXPECT_EQ(&kvld::SharedCalcObj(), &kvld::SharedCalcObj());
    TVariant v;
    // Without a separator being set, a dot leads into the scope and the exclamation mark is part
    // of the name.
    ASSERT_EQ(fresh.Calculate(&FRoot, "[pm.a]", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 7);
    ASSERT_EQ(fresh.Calculate(&FRoot, "[pm!a]", v), -1) << "\"PM!A\" is a name there";
}

namespace {

std::string Repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

using TClock = std::chrono::steady_clock;

} // namespace

// A condition's right side that holds "]" is evaluated to judge the mode and
// again with the condition: nested, that doubled at every level. Each _IF call is
// evaluated once per evaluation, so a hundred levels ask each reference a few
// times and answer at once.
TEST_F(CalcObj, NestedIfCallsAreEvaluatedOnceEach)
{
    std::string text = "[a]";                   // numeric conditions: [a]=[a], [a]=1 ...
    std::string compare = "_IF([a]>0,C30,C40)"; // text conditions: [s]=C30 ...
    std::string branches = "1";
    // Calls in conditions: the comparison of the outer condition is the first
    // ">" of the inner one, so the formula fails; it does so at once.
    std::string calls = "1";
    // Each turn wraps the previous text once more, so after the loop there are a hundred levels.
    // Three of the texts hold at every level: [a] equals the inner result 1, S equals the inner
    // C30, and the branch chain passes its 1 outwards.
    for (int level = 0; level < 100; ++level) {
        text = "_IF([a]=" + text + ",1,2)";
        compare = "_IF([s]=" + compare + ",C30,C40)";
        branches = "_IF([a]>0," + branches + ",2)";
        calls = "_IF(_MAX(1," + calls + ")>0,1,2)";
    }
    const auto start = TClock::now();
    ExpectCases(FCalc, &FRoot, {{text.c_str(), 0, "1"}, {branches.c_str(), 0, "1"}, {calls.c_str(), -1, 0}});
    // Counted before the text comparison runs. The bound grows with the number of levels, about
    // three questions for each; evaluating every inner call twice would double the count per level
    // and go far beyond it.
    EXPECT_LE(FRoot.FAsked.size(), 3u * 100 + 10);
    ExpectCases(FCalc, &FRoot, {{compare.c_str(), 0, "C30"}});
    EXPECT_LT(TClock::now() - start, std::chrono::seconds(1));

    // A call's parts are joined once: an argument list of thousands of pieces.
    const std::string joined = "_IF(_MIN(1" + Repeated(",1", 3000) + ")>0,1,2)";
    TVariant v;
    // The list is split and joined before the wrong argument count is found, so the time limit
    // below covers the joining too.
    EXPECT_EQ(FCalc.Calculate(&FRoot, joined, v), -1); // _MIN takes two arguments
    EXPECT_LT(TClock::now() - start, std::chrono::seconds(1));
}

// Nesting without end in sight is refused with -1 as a full stack is, before it
// runs long: beyond a thousand levels, or 256 KB of call texts evaluated.
TEST_F(CalcObj, IfNestingBeyondItsBoundsFails)
{
    TVariant v = 1;
    const auto start = TClock::now();
    // 1500 levels go past the limit of a thousand, and the result must be the plain failure value
    // instead of an exhausted stack.
    EXPECT_EQ(FCalc.Calculate(&FRoot, Repeated("_IF([a]>0,", 1500) + "1" + Repeated(",2)", 1500), v), -1);
    EXPECT_EQ(Show(v), Show(0));
    std::string text = "[s]";
    // 600 levels are within the level limit, so the amount of text has to stop this one. Each
    // level adds 17 characters, and the call texts of all levels together come to roughly 3
    // million, well above 256 KB. At the hundred levels of the test before, the sum is about
    // 86,000.
    for (int level = 0; level < 600; ++level)
        text = "_IF([s]=" + text + ",C30,C40)";
    EXPECT_EQ(FCalc.Calculate(&FRoot, text, v), -1);
    EXPECT_LT(TClock::now() - start, std::chrono::seconds(1));
    // The bounds are per evaluation: the next one starts afresh.
    ASSERT_EQ(FCalc.Calculate(&FRoot, "_IF([a]>0,_IF([a]>0,3,4),5)", v), 0);
    EXPECT_EQ(Show(v), Show("3"));
}

// A text evaluated before is not parsed again, but its references are asked
// anew, and a change of the arity hook is a change of language.
TEST_F(CalcObj, ParsedFormsKeepNoValuesAndFollowTheArityHook)
{
    TVariant v;
    // With A at 1 this is 2+7. After A becomes 4 the same text must give 15, so a kept form may
    // hold the reference but not its value.
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[a]*2+[pm!a]", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 9);
    FRoot.FVars["A"] = {4, ""};
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[a]*2+[pm!a]", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 15);
    ASSERT_EQ(FCalc.Calculate(&FShape, "[a]*2+[pm!a]", v), 0); // another resolver: a is 7, pm unknown
    EXPECT_DOUBLE_EQ(v.AsDouble(), 14);
    FCalc.SetTextMode(true);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "[s]=C30", v), 0);
    EXPECT_EQ(Show(v), Show("T"));
    // The same text has just succeeded in text mode. A form kept from there must not be used in
    // numeric mode, where S is asked as a variable and not found.
    EXPECT_EQ(FCalc.Calculate(&FRoot, "[s]=C30", v), -1) << "numeric mode: s is no number";
    EXPECT_TRUE(FCalc.UnknownField());

    // Evaluated first without a hook so that a failed form may already be kept. Setting the arity
    // hook has to discard it, and so does removing the hook further down.
    EXPECT_EQ(FCalc.Calculate(&FRoot, "_TWICE(3)", v), -1);
    FCalc.SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
        Handled = Name == "_TWICE";
        Count = 1;
    });
    FCalc.OnFunctionCall = [](TObject*, const std::string&, int&, bool& Handled, double& Value,
                             const std::array<double, 8>& Args) {
        Handled = true;
        Value = 2 * Args[0];
    };
    ASSERT_EQ(FCalc.Calculate(&FRoot, "_TWICE(3)", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 6);
    // The call hook is still in place, but without a declared count the name is unknown again.
    FCalc.SetOnFunctionArity(nullptr);
    EXPECT_EQ(FCalc.Calculate(&FRoot, "_TWICE(3)", v), -1);

    // More texts than are kept: the earlier ones are parsed again.
    for (int i = 0; i < 20'000; ++i)
        ASSERT_EQ(FCalc.Calculate(&FRoot, std::to_string(i) + "+1", v), 0);
    ASSERT_EQ(FCalc.Calculate(&FRoot, "0+1", v), 0);
    EXPECT_DOUBLE_EQ(v.AsDouble(), 1);
}

namespace {

// Random formulas: a third arithmetic on numbers and known references (so that
// the evaluation of numbers is exercised at every depth), a third built by the
// whole grammar, a third loose tokens.
class TFormulaMaker {
public:
    // The seed decides the sequence of random numbers, so a failing formula can be made again by
    // running the same build.
    explicit TFormulaMaker(unsigned Seed) : FRandom(Seed) {}

    std::string Next()
    {
        switch (Pick(3)) {
        case 0: return Expression(0, true);
        case 1: return Expression(0, false);
        default: break;
        }
        std::string text;
        // One to twelve loose tokens, mostly no valid formula; they exercise the failures and
        // raised errors.
        for (std::size_t n = Pick(12) + 1; n > 0; --n)
            text += Any(kTokens);
        return text;
    }

private:
    template <std::size_t N> const char* Any(const char* const (&Items)[N]) { return Items[Pick(N)]; }
    std::size_t Pick(std::size_t N) { return std::uniform_int_distribution<std::size_t>(0, N - 1)(FRandom); }

    // Builds a formula recursively. Recursion ends at depth 4 at the latest, and at each level
    // above it one time in three, so the texts stay short. With Numeric set, the parts are plain
    // numbers and references the root can answer.
    std::string Expression(int Depth, bool Numeric)
    {
        if (Depth > 3 || Pick(3) == 0) {
            if (Numeric)
                return Pick(2) == 0 ? Any(kPlainNumbers) : Any(kKnownReferences);
            return Pick(2) == 0 ? Any(kNumbers) : Any(kReferences);
        }
        // The order in which C++ evaluates the operands of + is not fixed, so another compiler may
        // build other formulas from the same seed. The comparison still holds, since both
        // evaluators get the same text.
        const auto sub = [&] { return Expression(Depth + 1, Numeric); };
        // Numeric formulas draw from the first four cases, which keeps out equals signs and _IF
        // calls. _MAX3 among the two-argument functions is one argument short, so some formulas
        // fail on purpose.
        switch (Pick(Numeric ? 4 : 6)) {
        case 0: return "(" + sub() + ")";
        case 1: return std::string(Any(kFunctions1)) + "(" + sub() + ")";
        case 2: return std::string(Any(kFunctions2)) + "(" + sub() + "," + sub() + ")";
        case 3:
            if (Numeric)
                return sub() + Any(kOperators) + sub() + Any(kOperators) + sub();
            return "_IF(" + sub() + Any(kComparisons) + sub() + "," + sub() + "," + sub() + ")";
        case 4: return Pick(4) == 0 ? "-" + sub() : sub() + "=" + Any(kNumbers);
        default: return sub() + Any(kOperators) + sub();
        }
    }

    static constexpr const char* kPlainNumbers[] = {"0", "1", "2.5", "3%", "1e3", "007", ".5", "12.", "0.1", "7"};
    static constexpr const char* kKnownReferences[] = {"[a]", "[B]", "[pm!a]", "[构件!板厚]", "[l]", "[h]",
                                                       "[pi]", "[f]", "[xm.室外地坪]", "[长度]"};
    static constexpr const char* kNumbers[] = {"0", "1", "2.5", "3%", "1e3", "007", "1e400", ".5", "12.", "C30", "是"};
    static constexpr const char* kReferences[] = {"[a]",  "[B]",   "[pm!a]", "[构件!板厚]", "[l]",  "[h]",
                                                  "[s]",  "[r]",   "[zz]",   "[xm.室外地坪]", "[pi]", "[长度]",
                                                  "[f]",  "[g]",   "[no!x]", "[pm.a]",      "[q]"};
    static constexpr const char* kFunctions1[] = {"_SQRT", "_sqr", "_LN", "_COTAN", "_EXP", "_TWICE", "√", "_NONE"};
    static constexpr const char* kFunctions2[] = {"_MAX", "_min", "_LOGN", "_SUB", "_MAX3"};
    static constexpr const char* kComparisons[] = {">=", ">", "<", "<=", "=", "<>"};
    static constexpr const char* kOperators[] = {"+", "-", "*", "/", "^"};
    static constexpr const char* kTokens[] = {
        "1",    "2.5", "[a]", "[s]", "[pm!a]", "[l]", "+",     "-",     "*",    "/",  "^",       "=",   "(",
        ")",    ",",   " ",   "\t",  "_MAX(",  "_IF(", "_SQRT(", "_TWICE(", "_foo(", "{c}", "{",     "}",   "#",
        "C30",  "是",  "α",   "[",   "]",      "_",    ">=",    "'",     "√",    "[f]", "_ZERO()", "%",   "[zz]",
    };

    std::mt19937 FRandom;
};

// Everything a caller can observe of one evaluation: code, value, the flag,
// a raised error, and the questions the resolvers were asked.
std::string Outcome(TCaCalcObj& Calc, ICaScript* Context, const std::string& Formula, bool TextMode,
                    std::string_view Unit, std::vector<TTestScope*> Scopes)
{
    // The logs are emptied first, so the outcome holds the questions of this evaluation and
    // nothing from earlier ones.
    for (TTestScope* s : Scopes)
        s->FAsked.clear();
    TVariant v = 99;
    std::string outcome;
    // Has to be set for each evaluation, because the call clears it.
    Calc.SetTextMode(TextMode);
    try {
        outcome = std::to_string(Calc.Calculate(Context, Formula, v, Unit));
    } catch (const std::exception& e) {
        // A raised error becomes part of the outcome, so both evaluators must fail in the same way
        // and with the same message.
        outcome = std::string("raised ") + e.what();
    }
    outcome += " " + std::to_string(static_cast<int>(v.Type())) + ":";
    // The bits are compared rather than a rounded text, so a difference in the last digit, or
    // between 0 and -0, is found.
    if (v.Type() == kvld::TVarType::Double)
        outcome += std::to_string(std::bit_cast<std::uint64_t>(v.AsDouble()));
    else
        outcome += v.AsString();
    outcome += Calc.UnknownField() ? " unknown" : "";
    // The order of the questions within one scope counts; the order between different scopes is
    // not recorded.
    for (TTestScope* s : Scopes)
        for (const auto& a : s->FAsked)
            outcome += " " + a;
    return outcome;
}

} // namespace

// The parsed forms are invisible: over many random formulas, in every mode and
// with formulas evaluated inside evaluations, an evaluator that keeps its forms
// answers as one that meets every text for the first time.
TEST_F(CalcObj, KeptFormsAnswerAsParsingAnew)
{
    FRoot.FFormulas = {{"F", "[a]*2+1"}, {"G", "[pm!a]=7"}, {"Q", "_IF([a]>0,[l],2)"}};
    TCaCalcObj fresh;
    TCaCalcObj* current = &FCalc;
    // Nested formulas run on whichever evaluator is being tested at the moment. Without the switch
    // the fresh one would have its inner formulas answered by the kept forms of the other. They
    // are resolved in the shape scope, where A is 7, so F gives 15.
    FRoot.FEvaluate = [&](TTestScope&, const std::string& f, TVariant& v) { return current->Calculate(&FShape, f, v); };
    const auto hooks = [](TCaCalcObj& c) {
        c.SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
            if (Name == "_TWICE" || Name == "_SUB" || Name == "_ZERO") {
                Handled = true;
                Count = Name == "_TWICE" ? 1 : (Name == "_SUB" ? 2 : 0);
            }
        });
        c.OnFunctionCall = [](TObject*, const std::string& Name, int& Code, bool& Handled, double& Value,
                              const std::array<double, 8>& Args) {
            Handled = Name == "TWICE" || Name == "SUB";
            Value = Name == "TWICE" ? 2 * Args[0] : Args[0] - Args[1];
            // Results below -100 are reported as a mathematical failure, so failing hook calls are
            // compared too.
            Code = Value < -100 ? -2 : 0;
        };
    };
    TFormulaMaker maker(20261219);
    std::vector<std::string> formulas;
    for (int i = 0; i < 3000; ++i)
        formulas.push_back(maker.Next());
    const std::vector<TTestScope*> scopes = {&FRoot, &FShape, &FComponent, &FProject};
    // The mode number combines the settings. Mode 11, for example, means text mode, unit m, the
    // dot separator and no resolver. From 16 on the hooks are added, always with the root as
    // resolver because bit 8 is not set there.
    for (int mode = 0; mode < 24; ++mode) {
        const bool textMode = mode & 1;
        const std::string_view unit = (mode >> 1) % 3 == 0 ? "" : ((mode >> 1) % 3 == 1 ? "mm" : "m");
        ICaScript* const context = mode & 8 ? nullptr : &FRoot;
        const bool withHooks = mode >= 16;
        for (TCaCalcObj* c : {&FCalc, &fresh}) {
            c->SetScopeSeparator(mode & 4 ? "!" : ".");
            // Both evaluators start each mode without hooks, so none are left over from the mode
            // before.
            c->SetOnFunctionArity(nullptr);
            c->OnFunctionCall = nullptr;
            if (withHooks)
                hooks(*c);
        }
        // Each formula twice, the second time from its kept form, and again
        // after the others.
        for (int round = 0; round < 2; ++round)
            for (const auto& f : formulas) {
                // The fresh evaluator is reset before every formula. Setting the arity hook is
                // what drops its forms, even when the value set is null again.
                current = &fresh;
                if (withHooks)
                    hooks(fresh); // drops its forms
                else
                    fresh.SetOnFunctionArity(nullptr);
                const std::string expected = Outcome(fresh, context, f, textMode, unit, scopes);
                current = &FCalc;
                // Two runs in the first round, the first meeting the text and the second using its
                // form; one run in the second round, after thousands of other texts have passed
                // through.
                for (int again = 0; again < 2 - round; ++again)
                    ASSERT_EQ(Outcome(FCalc, context, f, textMode, unit, scopes), expected)
                        << f << " mode " << mode << " round " << round;
            }
    }
}

// An _IF call evaluated again from its kept plan takes the branch and the
// outcome the values of this evaluation give, as a fresh evaluator does: the
// values behind the references change between rounds, rule texts included.
TEST_F(CalcObj, KeptIfCallsFollowTheValuesOfEachEvaluation)
{
    FRoot.FFormulas = {{"F", "[a]*2+1"}, {"G", "[pm!a]=7"}, {"Q", "_IF([a]>0,[l],2)"}};
    TCaCalcObj fresh;
    fresh.SetScopeSeparator(kvld::kCalcScopeSeparator);
    TCaCalcObj* current = &FCalc;
    FRoot.FEvaluate = [&](TTestScope&, const std::string& f, TVariant& v) { return current->Calculate(&FShape, f, v); };
    TFormulaMaker maker(20270101);
    std::vector<std::string> formulas;
    // Formulas without an _IF call are left out, since this test is about the branch taken. The
    // ones added below make sure that calls with known branches, repeated calls and the lower-case
    // spelling are present.
    for (int i = 0; i < 2000; ++i)
        if (std::string f = maker.Next(); f.find("_IF") != std::string::npos)
            formulas.push_back(std::move(f));
    formulas.insert(formulas.end(), {"_IF([a]>=[b],[a]*2,[b]+1)+1", "_IF([s]=C30,[a],[b])*3",
                                     "_IF([a]=[b],_IF([b]>1,1,2),3)+_IF([a]=[b],_IF([b]>1,1,2),3)",
                                     "_if([a]<0,-1,2)+1", "_IF([a]>0,1/3,2/3)*3"});
    const std::vector<TTestScope*> scopes = {&FRoot, &FShape, &FComponent, &FProject};
    // The values turn the conditions both ways. For the first added formula round one takes the
    // second argument, 1*2+1 = 3, and round two the third, 3+1+1 = 5. The last round repeats the
    // first, so a branch stuck on the values in between is noticed.
    const struct {
        double FA, FB, FShapeA;
        const char* FS;
    } rounds[] = {{1, 1, 7, "C30"}, {-2, 3, 0, "C40"}, {2.5, 2.5, 7, "C30"}, {0, -1, 1e20, "是"}, {1, 1, 7, "C30"}};
    for (const bool textMode : {false, true})
        for (const auto& r : rounds) {
            // Just the number is replaced; the unit of the variable stays.
            FRoot.FVars["A"].FValue = r.FA;
            FRoot.FVars["B"].FValue = r.FB;
            FShape.FVars["A"].FValue = r.FShapeA;
            FRoot.FRules["S"] = r.FS;
            for (const auto& f : formulas) {
                current = &fresh;
                // FCalc is not reset anywhere in these loops, so its forms carry over from round
                // to round, and that is what the test relies on. The fresh evaluator parses each
                // text anew and supplies the expected outcome.
                fresh.SetOnFunctionArity(nullptr); // drops its forms
                const std::string expected = Outcome(fresh, &FRoot, f, textMode, "mm", scopes);
                current = &FCalc;
                ASSERT_EQ(Outcome(FCalc, &FRoot, f, textMode, "mm", scopes), expected) << f << " a " << r.FA;
            }
        }
}

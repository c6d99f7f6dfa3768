#include "BusiModel/Expression/unCalcObj.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class TNumberScope : public TObject, public IScript {
public:
    std::map<std::string, double> FVars;
    std::map<std::string, TNumberScope*> FScopes;
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value) override
    {
        auto v = FVars.find(kvld::UpperCase(Name));
        if (v == FVars.end())
            return false;
        Value = v->second;
        return true;
    }
    IScript* GetNamespaceObject(std::string_view Name) override
    {
        auto s = FScopes.find(kvld::UpperCase(Name));
        return s == FScopes.end() ? nullptr : s->second;
    }
};

// Records the message boxes of one test.
class TNotifierScope {
public:
    TNotifierScope() : FPrevious(kvld::SetNotifier(&FRecorder)) {}
    ~TNotifierScope() { kvld::SetNotifier(FPrevious); }
    kvld::TRecordingNotifier FRecorder;

private:
    kvld::INotifier* FPrevious;
};

} // namespace

TEST(CalcObjNumeric, FormulasAndTheirResults)
{
    const struct {
        const char* FFormula;
        int FCode;
        double FValue;
    } cases[] = {
        {"3000", 0, 3000},
        {"1 500+500", 0, 2000},
        {"2*(3+4)", 0, 14},
        {"6/0", -2, 0},
        {"12a", -1, 0},
        {"长", -1, 0},
        {"C30", -1, 0},
        {"12.5", 0, 12.5},
        {"5%", 0, 0.05},
        {"-3", 0, -3},
        {"2*-3", -1, 0},
        {"2^10", 0, 1024},
        {"2^3^2", 0, 64},
        {"√(16)", 0, 4},
        {"_SQRT(-4)", -2, 0},
        {"_MAX(1,2)+_MIN(3,4)", 0, 5},
        {"_LOGN(2,8)", 0, 3},
        {"_MAX3(1,2,3)", -1, 0},
        {"_IF(1>0,1,2)", -1, 0},
        {"[PI]/2", 0, 1.5707963267948966},
        {"{c}1+1", 0, 2},
        {"1}", -1, 0},
        {"[a]=1", -1, 0},
        {"", 0, 0},
    };
    TCalcObj calc;
    for (const auto& c : cases) {
        double v = 99;
        EXPECT_EQ(calc.Calculate(nullptr, c.FFormula, v), c.FCode) << c.FFormula;
        EXPECT_DOUBLE_EQ(v, c.FValue) << c.FFormula;
    }
}

TEST(CalcObjNumeric, FunctionErrorsAreShownNotRaised)
{
    TNotifierScope notifier;
    TCalcObj calc;
    calc.SetOnFunctionArity([](TObject*, const std::string& Name, bool& Handled, int& Count) {
        if (Name == "_FOO" || Name == "_ZERO") {
            Handled = true;
            Count = Name == "_FOO" ? 1 : 0;
        }
    });
    double v = 1;
    EXPECT_EQ(calc.Calculate(nullptr, "_foo(2)", v), -1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(calc.Calculate(nullptr, "_ZERO()", v), -1);
    ASSERT_EQ(notifier.FRecorder.FMessages.size(), 2u);
    EXPECT_EQ(notifier.FRecorder.FMessages[0].FText, "无效的函数名:FOO");
    EXPECT_EQ(notifier.FRecorder.FMessages[1].FText, "参数个数应为0");
}

TEST(CalcObjNumeric, ReferencesThroughTheResolver)
{
    TNumberScope root, axis;
    root.FVars = {{"A", 3}};
    root.FScopes = {{"AX", &axis}};
    axis.FVars = {{"D", 4}};
    TCalcObj calc;
    double v = 0;
    ASSERT_EQ(calc.Calculate(&root, "[a]*[ax.d]", v), 0);
    EXPECT_DOUBLE_EQ(v, 12);
    EXPECT_FALSE(calc.UnknownField());
    // An unknown variable reads 0 and is flagged, but is no error here.
    ASSERT_EQ(calc.Calculate(&root, "[zz]+1", v), 0);
    EXPECT_DOUBLE_EQ(v, 1);
    EXPECT_TRUE(calc.UnknownField());
    ASSERT_EQ(calc.Calculate(&root, "[no.d]+1", v), 0);
    EXPECT_FALSE(calc.UnknownField()) << "an unknown scope is not flagged";
    EXPECT_EQ(&kvld::SharedNumericCalcObj(), &kvld::SharedNumericCalcObj());
}

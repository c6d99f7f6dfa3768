#include "BusiModel/Expression/unCaExprTransMaker.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/ProgramSeparator.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// An owner of variables: numbers and texts for conditions, display names with
// value texts, scopes; it records what it was asked.
class TNames : public TObject, public ICaScript, public ICaExprTransHandler, public kvld::test::TScopeTable {
public:
    std::map<std::string, std::string> FRules;
    std::map<std::string, std::pair<std::string, std::string>> FNames;
    struct TAsked {
        std::string FName;
        int FKind;
        bool FWithValue;
        std::string FUnit;
        bool FExpand;
    };
    std::vector<TAsked> FAsked;

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override { return Var(Name, Value); }
    bool GetRuleText(std::string_view Name, std::string& Text) override
    {
        const auto r = FRules.find(kvld::UpperCase(Name));
        if (r == FRules.end())
            return false;
        Text = r->second;
        return true;
    }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return Scope(Name); }
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override
    {
        FAsked.push_back({std::string(Name), Kind, WithValue, std::string(Unit), Expand});
        const auto n = FNames.find(kvld::UpperCase(Name));
        if (n == FNames.end()) {
            Text = "[" + std::string(Name) + "]";
            return;
        }
        Text = n->second.first;
        ValueText = n->second.second;
    }
};

class ExprTransMaker : public testing::Test {
protected:
    void SetUp() override
    {
        FParams.FNames = {{"A", {"宽", "300"}}, {"H", {"高", ""}}};
        FRoot.FScopes = {{"PM", &FParams}, {"XM", &FPlain}};
        FRoot.FNames = {{"X", {"a+b", "7"}}, {"Y", {"(a-b)", "1"}}, {"B", {"乙", "2"}}, {"C", {"丙", "3"}}};
        FRoot.FVars = {{"A", 2}, {"B", 2}, {"C", 3}};
        FRoot.FRules = {{"S", "C30"}};
    }

    std::string Expr(std::string_view Text, bool WithValue = false, TCaExprTransMaker* Maker = nullptr)
    {
        std::string display = "unset";
        (Maker ? *Maker : FTranslator).TranslateExpr(&FRoot, Text, display, WithValue, "mm");
        return display;
    }
    std::string Names(std::string_view Text, bool WithValue = false)
    {
        std::string display = "unset";
        FTranslator.TranslateNames(&FRoot, Text, display, WithValue, "");
        return display;
    }

    kvld::test::TProgramSeparator FSeparator;
    TNames FRoot;
    TNames FParams;
    // A scope that names no variables.
    class TPlain : public TObject, public ICaScript {
    public:
        TObject* GetSelfObject() override { return this; }
        bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
        bool GetRuleText(std::string_view, std::string&) override { return false; }
        ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
    } FPlain;
    TCaExprTransMaker FTranslator;
};

struct TCase {
    const char* FText;
    const char* FDisplay;
};

} // namespace

TEST_F(ExprTransMaker, ReferencesOperatorsAndParentheses)
{
    const TCase cases[] = {
        {"[pm!a]*2", "宽×2"},
        {"[PM!A]/4^2", "宽÷4^2"},
        {"2*[x]", "2×(a+b)"},
        {"[x]", "a+b"},           // the whole formula needs no parentheses
        {"([x])", "(a+b)"},       // nor one that has them
        {"[y]-1", "(a-b)-1"},     // a text that is enclosed already
        {"_MAX([x],1)", "_MAX((a+b),1)"},
        {"-1.5+[zz]", "-1.5+[zz]"},
        {"[xm!a]+[zz!a]", "0+0"}, // a scope without translation, an unknown scope
        {"[b] , 长", "乙 , 长"},
        {"1.2.3+[a]", "1.2.3+[a]"}, // an invalid number: shown as stored
        {"[a+1", "[a+1"},           // an unclosed reference
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expr(c.FText), c.FDisplay) << c.FText;
    EXPECT_EQ(FParams.FAsked.front().FName, "a") << "the last part as written";
    EXPECT_EQ(FParams.FAsked.front().FKind, 3);
    EXPECT_EQ(FParams.FAsked.front().FUnit, "mm");
    EXPECT_FALSE(FParams.FAsked.front().FExpand);

    std::string display = "unset";
    FTranslator.TranslateExpr(nullptr, "[a]*2", display, true, "");
    EXPECT_EQ(display, "[a]*2") << "no handler";
}

TEST_F(ExprTransMaker, ValuesFollowTheirReferences)
{
    EXPECT_EQ(Expr("[pm!a]*2", true), "宽<300>×2");
    EXPECT_EQ(Expr("[pm!h]+[x]", true), "高<pm!h>+(a+b)<7>") << "no value text: the reference";
    EXPECT_EQ(Expr("[zz!a]", true), "0<zz!a>");
    EXPECT_TRUE(FParams.FAsked.back().FWithValue);
}

TEST_F(ExprTransMaker, IfCallsShowTheBranchThatApplies)
{
    const TCase cases[] = {
        {"_IF([a]>1,[b],[c])", "乙"},
        {"_IF([a]>=3,[b],[c])*2", "丙×2"},
        {"_if([a]=2,[b]*2,[c])", "乙×2"},
        {"_IF([a],[b],[c])", "丙"},                             // no comparison: the third
        {"_IF([s]=C30,[b],[c])", "乙"},                        // a text comparison
        {"_IF([a]=[b],[b],[c])", "乙"},                        // a right side that reads as a number
        {"_IF([a]>1,_IF([c]<3,[b],[c]),0)+_IF([a]<1,1,[x])", "丙+(a+b)"},
        {"_IF([a]>1,_MAX([b],1),[c])", "_MAX(乙,1)"},
        {"_IF([zz]>1,[b],[c])", "_IF([zz]>1,[b],[c])"},        // an unknown reference fails
        {"_IF([s]=[zz],[b],[c])", "_IF([s]=[zz],[b],[c])"},
        {"_IF([a]>1,[b])", "_IF([a]>1,[b])"},                  // two arguments
        {"_IF([a]>1, [b],[c])", "_IF([a]>1, [b],[c])"},        // a blank splits an argument
        {"_IF([a]>1,[b],[c]", "_IF([a]>1,[b],[c]"},            // no closing parenthesis
        {"_IF(_FOO(1)>0,[b],[c])", "_IF(_FOO(1)>0,[b],[c])"},  // rejected by the evaluator
        {"_IF([s]+1=C30,[b],[c])", "_IF([s]+1=C30,[b],[c])"},  // raised by the evaluator
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expr(c.FText), c.FDisplay) << c.FText;
}

TEST_F(ExprTransMaker, NamesKeepIfCallsAndUnknownScopes)
{
    EXPECT_EQ(Names("_IF([a]>1,[pm!a],[zz!a])*2", true), "_IF([a]>1,宽,[zz!a])×2");
    EXPECT_EQ(Expr("[zz!a]"), "0");
    EXPECT_EQ(Names("[xm!a]-[x]"), "[xm!a]-(a+b)");
    EXPECT_EQ(Names("1.2.3"), "1.2.3");
}

TEST_F(ExprTransMaker, TheExpandFlagReachesTheHandlers)
{
    FTranslator.SetExpand(true);
    Expr("[pm!a]");
    EXPECT_TRUE(FParams.FAsked.back().FExpand);

    // The extended translator asks the root of its owner object.
    class TControlRoot : public TCaBaseItem, public ICaExprTransControl {
    public:
        TObject* GetSelfObject() override { return this; }
        bool GetExpandAllExpr() override { return FExpand; }
        bool FExpand = true;
    };
    TControlRoot project;
    TCaBaseItem owner;
    TCaExprTransMakerEx ex;
    ex.SetExpand(true);
    Expr("[pm!a]", false, &ex);
    EXPECT_FALSE(FParams.FAsked.back().FExpand) << "no owner object: expand off";
    ex.SetOwnerObject(&owner);
    Expr("[pm!a]", false, &ex);
    EXPECT_FALSE(FParams.FAsked.back().FExpand) << "no project at the root: expand off";
    EXPECT_EQ(ex.GetControl(), nullptr);

    owner.SetOwner(&project);
    Expr("[pm!a]", false, &ex);
    EXPECT_TRUE(FParams.FAsked.back().FExpand);
    project.FExpand = false;
    EXPECT_FALSE(ex.GetExpand());
    owner.SetOwner(nullptr);
    EXPECT_EQ(ex.GetControl(), &project) << "kept once found";
}

TEST_F(ExprTransMaker, TokensAndTopLevelSigns)
{
    const std::string text = "-1.5+宽*[a![b]]%,(_MAX(2.5%,+3)1.2.3";
    struct TToken {
        int FKind;
        const char* FText;
    };
    const TToken expected[] = {
        {etkNumber, "-1.5"}, {etkOperator, "+"},  {etkOther, "宽"},  {etkOperator, "*"},
        {etkReference, "[a![b]]"}, {etkOther, "%"}, {etkOther, ","}, {etkOpen, "("},
        {etkFunction, "_MAX"}, {etkOpen, "("},    {etkNumber, "2.5%"}, {etkOther, ","},
        {etkNumber, "+3"},   {etkClose, ")"},     {etkError, "1.2.3"}, {etkError, ""},
    };
    int position = 1;
    for (const auto& e : expected) {
        std::string token;
        EXPECT_EQ(TCaExprTransMaker::NextToken(text, position, token), e.FKind) << e.FText;
        EXPECT_EQ(token, e.FText);
    }
    int position2 = 6; // characters, not bytes: the sixth is "宽"
    std::string token;
    EXPECT_EQ(TCaExprTransMaker::NextToken(text, position2, token), etkOther);
    EXPECT_EQ(token, "宽");
    EXPECT_EQ(position2, 7);
    int open = 1;
    EXPECT_EQ(TCaExprTransMaker::NextToken("[a[b]", open, token), etkError);

    for (const char* t : {"a+b", "-a", "(a)-b", "a+(b)"})
        EXPECT_TRUE(TCaExprTransMaker::HasTopLevelPlusMinus(t)) << t;
    for (const char* t : {"(a+b)", "_MAX(a-b,1)", "a*b", ""})
        EXPECT_FALSE(TCaExprTransMaker::HasTopLevelPlusMinus(t)) << t;
}

// Showing a formula resolves its _IF calls in time that grows with the text: a
// condition nested a hundred deep, and a thousand calls in a row.
TEST_F(ExprTransMaker, LongAndDeepIfFormulasShowAtOnce)
{
    std::string nested = "_IF([a]>0,C30,C40)";
    for (int level = 0; level < 100; ++level)
        nested = "_IF([s]=" + nested + ",C30,C40)";
    std::string row, shown;
    for (int call = 0; call < 1000; ++call) {
        row += "_IF([a]>1,[b],[c])+";
        shown += "乙+";
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Expr(nested), "C30");
    EXPECT_EQ(Expr(row + "1"), shown + "1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

#include "BusiModel/Expression/unCaExpr.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <string>

using kvld::TVariant;
using kvld::TVarType;
using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// Numeric variables and scopes by upper-cased name.
class TScope : public TObject, public ICaScript, public kvld::test::TScopeTable {
public:
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override { return Var(Name, Value); }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return Scope(Name); }
};

// The program separates scopes with "!" once it has started.
class Expr : public testing::Test {
protected:
    kvld::test::TProgramSeparator FSeparator;
    TCaExpr FExpr;
};

std::string Show(const TVariant& v) { return std::to_string(static_cast<int>(v.Type())) + ":" + v.AsString(); }

} // namespace

TEST_F(Expr, ValueAndCalculatedFlagFollowTheCalculations)
{
    EXPECT_EQ(Show(FExpr.GetValue()), Show(TVariant(0)));
    EXPECT_FALSE(FExpr.GetCalculated());

    EXPECT_EQ(FExpr.Calculate(nullptr, {}), 0);
    EXPECT_EQ(Show(FExpr.GetValue()), Show(TVariant(0)));
    EXPECT_TRUE(FExpr.GetCalculated()) << "an empty formula calculates";

    TScope scope;
    TCaExpr fresh;
    fresh.SetExpr("[x]");
    EXPECT_EQ(fresh.Calculate(&scope, {}), -1);
    EXPECT_FALSE(fresh.GetCalculated());
    EXPECT_TRUE(fresh.GetHasErrField());

    fresh.SetExpr("2*3");
    EXPECT_EQ(fresh.Calculate(&scope, {}), 0);
    EXPECT_EQ(Show(fresh.GetValue()), Show(TVariant(6.0)));
    EXPECT_TRUE(fresh.GetCalculated());

    fresh.SetExpr("[x]+1");
    EXPECT_EQ(Show(fresh.GetValue()), Show(TVariant(6.0))) << "a new formula keeps the old value";
    EXPECT_EQ(fresh.Calculate(&scope, {}), -1);
    EXPECT_EQ(Show(fresh.GetValue()), Show(TVariant(0)));
    EXPECT_TRUE(fresh.GetCalculated()) << "a failure leaves the flag as it was";

    // Errors the evaluator raises pass through, with the value at 0.
    fresh.SetExpr("3");
    fresh.Calculate(nullptr, {});
    scope.FVars["A"] = 1;
    fresh.SetExpr("1+[a]=C30");
    EXPECT_THROW(fresh.Calculate(&scope, {}), kvld::EConvertError);
    EXPECT_EQ(Show(fresh.GetValue()), Show(TVariant(0)));
}

TEST_F(Expr, NameValueListsChooseTheEvaluatorWithTheDotSeparator)
{
    TScope root;
    TScope shape;
    root.FScopes["PM"] = &shape;
    shape.FVars["A"] = 7;

    FExpr.SetExpr("[pm!a]*2");
    ASSERT_EQ(FExpr.Calculate(&root, {}), 0);
    EXPECT_DOUBLE_EQ(FExpr.GetValue().AsDouble(), 14);

    FExpr.SetHasNameValueList(true);
    FExpr.SetExpr("[pm.a]+1");
    ASSERT_EQ(FExpr.Calculate(&root, {}), 0);
    EXPECT_DOUBLE_EQ(FExpr.GetValue().AsDouble(), 8);
    EXPECT_FALSE(FExpr.GetHasErrField());

    // The unknown-field flag is that of the chosen evaluator's last evaluation.
    TVariant v;
    kvld::NameValueCalcObj().Calculate(&root, "[nothing]", v);
    EXPECT_TRUE(FExpr.GetHasErrField());
    FExpr.SetHasNameValueList(false);
    kvld::SharedCalcObj().Calculate(&root, "1", v);
    EXPECT_FALSE(FExpr.GetHasErrField());
}

TEST_F(Expr, ReadsItsElementAndWritesItBackByteForByte)
{
    const std::string xml = R"(<EXPR EX="1+1" VL="2" CA="T"></EXPR>)";
    TElementHolder holder(FExpr, "EXPR");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(FExpr.GetExpr(), "1+1");
    EXPECT_EQ(Show(FExpr.GetValue()), Show(TVariant("2"))) << "the stored text, not a number";
    EXPECT_TRUE(FExpr.GetCalculated());
    EXPECT_EQ(Written(FExpr), xml);

    // The parent's name for the element; "TRUE" in any case reads as true.
    TCaExpr named;
    TElementHolder hexpr(named, "HEXPR");
    ASSERT_TRUE(hexpr.Read(R"(<HEXPR EX="" VL="0" CA="true"></HEXPR><HEXPR EX="x" VL="y" CA="T"/>)", &error))
        << error;
    EXPECT_EQ(named.GetExpr(), "x") << "the first element popped at its end";
    named.SetXmlTag("SNEP");
    EXPECT_EQ(Written(named), R"(<SNEP EX="x" VL="y" CA="T"></SNEP>)");
}

TEST_F(Expr, EveryAttributeIsRequired)
{
    for (const char* xml : {R"(<EXPR VL="2" CA="T"/>)", R"(<EXPR EX="1" CA="T"/>)", R"(<EXPR EX="1" VL="2"/>)"}) {
        TCaExpr read;
        TElementHolder holder(read, "EXPR");
        EXPECT_FALSE(holder.Read(xml)) << xml;
    }
}

TEST_F(Expr, TextsWithMarkupCharactersRoundTrip)
{
    FExpr.SetExpr(R"x(_IF([a]<1&[b]>2,"x",1))x");
    FExpr.SetValue(TVariant(R"(say "<&>")"));
    const std::string xml = Written(FExpr);
    EXPECT_EQ(xml, R"x(<EXPR EX="_IF([a]&lt;1&amp;[b]&gt;2,&quot;x&quot;,1)" VL="say &quot;&lt;&amp;&gt;&quot;" CA="F"></EXPR>)x");

    TCaExpr back;
    TElementHolder holder(back, "EXPR");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(back.GetExpr(), FExpr.GetExpr());
    EXPECT_EQ(back.GetValue().AsString(), R"(say "<&>")");
}

TEST_F(Expr, AssignCopiesFormulaAndValueOnly)
{
    TCaExpr source;
    source.SetCode("c");
    source.SetName("n");
    source.SetExpr("5*0.5");
    source.SetHasNameValueList(true);
    ASSERT_EQ(source.Calculate(nullptr, {}), 0);

    TCaExpr copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.GetExpr(), "5*0.5");
    EXPECT_DOUBLE_EQ(copy.GetValue().AsDouble(), 2.5);
    EXPECT_FALSE(copy.GetCalculated());
    EXPECT_FALSE(copy.GetHasNameValueList());
    EXPECT_EQ(copy.GetCode(), "");
    EXPECT_EQ(copy.GetName(), "");

    TCaExpr constant;
    constant.AssignValueAsExpr(&source);
    EXPECT_EQ(constant.GetExpr(), "2.5");
    EXPECT_EQ(Show(constant.GetValue()), Show(TVariant(2.5)));

    TObject other;
    constant.Assign(&other);
    constant.AssignValueAsExpr(&other);
    EXPECT_EQ(constant.GetExpr(), "2.5");
}

TEST_F(Expr, MementoRestoresFormulaValueAndFlags)
{
    FExpr.SetExpr("2*3");
    FExpr.Calculate(nullptr, {});
    FExpr.SetHasNameValueList(true);
    TCaExprMemenTo memento;
    memento.SaveState(&FExpr);

    FExpr.SetExpr("[x]");
    FExpr.SetHasNameValueList(false);
    TScope none;
    FExpr.Calculate(&none, {});
    TCaExpr later;
    later.Calculate(nullptr, {}); // another expression's calculation changes nothing here
    memento.RestoreState(&FExpr);
    EXPECT_EQ(FExpr.GetExpr(), "2*3");
    EXPECT_DOUBLE_EQ(FExpr.GetValue().AsDouble(), 6);
    EXPECT_TRUE(FExpr.GetCalculated());
    EXPECT_TRUE(FExpr.GetHasNameValueList());

    TCaExprMemenTo fresh;
    fresh.RestoreState(&FExpr);
    EXPECT_EQ(FExpr.GetExpr(), "");
    EXPECT_FALSE(FExpr.GetCalculated());
}

TEST_F(Expr, PublishedPropertiesAndTextSearch)
{
    ASSERT_EQ(FExpr.SetProp("Expr", TVariant("[宽]*2")), 0);
    ASSERT_EQ(FExpr.SetProp("Value", TVariant(3.5)), 0);
    ASSERT_EQ(FExpr.SetProp("HasNameValueList", TVariant(true)), 0);
    TVariant v;
    ASSERT_EQ(FExpr.GetProp("Value", v), 0);
    EXPECT_EQ(Show(v), Show(TVariant(3.5)));
    ASSERT_EQ(FExpr.GetProp("HasErrField", v), 0);
    EXPECT_TRUE(FExpr.GetHasNameValueList());
    EXPECT_NE(FExpr.SetProp("HasErrField", TVariant(true)), 0) << "read only";

    EXPECT_TRUE(FExpr.ContainsText("宽"));
    EXPECT_TRUE(FExpr.ContainsText("]*2"));
    EXPECT_FALSE(FExpr.ContainsText("[宽]*2+"));
    EXPECT_FALSE(FExpr.ContainsText(""));
    FExpr.SetExpr("[Pm!A]");
    EXPECT_FALSE(FExpr.ContainsText("pm")) << "with case";
}

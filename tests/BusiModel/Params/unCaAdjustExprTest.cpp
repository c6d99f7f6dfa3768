/*
 * Tests adjustment terms and the list that holds them. A term's value is its formula's result plus
 * its adjustment text, and the list adds the terms up in the project's unit. The fixture chains
 * project, shape and list through their owners: scope names in formulas are resolved upwards at
 * the shape, and change messages run along the same chain in both directions. The remaining tests
 * cover unique codes, look-up by part, the XML form and copying.
 */
#include "BusiModel/Params/unCaAdjustExpr.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Params/ParamTestSupport.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/ErrorText.h"
#include "support/TestPersistent.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::ErrorText;
using kvld::test::TElementHolder;
using kvld::test::TParamOwner;
using kvld::test::Written;

namespace {

// A section shape's list in a project: project → shape → list (the list, last,
// leaves first).
class AdjustExpr : public testing::Test {
protected:
    void SetUp() override
    {
        // The shape was created raw and is handed to the project here; the fixture never deletes
        // it.
        FProject.AdoptList(FShape);
        FList->SetOwner(FShape);
    }

    TCaAdjustExpr* Add(int Type, std::string_view Code, std::string_view Formula, std::string_view Adj = {})
    {
        TCaAdjustExpr* term = FList->GetTerm(FList->AddAdjust(Type));
        // Has to follow AddAdjust at once: each new term starts with the code 调整值, and the list
        // refuses a second term with a code it already holds. Renaming the term frees that code
        // for the next Add.
        term->SetCode(Code);
        term->ParamExpr().SetExpr(Formula);
        term->SetAdjTag(Adj);
        return term;
    }

    // Declared first, so it is set up before the project and the list exist and outlives both.
    kvld::test::TProgramSeparator FSeparator;
    TCaProject FProject;
    TParamOwner* FShape = kvld::NewObject<TParamOwner>();
    std::unique_ptr<TCaAdjustExprList> FList = kvld::MakeObject<TCaAdjustExprList>();
};

} // namespace

TEST_F(AdjustExpr, NewTermsByDigitizerType)
{
    const std::pair<int, const char*> types[] = {{1, "个"}, {2, "米"}, {3, "米"}, {4, "平方米"}, {0, ""}, {5, ""}};
    for (const auto& [type, units] : types) {
        // A fresh list for each type, because a second new term in one list would bring the same
        // code and be refused. Types 0 and 5 lie outside the four with a unit and give an empty
        // one.
        auto own = kvld::MakeObject<TCaAdjustExprList>();
        EXPECT_EQ(own->AddAdjust(type), 0);
        TCaAdjustExpr* term = own->GetTerm(0);
        EXPECT_EQ(term->GetCode(), "调整值");
        EXPECT_EQ(term->GetName(), "调整值");
        EXPECT_EQ(term->ParamExpr().GetExpr(), "0");
        EXPECT_EQ(term->GetParamType(), ptNumber);
        EXPECT_FALSE(term->GetISLock());
        EXPECT_EQ(term->GetUnits(), units) << type;
        EXPECT_EQ(term->GetOwner(), own.get());
    }
    EXPECT_FALSE(FList->NeedUndoRedo());

    FList->AddAdjust(4);
    TCaAdjustExpr* area = FList->GetTerm(0);
    // The formula is still the initial "0", so the value comes from the adjustment alone: 0 + 1.5.
    area->SetAdjTag("1.5");
    area->Calculate();
    EXPECT_DOUBLE_EQ(area->GetParamValue(), 1.5);
}

TEST_F(AdjustExpr, CodesAreUniqueInTheirList)
{
    FList->AddAdjust(2);
    // The check throws while the term is being added, and the list must be left as it was, with
    // one term.
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { FList->AddAdjust(2); }), "参数编号重复!");
    EXPECT_EQ(FList->GetCount(), 1) << "the refused term is not kept";

    TCaAdjustExpr* first = FList->GetTerm(0);
    // Gives the first term another code, which makes room for a second new term under 调整值.
    first->SetCode("A1");
    FList->AddAdjust(2);
    TCaAdjustExpr* second = FList->GetTerm(1);
    // Codes are compared without regard to case, so a1 collides with the first term's A1. The
    // refused term keeps the code it had.
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { second->SetCode("a1"); }), "参数编号重复!");
    EXPECT_EQ(second->GetCode(), "调整值");
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { first->SetCode("a1"); }), "参数编号重复!")
        << "another case of its own code is found in the list too";
    first->SetCode("A1"); // unchanged: nothing to check
    EXPECT_EQ(FList->IndexOfCode("调整值"), 1);
    EXPECT_EQ(FList->IndexOfCode("a1"), 0);
    EXPECT_EQ(FList->IndexOfCode("b"), -1);

    // No exception is raised for a term outside a list; SetCode just has no effect. A term must
    // join its list before it is given a code.
    TCaAdjustExpr loose;
    loose.SetCode("x");
    EXPECT_EQ(loose.GetCode(), "") << "a term without owner keeps its code";
}

TEST_F(AdjustExpr, ValuesHaveThreeDecimals)
{
    TCaAdjustExpr* term = Add(2, "a", "0.12345");
    term->Calculate();
    EXPECT_DOUBLE_EQ(term->GetParamValue(), 0.123);
    // Blanks around the number are accepted, and the value follows without another Calculate:
    // 0.123 + 1 = 1.123.
    term->SetAdjTag(" 1 ");
    EXPECT_DOUBLE_EQ(term->GetParamValue(), 1.123);
}

TEST_F(AdjustExpr, TotalsInTheProjectsUnit)
{
    EXPECT_DOUBLE_EQ(FList->GetTotal(), 0);

    // A project element with its required attributes only.
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<TCAPROJECT NM="p" CA="F" MX="1" BS="F" BF="F" BT="F" BST="T"/>)", &FProject));
    ASSERT_EQ(FProject.GetUnit(), "毫米") << "files without a unit are in millimetres";

    // The keys are in capitals while the formula below writes [pm!l]; scope and variable are found
    // all the same.
    FShape->FScopes["PM"] = FShape;
    FShape->FVars["L"] = 0.5;
    Add(2, "a", "2");
    Add(4, "b", "1", "0.5");
    Add(1, "c", "3");
    Add(0, "d", "[pm!l]");
    // This term keeps the initial formula, so once its unit and adjustment are set below it
    // contributes just the 7.
    FList->GetTerm(FList->AddAdjust(2))->SetCode("e"); // formula 0
    Add(2, "f", "[zz]", "0.25");                    // fails: only its adjustment counts
    FList->GetTerm(5)->SetUnits("");
    FList->GetTerm(4)->SetUnits("毫米");
    FList->GetTerm(4)->SetAdjTag("7");
    // In millimetres: 2 米 give 2000, (1 + 0.5) 平方米 give 1.5e6, and 7 毫米 stay 7. The 3 个 and the
    // two terms without a unit, 0.5 and 0.25, are added unconverted. The term with the unknown
    // name counts 0 for its formula.
    EXPECT_DOUBLE_EQ(FList->GetTotal(), 2000 + 1.5e6 + 3 + 0.5 + 7 + 0.25);
    // No term was calculated by hand: GetTotal does it on the way, and a failing term leaves its
    // error code without stopping the sum.
    EXPECT_EQ(FList->GetTerm(5)->GetErrorCode(), csCannotCalculate);
    EXPECT_TRUE(FList->GetTerm(0)->GetCalculated());

    FProject.SetUnit("米");
    // The same terms in metres: lengths are divided by 1000, so 7 毫米 become 0.007, and the area is
    // back at 1.5. Pieces and terms without a unit keep their numbers.
    EXPECT_DOUBLE_EQ(FList->GetTotal(), 2 + 1.5 + 3 + 0.5 + 0.007 + 0.25);

    // Without a project nothing is converted.
    auto loose = kvld::MakeObject<TCaAdjustExprList>();
    loose->AddAdjust(2);
    loose->GetTerm(0)->SetAdjTag("2");
    EXPECT_DOUBLE_EQ(loose->GetTotal(), 2);
}

TEST_F(AdjustExpr, PendingTermsAndChangeMessages)
{
    TCaAdjustExpr* a = Add(2, "a", "1");
    TCaAdjustExpr* b = Add(2, "b", "2");
    TCaAdjustExpr* c = Add(2, "c", "3");
    a->Calculate();
    // Setting a new formula does not by itself clear the calculated mark, so the next
    // CalculatePending passes this term over and its value stays 1.
    a->ParamExpr().SetExpr("10");
    FList->CalculatePending();
    EXPECT_DOUBLE_EQ(a->GetParamValue(), 1) << "calculated terms are left alone";
    EXPECT_DOUBLE_EQ(b->GetParamValue(), 2);
    EXPECT_TRUE(c->GetCalculated());

    // Going down: every term but the one it came from calculates again.
    ForwardChangeNotify(FList.get(), b, cdDownward, nullptr, 7);
    // The message names b as its sender, so b keeps its mark while a and c lose theirs. Nothing
    // reaches the shape, because the message runs downwards.
    EXPECT_FALSE(a->GetCalculated());
    EXPECT_TRUE(b->GetCalculated());
    EXPECT_FALSE(c->GetCalculated());
    EXPECT_TRUE(FShape->FReceived.empty());
    FList->CalculatePending();
    // Now that its mark is cleared, the term takes up the formula set earlier and goes from 1 to
    // 10.
    EXPECT_DOUBLE_EQ(a->GetParamValue(), 10);

    // Going up: the owner hears it from the list, without a source.
    SendChangeNotify(a, cdUpward, 9);
    ForwardChangeNotify(FList.get(), a, cdUpward, a, 8);
    // Two messages were sent upwards but only one arrives: kind 9, sent by the term itself, stops
    // there, and kind 8, forwarded through the list, reaches the shape with the list as sender.
    ASSERT_EQ(FShape->FReceived.size(), 1u) << "a term keeps its own changes";
    EXPECT_EQ(FShape->FReceived[0].FKind, 8);
    EXPECT_EQ(FShape->FReceived[0].FSender, FList.get());
    EXPECT_EQ(FShape->FReceived[0].FSource, nullptr);
    EXPECT_EQ(FShape->FReceived[0].FDirection, cdUpward);
}

TEST_F(AdjustExpr, PartsOfTheShape)
{
    Add(2, "a", "1")->SetPartsID("{P1}");
    Add(2, "b", "2")->SetPartsID("{p2}");
    Add(2, "c", "3")->SetPartsID("{P2}");
    // Ignores case and gives the first match in list order: "{p2}" of the second term answers for
    // "{P2}", ahead of the third term, which has the exact spelling.
    EXPECT_EQ(FList->FindByPartsID("{P2}"), FList->GetTerm(1));
    EXPECT_EQ(FList->FindByPartsID("{P3}"), nullptr);

    // With no matching term the list stays as it is, and the owner is not told of a change.
    FList->RemoveByPartsID("{P3}");
    EXPECT_TRUE(FShape->FReceived.empty());
    // Removes only the first match, so c, with the same part, stays and moves up to index 1. The
    // owner hears one message for the removal.
    FList->RemoveByPartsID("{P2}");
    ASSERT_EQ(FList->GetCount(), 2);
    EXPECT_EQ(FList->GetTerm(1)->GetCode(), "c");
    ASSERT_EQ(FShape->FReceived.size(), 1u);
    EXPECT_EQ(FShape->FReceived[0].FKind, 41);
    EXPECT_EQ(FShape->FReceived[0].FSender, FList.get());

    kvld::TVariant v;
    ASSERT_EQ(FList->GetTerm(0)->GetProp("PartsID", v), 0);
    EXPECT_EQ(v.AsString(), "{P1}");
}

TEST_F(AdjustExpr, TermsResolveOnlyThroughTheShapesScopes)
{
    FShape->FScopes["PM"] = FShape;
    FShape->FVars["A"] = 5;
    TCaAdjustExpr* scoped = Add(2, "a", "[pm!a]*2");
    // The shape does hold a variable A, but a bare name is not looked up there. Only the form with
    // the scope reaches it: [pm!a]*2 gives 5 * 2 = 10, while [a] fails with -1.
    TCaAdjustExpr* plain = Add(2, "b", "[a]");
    EXPECT_EQ(scoped->Calculate(), 0);
    EXPECT_DOUBLE_EQ(scoped->GetParamValue(), 10);
    EXPECT_EQ(plain->Calculate(), -1);
    EXPECT_EQ(plain->GetErrorCode(), csCannotCalculate);

    double value = 0;
    std::string unit;
    std::string text;
    // The list offers no variables or rule texts of its own. It only passes scope names on to its
    // owner, and without an owner the answer is null.
    EXPECT_FALSE(FList->GetVarValue("a", value, unit));
    EXPECT_FALSE(FList->GetRuleText("a", text));
    EXPECT_EQ(FList->GetNamespaceObject("pm"), FShape);
    EXPECT_EQ(scoped->GetNamespaceObject("cs"), nullptr) << "a term names no scope of its own";
    auto loose = kvld::MakeObject<TCaAdjustExprList>();
    EXPECT_EQ(loose->GetNamespaceObject("pm"), nullptr);
}

TEST_F(AdjustExpr, WritesAndReadsItsElements)
{
    TCaAdjustExpr* term = Add(4, "k1", "1<2", "0.5");
    term->SetName("名&称");
    term->SetPartsID("{P1}");
    term->SetGroup("g");
    // Calculated on purpose, so that the failure gets into the text: ET="1" and EP="ParamExpr" for
    // this term, ET="0" and an empty EP for the first one, which was never calculated.
    Add(2, "k2", "[zz]")->Calculate();
    // Taken from the list and not written out, since the expected text has to carry this list's
    // own ID.
    const std::string id = FList->GetID();
    const std::string xml = Written(*FList);
    EXPECT_EQ(xml, "<AdjustExprList ID=\"" + id + "\">"
                   R"(<AdjustExpr NM="名&amp;称" PID="{P1}" CA="F" ParamType="TCaAdjustExpr" DE="" CS="" CD="k1" )"
                   R"(IS="F" DET="0" PT="1" ET="0" EP="" AT="0.5" LK="F" GP="g" UT="平方米" DIT="2" DGC="">)"
                   R"(<EXPR EX="1&lt;2" VL="0" CA="F"></EXPR></AdjustExpr>)"
                   R"(<AdjustExpr NM="调整值" PID="" CA="F" ParamType="TCaAdjustExpr" DE="" CS="" CD="k2" )"
                   R"(IS="F" DET="0" PT="1" ET="1" EP="ParamExpr" AT="" LK="F" GP="" UT="米" DIT="2" DGC="">)"
                   R"(<EXPR EX="[zz]" VL="0" CA="F"></EXPR></AdjustExpr>)"
                   "</AdjustExprList>");

    auto read = kvld::MakeObject<TCaAdjustExprList>();
    read->SetOwner(FShape);
    TElementHolder holder(*read, "AdjustExprList");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetTerm(0)->GetName(), "名&称") << "NM over the name the code gave";
    EXPECT_EQ(read->GetTerm(1)->GetName(), "调整值");
    EXPECT_EQ(read->GetTerm(0)->GetPartsID(), "{P1}");
    EXPECT_EQ(read->GetTerm(0)->GetOwner(), read.get());
    EXPECT_EQ(read->GetTerm(0)->ParamExpr().GetExpr(), "1<2");
    // Equal text also shows that the ID was read from the element, and that error state, units and
    // part survive, which the checks above do not look at one by one.
    EXPECT_EQ(Written(*read), xml);

    // Three elements that must be refused: one without an ID, one whose ID is "x", and one with a
    // term that lacks many of the attributes the writer puts out.
    for (const char* bad : {R"(<AdjustExprList/>)", R"(<AdjustExprList ID="x"/>)",
                            R"(<AdjustExprList ID="1"><AdjustExpr NM="n" CA="F" DE="" CS="" CD="a" IS="F" PT="1"/>)"
                            R"(</AdjustExprList>)"}) {
        auto other = kvld::MakeObject<TCaAdjustExprList>();
        TElementHolder h(*other, "AdjustExprList");
        EXPECT_FALSE(h.Read(bad)) << bad;
    }
}

TEST_F(AdjustExpr, AssignCopiesEveryTerm)
{
    Add(2, "a", "1", "2")->SetPartsID("{P}");
    Add(4, "b", "3");
    FList->SetCode("L");
    auto copy = kvld::MakeObject<TCaAdjustExprList>();
    // The target starts with a term of its own, so the count of 2 below shows that Assign replaces
    // the content and does not append to it.
    copy->AddAdjust(1);
    copy->Assign(FList.get());
    EXPECT_EQ(copy->GetCode(), "L");
    ASSERT_EQ(copy->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TCaAdjustExpr* from = FList->GetTerm(i);
        TCaAdjustExpr* to = copy->GetTerm(i);
        // Each term is a new object owned by the copy. The source keeps its two terms, as the
        // count after the loop confirms.
        EXPECT_NE(from, to);
        EXPECT_EQ(to->GetOwner(), copy.get());
        EXPECT_EQ(to->GetCode(), from->GetCode());
        EXPECT_EQ(to->GetPartsID(), from->GetPartsID());
        EXPECT_EQ(to->GetUnits(), from->GetUnits());
        EXPECT_EQ(to->ParamExpr().GetExpr(), from->ParamExpr().GetExpr());
        EXPECT_EQ(to->GetAdjTag(), from->GetAdjTag());
    }
    EXPECT_EQ(FList->GetCount(), 2);

    TCaSectionShapeParam plain;
    TCaAdjustExpr term;
    term.SetPartsID("{keep}");
    term.Assign(&plain);
    EXPECT_EQ(term.GetPartsID(), "{keep}") << "only terms are assigned";
}

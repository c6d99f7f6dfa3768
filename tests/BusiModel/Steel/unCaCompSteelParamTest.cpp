/*
 * Tests the steel parameters of a section: how writing one parameter changes others, how
 * expressions are calculated, and how the list is saved, restored, synchronised and filled from a
 * girder label. The fixture chains the list to a shape and the shape to a component; sub-class,
 * category and section width are found through these owners, and the settings through global
 * state. Several tests hang the shape on a component of their own and must put the fixture's
 * component back. Many checks turn on the changed flag, which protects a user's text from being
 * derived again.
 */
#include "BusiModel/Steel/unCaCompSteelParam.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "Platform/Core/kvldProps.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace {

// A section shape that holds a steel list and answers its width "b".
class TSteelShape : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TSteelShape, TCaBaseItemNotify)

public:
    double Width = 300;
    TObject* GetSelfObject() override { return this; }
    // Value is written for any name, but the call succeeds for "b" alone, so other names count as
    // unknown.
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        Value = Width;
        return kvld::SameText(Name, "b");
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
};

// Stands in for the calculation settings. One code with the type "JC" gives the adjustable
// Percentage and others give an empty text. The tie setting joins its arguments, for example
// "框架梁:300", so a test can see which sub-class and width arrived.
class TFakeSettings : public ICaSteelCalcSettingQuery {
public:
    std::string Percentage = "50%";
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const override
    {
        return Code == "纵筋搭接接头错开百分率" && CalcType == "JC" ? Percentage : std::string();
    }
    std::string GetTieSteelSetting(std::string_view Kind, double Width) const override
    {
        return std::string(Kind) + ":" + kvld::FloatToStr(Width);
    }
};

class CompSteelParam : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterCompSteelParamClasses();
        // The global state keeps a bare pointer to a fixture member, so TearDown has to clear it
        // before the fixture goes.
        kvld::SteelState().FCalcSettings = &FSettings;
        FComponent.Category = "梁";
        FComponent.SubClass = "框架梁";
        FShape.SetOwner(&FComponent);
        FList.SetOwner(&FShape);
    }
    void TearDown() override
    {
        // The parameters are removed while their settings and registered classes are still in
        // place; the two steps below take those away.
        FList.ClearQuiet();
        kvld::SteelState().FCalcSettings = nullptr;
        kvld::UnregisterCompSteelParamClasses();
    }
    TCaCompSteelParam* Add(std::string_view Code, std::string_view Expr)
    {
        // AddParam returns an index, which Items turns into the parameter. The list keeps the
        // parameter, so the pointer is good only until it is deleted there.
        return FList.Items(FList.AddParam(Code, Code, Expr, "钢筋属性", ptText, etEditBox, ""));
    }
    std::string Expr(std::string_view Code)
    {
        std::string text;
        FList.GetParamExprByCode(Code, text);
        return text;
    }

    TFakeSettings FSettings;
    kvld::test::TDrawnComponent FComponent;
    TSteelShape FShape;
    TCaCompSteelParamList FList;
};

TEST_F(CompSteelParam, TieBarsFollowTheSideBars)
{
    Add("侧面纵筋", "");
    Add("侧面受力筋", "");
    TCaCompSteelParam* tie = Add("拉筋", "A6@600");
    // Both side bar parameters are empty, so the tie bars read as empty although a text was given.
    EXPECT_EQ(tie->GetParamExpr(), "");

    FList.SetParamExprByCode("侧面纵筋", "G4C12");
    EXPECT_EQ(tie->GetParamExpr(), "A6@600");
    // Emptying the side bars empties the tie bars; with side bars again the
    // tie bars take their default for the sub-class and width.
    FList.SetParamExprByCode("侧面纵筋", "");
    EXPECT_EQ(tie->GetParamExpr(), "");
    FList.SetParamExprByCode("侧面受力筋", "N2C14");
    // The text comes from TFakeSettings: the sub-class of the component and the 300 that
    // TSteelShape gives as its width.
    EXPECT_EQ(tie->GetParamExpr(), "框架梁:300");
}

TEST_F(CompSteelParam, LapLengthFollowsTheAnchorageOfARaft)
{
    FComponent.SubClass = "筏板";
    Add("钢筋锚固", "");
    TCaCompSteelParam* lap = Add("钢筋搭接", "");
    // Marks the lap as not set by the user; only then may the anchorage overwrite it.
    lap->SetIsCompParamChanged(false);
    struct TCase {
        const char* Percentage;
        const char* Anchorage;
        const char* Lap;
    };
    // The percentage chooses the factor: 35 * 1.4 = 49 at 50%, 35 * 1.2 = 42 up to 25% and 40 *
    // 1.6 = 64 at 100%. Without a percentage the lap becomes 0.
    for (const TCase& c : {TCase{"50%", "35", "49"}, TCase{"≤25%", "35", "42"}, TCase{"100%", "40", "64"},
                           TCase{"", "30", "0"}}) {
        FSettings.Percentage = c.Percentage;
        // Emptied first, because the second case writes "35" again and should start from another
        // text.
        FList.SetParamExprByCode("钢筋锚固", "");
        FList.SetParamExprByCode("钢筋锚固", c.Anchorage);
        // Looks at the stored text, as GetParamExpr can answer with something else, such as an
        // inherited or a hidden text.
        EXPECT_EQ(lap->ParamExprObject().GetExpr(), c.Lap) << c.Percentage;
    }
    // An anchorage that is no number is stored and leaves the lap alone.
    FSettings.Percentage = "50%";
    EXPECT_NO_THROW(FList.SetParamExprByCode("钢筋锚固", "LaE"));
    EXPECT_EQ(Expr("钢筋锚固"), "LaE");
    // This is still the "0" of the last case, which had no percentage.
    EXPECT_EQ(lap->ParamExprObject().GetExpr(), "0");
    // A lap the user changed stays.
    lap->SetIsCompParamChanged(true);
    FList.SetParamExprByCode("钢筋锚固", "35");
    // With the flag off, 35 at 50% would have given "49".
    EXPECT_EQ(lap->ParamExprObject().GetExpr(), "0");
}

TEST_F(CompSteelParam, HoopLegsResetTheirShapeNumbersOnBeamsAndPillars)
{
    Add("肢数", "2");
    Add("B", "3");
    Add("H", "4");
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool Reset;
    };
    // The reset depends on category and sub-class together: of the two wall cases "暗梁" resets and
    // "剪力墙" doesn't.
    for (const TCase& c : {TCase{"梁", "框架梁", true}, TCase{"柱", "框架柱", true}, TCase{"基础", "桩承台", true},
                           TCase{"基础", "基础梁", true}, TCase{"墙", "暗梁", true}, TCase{"墙", "剪力墙", false}}) {
        FComponent.Category = c.Category;
        FComponent.SubClass = c.SubClass;
        // Brings both numbers back in each round, so a "1" read afterwards can only come from
        // writing the legs in that round.
        FList.SetParamExprByCode("B", "3");
        FList.SetParamExprByCode("H", "4");
        // The same text still writes, so the legs are reset each time.
        FList.SetParamExprByCode("肢数", "2");
        EXPECT_EQ(Expr("B"), c.Reset ? "1" : "3") << c.SubClass;
        EXPECT_EQ(Expr("H"), c.Reset ? "1" : "4") << c.SubClass;
    }
}

TEST_F(CompSteelParam, ListLookupsAndQueries)
{
    Add("B", "25");
    Add("全部纵筋", "4C20");
    EXPECT_EQ(FList.FindParamByCode("b"), FList.Items(0));
    EXPECT_EQ(FList.GetParamFloatByCode("全部纵筋"), 100);
    EXPECT_EQ(FList.GetParamFloatByCode("B"), 25);
    // A code the list doesn't have reads as 0 and raises no error.
    EXPECT_EQ(FList.GetParamFloatByCode("箍筋"), 0);
    // Codes are unique without regard to case, so "b" collides with "B". The count below shows
    // that the refused parameter leaves nothing behind.
    EXPECT_THROW(Add("b", ""), kvld::Exception);
    EXPECT_EQ(FList.Count(), 2);
    EXPECT_FALSE(FList.AllLongSteelEmpty());

    Add("箍筋", "A8@200");
    EXPECT_TRUE(FList.HasHoopSteel());
    // With this flag off the hoop text is still stored, but the query no longer reports hoops.
    FList.SetISLCE(false);
    EXPECT_FALSE(FList.HasHoopSteel());

    // A through-bar parameter hides the plain one, even when it is empty.
    Add("上部通长筋", "");
    Add("上部纵筋", "2C25");
    EXPECT_TRUE(FList.NoMainSteel());
}

TEST_F(CompSteelParam, ReferencesOrderTheCalculationAndCyclesEndSilently)
{
    Add("a", "[b]+1");
    Add("b", "[a]+1");
    Add("c", "[pm!a]");
    // "a" needs "b", so "b" comes first; its reference back to "a" closes a cycle and is not
    // followed. "c" needs "a", which is placed by then, so the order is 1, 0, 2.
    EXPECT_EQ(FList.SortByDependency(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(FList.CalculateAll(), 0);
    EXPECT_TRUE(FList.GetIsCalculated());
}

TEST_F(CompSteelParam, ListElementRoundTripsAndTakesItsDefaults)
{
    Add("全部纵筋", "16C22");
    TCaCompSteelParam* hoops = Add("箍筋", "A10@100/200(2)");
    hoops->SetIC(true);
    hoops->SetSteelDropDownItem("A8@200|A10@200");
    FList.SetIHSSC(true);
    const std::string written = kvld::test::Written(FList);
    // The list's own flags stand in the opening tag, and the first parameter element follows at
    // once.
    EXPECT_EQ(written.rfind("<PSSPLIST CA=\"F\" ISLCE=\"T\" IHSSC=\"T\"><CP CA=", 0), 0u) << written;
    EXPECT_NE(written.find("ParamType=\"TCaCompSteelParam\""), std::string::npos);
    EXPECT_NE(written.find("DDI=\"A8@200|A10@200\" ICD=\"T\" ICK=\"T\" ST=\"2\" IDY=\"T\" PRI=\"1\" IC=\"T\">"),
              std::string::npos)
        << written;

    TCaCompSteelParamList read;
    read.SetOwner(&FShape);
    kvld::test::TElementHolder holder(read, "PSSPLIST");
    ASSERT_TRUE(holder.Read(written));
    ASSERT_EQ(read.Count(), 2);
    // Equal text after a second write shows that reading lost nothing that writing puts out.
    EXPECT_EQ(kvld::test::Written(read), written);
    EXPECT_EQ(read.Items(1)->GetName(), "箍筋");
    EXPECT_TRUE(read.Equals(&FList));

    TCaCompSteelParamList bare;
    kvld::test::TElementHolder bareHolder(bare, "PSSPLIST");
    // Only CA is given, so the two flags take their defaults, true for ISLCE and false for IHSSC.
    // CA itself has no default, as the failed read below shows.
    ASSERT_TRUE(bareHolder.Read("<PSSPLIST CA=\"T\"></PSSPLIST>"));
    EXPECT_TRUE(bare.GetISLCE());
    EXPECT_FALSE(bare.GetIHSSC());
    EXPECT_TRUE(bare.GetIsCalculated());

    TCaCompSteelParamList noFlag;
    kvld::test::TElementHolder noFlagHolder(noFlag, "PSSPLIST");
    EXPECT_FALSE(noFlagHolder.Read("<PSSPLIST ISLCE=\"F\"></PSSPLIST>"));
    read.ClearQuiet();
}

TEST_F(CompSteelParam, AParameterWithoutEditTypeReadsAnEditBox)
{
    TCaCompSteelParamList read;
    kvld::test::TElementHolder holder(read, "PSSPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read("<PSSPLIST CA=\"F\"><CP CA=\"F\" DE=\"\" CS=\"\" CD=\"全部纵筋\" IS=\"F\" DET=\"0\" PT=\"0\" "
                            "ET=\"0\" EP=\"\" GP=\"\" UT=\"\" DIT=\"2\" DGC=\"\"><EXPR EX=\"\" VL=\"\" CA=\"F\"/></CP></PSSPLIST>",
                            &error))
        << error;
    ASSERT_EQ(read.Count(), 1);
    // The element gives ET as 0 and has no PRI attribute; the reader supplies the edit box and
    // "1".
    EXPECT_EQ(read.Items(0)->GetParamEditType(), etEditBox);
    EXPECT_EQ(read.Items(0)->GetPRI(), "1");
    EXPECT_TRUE(read.Items(0)->GetIsDisplay());
    read.ClearQuiet();
}

} // namespace

// The macro is used outside the unnamed namespace, which is closed before it and opened again for
// the next tests.
KVLD_DEFINE_CLASS_INLINE(TSteelShape, TCaBaseItemNotify, nullptr, {})

namespace {

TEST_F(CompSteelParam, AListMementoBringsBackChangedAndDeletedParameters)
{
    Add("全部纵筋", "16C22");
    TCaCompSteelParam* hoops = Add("箍筋", "A8@200");
    hoops->SetSteelDropDownItem("A8@100/200(2)");
    hoops->SetIC(true);
    FList.SetIHSSC(true);
    TCaParameterizeShapeSteelParamListMemenTo memento;
    memento.SaveState(&FList);
    ASSERT_EQ(memento.GetCount(), 2);
    // Only parameter mementos are taken.
    TCaBaseItemMemoTo stranger;
    EXPECT_EQ(memento.Add(&stranger), -1);
    // Insert refuses the foreign memento silently, where Add answers -1; the unchanged count is
    // the only sign.
    memento.Insert(0, &stranger);
    EXPECT_EQ(memento.GetCount(), 2);

    hoops->SetParamExpr("A10@100");
    hoops->SetSteelDropDownItem("");
    hoops->SetIC(false);
    // Deletes a parameter the memento knows, so restoring has to create it again and not just
    // write texts back.
    FList.Delete(FList.IndexOfCode("全部纵筋"));
    Add("侧面纵筋", "G4C12");
    FList.SetISLCE(false);
    FList.SetIHSSC(false);

    memento.RestoreState(&FList);
    EXPECT_EQ(Expr("箍筋"), "A8@200");
    // hoops was fetched before the state was saved and is still used here, so restoring must
    // update a surviving parameter in place and not replace the object.
    EXPECT_EQ(hoops->GetSteelDropDownItem(), "A8@100/200(2)");
    EXPECT_TRUE(hoops->GetIC());
    ASSERT_NE(FList.FindParamByCode("全部纵筋"), nullptr);
    EXPECT_EQ(Expr("全部纵筋"), "16C22");
    EXPECT_EQ(FList.FindParamByCode("全部纵筋")->GetOwner(), &FList);
    // A parameter the memento does not know stays.
    EXPECT_EQ(Expr("侧面纵筋"), "G4C12");
    // Two parameters come from the memento and "侧面纵筋" was added after saving, which makes three.
    EXPECT_EQ(FList.Count(), 3);
    EXPECT_TRUE(FList.GetISLCE());
    EXPECT_TRUE(FList.GetIHSSC());
    EXPECT_NE(dynamic_cast<TCaCompSteelParamMemento*>(hoops->NewMemento().get()), nullptr);
}

// Restoring "肢数" resets "B" on a beam; the saved "B" must still come back.
TEST_F(CompSteelParam, AListMementoKeepsTheSavedTextsAgainstEachOthersFollowUps)
{
    // "B" stands before "肢数" in the list. If the texts were simply written back in that order, "B"
    // would become "3" and then be reset to "1" by the legs.
    Add("B", "1");
    Add("肢数", "2");
    FList.SetParamExprByCode("B", "3");
    ASSERT_EQ(Expr("B"), "3");
    TCaParameterizeShapeSteelParamListMemenTo memento;
    memento.SaveState(&FList);

    FList.SetParamExprByCode("B", "5");
    memento.RestoreState(&FList);
    EXPECT_EQ(Expr("B"), "3");
    EXPECT_EQ(Expr("肢数"), "2");
}

TEST_F(CompSteelParam, SyncFromDropsAddsAndTakesOverTheDefinitionsBars)
{
    Add("全部纵筋", "8C20");
    Add("旧参数", "1");
    TCaCompSteelParamList definition;
    definition.SetOwner(&FShape);
    definition.AddParam("全部纵筋", "全部纵筋", "12C22", "钢筋属性", ptText, etEditBox, "");
    definition.AddParam("箍筋", "箍筋", "A8@200", "钢筋属性", ptText, etEditBox, "");
    // "旧参数" is missing from the definition and goes, "全部纵筋" changes from "8C20" to "12C22", and
    // "箍筋" is added.
    FList.SyncFrom(&definition);
    ASSERT_EQ(FList.Count(), 2);
    EXPECT_EQ(Expr("全部纵筋"), "12C22");
    EXPECT_EQ(Expr("箍筋"), "A8@200");
    EXPECT_EQ(FList.IndexOfCode("旧参数"), -1);
    EXPECT_TRUE(FList.IsSameIgnoringInherited(&definition));

    // In place: the other's count, each parameter from the other's position.
    TCaCompSteelParamList copy;
    copy.SetOwner(&FShape);
    // Unlike SyncFrom above, this starts with an empty list, so both parameters have to be created
    // first.
    copy.AssignInPlace(&definition);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_TRUE(copy.Equals(&definition));
    copy.ClearQuiet();
    definition.ClearQuiet();
}

} // namespace

namespace {

// A template whose derived anchorage texts are set by the test.
class TAnchorTemplate : public TCaTemplateComponent {
    KVLD_CLASS(TAnchorTemplate, TCaTemplateComponent)
    KVLD_NEED_UNDO_REDO(true)

public:
    // The transparent comparison std::less<> lets find() take a string_view without building a
    // string for each lookup.
    std::map<std::string, std::string, std::less<>> Derived;
    // A name the test didn't list gives back the caller's fallback, so the template derives
    // nothing for it.
    std::string GetInheritedParamExpr(std::string_view Name, std::string_view Fallback) override
    {
        const auto found = Derived.find(Name);
        return found == Derived.end() ? std::string(Fallback) : found->second;
    }
};

// "钢筋信息" brings an unchanged anchorage of a template back to what the
// template derives; one the user changed stays, and so does its flag.
TEST_F(CompSteelParam, BarInformationRefreshesTheUnchangedAnchoragesOfATemplate)
{
    auto component = kvld::MakeObject<TAnchorTemplate>();
    component->Derived = {{"钢筋锚固", "LaE"}, {"钢筋锚固2", "LaE2"}};
    // Makes the template the component of the section; the inherited texts are asked of it from
    // here on.
    FShape.SetOwner(component.get());
    Add("钢筋信息", "");
    TCaCompSteelParam* anchorage = Add("钢筋锚固", "30");
    TCaCompSteelParam* second = Add("钢筋锚固2", "40");
    anchorage->SetIsCompParamChanged(false);
    // A parameter just added already counts as changed, so the second anchorage keeps its "40"
    // without further set-up.
    ASSERT_TRUE(second->GetIsCompParamChanged());

    FList.SetParamExprByCode("钢筋信息", "C25");
    EXPECT_EQ(Expr("钢筋信息"), "C25");
    // Writing the bar information marks that parameter itself as changed, while the refreshed
    // anchorage keeps its flag off.
    EXPECT_TRUE(FList.FindParamByCode("钢筋信息")->GetIsCompParamChanged());
    EXPECT_EQ(Expr("钢筋锚固"), "LaE");
    EXPECT_FALSE(anchorage->GetIsCompParamChanged());
    EXPECT_EQ(Expr("钢筋锚固2"), "40");
    EXPECT_TRUE(second->GetIsCompParamChanged());
    // FShape outlives the local template, so its owner goes back to the fixture's component before
    // the template is destroyed.
    FShape.SetOwner(&FComponent);
}

TEST_F(CompSteelParam, AnUnchangedInheritedCodeReadsWhatItsTemplateDerives)
{
    auto component = kvld::MakeObject<TAnchorTemplate>();
    component->Derived = {{"钢筋锚固", "LaE"}};
    FShape.SetOwner(component.get());
    TCaCompSteelParam* anchorage = Add("钢筋锚固", "");
    // Puts "30" directly into the stored expression. The flag then decides what is read: the
    // derived "LaE" while unchanged, the stored "30" once changed.
    anchorage->StoreExprText("30");
    anchorage->SetIsCompParamChanged(false);
    EXPECT_EQ(anchorage->GetParamExpr(), "LaE");
    anchorage->SetIsCompParamChanged(true);
    EXPECT_EQ(anchorage->GetParamExpr(), "30");

    // Compared only where either side changed it.
    TCaCompSteelParamList other;
    other.SetOwner(&FShape);
    other.AddParam("钢筋锚固", "钢筋锚固", "35", "", ptText, etEditBox, "");
    other.Items(0)->SetIsCompParamChanged(false);
    // The lists store "30" and "35". One side is marked as changed, so the texts are compared and
    // differ; with both unchanged, as below, they are left out.
    EXPECT_FALSE(FList.IsSameIgnoringInherited(&other));
    anchorage->SetIsCompParamChanged(false);
    EXPECT_TRUE(FList.IsSameIgnoringInherited(&other));
    other.ClearQuiet();

    // A code is stored as it is, even one the list already has.
    TCaCompSteelParam* lap = Add("钢筋搭接", "");
    // AddParam throws on a code the list already has, but SetCode accepts it.
    lap->SetCode("钢筋锚固");
    EXPECT_EQ(lap->GetCode(), "钢筋锚固");
    FShape.SetOwner(&FComponent);
}

TEST_F(CompSteelParam, BarInformationWithoutComponentIsNotMarkedChanged)
{
    // Without an owner the shape leads to no component, so the text is stored but the flag stays
    // off, in contrast to the template case above.
    FShape.SetOwner(nullptr);
    TCaCompSteelParam* information = Add("钢筋信息", "");
    information->SetIsCompParamChanged(false);
    FList.SetParamExprByCode("钢筋信息", "C25");
    EXPECT_EQ(Expr("钢筋信息"), "C25");
    EXPECT_FALSE(information->GetIsCompParamChanged());
}

// Steel parameters skip the base's number-text test and fall back to the
// integer 0 on an error.
TEST_F(CompSteelParam, CalculationKeepsTextValuesAndFallsBackToAnIntegerZero)
{
    struct TCase {
        const char* Expr;
        double Width;
        int Error;
        bool Calculated;
    };
    // "C30" is kept as text without an error although the type is ptNumber. Division by zero gives
    // error 1 and leaves the parameter uncalculated, while the infinite result of "[b]*2" gives
    // error 2 and still counts as calculated.
    for (const TCase& c : {TCase{"2+3", 300, 0, true}, TCase{"C30", 300, 0, true}, TCase{"1/0", 300, 1, false},
                           TCase{"[b]", 300, 0, true}, TCase{"[b]*2", std::numeric_limits<double>::infinity(), 2, true}}) {
        FShape.Width = c.Width;
        TCaCompSteelParam* param = FList.Items(FList.AddParam("n", "n", c.Expr, "", ptNumber, etEditBox, ""));
        param->Calculate();
        EXPECT_EQ(param->GetErrorCode(), c.Error) << c.Expr;
        EXPECT_EQ(param->GetIsCalculated(), c.Calculated) << c.Expr;
        if (c.Error != 0) {
            EXPECT_EQ(param->GetErrorPlace(), "ParamExpr") << c.Expr;
            // The type is checked besides the value, because a floating 0 would pass the
            // comparison of numbers alone.
            EXPECT_EQ(param->ParamExprObject().GetValue().Type(), kvld::TVarType::Integer) << c.Expr;
            EXPECT_EQ(param->ParamExprObject().GetValue().AsDouble(), 0) << c.Expr;
        }
        // Frees the code "n" for the next case, since adding it a second time would throw.
        FList.Delete(0);
    }
}

// A rectangle section edits its "全部纵筋" in a window of its own.
class TCaRectangleParameterizeShape : public TCaBaseItemNotify {
    KVLD_CLASS(TCaRectangleParameterizeShape, TCaBaseItemNotify)

public:
    TObject* GetSelfObject() override { return this; }
};

TEST_F(CompSteelParam, AllLongBarsOfARectangleReadAsAPopupWindow)
{
    const std::string cp = "<CP CA=\"F\" DE=\"\" CS=\"\" CD=\"{}\" IS=\"F\" DET=\"0\" PT=\"0\" ET=\"0\" EP=\"\" GP=\"\" "
                           "UT=\"\" DIT=\"2\" DGC=\"\"><EXPR EX=\"\" VL=\"\" CA=\"F\"/></CP>";
    // Puts the code in place of the braces. ET is 0 in each element, so a popup window can't come
    // from the XML.
    const auto element = [&](std::string_view Code) {
        std::string text = cp;
        text.replace(text.find("{}"), 2, Code);
        return text;
    };
    TCaRectangleParameterizeShape rectangle;
    struct TCase {
        TObject* Shape;
        const char* Code;
        TCaParamEditType EditType;
    };
    // Shape and code must both fit: a rectangle with another code, or another shape with the same
    // code, keeps the edit box.
    for (const TCase& c : {TCase{&rectangle, "全部纵筋", etPopuWindow}, TCase{&rectangle, "箍筋", etEditBox},
                           TCase{&FShape, "全部纵筋", etEditBox}}) {
        TCaCompSteelParamList read;
        // The owner is set before reading, because the edit type chosen then depends on the shape
        // the list belongs to.
        read.SetOwner(c.Shape);
        kvld::test::TElementHolder holder(read, "PSSPLIST");
        ASSERT_TRUE(holder.Read("<PSSPLIST CA=\"F\">" + element(c.Code) + "</PSSPLIST>"));
        ASSERT_EQ(read.Count(), 1);
        EXPECT_EQ(read.Items(0)->GetParamEditType(), c.EditType) << c.Code;
        read.ClearQuiet();
    }
}

// The placed instance of a pillar hears of its section's bars while its
// steel shapes are laid out.
TEST_F(CompSteelParam, APlacedInstanceLetsItsDrawnBarsFollow)
{
    std::unique_ptr<TCaComponentSet> definition(kvld::NewObject<TCaComponentSet>());
    definition->SetCompCategory("柱");
    definition->SetCompSubClass("框架柱");
    auto instance = kvld::MakeObject<TCaBluePrintComponent>();
    instance->SetComponentSet(definition.get());
    FShape.SetOwner(instance.get());
    Add("箍筋", "A8@200");
    Add("全部纵筋", "12C20");
    TCaSteelShapeManager& manager = instance->GetSteelShapeManager();

    FList.SetParamExprByCode("箍筋", "A10@100/200(4)");
    // The layout isn't switched on yet, so the new hoops don't reach the manager.
    EXPECT_EQ(manager.GetHoopNotation(), "");
    instance->SetSteelLayout(true);
    FList.SetParamExprByCode("箍筋", "A8@100/200(2)");
    EXPECT_EQ(manager.GetHoopNotation(), "A8@100/200(2)");
    // Set to false by hand so that the true below must come from writing the main bars.
    manager.SetAutoGenerated(false);
    FList.SetParamExprByCode("全部纵筋", "16C22");
    EXPECT_TRUE(manager.GetAutoGenerated());
    // On a pillar a new main bar text marks the hoops as changed and switches their layout off.
    EXPECT_TRUE(manager.GetHoopsChanged());
    EXPECT_FALSE(manager.GetLayoutHoopsEnabled());
    // An equal text is no change.
    manager.SetHoopsChanged(false);
    FList.SetParamExprByCode("全部纵筋", "16C22");
    EXPECT_FALSE(manager.GetHoopsChanged());
    EXPECT_FALSE(instance->GetSectionEdited());
    // The parameter is added only now, and writing "T" to it sets the flag on the instance.
    Add("截面编辑", "");
    FList.SetParamExprByCode("截面编辑", "T");
    EXPECT_TRUE(instance->GetSectionEdited());

    // The bars of a beam are laid out with its hoops, not rebuilt as a whole.
    definition->SetCompCategory("梁");
    FList.SetParamExprByCode("全部纵筋", "4C25");
    EXPECT_FALSE(manager.GetHoopsChanged());
    // Both links are cut before the locals go: the shape lives on in the fixture, and the instance
    // refers to the definition.
    FShape.SetOwner(&FComponent);
    instance->SetComponentSet(nullptr);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TAnchorTemplate, TCaTemplateComponent, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaRectangleParameterizeShape, TCaBaseItemNotify, nullptr, {})

namespace {

// The published texts of a span's girder label.
class TSpanLabel : public TCaBaseItem {
    KVLD_CLASS(TSpanLabel, TCaBaseItem)

public:
    // These three texts are open fields so that a test can change them; the other getters return
    // fixed values.
    std::string Hoops = "A8@100/200(2)";
    std::string Top = "2C25";
    std::string Side = "G4C12";
    std::string GetHoopSteel() const { return Hoops; }
    std::string GetSteelLimbs() const { return "2"; }
    std::string GetHoopShapeNo() const { return "2"; }
    std::string GetTopSteel() const { return Top; }
    std::string GetDownSteel() const { return "4C25"; }
    std::string GetSideSteel() const { return Side; }
    std::string GetStretchSteel() const { return "(A6)"; }
    std::string GetOtherHoopSteel() const { return ""; }
};

// Publishes the getters under the names by which the label's texts are found. The list needs no
// particular label class, so a test object with these properties will do.
const kvld::TPropInfo kSpanLabelProps[] = {
    kvld::Prop<&TSpanLabel::GetHoopSteel>("HoopSteel"),
    kvld::Prop<&TSpanLabel::GetSteelLimbs>("SteelLimbs"),
    kvld::Prop<&TSpanLabel::GetHoopShapeNo>("HoopShapeNo"),
    kvld::Prop<&TSpanLabel::GetTopSteel>("TopSteel"),
    kvld::Prop<&TSpanLabel::GetDownSteel>("DownSteel"),
    kvld::Prop<&TSpanLabel::GetSideSteel>("SideSteel"),
    kvld::Prop<&TSpanLabel::GetStretchSteel>("StretchSteel"),
    kvld::Prop<&TSpanLabel::GetOtherHoopSteel>("OtherHoopSteel"),
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TSpanLabel, TCaBaseItem, nullptr, kSpanLabelProps)

namespace {

TEST_F(CompSteelParam, AGirderLabelFillsTheBarsOfItsSpan)
{
    // The parameters begin empty, so any text found afterwards comes from the label.
    for (std::string_view code : {"箍筋", "肢数", "B", "上部通长筋", "下部通长筋", "侧面纵筋", "拉筋"})
        Add(code, "");
    TSpanLabel label;
    EXPECT_TRUE(FList.LoadFromGirderLabel(&label));
    EXPECT_EQ(Expr("箍筋"), "A8@100/200(2)");
    EXPECT_EQ(Expr("肢数"), "2");
    // Taken after "肢数" reset the legs of the beam.
    EXPECT_EQ(Expr("B"), "2");
    EXPECT_EQ(Expr("上部通长筋"), "2C25");
    EXPECT_EQ(Expr("下部通长筋"), "4C25");
    EXPECT_EQ(Expr("侧面纵筋"), "G4C12");
    EXPECT_EQ(Expr("拉筋"), "(A6)");
    // The label's text for other hoops is empty, and no parameter is made for it.
    EXPECT_EQ(FList.IndexOfCode("其它箍筋"), -1);
    EXPECT_EQ(FList.Count(), 7);

    // Without side bars the label's tie bars are emptied with them.
    label.Side = "";
    label.Top = "";
    EXPECT_TRUE(FList.LoadFromGirderLabel(&label));
    EXPECT_EQ(Expr("上部通长筋"), "");
    // The tie text is still stored, but it reads as empty while there are no side bars.
    EXPECT_EQ(FList.FindParamByCode("拉筋")->ParamExprObject().GetExpr(), "(A6)");
    EXPECT_EQ(Expr("拉筋"), "");
}

TEST_F(CompSteelParam, AGirderLabelAddsAMissingShapeNumber)
{
    // Of the codes the label can fill only the hoops exist. "B" is created, the other missing ones
    // are not, so the count ends at 2.
    Add("箍筋", "");
    TSpanLabel label;
    EXPECT_TRUE(FList.LoadFromGirderLabel(&label));
    TCaCompSteelParam* shapeNo = FList.FindParamByCode("B");
    ASSERT_NE(shapeNo, nullptr);
    EXPECT_EQ(Expr("B"), "2");
    EXPECT_EQ(shapeNo->GetName(), "B");
    EXPECT_EQ(shapeNo->GetGroup(), "钢筋属性");
    EXPECT_EQ(shapeNo->GetParamType(), ptText);
    // The shape number created here is read-only, unlike the edit boxes that Add() makes.
    EXPECT_EQ(shapeNo->GetParamEditType(), etReadOnlyItem);
    EXPECT_EQ(shapeNo->GetUnits(), "");
    EXPECT_FALSE(shapeNo->GetIsChecked());
    EXPECT_EQ(FList.Count(), 2);

    // An object that publishes none of the texts changes nothing; no label, nothing at all.
    EXPECT_TRUE(FList.LoadFromGirderLabel(&FShape));
    EXPECT_EQ(Expr("箍筋"), "A8@100/200(2)");
    EXPECT_FALSE(FList.LoadFromGirderLabel(nullptr));
}

} // namespace

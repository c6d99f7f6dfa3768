/*
 * Checks the behaviour of TCaBaseComponent through TParamComponent, a subclass that answers
 * parameter questions from maps and returns a chosen code from its parameter calculation. Most
 * tests build a small tree with AddComponent, in which the owner holds the children and the test
 * keeps plain pointers, and then look at results, flags and run counters. Tests that need a real
 * parameter list or stored expressions use the components made by kvld::test. The bill standard
 * comes from the open document, so the test that opens one closes it again before it ends.
 */
#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A component whose parameters, evaluation answer and sub-class the test sets.
class TParamComponent : public TCaBaseComponent {
    KVLD_CLASS(TParamComponent, TCaBaseComponent)

public:
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, TParamState, std::less<>> Params;
    // Kept apart from Params so that a test can put the same code into both maps and see which one
    // answers.
    std::map<std::string, TParamState, std::less<>> Steel;
    std::string SubClass;
    // Handed back by CalculateParams; zero means success, and Calculate passes any other code on
    // to its caller.
    int ParamsCode = 0;
    // Counts the calls of CalculateParams, which tells a component that was skipped from one that
    // ran.
    int ParamRuns = 0;

    std::string GetCompSubClass() override { return SubClass; }

protected:
    TParamState ParamStateOf(std::string_view Code) override
    {
        // Looks up with find and not with operator[], so asking for an unknown code adds no entry.
        // Such a code yields a default state, which the base class treats as a parameter that does
        // not exist.
        const auto it = Params.find(Code);
        return it == Params.end() ? TParamState{} : it->second;
    }
    TParamState SteelParamStateOf(std::string_view Code) override
    {
        const auto it = Steel.find(Code);
        return it == Steel.end() ? TParamState{} : it->second;
    }
    std::string ParamExprOf(std::string_view Code) override { return ParamStateOf(Code).FExpr; }
    void SetParamExprOf(std::string_view Code, std::string_view Expr) override
    {
        // A write to an unknown code is dropped; a test has to create the entry first.
        if (const auto it = Params.find(Code); it != Params.end())
            it->second.FExpr = Expr;
    }
    int CalculateParams() override
    {
        ++ParamRuns;
        return ParamsCode;
    }
};
KVLD_DEFINE_CLASS_INLINE(TParamComponent, TCaBaseComponent, nullptr, {})

TParamComponent* AddComponent(TCaBaseComponent& Owner, std::string_view Name, std::uint32_t ID)
{
    // The unique_ptr holds the child until the tree has taken it.
    auto child = kvld::MakeObject<TParamComponent>();
    child->SetName(Name);
    Owner.AddChild(child.get()); // takes a new ID
    // Must follow AddChild, which would otherwise replace the ID asked for. Setting it directly
    // also lets a test give two siblings the same ID.
    child->SetIDValue(ID);
    // The owner deletes the child from here on, so the returned pointer is valid only as long as
    // the tree keeps it.
    return child.release();
}

// Builds the state of an existing quantity parameter. FValue is 2.5 whatever Result says, so a
// test that needs another number sets it afterwards: Quantity(true, "2500", "mm") still has the
// value 2.5 until then.
TCaBaseComponent::TParamState Quantity(bool IsNumber, std::string Result, std::string Units = "m3")
{
    TCaBaseComponent::TParamState state;
    state.FExists = true;
    state.FIsQuantity = true;
    state.FIsNumber = IsNumber;
    state.FResult = std::move(Result);
    state.FUnits = std::move(Units);
    state.FValue = 2.5;
    state.FExpr = "长*宽";
    return state;
}

} // namespace

// An empty version counts as a standard other than 2013, so the three names pass under it. The
// overload without a version uses the current standard, which is 2008 here.
TEST(BaseComponent, ScaffoldingBillEntitiesUnlessTheBillStandardIs2013)
{
    for (const char* name : {"清单实体脚手架", "清单实体外脚手架", "清单实体内脚手架"}) {
        EXPECT_TRUE(IsScaffoldingBillEntity(name)) << name;
        EXPECT_TRUE(kvld::IsScaffoldingBillEntityUnder("", name)) << name;
        EXPECT_FALSE(kvld::IsScaffoldingBillEntityUnder("2013", name)) << name;
    }
    // The whole name has to match: the third entry differs from a valid name by its trailing space
    // alone, and the second is merely part of one.
    for (const char* name : {"", "脚手架", "清单实体脚手架 ", "清单体积"})
        EXPECT_FALSE(IsScaffoldingBillEntity(name)) << name;
    // No document is open in the tests.
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
}

// The text depends on three flags of the state. An existing quantity with a number gives its
// result, one without a number gives the error text, and a parameter that is no quantity or does
// not exist gives 0. A scaffolding entity gives 1 in place of its own result 7.
TEST(BaseComponent, QuantityTextsOfScaffoldingNumbersAndErrors)
{
    TParamComponent component;
    component.Params["体积"] = Quantity(true, "2.5");
    component.Params["面积"] = Quantity(false, "abc");
    component.Params["清单实体脚手架"] = Quantity(true, "7");
    TCaBaseComponent::TParamState plain = Quantity(true, "3");
    // Exists and has a number but is no quantity, so its result 3 must not show up.
    plain.FIsQuantity = false;
    component.Params["长度"] = plain;

    struct TCase {
        const char* Code;
        const char* Text;
    };
    for (const TCase& c : {TCase{"清单实体脚手架", "1"}, TCase{"体积", "2.5"}, TCase{"面积", "错误"},
                           TCase{"长度", "0"}, TCase{"不存在", "0"}}) {
        // Neither 5 nor "x" is an expected answer, so a call that leaves its output arguments
        // untouched fails the case.
        std::int32_t precision = 5;
        std::string text = "x";
        component.GetQtyText(c.Code, precision, text);
        EXPECT_EQ(text, c.Text) << c.Code;
        // Without a project no precision rule applies to an existing parameter.
        EXPECT_EQ(precision, std::string_view(c.Code) == "清单实体脚手架" || std::string_view(c.Code) == "不存在" ? 0 : -2)
            << c.Code;
    }
    EXPECT_EQ(component.GetQtyValue("体积"), 2.5);
    EXPECT_EQ(component.GetQtyExprText("体积"), "长*宽");
    // The state of 面积 carries the value 2.5 and an expression too, yet neither comes out, because
    // the parameter has no number. 长度 is held back for not being a quantity.
    for (const char* code : {"面积", "长度", "不存在"}) {
        EXPECT_EQ(component.GetQtyValue(code), 0) << code;
        EXPECT_EQ(component.GetQtyExprText(code), "") << code;
    }
    EXPECT_EQ(component.GetQtyExprWithAdjust("体积"), "");
    EXPECT_EQ(component.GetFloorNum(), 1);
}

// Calculate evaluates the component's own parameters, then its children in list order, and stops
// at the first code that is not zero. Flags and run counters show how far it came.
TEST(BaseComponent, AFailingChildStopsCalculateAndASecondCalculateRunsAgain)
{
    TParamComponent top;
    TParamComponent* done = AddComponent(top, "done", 1);
    // Already calculated, so it is passed over and its counter stays 0 although it stands before
    // the failing child.
    done->SetIsCalculated(true);
    TParamComponent* failing = AddComponent(top, "failing", 2);
    TParamComponent* later = AddComponent(top, "later", 3);
    failing->ParamsCode = 7;

    EXPECT_EQ(top.Calculate(), 7);
    // After a failure the component is not marked calculated, and the mark for a running
    // calculation is taken back on both levels. That is what lets the second Calculate below start
    // afresh.
    EXPECT_FALSE(top.GetIsCalculated());
    EXPECT_FALSE(top.GetInCalculate());
    EXPECT_FALSE(failing->GetInCalculate());
    EXPECT_EQ(done->ParamRuns, 0);
    EXPECT_EQ(later->ParamRuns, 0);

    failing->ParamsCode = 0;
    EXPECT_EQ(top.Calculate(), 0);
    // One run from the failed attempt and one from the repeat: the top's own parameters are
    // evaluated again, since the failure left it uncalculated.
    EXPECT_EQ(top.ParamRuns, 2);
    EXPECT_TRUE(top.GetIsCalculated());
    EXPECT_TRUE(failing->GetIsCalculated());
    EXPECT_TRUE(later->GetIsCalculated());
    // Calculated: nothing runs again.
    EXPECT_EQ(top.Calculate(), 0);
    EXPECT_EQ(top.ParamRuns, 2);

    // A parameter error ends the run before the children.
    TParamComponent broken;
    broken.ParamsCode = 3;
    TParamComponent* child = AddComponent(broken, "child", 1);
    // The code 3 comes from the component's own parameters, so the child is not reached and its
    // counter stays 0.
    EXPECT_EQ(broken.Calculate(), 3);
    EXPECT_EQ(child->ParamRuns, 0);
    EXPECT_FALSE(broken.GetInCalculate());
}

// A path names one child per step, separated by a backslash, and starts at the direct children of
// the component that is asked.
TEST(BaseComponent, ChildPathsByIDAndByName)
{
    TParamComponent top;
    // The first child 12 has no 34: the walk goes on to the next child 12.
    AddComponent(top, "梁", 12);
    TParamComponent* second = AddComponent(top, "墙", 12);
    TParamComponent* target = AddComponent(*second, "洞", 34);
    // Its name is 34 but its ID is 99. Together with the grandchild whose ID is 34 it makes sure
    // that the ID path "34" matches neither a name nor a deeper level.
    AddComponent(top, "34", 99);

    EXPECT_EQ(top.FindChildByIDPath("12\\34"), target);
    EXPECT_EQ(top.FindChildByIDPath("12\\35"), nullptr);
    EXPECT_EQ(top.FindChildByIDPath("34"), nullptr);
    EXPECT_EQ(top.FindChildByNamePath("墙\\洞"), target);
    // The name 梁 is found, but that child has no 洞 below it; the one under 墙 does not count.
    EXPECT_EQ(top.FindChildByNamePath("梁\\洞"), nullptr);
    EXPECT_EQ(top.IndexOfChildByName("墙"), 1);
    EXPECT_EQ(top.IndexOfChildByName("门"), -1);
    // Nothing is put in front for the unnamed top, not even a separator, so the path can be given
    // back to FindChildByNamePath on the top.
    EXPECT_EQ(second->GetComponentNamePath(), "墙");
    EXPECT_EQ(target->GetComponentNamePath(), "墙\\洞");
}

// A path may name the component itself, its owner component or something below it; what is not
// found is then asked of the owner. The tree is Wall, Hole, Sill, each inside the one before.
TEST(BaseComponent, ResolveObjectPath)
{
    auto host = kvld::MakeObject<TParamComponent>();
    host->SetName("Wall");
    TParamComponent* hole = AddComponent(*host, "Hole", 5);
    TParamComponent* sill = AddComponent(*hole, "Sill", 6);

    EXPECT_EQ(host->ResolveObjectPath("Wall"), host.get());
    // A path that merely begins with the name names the component.
    EXPECT_EQ(host->ResolveObjectPath("WallLength"), host.get());
    EXPECT_EQ(sill->ResolveObjectPath("父构件"), hole);
    // Each step climbs one level: from Sill to Hole, and from there to Wall.
    EXPECT_EQ(sill->ResolveObjectPath("父构件\\父构件"), host.get());
    // Names match without regard to case, and the leading backslash makes no difference, as the
    // next check without it shows.
    EXPECT_EQ(host->ResolveObjectPath("\\hole\\sill"), sill);
    EXPECT_EQ(host->ResolveObjectPath("hole\\sill"), sill);
    // Not found here: asked of the owner, which knows its own name.
    EXPECT_EQ(sill->ResolveObjectPath("Wall"), host.get());

    // A top component: no owner component, no owner to ask.
    EXPECT_EQ(host->ResolveObjectPath("父构件"), nullptr);
    // The first step already fails at the top, so the rest of the path is not looked at, although
    // Wall would be the component's own name.
    EXPECT_EQ(host->ResolveObjectPath("父构件\\Wall"), nullptr);
    EXPECT_EQ(host->ResolveObjectPath("Door"), nullptr);
    // An empty name never prefix-matches.
    TParamComponent unnamed;
    // Every string begins with the empty string, so without this exception an unnamed component
    // would answer to whatever path it was asked for.
    EXPECT_EQ(unnamed.ResolveObjectPath("Door"), nullptr);
    EXPECT_EQ(unnamed.ResolveObjectPath(""), nullptr);
    // At this level IsTopComponent is false even for the host that has no owner, so it can't be
    // used to recognise the root here. GetTopComponent still finds the host from two levels below.
    EXPECT_TRUE(!host->IsTopComponent() && !hole->IsTopComponent());
    EXPECT_EQ(sill->GetTopComponent(), host.get());
    EXPECT_EQ(sill->GetOwnerComponent(), hole);
}

// The type comes from the text of the parameter 数字化类型, unless the sub-class is one of the steel
// kinds, which decide it on their own.
TEST(BaseComponent, DigitizerTypeFromItsParameterAndSubClass)
{
    struct TCase {
        const char* Text;
        TDigitizerType Type;
    };
    // The empty text and the unknown 圆 both fall back to DtNone.
    for (const TCase& c : {TCase{"无", DtNone}, TCase{"点", DtPoint}, TCase{"线", DtLines}, TCase{"线段", DtSegment},
                           TCase{"面", DtArea}, TCase{"线式面", DtLineArea}, TCase{"便签", DtNote},
                           TCase{"", DtNone}, TCase{"圆", DtNone}})
        EXPECT_EQ(kvld::DigitizerTypeFromText(c.Text), c.Type) << c.Text;

    TParamComponent component;
    // The indexing creates the entry here, which the later writes need, because SetParamExprOf
    // ignores codes that are not in the map.
    component.Params["数字化类型"].FExists = true;
    component.Params["数字化类型"].FExpr = "面";
    EXPECT_EQ(component.GetDigitizerType(), DtArea);
    component.SetDigitizerType(DtSegment);
    EXPECT_EQ(component.Params["数字化类型"].FExpr, "线段");
    EXPECT_EQ(component.GetDigitizerType(), DtSegment);

    // The parameter still says 线段 during both loops; the sub-class takes precedence over it.
    for (const char* subClass : {"板负筋", "筏板负筋"}) {
        component.SubClass = subClass;
        EXPECT_EQ(component.GetDigitizerType(), DtBoardSteelLine) << subClass;
    }
    for (const char* subClass : {"跨板受力筋", "板受力筋", "跨筏板主筋", "筏板主筋"}) {
        component.SubClass = subClass;
        EXPECT_EQ(component.GetDigitizerType(), DtSpanBoardSteelLine) << subClass;
    }
    // Setting the type it already has leaves the parameter alone.
    component.SetDigitizerType(DtSpanBoardSteelLine);
    EXPECT_EQ(component.Params["数字化类型"].FExpr, "线段");
    // Without a sub-class the parameter decides again and reads as DtSegment, so the next call is
    // a real change. The type it sets comes from sub-classes and has no text, which leaves the
    // expression empty.
    component.SubClass.clear();
    component.SetDigitizerType(DtBoardSteelLine);
    EXPECT_EQ(component.Params["数字化类型"].FExpr, "");
}

// The unit argument works both ways. Empty on entry, it receives the parameter's unit and the
// value stays as it is; filled on entry, it names the unit the value is converted to.
TEST(BaseComponent, VariablesFromItsParameters)
{
    TParamComponent component;
    TCaBaseComponent::TParamState length = Quantity(true, "2500", "mm");
    length.FValue = 2500;
    component.Params["长度"] = length;
    TCaBaseComponent::TParamState circular = length;
    // FInCalc marks a parameter whose evaluation is still running. Being asked for it in that
    // state means a circular reference, so the lookup fails and does not evaluate it again.
    circular.FInCalc = true;
    component.Params["环"] = circular;

    double value = -1;
    std::string unit;
    EXPECT_TRUE(component.GetVariableValue("长度", value, unit));
    EXPECT_EQ(value, 2500);
    EXPECT_EQ(unit, "mm");
    // Asks for metres from a parameter in millimetres: 2500 becomes 2.5.
    unit = "m";
    EXPECT_TRUE(component.GetVarValue("长度", value, unit));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_FALSE(component.GetVariableValue("环", value, unit));
    // The earlier call left 2.5 in value; a failed lookup resets it to 0, so callers do not go on
    // with an old number.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(component.GetVariableValue("无此参数", value, unit));

    std::string text = "x";
    EXPECT_TRUE(component.GetVariableText("长度", text));
    EXPECT_EQ(text, "2500");
    // The text variant refuses the circular parameter in the same way and empties the text that
    // still held 2500.
    EXPECT_FALSE(component.GetRuleText("环", text));
    EXPECT_EQ(text, "");
}

// The lookup tries the parameters first and then the steel parameters. Value and text are found
// independently of each other, so a steel notation can have the one without the other.
TEST(BaseComponent, SteelParametersAnswerAfterTheParametersInNoUnit)
{
    TParamComponent component;
    TCaBaseComponent::TParamState limbs;
    limbs.FExists = true;
    limbs.FIsNumber = true;
    limbs.FValue = 4;
    limbs.FResult = "4";
    component.Steel["肢数"] = limbs;
    TCaBaseComponent::TParamState busy = limbs;
    busy.FInCalc = true;
    component.Steel["拉筋"] = busy;
    TCaBaseComponent::TParamState notation = limbs;
    // Exists but is no number, so the value lookup has to fail while the text lookup succeeds.
    notation.FIsNumber = false;
    notation.FValue = 0;
    notation.FResult = "A10@100/200(2)";
    component.Steel["箍筋"] = notation;
    // The same code is put into both maps: 4 as a steel parameter here and 2500 mm as a parameter
    // below. The expected 2.5 can come from the second alone.
    component.Steel["长度"] = limbs;
    TCaBaseComponent::TParamState length = Quantity(true, "2500", "mm");
    length.FValue = 2500;
    component.Params["长度"] = length;

    struct TCase {
        const char* Name;
        bool Found;
        double Value;
        const char* Text;
    };
    const TCase cases[] = {
        {"肢数", true, 4, "4"},
        {"拉筋", false, 0, ""},                 // being calculated
        {"箍筋", false, 0, "A10@100/200(2)"},    // a notation: a text but no value
        {"长度", true, 2.5, "2500"},            // the parameter of that code answers first
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        double value = -1;
        // Metres are asked for in each case. The steel parameter has no unit to convert from, so
        // its 4 stays 4, whereas 2500 mm becomes 2.5.
        std::string unit = "m";
        EXPECT_EQ(component.GetVariableValue(c.Name, value, unit), c.Found);
        // In the cases that are not found the expected 0 also shows that the starting value -1 was
        // overwritten.
        EXPECT_DOUBLE_EQ(value, c.Value);
        std::string text;
        // The first character is zero just for the empty string, so a text must be found exactly
        // where the table expects one.
        EXPECT_EQ(component.GetVariableText(c.Name, text), *c.Text != 0);
        EXPECT_EQ(text, c.Text);
    }
}

// Follows one child list through its operations, with indexes that build on the steps before. A
// reordered or added step shifts the expected positions and counts further down.
TEST(BaseComponent, ChildListOperations)
{
    TParamComponent top;
    TParamComponent* a = AddComponent(top, "a", 1);
    TParamComponent* b = AddComponent(top, "b", 2);
    EXPECT_EQ(a->GetOwner(), &top);

    // Not a component: refused.
    auto list = kvld::MakeObject<TObjectList>();
    // The refused list is not taken over and stays with its unique_ptr; -1 stands in place of an
    // index, and the count is still 2 afterwards.
    EXPECT_EQ(top.AddChild(list.get()), -1);
    top.InsertChild(0, list.get());
    EXPECT_EQ(top.GetChildCount(), 2);

    // Index == count inserts at the end, count + 1 and -1 append, 0 in front.
    auto atEnd = kvld::MakeObject<TParamComponent>();
    auto beyond = kvld::MakeObject<TParamComponent>();
    auto negative = kvld::MakeObject<TParamComponent>();
    auto front = kvld::MakeObject<TParamComponent>();
    // Starting from a, b, the four calls meet counts of 2, 3, 4 and 5. So 2 equals the count, 4 is
    // one more than the count of 3, and the result is front, a, b, atEnd, beyond, negative.
    top.InsertChild(2, atEnd.get());
    top.InsertChild(4, beyond.get());
    top.InsertChild(-1, negative.get());
    top.InsertChild(0, front.get());
    // The list already owns the inserted objects, so each unique_ptr must let go or the object
    // would be deleted twice. The macro evaluates its arguments once, so release may stand inside
    // it.
    EXPECT_EQ(top.GetChild(0), front.release());
    EXPECT_EQ(top.GetChild(3), atEnd.release());
    EXPECT_EQ(top.GetChild(4), beyond.release());
    EXPECT_EQ(top.GetChild(5), negative.release());
    EXPECT_EQ(top.GetChild(6), nullptr);
    EXPECT_EQ(top.GetChild(-1), nullptr);
    EXPECT_EQ(top.GetFirstChild(), top.GetChild(0));

    // It was at index 1 until front was inserted before it.
    EXPECT_EQ(top.IndexOfChild(b), 2);
    // Extracting hands the ownership back to the caller, so the unique_ptr has to delete the
    // child.
    std::unique_ptr<TObject> extracted(top.ExtractChild(b));
    EXPECT_EQ(extracted.get(), b);
    EXPECT_EQ(top.IndexOfChild(b), -1);
    // Returns the index the child had. The list was front, a, atEnd, beyond, negative at that
    // point, which leaves four children.
    EXPECT_EQ(top.RemoveChild(a), 1);
    EXPECT_EQ(top.GetChildCount(), 4);
    top.MoveChild(0, 3);
    // Moving a child within the list keeps its owner.
    EXPECT_EQ(top.GetChild(2)->GetOwner(), &top);
    top.DeleteChild(0);
    EXPECT_EQ(top.GetChildCount(), 3);
    top.ClearChildren();
    EXPECT_EQ(top.GetChildCount(), 0);
    EXPECT_EQ(top.GetFirstChild(), nullptr);
}

// RemoveChild and ExtractChild throw for an object that is no component, whereas AddChild and
// InsertChild refuse it without an exception.
TEST(BaseComponent, TheSystemsListAndNotImplementedErrors)
{
    TParamComponent top;
    auto list = kvld::MakeObject<TObjectList>();
    // ADD_FAILURE does not end the test, so the remaining calls are still checked when one of them
    // fails to throw. Just kvld::Exception is caught; another exception type would leave the
    // lambda and fail the test as a whole.
    const auto expectMessage = [](auto&& Call, const char* Message) {
        try {
            Call();
            ADD_FAILURE() << "no exception for " << Message;
        } catch (const kvld::Exception& E) {
            // Compares the whole text, punctuation included: the child message ends with an ASCII
            // exclamation mark, the other with a full-width one.
            EXPECT_STREQ(E.what(), Message);
        }
    };
    constexpr const char* kChildError = "TCaComponent的子项必须是TCaBaseItem或其派生类!";
    expectMessage([&] { top.RemoveChild(list.get()); }, kChildError);
    expectMessage([&] { top.ExtractChild(list.get()); }, kChildError);
    expectMessage([&] { top.RemoveChild(nullptr); }, kChildError);
    constexpr const char* kNotImplemented = "方法未实现！";
    expectMessage([&] { top.GetGUID(); }, kNotImplemented);
    expectMessage([&] { top.GetParentID(); }, kNotImplemented);
    expectMessage([&] { top.SetParentID("1"); }, kNotImplemented);
    expectMessage([&] { top.RaiseNotImplemented(); }, kNotImplemented);
}

// The text setters take effect only when the component has an owner and that owner is not itself a
// component. Without one, or as a sub-component, the calls are dropped silently and the flag's
// text is empty.
TEST(BaseComponent, TextFormsOfDirectionAndParasiticFlag)
{
    // An object list serves as the owner because it is an object but no component.
    auto owner = kvld::MakeObject<TObjectList>();
    TParamComponent top;
    EXPECT_EQ(top.GetChsCompDirect(), "水平");
    EXPECT_EQ(top.GetChsIsParasitic(), "") << "no owner";
    top.SetChsCompDirect("垂直");
    top.SetChsIsParasitic("是");
    EXPECT_EQ(top.GetCompDirect(), cdHorizontal) << "written only under an owner that is no component";
    EXPECT_FALSE(top.GetIsParasitic());

    top.SetOwner(owner.get());
    struct TCase {
        const char* Direction;
        TCaCompDirection Expected;
        const char* Parasitic;
        bool ExpectedParasitic;
    };
    // The cases run on the same component, so each starts from what the one before left. Unknown
    // texts such as 其它 and x go with the set state, the empty text with the cleared one.
    for (const TCase& c : {TCase{"垂直", cdVertical, "是", true}, TCase{"其它", cdVertical, "x", true},
                           TCase{"水平", cdHorizontal, "否", false}, TCase{"", cdHorizontal, "", false}}) {
        top.SetChsCompDirect(c.Direction);
        top.SetChsIsParasitic(c.Parasitic);
        EXPECT_EQ(top.GetCompDirect(), c.Expected) << c.Direction;
        EXPECT_EQ(top.GetIsParasitic(), c.ExpectedParasitic) << c.Parasitic;
        EXPECT_EQ(top.GetChsCompDirect(), c.Expected == cdVertical ? "垂直" : "水平");
        EXPECT_EQ(top.GetChsIsParasitic(), c.ExpectedParasitic ? "是" : "否");
    }

    TParamComponent* child = AddComponent(top, "child", 5);
    child->SetChsCompDirect("垂直");
    EXPECT_EQ(child->GetCompDirect(), cdHorizontal) << "a sub-component's owner is a component";
    EXPECT_EQ(child->GetChsIsParasitic(), "");
    // The owner was set by hand, without adding the component to the list, so the link is also
    // taken off by hand before the two objects go away.
    top.SetOwner(nullptr);
}

// A change clears the flag of the component it starts from and then travels to owners or to
// children. The cases compare the flags of the whole tree, so a flag cleared too many shows up
// like one too few.
TEST(BaseComponent, ChangeMessagesClearTheCalculatedFlagsOnTheirWay)
{
    TParamComponent top;
    TParamComponent* mid = AddComponent(top, "mid", 1);
    TParamComponent* sibling = AddComponent(top, "sibling", 2);
    TParamComponent* leaf = AddComponent(*mid, "leaf", 3);
    // This order fixes the digits that flags returns: top, mid, sibling, leaf. "0010" therefore
    // means that just the sibling is still calculated.
    const std::vector<TParamComponent*> all{&top, mid, sibling, leaf};
    // Writes the flag of all four components, true or false, so each case starts from a known
    // state and not from what the previous message left.
    const auto calculated = [&](std::initializer_list<TParamComponent*> Except) {
        for (TParamComponent* c : all)
            c->SetIsCalculated(std::ranges::find(Except, c) == Except.end());
    };
    const auto flags = [&] {
        std::string text;
        for (TParamComponent* c : all)
            text += c->GetIsCalculated() ? '1' : '0';
        return text;
    };

    // From below: a calculated owner hears it and passes it down to all its children.
    calculated({});
    SendChangeNotify(leaf, cdUpward, 6);
    EXPECT_EQ(flags(), "0000");
    // An owner that is not calculated is not told.
    calculated({&top});
    SendChangeNotify(leaf, cdUpward, 6);
    // leaf and mid are cleared, and the message ends there because top was already uncalculated.
    // sibling could be reached through top alone, so it keeps its flag.
    EXPECT_EQ(flags(), "0010");
    // From above: every descendant, nobody above.
    calculated({});
    SendChangeNotify(mid, cdDownward, 0);
    EXPECT_EQ(flags(), "1010");
}

// Equals compares names and codes down the tree, SameCode the codes alone. Assign copies a
// component's own fields but not its children.
TEST(BaseComponent, EqualityAndCopyingWalkTheChildren)
{
    // Builds three levels with the codes T, C and L. The leaf's name is the one thing that can
    // differ between two trees.
    const auto tree = [](std::string_view LeafName) {
        auto top = kvld::MakeObject<TParamComponent>();
        top->SetName("top");
        top->SetCode("T");
        TParamComponent* child = AddComponent(*top, "child", 1);
        child->SetCode("C");
        AddComponent(*child, LeafName, 2)->SetCode("L");
        return top;
    };
    auto a = tree("leaf");
    auto b = tree("leaf");
    auto renamed = tree("other");
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(renamed.get())) << "a grandchild's name differs";
    EXPECT_TRUE(a->SameCode(renamed.get())) << "the codes are the same";
    // The extra child repeats the code C, so the comparison by code has to fail on the number of
    // children.
    AddComponent(*b, "extra", 9)->SetCode("C");
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_FALSE(a->SameCode(b.get()));
    auto list = kvld::MakeObject<TObjectList>();
    EXPECT_FALSE(a->Equals(list.get()));

    TParamComponent copy;
    a->SetIsParasitic(true);
    a->GetHostSubClassList() = {"土建", "墙", "砼墙"};
    copy.Assign(a.get());
    EXPECT_EQ(copy.GetName(), "top");
    EXPECT_EQ(copy.GetCode(), "T");
    EXPECT_TRUE(copy.GetIsParasitic());
    EXPECT_EQ(copy.GetHostSubClassList().size(), 3U);
    EXPECT_EQ(copy.GetChildCount(), 0) << "children are the descendants' to copy";
    // An object that is no component is ignored, and the copy keeps what it took before.
    copy.Assign(list.get());
    EXPECT_EQ(copy.GetName(), "top");
}

// Renaming a parameter of the owner has to reach the expressions in which sub-components refer to
// it with the prefix 父构件.
TEST(BaseComponent, ParentReferencesOfSubComponentsFollowARenamedParameter)
{
    auto top = kvld::test::NewComponent("top");
    TCaComponent* child = kvld::test::AddChildComponent(*top, "child");
    TCaCompParam* own = kvld::test::AddParam(*top, "宽", "[长]+[父构件!长]");
    // Holds three lookalikes: the owner's 长, the owner's 长度, which merely begins with the same
    // character, and the child's own 长. Only the first is a reference to the renamed parameter.
    TCaCompParam* reference = kvld::test::AddParam(*child, "高", "[父构件!长]*2+[父构件!长度]+[长]");
    top->ReplaceParamReference(nullptr, "长", 0, "长边");
    EXPECT_EQ(reference->GetParamExpr(), "[父构件!长边]*2+[父构件!长度]+[长]");
    EXPECT_EQ(own->GetParamExpr(), "[长]+[父构件!长]") << "mode 0 asks the children only";
    // Asked of the child this time and with mode 2; the expression must come out exactly as the
    // first call left it.
    child->ReplaceParamReference(nullptr, "长边", 2, "x");
    EXPECT_EQ(reference->GetParamExpr(), "[父构件!长边]*2+[父构件!长度]+[长]") << "other modes do nothing";
}

// The foundation information counts as present when a parameter of the group 砖基础信息 is also
// displayed; one of the two conditions is not enough.
TEST(BaseComponent, BrickFoundationInfoAndCombinedParameters)
{
    TParamComponent bare;
    EXPECT_FALSE(bare.HasBrickFoundationInfo()) << "no parameter list";
    EXPECT_FALSE(bare.HasCombinParam());
    auto component = kvld::test::NewComponent("砖基础");
    TCaCompParam* step = kvld::test::AddParam(*component, "阶宽", "60", ptNumber, "砖基础信息");
    // Displayed but in another group, so it must not make the answer true.
    kvld::test::AddParam(*component, "宽度", "240", ptNumber, "其它")->SetIsDisplay(true);
    EXPECT_FALSE(component->HasBrickFoundationInfo());
    step->SetIsDisplay(true);
    EXPECT_TRUE(component->HasBrickFoundationInfo());
    EXPECT_FALSE(component->HasCombinParam());
}

// With a document open, the standard is read from the project's survey. Under 2013 the scaffolding
// entity is an ordinary quantity with its own result 7, under 2008 it is the fixed text 1 with
// precision 0.
TEST(BaseComponent, ScaffoldingQuantityTextUnderTheOpenProjectsBillStandard)
{
    kvld::test::TFreshAppContext context;
    // The survey belongs to the document, so the reference must not be used after CloseDocument.
    TCaPrjSurvey& survey = *context.NewDocument().GetProject()->GetPrjSurvey();
    TParamComponent component;
    component.Params["清单实体脚手架"] = Quantity(true, "7");
    std::int32_t precision = 0;
    std::string text;
    survey.SetQDYear("2013");
    component.GetQtyText("清单实体脚手架", precision, text);
    EXPECT_EQ(text, "7");
    EXPECT_EQ(precision, -2);
    // The same component is asked again after the change, so the answer has to follow the standard
    // at the time of the call.
    survey.SetQDYear("2008");
    component.GetQtyText("清单实体脚手架", precision, text);
    EXPECT_EQ(text, "1");
    EXPECT_EQ(precision, 0);
    // Other tests count on no document being open, among them the one that expects the standard
    // 2008 without a project.
    context.CloseDocument();
}

// GetCombinParamCollect builds the groups from the parameter list, and FindCombinGroup merely
// looks a parameter up in what was built. Before the first build it therefore finds nothing.
TEST(BaseComponent, CombinedParameterGroupsFollowTheListOrder)
{
    auto component = kvld::test::NewComponent("条基");
    const auto combined = [&](std::string_view Code, std::string_view Group) {
        TCaCompParam* param = kvld::test::AddParam(*component, Code, "1");
        param->SetIsCombinParam(true);
        param->SetCollectInfo(Group);
        return param;
    };
    TCaCompParam* a = combined("a", "第一阶");
    TCaCompParam* plain = kvld::test::AddParam(*component, "b", "1");
    TCaCompParam* c = combined("c", "第二阶");
    TCaCompParam* d = combined("d", "第一阶");
    EXPECT_TRUE(component->HasCombinParam());
    EXPECT_EQ(component->FindCombinGroup(a), nullptr) << "not built yet";

    // The parameters come in the order a, c, d with the groups 第一阶, 第二阶, 第一阶. Groups are ordered
    // by their first member, which gives first with a and d, and second with c; b is not combined
    // and joins neither.
    const TObjectList& groups = component->GetCombinParamCollect();
    ASSERT_EQ(groups.Count(), 2);
    auto* first = dynamic_cast<TCaCombinParamCollectItem*>(groups.GetItem(0));
    auto* second = dynamic_cast<TCaCombinParamCollectItem*>(groups.GetItem(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetName(), "第一阶");
    EXPECT_EQ(first->GetComponent(), component.get());
    ASSERT_EQ(first->GetCount(), 2);
    EXPECT_EQ(first->GetItem(0), a);
    EXPECT_EQ(first->GetItem(1), d);
    EXPECT_EQ(second->GetName(), "第二阶");
    EXPECT_EQ(second->GetCount(), 1);
    EXPECT_EQ(component->FindCombinGroup(d), first);
    EXPECT_EQ(component->FindCombinGroup(c), second);
    EXPECT_EQ(component->FindCombinGroup(plain), nullptr);
    EXPECT_EQ(a->GetOwner(), component->GetParamList()) << "the groups own no parameter";

    // Rebuilt, not appended to.
    EXPECT_EQ(component->GetCombinParamCollect().Count(), 2);
}

// FindByIDPath expects the component's own ID as the first step, unlike FindChildByIDPath, which
// starts with the children.
TEST(BaseComponent, IDPathsAndClassNamesReachTheSubComponents)
{
    auto top = kvld::test::NewComponent("top");
    top->SetIDValue(5);
    TCaComponent* child = kvld::test::AddChildComponent(*top, "child");
    child->SetIDValue(12);
    TCaComponent* leaf = kvld::test::AddChildComponent(*child, "leaf");
    leaf->SetIDValue(34);
    EXPECT_EQ(top->FindByIDPath("5"), top.get());
    EXPECT_EQ(top->FindByIDPath("5\\12\\34"), leaf);
    // 34 exists, but below 12; a level can't be left out of the path.
    EXPECT_EQ(top->FindByIDPath("5\\34"), nullptr);
    EXPECT_EQ(top->FindByIDPath("6\\12"), nullptr);

    std::vector<TObject*> found;
    EXPECT_TRUE(child->CollectByClassName("TCaComponent", found));
    EXPECT_EQ(found, std::vector<TObject*>{child}) << "the component itself";
    // Emptied before each search, so that every comparison is about the result of one call.
    found.clear();
    // Added two levels below the component that is searched, so finding it takes the walk through
    // the children and into their parameter lists.
    TCaCompParam* param = kvld::test::AddParam(*leaf, "长度", "1");
    EXPECT_TRUE(top->CollectByClassName("TCaCompParam", found));
    EXPECT_EQ(found, std::vector<TObject*>{param}) << "in a sub-component's parameter list";
    found.clear();
    EXPECT_FALSE(top->CollectByClassName("TNoSuchClass", found));
}

#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Foundation/kvldBillStandard.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A component whose parameters, evaluation answer and sub-class the test sets.
class TParamComponent : public TCaBaseComponent {
    KVLD_CLASS(TParamComponent, TCaBaseComponent)

public:
    std::map<std::string, TParamState, std::less<>> Params;
    std::string SubClass;
    int ParamsCode = 0;
    int ParamRuns = 0;

    std::string GetCompSubClass() override { return SubClass; }

protected:
    TParamState ParamStateOf(std::string_view Code) override
    {
        const auto it = Params.find(Code);
        return it == Params.end() ? TParamState{} : it->second;
    }
    std::string ParamExprOf(std::string_view Code) override { return ParamStateOf(Code).FExpr; }
    void SetParamExprOf(std::string_view Code, std::string_view Expr) override
    {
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
    auto child = kvld::MakeObject<TParamComponent>();
    child->SetName(Name);
    Owner.AddChild(child.get()); // takes a new ID
    child->SetIDValue(ID);
    return child.release();
}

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

TEST(BaseComponent, ScaffoldingBillEntitiesUnlessTheBillStandardIs2013)
{
    for (const char* name : {"清单实体脚手架", "清单实体外脚手架", "清单实体内脚手架"}) {
        EXPECT_TRUE(IsScaffoldingBillEntity(name)) << name;
        EXPECT_TRUE(kvld::IsScaffoldingBillEntityUnder("", name)) << name;
        EXPECT_FALSE(kvld::IsScaffoldingBillEntityUnder("2013", name)) << name;
    }
    for (const char* name : {"", "脚手架", "清单实体脚手架 ", "清单体积"})
        EXPECT_FALSE(IsScaffoldingBillEntity(name)) << name;
    // No document is open in the tests.
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
}

TEST(BaseComponent, QuantityTextsOfScaffoldingNumbersAndErrors)
{
    TParamComponent component;
    component.Params["体积"] = Quantity(true, "2.5");
    component.Params["面积"] = Quantity(false, "abc");
    component.Params["清单实体脚手架"] = Quantity(true, "7");
    TCaBaseComponent::TParamState plain = Quantity(true, "3");
    plain.FIsQuantity = false;
    component.Params["长度"] = plain;

    struct TCase {
        const char* Code;
        const char* Text;
    };
    for (const TCase& c : {TCase{"清单实体脚手架", "1"}, TCase{"体积", "2.5"}, TCase{"面积", "错误"},
                           TCase{"长度", "0"}, TCase{"不存在", "0"}}) {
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
    for (const char* code : {"面积", "长度", "不存在"}) {
        EXPECT_EQ(component.GetQtyValue(code), 0) << code;
        EXPECT_EQ(component.GetQtyExprText(code), "") << code;
    }
    EXPECT_EQ(component.GetQtyExprWithAdjust("体积"), "");
    EXPECT_EQ(component.GetFloorNum(), 1);
}

TEST(BaseComponent, AFailingChildStopsCalculateAndASecondCalculateRunsAgain)
{
    TParamComponent top;
    TParamComponent* done = AddComponent(top, "done", 1);
    done->SetIsCalculated(true);
    TParamComponent* failing = AddComponent(top, "failing", 2);
    TParamComponent* later = AddComponent(top, "later", 3);
    failing->ParamsCode = 7;

    EXPECT_EQ(top.Calculate(), 7);
    EXPECT_FALSE(top.GetIsCalculated());
    EXPECT_FALSE(top.GetInCalculate());
    EXPECT_FALSE(failing->GetInCalculate());
    EXPECT_EQ(done->ParamRuns, 0);
    EXPECT_EQ(later->ParamRuns, 0);

    failing->ParamsCode = 0;
    EXPECT_EQ(top.Calculate(), 0);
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
    EXPECT_EQ(broken.Calculate(), 3);
    EXPECT_EQ(child->ParamRuns, 0);
    EXPECT_FALSE(broken.GetInCalculate());
}

TEST(BaseComponent, ChildPathsByIDAndByName)
{
    TParamComponent top;
    // The first child 12 has no 34: the walk goes on to the next child 12.
    AddComponent(top, "梁", 12);
    TParamComponent* second = AddComponent(top, "墙", 12);
    TParamComponent* target = AddComponent(*second, "洞", 34);
    AddComponent(top, "34", 99);

    EXPECT_EQ(top.FindChildByIDPath("12\\34"), target);
    EXPECT_EQ(top.FindChildByIDPath("12\\35"), nullptr);
    EXPECT_EQ(top.FindChildByIDPath("34"), nullptr);
    EXPECT_EQ(top.FindChildByNamePath("墙\\洞"), target);
    EXPECT_EQ(top.FindChildByNamePath("梁\\洞"), nullptr);
    EXPECT_EQ(top.IndexOfChildByName("墙"), 1);
    EXPECT_EQ(top.IndexOfChildByName("门"), -1);
    EXPECT_EQ(second->GetComponentNamePath(), "墙");
    EXPECT_EQ(target->GetComponentNamePath(), "墙\\洞");
}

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
    EXPECT_EQ(sill->ResolveObjectPath("父构件\\父构件"), host.get());
    EXPECT_EQ(host->ResolveObjectPath("\\hole\\sill"), sill);
    EXPECT_EQ(host->ResolveObjectPath("hole\\sill"), sill);
    // Not found here: asked of the owner, which knows its own name.
    EXPECT_EQ(sill->ResolveObjectPath("Wall"), host.get());

    // A top component: no owner component, no owner to ask.
    EXPECT_EQ(host->ResolveObjectPath("父构件"), nullptr);
    EXPECT_EQ(host->ResolveObjectPath("父构件\\Wall"), nullptr);
    EXPECT_EQ(host->ResolveObjectPath("Door"), nullptr);
    // An empty name never prefix-matches.
    TParamComponent unnamed;
    EXPECT_EQ(unnamed.ResolveObjectPath("Door"), nullptr);
    EXPECT_EQ(unnamed.ResolveObjectPath(""), nullptr);
    EXPECT_TRUE(!host->IsTopComponent() && !hole->IsTopComponent());
    EXPECT_EQ(sill->GetTopComponent(), host.get());
    EXPECT_EQ(sill->GetOwnerComponent(), hole);
}

TEST(BaseComponent, DigitizerTypeFromItsParameterAndSubClass)
{
    struct TCase {
        const char* Text;
        TDigitizerType Type;
    };
    for (const TCase& c : {TCase{"无", DtNone}, TCase{"点", DtPoint}, TCase{"线", DtLines}, TCase{"线段", DtSegment},
                           TCase{"面", DtArea}, TCase{"线式面", DtLineArea}, TCase{"便签", DtNote},
                           TCase{"", DtNone}, TCase{"圆", DtNone}})
        EXPECT_EQ(kvld::DigitizerTypeFromText(c.Text), c.Type) << c.Text;

    TParamComponent component;
    component.Params["数字化类型"].FExists = true;
    component.Params["数字化类型"].FExpr = "面";
    EXPECT_EQ(component.GetDigitizerType(), DtArea);
    component.SetDigitizerType(DtSegment);
    EXPECT_EQ(component.Params["数字化类型"].FExpr, "线段");
    EXPECT_EQ(component.GetDigitizerType(), DtSegment);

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
    component.SubClass.clear();
    component.SetDigitizerType(DtBoardSteelLine);
    EXPECT_EQ(component.Params["数字化类型"].FExpr, "");
}

TEST(BaseComponent, VariablesFromItsParameters)
{
    TParamComponent component;
    TCaBaseComponent::TParamState length = Quantity(true, "2500", "mm");
    length.FValue = 2500;
    component.Params["长度"] = length;
    TCaBaseComponent::TParamState circular = length;
    circular.FInCalc = true;
    component.Params["环"] = circular;

    double value = -1;
    std::string unit;
    EXPECT_TRUE(component.GetVariableValue("长度", value, unit));
    EXPECT_EQ(value, 2500);
    EXPECT_EQ(unit, "mm");
    unit = "m";
    EXPECT_TRUE(component.GetVarValue("长度", value, unit));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_FALSE(component.GetVariableValue("环", value, unit));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(component.GetVariableValue("无此参数", value, unit));

    std::string text = "x";
    EXPECT_TRUE(component.GetVariableText("长度", text));
    EXPECT_EQ(text, "2500");
    EXPECT_FALSE(component.GetRuleText("环", text));
    EXPECT_EQ(text, "");
}

TEST(BaseComponent, ChildListOperations)
{
    TParamComponent top;
    TParamComponent* a = AddComponent(top, "a", 1);
    TParamComponent* b = AddComponent(top, "b", 2);
    EXPECT_EQ(a->GetOwner(), &top);

    // Not a component: refused.
    auto list = kvld::MakeObject<TObjectList>();
    EXPECT_EQ(top.AddChild(list.get()), -1);
    top.InsertChild(0, list.get());
    EXPECT_EQ(top.GetChildCount(), 2);

    // Index == count inserts at the end, count + 1 and -1 append, 0 in front.
    auto atEnd = kvld::MakeObject<TParamComponent>();
    auto beyond = kvld::MakeObject<TParamComponent>();
    auto negative = kvld::MakeObject<TParamComponent>();
    auto front = kvld::MakeObject<TParamComponent>();
    top.InsertChild(2, atEnd.get());
    top.InsertChild(4, beyond.get());
    top.InsertChild(-1, negative.get());
    top.InsertChild(0, front.get());
    EXPECT_EQ(top.GetChild(0), front.release());
    EXPECT_EQ(top.GetChild(3), atEnd.release());
    EXPECT_EQ(top.GetChild(4), beyond.release());
    EXPECT_EQ(top.GetChild(5), negative.release());
    EXPECT_EQ(top.GetChild(6), nullptr);
    EXPECT_EQ(top.GetChild(-1), nullptr);
    EXPECT_EQ(top.GetFirstChild(), top.GetChild(0));

    EXPECT_EQ(top.IndexOfChild(b), 2);
    std::unique_ptr<TObject> extracted(top.ExtractChild(b));
    EXPECT_EQ(extracted.get(), b);
    EXPECT_EQ(top.IndexOfChild(b), -1);
    EXPECT_EQ(top.RemoveChild(a), 1);
    EXPECT_EQ(top.GetChildCount(), 4);
    top.MoveChild(0, 3);
    EXPECT_EQ(top.GetChild(2)->GetOwner(), &top);
    top.DeleteChild(0);
    EXPECT_EQ(top.GetChildCount(), 3);
    top.ClearChildren();
    EXPECT_EQ(top.GetChildCount(), 0);
    EXPECT_EQ(top.GetFirstChild(), nullptr);
}

TEST(BaseComponent, TheSystemsListAndNotImplementedErrors)
{
    TParamComponent top;
    auto list = kvld::MakeObject<TObjectList>();
    const auto expectMessage = [](auto&& Call, const char* Message) {
        try {
            Call();
            ADD_FAILURE() << "no exception for " << Message;
        } catch (const kvld::Exception& E) {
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

/*
 * Checks TCaBasePrjComp and the project component built on it: template values, steel limbs,
 * hosts, shapes, change messages, the calculation pool and edits from the property view. Small
 * classes written for the tests supply template values, record the messages a shape hears, return
 * a chosen calculation code or act as a pool. Where the base class and the project component
 * behave differently, a test uses both side by side. Components own their children, parameters and
 * shapes, so the plain pointers kept by the tests are valid as long as the component lives.
 */
#include "BusiModel/Components/unCaBasePrjComp.h"

#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Components/unCaTemplateParamValuesIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The tests feed components from TValues, so they would still pass if the real list stopped
// implementing the interface. This makes that a compile error.
static_assert(std::is_base_of_v<ICaTemplateParamValues, TCaTemplateParamList>,
              "the definition's template values reach the components through the interface");

// Template values the test writes down.
class TValues final : public ICaTemplateParamValues {
public:
    // One set of values may answer for several templates; a match with any entry is enough.
    std::vector<std::string> GUIDs;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Inputs;
    // Allows ordinary parameters that the user changed to be overwritten.
    bool Others = false;
    // Allows the same for material parameters, such as the concrete grade, independently of
    // Others.
    bool Materials = false;
    // Owns the values meant for sub-components; FindSubListByGUID hands out plain pointers into
    // it.
    std::vector<std::unique_ptr<TValues>> Subs;

    bool HasTemplateGUID(std::string_view GUID) const override
    {
        return std::ranges::find(GUIDs, GUID) != GUIDs.end();
    }
    std::string GetParamExpr() const override { return Name; }
    int GetInputCount() const override { return static_cast<int>(Inputs.size()); }
    // at throws for an index outside the list, and a negative one becomes a huge unsigned number
    // and throws as well, so a wrong loop bound in the caller is noticed.
    std::string GetInputCode(int Index) const override { return Inputs.at(Index).first; }
    std::string GetInputExpr(int Index) const override { return Inputs.at(Index).second; }
    bool GetIsParamListCoverComp() const override { return Others; }
    bool GetIsMaterialCoverComp() const override { return Materials; }
    ICaTemplateParamValues* FindSubListByGUID(std::string_view GUID) const override
    {
        // Looks through the direct sub-lists, and the first match wins; deeper levels are asked by
        // the caller when it reaches them.
        for (const auto& sub : Subs)
            if (sub->HasTemplateGUID(GUID))
                return sub.get();
        return nullptr;
    }
};

// A shape that answers formula paths and records the change messages it hears.
class TScriptShape : public TCaBaseParameterizeShape, public ICaScript {
    KVLD_CLASS(TScriptShape, TCaBaseParameterizeShape)

public:
    // The kinds of the change messages in the order they arrived, taken from WParam.
    std::vector<int> Heard;

    // The object paths under test need just the identity of the shape, so the value and rule
    // lookups below answer that they found nothing.
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        // Records the message and reports it as handled without calling the base class, so none of
        // the inherited handling runs in these tests.
        Heard.push_back(static_cast<int>(Message.WParam));
        return true;
    }
};
KVLD_DEFINE_CLASS_INLINE(TScriptShape, TCaBaseParameterizeShape, nullptr, {})

// A project component base whose parameter evaluation answers what the test says.
class TFailingParams : public TCaBasePrjComp {
    KVLD_CLASS(TFailingParams, TCaBasePrjComp)

public:
    // Returned as the result of the parameter calculation; anything but 0 makes Calculate fail.
    int Code = 0;

protected:
    int CalculateParams() override { return Code; }
};
KVLD_DEFINE_CLASS_INLINE(TFailingParams, TCaBasePrjComp, nullptr, {})

// The project component base alone, with its own handling of change messages.
class TPlainPrjComp : public TCaBasePrjComp {
    KVLD_CLASS(TPlainPrjComp, TCaBasePrjComp)
};
KVLD_DEFINE_CLASS_INLINE(TPlainPrjComp, TCaBasePrjComp, kvld::NewModelObject<TPlainPrjComp>, {})

// An owner with a calculation pool.
class TPoolOwner : public TCaBaseItem, public ICaCalcPool {
    KVLD_CLASS(TPoolOwner, TCaBaseItem)

public:
    // Holds plain pointers and does not delete the objects.
    std::vector<TObject*> Pool;
    int AddToCalcPool(TObject* Object) override
    {
        Pool.push_back(Object);
        // The index of the entry just added. There is no check for duplicates, so an object added
        // twice gets two entries.
        return static_cast<int>(Pool.size()) - 1;
    }
};
KVLD_DEFINE_CLASS_INLINE(TPoolOwner, TCaBaseItem, nullptr, {})

TCaCompParam* ChangedParam(TCaComponent& Component, std::string_view Code, std::string_view Expr)
{
    // Makes a parameter that counts as changed by the user, which takes both the set state and the
    // changed flag. Parameters from AddParam alone lack these marks and accept new values without
    // a permission.
    TCaCompParam* param = kvld::test::AddParam(Component, Code, Expr);
    param->SetSynType(stSetted);
    param->SetIsCompParamChanged(true);
    return param;
}

} // namespace

// The component takes over name and inputs from the values when its template GUID is among theirs.
// For parameters the user changed, Materials governs the concrete grade and Others the length.
TEST(BasePrjComp, TemplateValuesOverwriteWhatTheUserChangedOnlyWhereTheirFlagsAllow)
{
    struct TCase {
        bool Others;
        bool Materials;
        const char* Grade;  // the changed "砼强度等级" afterwards
        const char* Length; // the changed "长度" afterwards
    };
    // Covers the four combinations of the two flags, so that neither can stand in for the other:
    // with Others alone the length becomes 200, but the grade stays C20.
    for (const TCase& c : {TCase{false, false, "C20", "100"}, TCase{true, false, "C20", "200"},
                           TCase{false, true, "C30", "100"}, TCase{true, true, "C30", "200"}}) {
        auto component = kvld::test::NewComponent("KL1");
        component->SetTemplateGUID("{A}");
        TCaCompParam* grade = ChangedParam(*component, "砼强度等级", "C20");
        TCaCompParam* length = ChangedParam(*component, "长度", "100");
        TCaCompParam* plain = kvld::test::AddParam(*component, "宽度", "1");
        TCaCompParam* size = kvld::test::AddParam(*component, "截面尺寸", "300*600");
        TValues values;
        // The component's GUID {A} comes second, so looking at the first entry alone would miss
        // it.
        values.GUIDs = {"{B}", "{A}"};
        values.Name = "KL2";
        // Besides the two changed parameters there is an unchanged one, a section size that must
        // be ignored and a code for which the component has no parameter.
        values.Inputs = {{"砼强度等级", "C30"}, {"长度", "200"}, {"宽度", "2"}, {"截面尺寸", "1*1"}, {"无此参数", "9"}};
        values.Others = c.Others;
        values.Materials = c.Materials;
        component->ApplyTemplateParamList(&values);
        const std::string flags = std::to_string(c.Others) + std::to_string(c.Materials);
        EXPECT_EQ(component->GetName(), "KL2") << flags;
        EXPECT_EQ(grade->GetParamExpr(), c.Grade) << flags;
        EXPECT_EQ(length->GetParamExpr(), c.Length) << flags;
        EXPECT_EQ(plain->GetParamExpr(), "2") << "an unchanged parameter always follows";
        EXPECT_EQ(size->GetParamExpr(), "300*600") << "the section size is never taken";
    }
}

// The walk starts at the component. When its template does not match, the children are left out
// too, even if a sub-list would fit one of them.
TEST(BasePrjComp, TemplateValuesOfAnotherTemplateChangeNothingDownTheTree)
{
    auto component = kvld::test::NewComponent("KL1");
    component->SetTemplateGUID("{A}");
    TCaComponent* child = kvld::test::AddChildComponent(*component, "洞");
    child->SetTemplateGUID("{C}");
    TCaCompParam* own = kvld::test::AddParam(*component, "宽度", "1");
    TCaCompParam* childs = kvld::test::AddParam(*child, "宽度", "1");

    TValues values;
    values.GUIDs = {"{X}"};
    values.Name = "KL2";
    values.Inputs = {{"宽度", "5"}};
    // Fits the child's template {C} from the beginning, so during the first call nothing but the
    // mismatch at the top holds the child back.
    auto sub = std::make_unique<TValues>();
    sub->GUIDs = {"{C}"};
    sub->Name = "洞2";
    sub->Inputs = {{"宽度", "7"}};
    values.Subs.push_back(std::move(sub));
    component->ApplyTemplateParamList(&values);
    EXPECT_EQ(component->GetName(), "KL1");
    EXPECT_EQ(own->GetParamExpr(), "1");
    EXPECT_EQ(child->GetName(), "洞");
    EXPECT_EQ(childs->GetParamExpr(), "1");

    // Naming the component's template, the child takes its own template's values.
    values.GUIDs = {"{A}"};
    // Now the top matches {A}, takes 5 and looks up the sub-list for its child, which takes 洞2 and
    // 7 from there.
    component->ApplyTemplateParamList(&values);
    EXPECT_EQ(own->GetParamExpr(), "5");
    EXPECT_EQ(child->GetName(), "洞2");
    EXPECT_EQ(childs->GetParamExpr(), "7");
    // A null pointer is allowed and has to return without being followed.
    component->ApplyTemplateParamList(nullptr);
}

// ChangeSteelLimbs normalises the code it is given, whereas ApplySteelLimbs treats an empty one as
// nothing to apply.
TEST(BasePrjComp, SteelLimbsCodes)
{
    TCaBasePrjComp component;
    // 201 and 1 gain a leading zero, 0201 and a pair joined by a slash stay as they are, and an
    // empty code becomes 01.
    const std::pair<const char*, const char*> changes[] = {
        {"201", "0201"}, {"0201", "0201"}, {"1", "01"}, {"", "01"}, {"0301/0401", "0301/0401"}};
    for (const auto& [code, expected] : changes) {
        component.ChangeSteelLimbs(code);
        EXPECT_EQ(component.GetSteelLimbs(), expected) << code;
    }
    component.ApplySteelLimbs("0201/0301");
    EXPECT_EQ(component.GetSteelLimbs(), "0201/0301");
    component.ApplySteelLimbs("");
    // The empty code keeps the old value here, unlike in ChangeSteelLimbs, where it would have
    // given 01.
    EXPECT_EQ(component.GetSteelLimbs(), "0201/0301");

    auto top = kvld::test::NewComponent("柱");
    TCaComponent* child = kvld::test::AddChildComponent(*top, "子");
    // Called on the top, yet the child takes the code as well.
    top->ApplySteelLimbsToAll(0, "0402/0402");
    EXPECT_EQ(top->GetSteelLimbs(), "0402/0402");
    EXPECT_EQ(child->GetSteelLimbs(), "0402/0402");
}

// The list of allowed hosts is read in groups of three, with the category second and the sub-class
// third. The base class also wants the host to be drawn as a line; the project component does not
// ask for that.
TEST(BasePrjComp, HostKindsNeedALineHostUnlessTheComponentIsAProjectComponent)
{
    TCaBasePrjComp base;
    auto window = kvld::test::NewComponent("窗");
    // The getter returns a reference, so the assignment fills the component's own list. Its eight
    // entries make two full groups, for 砖墙 and 砼墙, and a rest of two.
    for (auto* hosts : {&base.GetHostSubClassList(), &window->GetHostSubClassList()})
        *hosts = {"", "墙", "砖墙", "", "墙", "砼墙", "", "梁"};
    auto wall = kvld::test::NewComponent("墙");
    wall->SetCompCategory("墙");
    // Fits the second group, so the match needs more than a look at the first.
    wall->SetCompSubClass("砼墙");
    TCaCompParam* drawn = kvld::test::AddParam(*wall, "数字化类型", "线");
    EXPECT_TRUE(base.MatchesHostSubClass(wall.get()));
    drawn->SetParamExpr("面");
    EXPECT_FALSE(base.MatchesHostSubClass(wall.get())) << "a host drawn as an area";
    EXPECT_TRUE(window->MatchesHostSubClass(wall.get())) << "whatever the host is drawn with";

    // The category is now 梁, which occurs in the unfinished rest alone. Accepting that rest would
    // make this a match.
    wall->SetCompSubClass("暗梁");
    wall->SetCompCategory("梁");
    EXPECT_FALSE(window->MatchesHostSubClass(wall.get())) << "the incomplete last triple is ignored";
    EXPECT_FALSE(window->MatchesHostSubClass(nullptr));
}

// The path 参数图 leads to a shape: the component's own if it has one, otherwise that of the top
// component.
TEST(BasePrjComp, ShapePathAndNamePaths)
{
    auto top = kvld::test::NewComponent("KL1");
    TCaComponent* child = kvld::test::AddChildComponent(*top, "洞");
    EXPECT_EQ(child->ResolveObjectPath("参数图"), nullptr) << "no shape anywhere";
    auto shape = kvld::MakeObject<TScriptShape>();
    // The plain pointer is taken before the move, because the component owns the shape afterwards
    // and shape is left empty.
    TScriptShape* topShape = shape.get();
    top->SetParameterizeShape(std::move(shape));
    EXPECT_EQ(child->ResolveObjectPath("参数图"), topShape) << "the top component's shape";
    auto own = kvld::MakeObject<TScriptShape>();
    TScriptShape* ownShape = own.get();
    child->SetParameterizeShape(std::move(own));
    // The top still has its shape, so this shows that the child's own comes first.
    EXPECT_EQ(child->ResolveObjectPath("参数图"), ownShape);
    EXPECT_EQ(top->FindChildByNamePath("kl1"), top.get()) << "its own name, without regard to case";
    EXPECT_EQ(top->FindChildByNamePath("洞"), child);
    // The project component without an owner is a top component.
    EXPECT_TRUE(top->IsTopComponent()) << "no owner";
    EXPECT_FALSE(child->IsTopComponent());
}

// A change message clears flags upwards whatever its kind, but goes down to the children and the
// shape just for the kinds 0 and 6. The tree is owner, component, child, and the shape hangs on
// the component in the middle.
TEST(BasePrjComp, OnlyGeometryChangesFromBelowTravelDown)
{
    auto owner = kvld::MakeObject<TPlainPrjComp>();
    // The object is handed to its owner in the next line, which holds it from then on, so it needs
    // no unique_ptr.
    auto* component = kvld::NewObject<TPlainPrjComp>();
    owner->AddChild(component);
    auto* child = kvld::NewObject<TPlainPrjComp>();
    component->AddChild(child);
    auto shape = kvld::MakeObject<TScriptShape>();
    TScriptShape* heard = shape.get();
    component->SetParameterizeShape(std::move(shape));
    for (int kind : {3, 6, 0, 12}) {
        // The previous round has cleared flags, so they are set again, and the shape's record is
        // emptied as well. The casts give the braced list a single pointer type, which the loop
        // needs.
        for (TCaBasePrjComp* c : {static_cast<TCaBasePrjComp*>(owner.get()), static_cast<TCaBasePrjComp*>(component),
                                  static_cast<TCaBasePrjComp*>(child)})
            c->SetIsCalculated(true);
        heard->Heard.clear();
        SendChangeNotify(component, cdUpward, kind);
        const bool travels = kind == 0 || kind == 6;
        EXPECT_FALSE(component->GetIsCalculated()) << kind;
        EXPECT_FALSE(owner->GetIsCalculated()) << kind << ": the calculated owner is told";
        // With kind 3 the child keeps its flag although the component above it loses its own; with
        // kind 6 both lose it.
        EXPECT_EQ(child->GetIsCalculated(), !travels) << kind;
        // The owner passes a geometry change back down, so the shape may hear it twice.
        EXPECT_EQ(!heard->Heard.empty(), travels) << kind;
        // Checks the kinds and not their number, since the message may arrive twice. For an empty
        // record all_of is true, which fits the kinds that do not travel.
        EXPECT_TRUE(std::ranges::all_of(heard->Heard, [&](int Heard) { return Heard == kind; })) << kind;
    }
}

// The shape is calculated last, so an error from the parameters has to leave both the shape and
// the component uncalculated.
TEST(BasePrjComp, CalculatesTheShapeAfterTheParametersAndChildren)
{
    TFailingParams component;
    component.SetParameterizeShape(kvld::MakeObject<TScriptShape>());
    component.Code = 7;
    // The code 7 is passed on unchanged and ends the run before the shape's turn.
    EXPECT_EQ(component.Calculate(), 7);
    EXPECT_FALSE(component.GetParameterizeShape()->GetCalculated());
    EXPECT_FALSE(component.GetIsCalculated());
    EXPECT_FALSE(component.GetInCalculate());
    component.Code = 0;
    // The same component runs again after the failure, which works because the mark for a running
    // calculation was taken back.
    EXPECT_EQ(component.Calculate(), 0);
    EXPECT_TRUE(component.GetParameterizeShape()->GetCalculated());
    EXPECT_TRUE(component.GetIsCalculated());
}

// The component has no pool of its own and passes objects to the one its owner provides.
TEST(BasePrjComp, CalculationPoolOfTheOwners)
{
    TPoolOwner owner;
    TCaBasePrjComp component;
    TCaBasePrjComp object;
    EXPECT_EQ(component.AddToCalcPool(&object), -1) << "no pool";
    // From here on the pool is found through the interface that the owner implements.
    component.SetOwner(&owner);
    EXPECT_EQ(component.GetCalcPool(), &owner);
    // Refused before it reaches the pool, as the index 0 of the next call shows.
    EXPECT_EQ(component.AddToCalcPool(nullptr), -1);
    EXPECT_EQ(component.AddToCalcPool(&object), 0);
    // The same object again gets the index 1: it is not filtered out on the way.
    EXPECT_EQ(component.AddToCalcPool(&object), 1);
    component.SetOwner(nullptr);
}

// The drawing kind decides which parameter the quantity refers to, and the unit is copied from
// that parameter. Further down, the same test covers the setters for children, pile counts and the
// drawing colour.
TEST(BasePrjComp, ParametersSetFromTheDrawingKindAndTheDefinition)
{
    struct TCase {
        const char* Kind;
        const char* Expr;
        const char* Units;
    };
    // A point counts vertices, both line kinds take the total length and a face the area. With 无
    // there is no source, so expression and unit keep their starting values 1 and t.
    for (const TCase& c : {TCase{"点", "[顶点数]", "个"}, TCase{"线", "[总线长]", "m"}, TCase{"线段", "[总线长]", "m"},
                           TCase{"面", "[面积]", "m2"}, TCase{"无", "1", "t"}}) {
        auto component = kvld::test::NewComponent("c");
        kvld::test::AddParam(*component, "数字化类型", c.Kind);
        TCaCompParam* quantity = kvld::test::AddParam(*component, "工程量", "1");
        // None of the sources has this unit, so a unit that was not copied is noticed.
        quantity->SetUnits("t");
        kvld::test::AddParam(*component, "顶点数", "4")->SetUnits("个");
        kvld::test::AddParam(*component, "总线长", "4")->SetUnits("m");
        kvld::test::AddParam(*component, "面积", "4")->SetUnits("m2");
        component->SetQtyParamByDigitizerType();
        EXPECT_EQ(quantity->GetParamExpr(), c.Expr) << c.Kind;
        EXPECT_EQ(quantity->GetUnits(), c.Units) << c.Kind;
    }
    // Drawn as a face but without the parameter 面积. A reference to it would point to nothing, so
    // the quantity keeps its expression.
    auto lonely = kvld::test::NewComponent("c");
    kvld::test::AddParam(*lonely, "数字化类型", "面");
    TCaCompParam* quantity = kvld::test::AddParam(*lonely, "工程量", "1");
    lonely->SetQtyParamByDigitizerType();
    EXPECT_EQ(quantity->GetParamExpr(), "1") << "without the source parameter";

    // Children's parameters, pile counts and the drawing colour.
    auto cap = kvld::test::NewComponent("承台");
    TCaComponent* child = kvld::test::AddChildComponent(*cap, "c");
    TCaCompParam* childs = kvld::test::AddParam(*child, "长度", "1");
    cap->SetChildrenParamExpr("长度", "2");
    // An empty code is ignored, and the child's expression stays at 2.
    cap->SetChildrenParamExpr("", "3");
    EXPECT_EQ(childs->GetParamExpr(), "2");
    TCaCompParam* piles = kvld::test::AddParam(*cap, "桩个数", "1");
    cap->SetCompCategory("基础工程");
    cap->SetCompSubClass("桩承台");
    // Category and sub-class already fit at this point, so the missing shape is the one reason why
    // the count is not written.
    cap->SetPileCount(4);
    EXPECT_EQ(piles->GetParamExpr(), "1") << "without a shape";
    cap->SetParameterizeShape(kvld::MakeObject<TScriptShape>());
    cap->SetPileCount(4);
    EXPECT_EQ(piles->GetParamExpr(), "4");
    TCaCompParam* colour = kvld::test::AddParam(*cap, "图形颜色", "abc");
    // The qualified name bypasses the override of the project component and calls the base
    // version, which reads the colour from the parameter.
    EXPECT_EQ(cap->TCaBasePrjComp::GetDigitizerColor(), 0) << "no integer";
    colour->SetParamExpr("255");
    EXPECT_EQ(cap->TCaBasePrjComp::GetDigitizerColor(), 255);
    EXPECT_EQ(cap->GetDigitizerColor(), 0) << "a project component's colour is its definition's";
    cap->SetDigitizerColor(7);
    EXPECT_EQ(colour->GetParamExpr(), "255") << "a project component's colour is its definition's";
    // Again the base version, which does write the parameter, in contrast to the virtual call two
    // steps before.
    cap->TCaBasePrjComp::SetDigitizerColor(7);
    EXPECT_EQ(colour->GetParamExpr(), "7");
}

// RenewTemplateGUIDs gives new GUIDs to the whole tree, with a different one for the child than
// for the top.
TEST(BasePrjComp, TemplateGUIDsAndCopying)
{
    auto top = kvld::test::NewComponent("KL1");
    TCaComponent* child = kvld::test::AddChildComponent(*top, "洞");
    top->RenewTemplateGUIDs();
    const std::string first = top->GetTemplateGUID();
    EXPECT_EQ(first.front(), '{');
    EXPECT_NE(child->GetTemplateGUID(), first);
    EXPECT_FALSE(child->GetTemplateGUID().empty());

    TCaBasePrjComp source;
    source.SetIDValue(42);
    source.SetCompCode("KL");
    source.SetSpecialCode("S");
    source.SetCompDirect(cdVertical);
    source.SetTemplateGUID("{T}");
    source.SetFromSysComp(true);
    TCaBasePrjComp copy;
    copy.Assign(&source);
    // The source's ID 42 arrives as the copy's source ID, so the copy records where it came from.
    EXPECT_EQ(copy.GetSourceID(), 42U);
    EXPECT_EQ(copy.GetCompCode(), "KL");
    EXPECT_EQ(copy.GetSpecialCode(), "S");
    EXPECT_EQ(copy.GetCompDirect(), cdVertical);
    EXPECT_EQ(copy.GetTemplateGUID(), "{T}");
    EXPECT_TRUE(copy.GetFromSysComp());
    EXPECT_TRUE(copy.Equals(&source));
    // The special code counts in both comparisons, so this single difference makes Equals and
    // SameCode fail.
    copy.SetSpecialCode("other");
    EXPECT_FALSE(copy.Equals(&source));
    EXPECT_FALSE(copy.SameCode(&source));
}

// The check marks are carried over by parameter code, first to the component and then to its
// sub-components.
TEST(BasePrjComp, QuantityFlagsFollowTheListDownTheTree)
{
    using kvld::test::AddParam;
    auto component = kvld::test::NewComponent("墙");
    TCaCompParam* length = AddParam(*component, "长度", "1");
    TCaCompParam* area = AddParam(*component, "面积", "2");
    TCaComponent* child = kvld::test::AddChildComponent(*component, "洞");
    TCaCompParam* childLength = AddParam(*child, "长度", "3");
    // The starting marks are the opposite of what the list holds for the same codes, so each
    // expected value proves a change.
    length->SetIsChecked(false);
    area->SetIsChecked(true);
    childLength->SetIsChecked(false);

    auto source = kvld::test::NewComponent("源");
    TCaCompParam* checked = AddParam(*source, "长度", "0");
    TCaCompParam* cleared = AddParam(*source, "面积", "0");
    TCaCompParam* unknown = AddParam(*source, "体积", "0");
    checked->SetIsChecked(true);
    cleared->SetIsChecked(false);
    unknown->SetIsChecked(true);
    // The list must not own its entries: the parameters belong to source and the component to its
    // unique_ptr, and both delete them later.
    TObjectList list(false);
    list.Add(checked);
    list.Add(cleared);
    list.Add(unknown);
    list.Add(component.get()); // no parameter: skipped

    component->CopyParamQtyFlags(child); // not a list
    EXPECT_FALSE(length->GetIsChecked()) << "any other object changes nothing";
    component->CopyParamQtyFlags(&list);
    EXPECT_TRUE(length->GetIsChecked());
    EXPECT_FALSE(area->GetIsChecked());
    // The list has one entry for 长度, and it serves the component and the child alike.
    EXPECT_TRUE(childLength->GetIsChecked()) << "the sub-components take the same flags";
    EXPECT_EQ(component->GetParamList()->Count(), 2) << "a code the component lacks adds nothing";
}

// The state of a row decides what happens: edited rows set expressions, deleted ones remove the
// parameter, added ones create it. The two flags protect user changes in the same way as for
// template values.
TEST(BasePrjComp, PropertyViewRowsEditDeleteAndAddParameters)
{
    struct TCase {
        bool Others;
        bool Materials;
        const char* Cover;  // the changed "保护层厚度" afterwards
        const char* Length; // the changed "长度" afterwards
    };
    for (const TCase& c : {TCase{false, false, "20", "100"}, TCase{true, false, "20", "200"},
                           TCase{false, true, "25", "100"}}) {
        auto component = kvld::test::NewComponent("墙");
        // Belongs to the materials, so its value follows the second flag, while the length below
        // follows the first.
        ChangedParam(*component, "保护层厚度", "20");
        ChangedParam(*component, "长度", "100");
        kvld::test::AddParam(*component, "宽度", "1");
        kvld::test::AddParam(*component, "高度", "3");
        TCaComponent* child = kvld::test::AddChildComponent(*component, "洞");
        kvld::test::AddParam(*child, "宽度", "1");

        // The rows' parameters, as the view holds them.
        auto edited = kvld::test::NewComponent("视图");
        // A second component, so that one row can add 宽度 while another edits it.
        auto added = kvld::test::NewComponent("新增");
        std::vector<std::pair<TStateType, TCaCompParam*>> rows = {
            {stEdit, kvld::test::AddParam(*edited, "保护层厚度", "25")},
            {stEdit, kvld::test::AddParam(*edited, "长度", "200")},
            {stEdit, kvld::test::AddParam(*edited, "宽度", "2")},
            {stEdit, kvld::test::AddParam(*edited, "无此参数", "9")},
            {stDel, kvld::test::AddParam(*edited, "高度", "")},
            {stAdd, kvld::test::AddParam(*edited, "体积", "6")},
            {stAdd, kvld::test::AddParam(*added, "宽度", "7")},
        };
        TCaCompViewItem view;
        for (const auto& [state, param] : rows) {
            auto row = kvld::MakeObject<TCaParamViewItem>();
            row->SetName(param->GetCode());
            row->SetCode(param->GetCode());
            row->SetState(state);
            row->SetDataObject(param);
            row->SetOwner(&view.GetParamViewItemList());
            // The row's owner is set before, and with release the list takes over the row.
            view.GetParamViewItemList().Add(row.release());
        }

        component->ApplyParamViewItem(&view, c.Others, c.Materials, false);
        TCaCompParamList& params = *component->GetParamList();
        EXPECT_EQ(params.FindParamByCode("保护层厚度")->GetParamExpr(), c.Cover) << "the cover needs the materials flag";
        EXPECT_EQ(params.FindParamByCode("长度")->GetParamExpr(), c.Length);
        // The value 2 comes from the edited row; the added row for the same code carries 7, which
        // must not replace it.
        EXPECT_EQ(params.FindParamByCode("宽度")->GetParamExpr(), "2") << "not changed by the user: always taken";
        EXPECT_EQ(params.FindParamByCode("高度"), nullptr);
        ASSERT_NE(params.FindParamByCode("体积"), nullptr);
        EXPECT_EQ(params.FindParamByCode("体积")->GetParamExpr(), "6");
        EXPECT_EQ(params.FindParamByCode("无此参数"), nullptr) << "an edited row without a parameter here is skipped";
        // Four parameters at the start, less 高度 and plus 体积, make four again.
        EXPECT_EQ(params.Count(), 4) << "an added code already there is not added twice";
        EXPECT_EQ(child->GetParamList()->FindParamByCode("宽度")->GetParamExpr(), "2")
            << "the sub-components take the same view";
        // The child had just 宽度 before, so an added row creates the parameter there as well.
        EXPECT_NE(child->GetParamList()->FindParamByCode("体积"), nullptr);
    }
    auto plain = kvld::test::NewComponent("墙");
    kvld::test::AddParam(*plain, "宽度", "1");
    // A component is passed in place of a view; even with both flags set it changes nothing.
    plain->ApplyParamViewItem(plain.get(), true, true, false); // not a view
    EXPECT_EQ(plain->GetParamList()->FindParamByCode("宽度")->GetParamExpr(), "1");
}

/*
 * Exercises a component drawn on a sheet, first alone with its definition and template, then
 * inside a project with floors, lists and other components. The standalone tests cover its XML
 * form, the tracking of stale results and the texts derived from parameters. The project tests
 * follow the floor instances: they are made from the template, found by floor, written with or
 * without respect for user edits, and removed again. Several tests depend on whether undo is
 * suspended, so the scopes around a call are part of what is tested.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::NewTemplate;
using kvld::test::TDrawn;
using kvld::test::TProjectScene;

namespace {

// A section shape whose drawn shape has a given length and hosts others.
class TLengthSection : public TCaSectionShape {
    // Replaces the measured length and the host flag with plain fields, so a test can choose a
    // length without building real geometry.
    KVLD_CLASS(TLengthSection, TCaSectionShape)

public:
    double FLength = 0;
    bool FHost = false;
    double GetLinearTotal() override { return FLength; }
    bool GetIsHost() override { return FHost; }
};

// Delivers a change message straight to the item's Notify, with an upward calculation info that
// names no objects. The info lives on the stack, so it is valid only during the call.
void Send(TCaBaseItemNotify& Item, int Kind)
{
    TCalcInfo info{nullptr, nullptr, cdUpward, {}};
    TMessage message{CM_CHANGE, Kind, &info, 0};
    Item.Notify(message);
}

// Holds just the six attributes a read requires. The test on required attributes removes them one
// at a time.
const std::string kMinimal = "<COMP ID=\"5\" CD=\"Q\" NM=\"Q1\" CA=\"F\" CCD=\"Q-1\" SEL=\"F\"></COMP>";

} // namespace

KVLD_DEFINE_CLASS_INLINE(TLengthSection, TCaSectionShape, kvld::NewModelObject<TLengthSection>, {})

TEST(BluePrintComponent, ElementRoundTripsItsAttributesButNotTheReadOnlyOnes)
{
    TDrawn drawn("墙", "砼墙");
    TCaBluePrintComponent& component = *drawn.FComponent;
    component.SetBluePrintIDPaths({"3\\1", "3\\2"});
    component.SetRelatedCompList({"9\\4", "9\\7"});
    component.SetLocationModified(true);
    component.SetLocation("A-1");
    component.SetIsMultiPolygonMaster(true);
    component.SetPolygonID(4);
    component.SetICSP(true);
    // BBB and GID are set to values other than their defaults, so that the checks after reading
    // can show that they were not written.
    component.SetBBB(true);
    component.SetGID(12);
    component.SetCompDirect(cdVertical);
    drawn.AddOwnParam("砼强度等级", "C30");
    const std::string xml = kvld::test::Written(component);
    // Compares the start of the element as one string, which fixes the attribute order as well. CD
    // and CCD appear even when empty, and the name Q1 is the definition's, as the component was
    // given none.
    EXPECT_NE(xml.find("<COMP ID=\"" + component.GetID() + "\" CD=\"\" NM=\"Q1\" CA=\"F\" CCD=\"\" SPC=\"\" CS=\"\" "
                       "SEL=\"F\" CC=\"墙\" CSC=\"砼墙\" VS=\"T\" BPLST=\"3\\1,3\\2\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("RClist=\"9\\4,9\\7\" LctOnAx=\"\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find(" BBB="), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaBluePrintComponent>();
    kvld::test::TElementHolder holder(*read, "COMP");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(read->GetRelatedCompList(), (std::vector<std::string>{"9\\4", "9\\7"}));
    EXPECT_EQ(read->GetBluePrintIDPathList(), (std::vector<std::string>{"3\\1", "3\\2"}));
    EXPECT_EQ(read->GetCompDirect(), cdVertical);
    EXPECT_EQ(read->GetPolygonID(), 4);
    EXPECT_TRUE(read->GetIsMultiPolygonMaster());
    EXPECT_TRUE(read->GetICSP());
    EXPECT_TRUE(read->GetLocationModified());
    EXPECT_EQ(read->GetLocation(), "A-1");
    EXPECT_EQ(read->GetParamList()->GetParamExprByCode("砼强度等级"), "C30");
    EXPECT_FALSE(read->GetBBB()); // read, never written
    EXPECT_EQ(read->GetGID(), 0);
    // The first 20 characters cover the tag and the beginning of the ID value, so the read
    // component must write the same beginning again.
    EXPECT_EQ(kvld::test::Written(*read).substr(0, 20), xml.substr(0, 20));
}

TEST(BluePrintComponent, MissingOptionalAttributesTakeDefaultsAndARequiredOneFails)
{
    auto read = kvld::MakeObject<TCaBluePrintComponent>();
    kvld::test::TElementHolder holder(*read, "COMP");
    std::string error;
    ASSERT_TRUE(holder.Read(kMinimal, &error)) << error;
    // Visible defaults to true and SO to 3 when their attributes are absent, while an absent path
    // list reads as empty.
    EXPECT_TRUE(read->GetVisible());
    EXPECT_EQ(read->GetSO(), 3);
    EXPECT_EQ(read->GetCompCode(), "Q-1");
    EXPECT_TRUE(read->GetBluePrintIDPathList().empty());

    for (const char* required : {"NM", "CA", "CD", "CCD", "SEL", "ID"}) {
        std::string xml = kMinimal;
        // The leading space in the search keeps CD from matching inside CCD.
        const std::size_t at = xml.find(std::string(" ") + required + "=\"");
        // Erases from the space before the name through the closing quote. The inner find gives
        // the opening quote and the outer one the closing quote. For CA="F" with its leading space
        // they lie at offsets 4 and 6, so 7 characters go.
        xml.erase(at, xml.find('"', xml.find('"', at) + 1) + 1 - at);
        auto other = kvld::MakeObject<TCaBluePrintComponent>();
        kvld::test::TElementHolder otherHolder(*other, "COMP");
        EXPECT_FALSE(otherHolder.Read(xml)) << xml;
    }
}

TEST(BluePrintComponent, AnUnknownShapeClassIsSkippedAndTheLoadGoesOn)
{
    // The shape with the unknown class stands before the Item elements, and CA is "T". The read
    // must succeed with no shape set and the calculated flag taken over.
    const std::string xml = "<COMP ID=\"5\" CD=\"Q\" NM=\"Q1\" CA=\"T\" CCD=\"\" SEL=\"F\">"
                            "<PS PSTP=\"TNoSuchShape\" ID=\"1\"><X/></PS>"
                            "<Item IDPATH=\"8\\1\"/><Item IDPATH=\"8\\2\"/></COMP>";
    auto read = kvld::MakeObject<TCaBluePrintComponent>();
    kvld::test::TElementHolder holder(*read, "COMP");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(read->GetParameterizeShape(), nullptr);
    EXPECT_TRUE(read->GetIsCalculated());
    // Floor paths that resolve to nothing leave no instance behind.
    EXPECT_EQ(read->GetFloorComponentCount(), 0);
}

TEST(BluePrintComponent, ChangeKindsAreHandledOnceUntilTheNextCalculation)
{
    struct TCase {
        int FKind;
        bool FSecondHandled;
        bool FRecorded;
    };
    // Kind 7 is recorded and a repeat is ignored. Kinds 3 and 0 are recorded but still handled
    // again, and kind 60 is handled each time without being recorded.
    for (const TCase& c : {TCase{7, false, true}, TCase{3, true, true}, TCase{0, true, true}, TCase{60, true, false}}) {
        TDrawn drawn("墙", "砼墙");
        TCaBluePrintComponent& component = *drawn.FComponent;
        component.SetIsCalculated(true);
        Send(component, c.FKind);
        EXPECT_FALSE(component.GetIsCalculated()) << c.FKind;
        // The flag is set by hand and not through Calculate, which would empty the recorded kinds
        // and let kind 7 through again. If it stays true after the second message, the message was
        // ignored.
        component.SetIsCalculated(true);
        Send(component, c.FKind);
        EXPECT_EQ(component.GetIsCalculated(), !c.FSecondHandled) << c.FKind;
        EXPECT_EQ(component.GetHandledChangeKinds().any(), c.FRecorded) << c.FKind;
    }
}

TEST(BluePrintComponent, CalculateEmptiesTheKindsOnlyWhenItRuns)
{
    TDrawn drawn("墙", "砼墙");
    TCaBluePrintComponent& component = *drawn.FComponent;
    Send(component, 7);
    // With the flag already true, Calculate returns 0 without doing anything, so kind 7 stays
    // recorded. The return value alone does not tell whether it ran, because the real run below
    // returns 0 too.
    component.SetIsCalculated(true);
    EXPECT_EQ(component.Calculate(), 0);
    EXPECT_TRUE(component.GetHandledChangeKinds().test(7)) << "calculated: nothing done";
    component.SetIsCalculated(false);
    component.SetCalculated(false);
    EXPECT_EQ(component.Calculate(), 0);
    EXPECT_TRUE(component.GetIsCalculated());
    EXPECT_TRUE(component.GetDeductCalculated());
    EXPECT_TRUE(component.GetHandledChangeKinds().none());
}

TEST(BluePrintComponent, SetCalculatedPassesStaleDeductionsDownOnlyOnAChange)
{
    TDrawn drawn("墙", "砼墙");
    TCaBluePrintComponent& component = *drawn.FComponent;
    // SetIsCalculated only prepares the flag here. SetCalculated is the call under test: with the
    // same value it changes nothing, and with false it also turns the deduction and height flags
    // stale.
    component.SetIsCalculated(true);
    component.SetCalculated(true); // the current value: nothing sent
    EXPECT_TRUE(component.GetIsCalculated());
    component.SetCalculated(false);
    EXPECT_FALSE(component.GetIsCalculated());
    EXPECT_FALSE(component.GetDeductCalculated());
    EXPECT_FALSE(component.GetHeightCalculated());
}

TEST(BluePrintComponent, HintShowsTheLineLengthWithItsUnitSymbol)
{
    struct TCase {
        double FLength;
        const char* FHint;
    };
    // Thousands are grouped, and two decimals appear only when the length is not whole: 1234.5
    // gives 1,234.50 but 1200 gives 1,200. The name and the length are separated by a CR LF pair.
    for (const TCase& c : {TCase{1234.5, "Q1\r\n1,234.50m"}, TCase{1200, "Q1\r\n1,200m"}, TCase{0.5, "Q1\r\n0.50m"}}) {
        TDrawn drawn("墙", "砼墙");
        kvld::test::AddParam(*drawn.FTemplate, "数字化类型", "线");
        // The parameter supplies the unit, shown as the symbol m. Its own value 0 is not what the
        // hint shows: the number comes from the section added next.
        drawn.AddOwnParam("总线长", "0", "米");
        drawn.AddSection<TLengthSection>(c.FLength);
        EXPECT_EQ(drawn.FComponent->GetHintText(), c.FHint) << c.FLength;
    }
    TDrawn pillar("柱", "框架柱");
    kvld::test::AddParam(*pillar.FTemplate, "数字化类型", "点");
    EXPECT_EQ(pillar.FComponent->GetHintText(), "Q1"); // points have no result in the hint
}

TEST(BluePrintComponent, DigitizerTypeFromTheTemplateTextOverriddenBySlabSteelSubClasses)
{
    struct TCase {
        const char* FSubClass;
        const char* FText;
        TDigitizerType FType;
    };
    // A slab steel subclass wins over the template text: "面" normally gives DtArea, but with
    // "板受力筋" it gives DtSpanBoardSteelLine. The text must match as a whole, so "线段" gives DtNone
    // although it begins with "线".
    for (const TCase& c : {TCase{"砼墙", "线式面", DtLineArea}, TCase{"砼墙", "面", DtArea},
                           TCase{"板受力筋", "面", DtSpanBoardSteelLine}, TCase{"板负筋", "点", DtBoardSteelLine},
                           TCase{"砼墙", "线段", DtNone}, TCase{"砼墙", "其他", DtNone}}) {
        TDrawn drawn("墙", c.FSubClass);
        kvld::test::AddParam(*drawn.FTemplate, "数字化类型", c.FText);
        EXPECT_EQ(drawn.FComponent->GetDigitizerType(), c.FType) << c.FSubClass << " " << c.FText;
    }
    // A component without a definition has no template text to read and must answer DtNone.
    auto orphan = kvld::MakeObject<TCaBluePrintComponent>();
    EXPECT_EQ(orphan->GetDigitizerType(), DtNone);
}

TEST(BluePrintComponent, SpecTextJoinsGradeSizeAndThickness)
{
    TDrawn wall("墙", "砼墙");
    // A wall shows its thickness with mm added, so 240 becomes 240mm, while the beam below shows
    // its section size as typed. With no values at all the result is empty, without brackets.
    wall.AddOwnParam("砼强度等级", "C30");
    wall.AddOwnParam("墙体厚度", "240");
    wall.FComponent->GetParamAccess();
    EXPECT_EQ(wall.FComponent->GetSpecText(), "(C30 , 240mm)");

    TDrawn beam("梁", "框架梁");
    beam.AddOwnParam("砼强度等级", "C25");
    beam.AddOwnParam("截面形式", "矩形");
    beam.AddOwnParam("截面尺寸", "300*600");
    EXPECT_EQ(beam.FComponent->GetSpecText(), "(C25 , 300*600)");

    TDrawn stair("楼梯", "楼梯");
    EXPECT_EQ(stair.FComponent->GetSpecText(), "");
}

TEST(BluePrintComponent, LocationIsTheTypedOneOnlyWhileModified)
{
    TDrawn drawn("墙", "砼墙");
    drawn.FComponent->SetLocation("A-1");
    // The typed text is kept while the flag is off, but "-" is answered. Turning the flag on later
    // brings out "A-1" without setting it again.
    EXPECT_EQ(drawn.FComponent->GetLocation(), "-");
    drawn.FComponent->SetLocationModified(true);
    EXPECT_EQ(drawn.FComponent->GetLocation(), "A-1");
}

TEST(BluePrintComponent, SetComponentSetWithNilIsIgnoredWhileEditing)
{
    TDrawn drawn("墙", "砼墙");
    const std::string path = drawn.FComponent->GetComponentSetIDPath();
    {
        // Passing false leaves undo active, as in normal editing, and there a null definition is
        // ignored and the path kept. The second block suspends undo, and only then does the null
        // take effect.
        kvld::TUndoSuspendScope editing(false);
        drawn.FComponent->SetComponentSet(nullptr);
    }
    EXPECT_EQ(drawn.FComponent->GetComponentSetObj(), drawn.FDefinition.get());
    EXPECT_EQ(drawn.FComponent->GetComponentSetIDPath(), path);
    {
        kvld::TUndoSuspendScope suspended;
        drawn.FComponent->SetComponentSet(nullptr);
    }
    EXPECT_EQ(drawn.FComponent->GetComponentSetObj(), nullptr);
}

TEST(BluePrintComponent, RequestsOfTheBaseThatItDoesNotAnswerRaise)
{
    TDrawn drawn("墙", "砼墙");
    EXPECT_EQ(drawn.FComponent->GetGUID(), "");
    // Runs the getter and the setter through the same check, since both must raise the same
    // message. FAIL is reached only when neither call threw.
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                drawn.FComponent->GetParentID();
            else
                drawn.FComponent->SetParentID("1");
            FAIL() << "no parent ID";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "方法未实现！");
        }
    }
}

// ---- Floor instances in a project ----

TEST(BluePrintComponent, GrowingMakesInstancesFromTheTemplateWithoutChangedFlags)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    component.SetIsCalculated(true);
    // Asking for the current count still returns true but must not make the deductions stale.
    // Growing to 2 below does.
    EXPECT_TRUE(component.SetFloorCount(0)); // the current count: nothing changes
    EXPECT_TRUE(component.GetDeductCalculated());

    EXPECT_TRUE(component.SetFloorCount(2));
    ASSERT_EQ(component.GetFloorComponentCount(), 2);
    EXPECT_EQ(scene.FProject.GetComponentList()->GetCount(), 2);
    EXPECT_FALSE(component.GetDeductCalculated());
    for (int i = 0; i < 2; ++i) {
        TCaComponent* made = component.GetFloorComponent(i);
        // The instances belong to the project's component list, and the sheet component refers to
        // them. Shrinking must therefore take them out of that list as well, as the count of 1 at
        // the end shows.
        EXPECT_EQ(made->GetOwner(), scene.FProject.GetComponentList());
        EXPECT_EQ(made->GetParamList()->GetParamExprByCode("墙体厚度"), "240");
        // Values copied from the template must not count as user edits, or later writes without
        // force would skip them.
        EXPECT_FALSE(made->GetParamList()->AnyParamChanged());
        EXPECT_FALSE(made->GetIsChanged());
        EXPECT_EQ(made->GetBluePrintComponentObj(), &component);
    }

    EXPECT_TRUE(component.SetFloorCount(1));
    EXPECT_EQ(component.GetFloorComponentCount(), 1);
    EXPECT_EQ(scene.FProject.GetComponentList()->GetCount(), 1);
}

TEST(BluePrintComponent, FloorInstancesAreFoundByFloorNumberWhateverTheCase)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    component.SetFloorCount(2);
    TCaBaseFloor* basement = scene.FProject.GetFloorList()->FloorAt(0);
    TCaBaseFloor* first = scene.FProject.GetFloorList()->FloorAt(1);
    ASSERT_TRUE(basement && first);
    basement->SetFloorNo("B1");
    // The instances are placed crosswise, index 0 on floor 1 and index 1 on the basement, so a
    // lookup that merely went by index would fail.
    component.GetFloorComponent(0)->SetCompFloorIDPath(first->GetIDPath());
    component.GetFloorComponent(1)->SetCompFloorIDPath(basement->GetIDPath());
    EXPECT_EQ(component.FindFloorComponentByNo("b1"), component.GetFloorComponent(1));
    EXPECT_EQ(component.FindFloorComponent(first), component.GetFloorComponent(0));
    EXPECT_EQ(component.FindFloorComponentByNo("9"), nullptr);
    // An object that is not a floor finds nothing and gives null.
    EXPECT_EQ(component.FindFloorComponent(&component), nullptr);

    // Written as Item paths, resolved again on first use after reading.
    const std::string xml = kvld::test::Written(component);
    auto read = kvld::MakeObject<TCaBluePrintComponent>();
    // The owner is set before reading because the Item paths can be resolved only through the
    // project the component belongs to. The lookup below must then give the very same instance,
    // not a copy.
    read->SetOwner(scene.FProject.GetBluePrintComponentList());
    kvld::test::TElementHolder holder(*read, "COMP");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(read->FindFloorComponentByNo("B1"), component.GetFloorComponent(1));
}

TEST(BluePrintComponent, WithoutSheetTheFloorReadsFallBack)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    // Each read has its own fallback when there is no sheet: null for the floor, 1 for its number,
    // 0 for its height and empty texts.
    EXPECT_EQ(component.GetFloor(), nullptr);
    EXPECT_EQ(component.GetFloorNum(), 1);
    EXPECT_EQ(component.GetFloorName(), "");
    EXPECT_EQ(component.GetFloorHeight(), 0);
    EXPECT_EQ(component.GetFloorParamText("墙体厚度"), "");
    component.SetFloorCount(1);
    component.GetFloorComponent(0)->GetParamAccess();
    // With one instance present and still no sheet, the effective parameters are the instance's,
    // not the component's own.
    EXPECT_EQ(component.GetEffectiveParamList(), component.GetFloorComponent(0)->GetParamList());
}

TEST(BluePrintComponent, SetFloorParamExprWithoutForceKeepsUserEdits)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    component.SetFloorCount(2);
    TCaCompParam* edited = component.GetFloorComponent(0)->GetParamList()->FindParamByCode("墙体厚度");
    ASSERT_TRUE(edited);
    // Marks the thickness of instance 0 as edited by the user. Without force it keeps 240 while
    // instance 1 takes 300, and with force it is overwritten with 360.
    edited->SetIsCompParamChanged(true);
    component.SetFloorParamExpr("300", "墙体厚度", false);
    EXPECT_EQ(component.GetFloorComponent(0)->GetParamList()->GetParamExprByCode("墙体厚度"), "240");
    EXPECT_EQ(component.GetFloorComponent(1)->GetParamList()->GetParamExprByCode("墙体厚度"), "300");
    component.SetFloorParamExpr("360", "墙体厚度", true);
    EXPECT_EQ(component.GetFloorComponent(0)->GetParamList()->GetParamExprByCode("墙体厚度"), "360");
}

TEST(BluePrintComponent, RemovingAWallTakesItsRelatedRingBeamsAlong)
{
    TProjectScene scene;
    TCaBluePrintComponentList& list = *scene.FProject.GetBluePrintComponentList();
    TCaBluePrintComponent* wall = scene.FComponent;
    // The owner is set before the beam goes into the list, as the beams need an ID path that the
    // wall can refer to.
    const auto addBeam = [&] {
        auto* beam = kvld::NewObject<TCaBluePrintComponent>();
        beam->SetOwner(&list);
        list.Add(beam);
        return beam;
    };
    TCaBluePrintComponent* first = addBeam();
    TCaBluePrintComponent* second = addBeam();
    // The path in the middle resolves to nothing. It stands between two real ones to show that the
    // removal skips it and still reaches the second beam.
    wall->SetRelatedCompList({first->GetIDPath(), "9\\99", second->GetIDPath()});
    ASSERT_EQ(list.GetCount(), 3);
    kvld::TUndoSuspendScope suspended;
    list.Remove(wall);
    // Removing the wall alone empties the list of all three, and the definition no longer counts
    // the wall as its instance.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(scene.FDefinition->GetInstanceCount(), 0);
}

TEST(BluePrintComponent, RemovingAPlanShapeTakesItsSectionAlongAndTellsTheList)
{
    TProjectScene scene;
    TCaBluePrintComponentList& list = *scene.FProject.GetBluePrintComponentList();
    TCaDigitizerShape* shape = scene.DrawSection();
    ASSERT_EQ(shape->GetOwnerComponentList(), &list);
    ASSERT_EQ(scene.FComponent->GetSectionShapeList()->GetCount(), 1);
    kvld::TUndoSuspendScope suspended;
    TObject* sheet = shape->GetOwner();
    // BeforeRemove has to run while the shape is still in its sheet. It is called by hand here
    // because the sheet is used directly, without the caller that would normally do it.
    shape->BeforeRemove(sheet); // as a sheet's shape list does on removal
    dynamic_cast<IList&>(*sheet).Remove(shape);
    EXPECT_EQ(scene.FComponent->GetSectionShapeList()->GetCount(), 0);
    // The list must have received change kind 4 from the removal.
    EXPECT_TRUE(list.GetReceivedChangeKinds().test(4));
}

TEST(BluePrintComponent, BoardThicknessFromOneOrTwoThicknesses)
{
    struct TCase {
        const char* FFirst;
        const char* FSecond;
        double FValue;
    };
    // Two thicknesses above zero are averaged, (100 + 120) / 2 = 110, and a zero is left out, so
    // "0" and "90" give 90 and not 45.
    for (const TCase& c : {TCase{"100", "0", 100}, TCase{"100", "120", 110}, TCase{"0", "90", 90}}) {
        TProjectScene scene;
        kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "板厚1", c.FFirst);
        kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "板厚2", c.FSecond);
        // The instance is made after the template has its parameters, since it takes its values
        // from there when it grows.
        scene.FComponent->SetFloorCount(1);
        double value = -1;
        EXPECT_TRUE(scene.FComponent->GetBoardThickness(value, -1)) << c.FFirst << "/" << c.FSecond;
        EXPECT_DOUBLE_EQ(value, c.FValue) << c.FFirst << "/" << c.FSecond;
        std::string unit;
        EXPECT_TRUE(scene.FComponent->GetVariableValue("板厚", value, unit));
        EXPECT_DOUBLE_EQ(value, c.FValue);
        EXPECT_TRUE(scene.FComponent->GetBoardThickness(value, 0)) << "without sub-components the instance answers";
    }
    TProjectScene none;
    double value = -1;
    // Without a floor instance the call returns false and still sets the value to 0, so the -1
    // must not survive.
    EXPECT_FALSE(none.FComponent->GetBoardThickness(value, -1));
    EXPECT_EQ(value, 0);
}

TEST(BluePrintComponent, InstancesAnswerTheLowestFloorIDsAndParameterWrites)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "底标高", "0");
    EXPECT_EQ(component.GetLowestFloorNo(), "");
    component.SetFloorCount(3);
    const std::vector<TCaComponent*> floors = component.GetFloorComponents();
    // Puts the three instances on floors 0, 1 and 0 again, so two of them share a floor. All have
    // the same bottom of 0.
    for (int i = 0; i < 3; ++i)
        floors[static_cast<std::size_t>(i)]->SetCompFloorIDPath(
            scene.FProject.GetFloorList()->FloorAt(i % 2)->GetIDPath());
    // Equal bottoms: the first instance's floor.
    EXPECT_EQ(component.GetLowestFloorNo(), scene.FProject.GetFloorList()->FloorAt(0)->GetFloorNo());

    // The search covers the component itself as well as its instances.
    EXPECT_EQ(component.FindComponentByID(component.GetID()), &component);
    EXPECT_EQ(component.FindComponentByID(floors[2]->GetID()), floors[2]);
    EXPECT_EQ(component.FindComponentByID("no such"), nullptr);

    {
        kvld::TUndoSuspendScope suspended;
        component.GetParamList()->AddParam("墙体厚度", "墙体厚度", etEditBox, pitInput, ptText, "", false, "240");
    }
    // With false the instances keep 240. With true the write of 300 reaches both the component's
    // own parameter and those of its instances.
    component.SetParamValueAll("墙体厚度", false, 200);
    EXPECT_EQ(floors[0]->GetParamList()->GetParamExprByCode("墙体厚度"), "240");
    component.SetParamValueAll("墙体厚度", true, 300);
    EXPECT_EQ(component.GetParamList()->GetParamExprByCode("墙体厚度"), "300");
    EXPECT_EQ(floors[2]->GetParamList()->GetParamExprByCode("墙体厚度"), "300");
}

TEST(BluePrintComponent, SubComponentsAreFoundByTemplateGUIDAndPolygon)
{
    TDrawn drawn("梁", "框架梁");
    // The raw pointer stays usable after AddChild, which takes the object into the component's
    // children.
    auto* sub = kvld::NewObject<TCaBluePrintComponent>();
    sub->SetTemplateGUID("{S}");
    sub->SetPolygonID(3);
    drawn.FComponent->AddChild(sub);
    EXPECT_EQ(drawn.FComponent->FindByTemplateGUID("{S}"), sub);
    // The component's own template GUID gives the component itself, so a caller can't take a
    // result for a sub-component without comparing it.
    EXPECT_EQ(drawn.FComponent->FindByTemplateGUID(drawn.FTemplate->GetGUID()), drawn.FComponent.get());
    EXPECT_EQ(drawn.FComponent->FindByTemplateGUID("{X}"), nullptr);
    EXPECT_TRUE(drawn.FComponent->IsSubPolygonAt(3));
    EXPECT_FALSE(drawn.FComponent->IsSubPolygonAt(4));
    EXPECT_EQ(sub->GetName(), "") << "a sub-component answers its own name";
}

TEST(BluePrintComponent, ExpressionScopesReachTheProjectTheListItselfAndItsHost)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaBluePrintComponent* other = scene.AddComponent(*scene.AddDefinition("Q2", "300"));
    // The interface pointer is taken once so that the checks compare pointers of the same type
    // with what ResolveObjectPath returns.
    ICaScript* own = &component;
    EXPECT_EQ(component.ResolveObjectPath("GJ"), own);
    EXPECT_EQ(component.ResolveObjectPath("构件"), own);
    // The path goes through the list by name, which is why a second component named Q2 was added.
    EXPECT_EQ(component.ResolveObjectPath("构件列表\\Q2"), static_cast<ICaScript*>(other));
    auto& project = static_cast<ICaScript&>(scene.FProject);
    ASSERT_NE(project.GetNamespaceObject("Xm"), nullptr);
    EXPECT_EQ(component.ResolveObjectPath("Xm"), project.GetNamespaceObject("Xm"));
    // Nothing hosts this component, so the host scope resolves to null.
    EXPECT_EQ(component.ResolveObjectPath("宿主"), nullptr);
    EXPECT_EQ(component.ResolveObjectPath("Q1"), own); // its own name, as inherited
}

TEST(BluePrintComponent, MadeCurrentItBringsTheProjectToItsSpecification)
{
    TProjectScene scene;
    // The template and the project start with different specifications, so the change shows.
    // Making no component current leaves the project's own in place, and making this one current
    // switches it to the template's.
    scene.FDefinition->GetCurrentTemplate()->SetCompSpec("土建");
    scene.FProject.SetCurPrjSpec("钢筋");
    TCaBluePrintComponentList* list = scene.FProject.GetBluePrintComponentList();

    list->SetCurrentComponent(nullptr);
    EXPECT_EQ(scene.FProject.GetCurPrjSpec(), "钢筋");
    list->SetCurrentComponent(scene.FComponent);
    EXPECT_EQ(list->GetCurrentComponent(), scene.FComponent);
    EXPECT_EQ(scene.FProject.GetCurPrjSpec(), "土建");
}

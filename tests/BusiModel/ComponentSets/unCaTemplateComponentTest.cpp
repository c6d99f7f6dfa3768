/*
 * Exercises a template component through its definition, its template list and a project:
 * inherited defaults, reading and writing, instance paths, mementos, renaming, refreshes and
 * calculated flags. Most tests build a definition, hand it a template with AddTemplate and then
 * question the template, since floor and settings are reached through that owner chain. Two local
 * classes feed known answers into the chain: a floor that returns grades and a root that echoes
 * setting codes. Where paths must resolve, the project is named first, owners are set next, and
 * GetIDPath is read after that. Objects that are given an owner but put in no list are deleted by
 * the test itself.
 */
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::NewTemplate;

// The parameter name picks the part of the steel text: with "B10/C12@150" a name ending in 2 reads
// "C12" after the slash and gives 12 and C, while the plain name reads "B10" and gives 10 and B.
TEST(TemplateComponent, SteelInfoGivesDiameterAndGradeByParameterName)
{
    struct TCase {
        const char* FInfo;
        const char* FName;
        const char* FDiameter;
        const char* FGrade;
    };
    for (const TCase& c : {
             TCase{"B10/C12@150", "钢筋锚固", "10", "B"},
             TCase{"B10/C12@150", "钢筋锚固2", "12", "C"},
             TCase{"B10/C12@150", "钢筋搭接2", "12", "C"},
             TCase{"C8@200", "钢筋锚固", "8", "C"},
             TCase{"C8", "钢筋锚固", "12", "B"},      // without "@" the defaults
             TCase{"", "钢筋锚固", "12", "B"},
             TCase{"10BC12@1", "钢筋锚固", "12", "BC"}, // the last run of each wins
         }) {
        // Fresh strings for each case, so a result left over from the previous case cannot satisfy
        // the checks.
        std::string diameter, grade;
        kvld::SteelInfoParts(c.FInfo, c.FName, diameter, grade);
        EXPECT_EQ(diameter, c.FDiameter) << c.FInfo << " " << c.FName;
        EXPECT_EQ(grade, c.FGrade) << c.FInfo << " " << c.FName;
    }
    EXPECT_DOUBLE_EQ(kvld::LapFactor("≤25%"), 1.2);
    EXPECT_DOUBLE_EQ(kvld::LapFactor("100%"), 1.6);
    // A percentage without a factor of its own gives 0 and not 1; callers have to expect a factor
    // that cancels a product.
    EXPECT_DOUBLE_EQ(kvld::LapFactor("75%"), 0);
}

// With no project to ask, the two concrete grades return the caller's fallback, as does an unknown
// name. The bend ignores its fallback "x" and gives "0", and the lap has its own default "35".
TEST(TemplateComponent, DefaultsOutsideAProjectFallBack)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetCompCategory("梁");
    definition->SetCompSubClass("框架梁");
    // From AddTemplate on, the definition holds the template; the pointer stays usable for the
    // test, which does not delete it.
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    EXPECT_EQ(made->GetLapDefault("钢筋搭接"), "35");
    EXPECT_EQ(made->GetInheritedParamExpr("砼强度等级", "C30"), "C30");
    EXPECT_EQ(made->GetInheritedParamExpr("垫层砼强度等级", "C15"), "C15");
    EXPECT_EQ(made->GetInheritedParamExpr("左弯折", "x"), "0");
    EXPECT_EQ(made->GetInheritedParamExpr("其他", "F"), "F");
    EXPECT_EQ(made->GetCompSubClass(), "框架梁"); // the definition's kind
}

// The counterpart to the test before: the same beam now has a floor that its path resolves to, and
// the lap default changes from "35" to "300".
TEST(TemplateComponent, LapDefaultOfABeamOnAProjectFloorIs300)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程"); // a named project finds registered ID paths
    TCaComponentSetList* list = project->GetComponentSetList();
    auto* definition = kvld::NewObject<TCaComponentSet>();
    definition->SetOwner(list);
    list->Add(definition);
    // Held the way an owner holds a part in a field, so that the project finds
    // it by its registered path.
    auto* floor = kvld::NewObject<TCaBaseFloor>();
    floor->SetOwner(definition);
    definition->SetCompCategory("梁");
    definition->SetCompSubClass("框架梁");
    // The path is read after the floor has its owner, because the project must find the floor
    // again by exactly this text.
    definition->SetFloorIDPath(floor->GetIDPath());
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    // An ASSERT, since with an unresolved floor the checks below would silently test the case
    // without a project.
    ASSERT_EQ(definition->GetFloor(), floor);
    EXPECT_EQ(made->GetLapDefault("钢筋搭接"), "300"); // no percentage setting: factor 0
    EXPECT_EQ(made->GetInheritedParamExpr("砼强度等级", "C30"), "C30"); // the floor gives none
    // The floor was given an owner but added to no list, so it is freed here, while the project
    // still exists.
    delete floor;
}

// Reading tolerates a missing CA at both levels and skips the unknown child: of Comp and Other,
// one template is counted.
TEST(TemplateComponent, TempCompListWithoutCAReadsAsCalculated)
{
    auto list = kvld::MakeObject<TCaTemplateComponentList>();
    kvld::test::TElementHolder holder(*list, "TempCompList");
    std::string error;
    ASSERT_TRUE(holder.Read("<TempCompList ID=\"3\"><Comp ID=\"4\" CD=\"a\" NM=\"b\" CCD=\"c\"/><Other/>"
                            "</TempCompList>",
                            &error))
        << error;
    EXPECT_TRUE(list->GetIsCalculated());
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_TRUE(list->GetTemplate(0)->GetIsCalculated()); // CA missing there too
    EXPECT_EQ(list->GetTemplate(0)->GetCompDirect(), cdHorizontal);

    auto stranger = kvld::MakeObject<TCaTemplateComponentList>();
    // A list is not a template, so Add refuses it with -1 and leaves the count at 1. Delete
    // reports its failure differently, by an exception.
    EXPECT_EQ(list->Add(stranger.get()), -1);
    EXPECT_EQ(list->GetCount(), 1);
    try {
        list->Delete(5);
        // FAIL returns from the test function, so the catch below deals with what Delete throws
        // and not with this failure.
        FAIL() << "no template at 5";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TCaTemplateComponentList的子项必须是TCaTemplateComponent或其派生类!");
    }
}

// This Comp differs from the one in the previous test by the absent CCD alone. One such child
// makes the reading of the whole list fail, not just that entry.
TEST(TemplateComponent, ATemplateMissingARequiredAttributeFailsTheReading)
{
    auto list = kvld::MakeObject<TCaTemplateComponentList>();
    kvld::test::TElementHolder holder(*list, "TempCompList");
    EXPECT_FALSE(holder.Read("<TempCompList ID=\"3\"><Comp ID=\"4\" CD=\"a\" NM=\"b\"/></TempCompList>"));
}

// Paths stay pending until instances are asked for. Of the two added here one resolves, so the
// first GetInstanceCount gives 1 and leaves 0 pending; the other path is dropped.
TEST(TemplateComponent, InstancesReadAsPathsAreResolvedOnTheFirstRequest)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程"); // a named project finds registered ID paths
    TCaComponentSetList* list = project->GetComponentSetList();
    auto* definition = kvld::NewObject<TCaComponentSet>();
    definition->SetOwner(list);
    list->Add(definition);
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    auto* instance = kvld::NewObject<TCaBluePrintComponent>();
    // The owner must be set before GetIDPath is read below, or the stored path would not lead to
    // this instance.
    instance->SetOwner(definition); // found by the project under its registered path
    made->AddPendingInstancePath(instance->GetIDPath());
    made->AddPendingInstancePath("0\\999999");
    EXPECT_EQ(made->GetPendingInstancePathCount(), 2);
    // Writing gives the paths that resolve and changes nothing.
    const std::string xml = kvld::test::Written(*made);
    EXPECT_NE(xml.find("<Item IDPATH=\"" + instance->GetIDPath() + "\"/>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("999999"), std::string::npos) << xml;
    EXPECT_EQ(made->GetPendingInstancePathCount(), 2);
    // This call does the resolving. The pending count has to be checked before it, as it is above,
    // because afterwards the paths are gone.
    EXPECT_EQ(made->GetInstanceCount(), 1);
    EXPECT_EQ(made->GetInstance(0), instance);
    EXPECT_EQ(made->GetPendingInstancePathCount(), 0);
    // No list holds the instance, so the test frees it before the project goes out of scope.
    delete instance;
}

// Saves a template with one sub-template, two live instances and one dead path, wipes or changes
// each of these, and restores. Two instances come back, as the dead path adds none.
TEST(TemplateComponent, MementoRestoresTheInstanceListsAndSubTemplates)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程"); // a named project finds registered ID paths
    TCaComponentSetList* list = project->GetComponentSetList();
    auto* definition = kvld::NewObject<TCaComponentSet>();
    definition->SetOwner(list);
    list->Add(definition);
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    made->AddSubTemplate(NewTemplate("箍筋"));
    kvld::test::AddParam(*made, "截面宽度", "300");
    // Declared after the project, so both instances are destroyed before it and before the
    // definition that owns them.
    std::unique_ptr<TCaBluePrintComponent> first(definition->AddNewInstance());
    std::unique_ptr<TCaBluePrintComponent> second(definition->AddNewInstance());
    first->SetOwner(definition);
    second->SetOwner(definition);
    made->AddPendingInstancePath("0\\999999"); // unresolvable: dropped on resolving

    TCaTemplateComponentMemenTo memento;
    memento.SaveState(made);
    EXPECT_EQ(memento.GetChildCount(), 1);

    // Everything the memento must bring back is removed or altered first; otherwise the checks
    // after RestoreState would pass even if it did nothing.
    made->ClearInstances();
    made->ClearChildren();
    made->SetUserFlag(true);
    made->GetParamList()->SetParamExprByCode("截面宽度", "400");
    ASSERT_EQ(made->GetInstanceCount(), 0);

    memento.RestoreState(made);
    EXPECT_FALSE(made->GetUserFlag());
    EXPECT_EQ(made->GetParamList()->GetParamExprByCode("截面宽度"), "300");
    EXPECT_EQ(made->GetSubTemplateCount(), 1);
    EXPECT_EQ(made->GetSubTemplate(0)->GetName(), "箍筋");
    ASSERT_EQ(made->GetInstanceCount(), 2);
    // Compared by pointer: the restored list refers to the same instances in the same order, not
    // to copies. The sub-template is compared by its name instead.
    EXPECT_EQ(made->GetInstance(0), first.get());
    EXPECT_EQ(made->GetInstance(1), second.get());
}

// The name travels both ways: from the template to definition and instance, and from the
// definition back to the template. Neither direction may set off the other without end.
TEST(TemplateComponent, RenamingATopTemplateRenamesItsDefinitionAndInstances)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    std::unique_ptr<TCaBluePrintComponent> instance(definition->AddNewInstance());
    made->SetName("KL-2");
    EXPECT_EQ(definition->GetName(), "KL-2");
    EXPECT_EQ(instance->GetName(), "KL-2");
    definition->SetName("KL-3");
    EXPECT_EQ(made->GetName(), "KL-3");
}

namespace {

// A floor whose material settings answer grades.
class TGradeFloor : public TCaBaseFloor {
    KVLD_CLASS(TGradeFloor, TCaBaseFloor)

public:
    // Ignores what it is asked about, so the answer is C35 whatever the component's category and
    // parameters are.
    void GetConcreteLevel(std::string_view, std::string_view, std::string_view, std::string& Level) override
    {
        Level = "C35";
    }
    void GetBrickLevel(std::string_view, std::string_view, std::string_view, std::string& Level) override
    {
        Level = FBrick;
    }
    // A plain public field, so that a test can change the floor's answer between two refreshes.
    const char* FBrick = "MU10";
};

// A project with one definition counted on a grade floor, and its template
// with a concrete and a brick grade.
struct TGradeProject {
    // The members below are initialized before this body runs, so floor and template already exist
    // here. The stored grades C30 and MU5 differ on purpose from the floor's C35 and MU10: the
    // text read shows whether it was inherited.
    TGradeProject()
    {
        FProject->SetName("工程");
        FList = FProject->GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(FList);
        FList->Add(definition);
        FFloor->SetOwner(definition);
        definition->SetFloorIDPath(FFloor->GetIDPath());
        definition->AddTemplate(FMade);
        kvld::test::AddParam(*FMade, "砼强度等级", "C30");
        kvld::test::AddParam(*FMade, "砖强度等级", "MU5");
    }
    // The body runs before the members are destroyed, so the floor is deleted while its project
    // and its owner still exist.
    ~TGradeProject() { delete FFloor; }
    // A copy would delete the same floor a second time.
    TGradeProject(const TGradeProject&) = delete;
    TGradeProject& operator=(const TGradeProject&) = delete;

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TCaComponentSetList* FList = nullptr;
    TGradeFloor* FFloor = kvld::NewObject<TGradeFloor>();
    TCaTemplateComponent* FMade = NewTemplate("KL-1");
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TGradeFloor, TCaBaseFloor, kvld::NewModelObject<TGradeFloor>, {})

TEST(TemplateComponent, RefreshFromTemplateUpdatesOnlyUnchangedParameters)
{
    TGradeProject f;
    TCaTemplateComponent* made = f.FMade;
    TCaComponentSetList* list = f.FList;
    kvld::test::AddParam(*made, "截面宽度", "300");
    TCaCompParamList* params = made->GetParamList();
    // The flag decides what a refresh may touch: set, the text counts as the user's own and stays.
    // The concrete grade keeps the flag AddParam left it with and is refreshed from C30 to C35.
    params->FindParamByCode("砖强度等级")->SetIsCompParamChanged(true);
    params->FindParamByCode("截面宽度")->SetIsCompParamChanged(false);

    list->RefreshInheritedDefaults();
    EXPECT_EQ(params->GetParamExprByCode("砼强度等级"), "C35");
    EXPECT_EQ(params->GetParamExprByCode("砖强度等级"), "MU5"); // the user's own value stays
    EXPECT_EQ(params->GetParamExprByCode("截面宽度"), "300");  // follows no project default
    params->FindParamByCode("砖强度等级")->SetIsCompParamChanged(false);
    // With the flag cleared, refreshing this single parameter is enough: MU5 becomes MU10.
    kvld::RefreshFromTemplate(*params->FindParamByCode("砖强度等级"));
    EXPECT_EQ(params->GetParamExprByCode("砖强度等级"), "MU10");
}

// One refresh reaches both the template's parameters and the steel parameters of the definition's
// section. Three steel parameters start at "10", and just the unchanged one that follows a setting
// moves, to "0".
TEST(TemplateComponent, SettingDrivenParametersOfTheTemplateAndOfTheSectionSteelAreDerivedAgain)
{
    TGradeProject f;
    TCaComponentSet& definition = *f.FList->GetComponentSet(0);
    definition.SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
    // The cast to a reference throws std::bad_cast if the shape is of another kind, so the test
    // stops here instead of going on with a null pointer.
    TCaCompSteelParamList& steel =
        *dynamic_cast<TCaListParameterizeShape&>(*definition.GetParameterizeShape()).GetSteelParamList();
    for (const char* code : {"左弯折", "右弯折", "角筋"}) {
        if (!steel.FindParamByCode(code))
            steel.AddParam(code, code, "", "钢筋属性", ptText, etEditBox, "");
        // Written to the expression object, and the flag is set after it, so that the flag ends up
        // as the test wants it whatever the writing does.
        steel.FindParamByCode(code)->ParamExprObject().SetExpr("10");
        steel.FindParamByCode(code)->SetIsCompParamChanged(false);
    }
    steel.FindParamByCode("右弯折")->SetIsCompParamChanged(true);
    f.FMade->GetParamList()->FindParamByCode("砼强度等级")->SetIsCompParamChanged(false);

    f.FList->RefreshSettingDrivenParams();
    EXPECT_EQ(steel.FindParamByCode("左弯折")->ParamExprObject().GetExpr(), "0") << "the bend's project default";
    EXPECT_EQ(steel.FindParamByCode("右弯折")->ParamExprObject().GetExpr(), "10") << "the user's own value stays";
    EXPECT_EQ(steel.FindParamByCode("角筋")->ParamExprObject().GetExpr(), "10") << "follows no setting";
    EXPECT_EQ(f.FMade->GetParamList()->GetParamExprByCode("砼强度等级"), "C35");
}

TEST(TemplateComponent, AnUnchangedParameterShowsTheTemplatesTextAndKeepsFollowingItAfterARefresh)
{
    TGradeProject f;
    TCaTemplateComponent* made = f.FMade;
    TCaComponentSetList* list = f.FList;
    TCaCompParam* concrete = made->GetParamList()->FindParamByCode("砼强度等级");
    TCaCompParam* brick = made->GetParamList()->FindParamByCode("砖强度等级");
    concrete->SetIsCompParamChanged(false);
    brick->SetIsCompParamChanged(false);

    // Before any refresh the parameters show, and evaluate to, what the floor gives.
    EXPECT_EQ(concrete->GetParamExpr(), "C35");
    EXPECT_EQ(concrete->GetParamValue().AsString(), "C35");
    EXPECT_EQ(brick->GetParamExpr(), "MU10");
    // Setting the text through the parameter itself counts as an edit and sets the changed flag,
    // which cuts it off from the floor for the rest of the test.
    concrete->SetParamExpr("C40");
    EXPECT_TRUE(concrete->GetIsCompParamChanged());
    EXPECT_EQ(concrete->GetParamExpr(), "C40") << "the user's text ends the inheritance";

    // A refresh is no edit of the user: the parameter goes on following the floor.
    list->RefreshInheritedDefaults();
    EXPECT_FALSE(brick->GetIsCompParamChanged());
    // The second refresh is the real proof: had the first one set the changed flag, the brick
    // grade would stay at MU10 instead of following to MU15.
    f.FFloor->FBrick = "MU15";
    list->RefreshInheritedDefaults();
    EXPECT_EQ(brick->GetParamExpr(), "MU15");
    EXPECT_EQ(brick->GetParamValue().AsString(), "MU15");
    EXPECT_EQ(concrete->GetParamExpr(), "C40");
}

// The template list clears its own flag in both rounds, but passes the change on to the definition
// only when that is calculated itself: no message in the first round, one in the second.
TEST(TemplateComponent, AChangeFromATemplateStopsAtADefinitionThatIsNotCalculated)
{
    // Counts the messages and still runs the base handling, so the definition reacts to them as
    // usual.
    struct TCounting : TCaComponentSet {
        int FHeard = 0;
        bool DispatchMessage(TMessage& Message) override
        {
            ++FHeard;
            return TCaComponentSet::DispatchMessage(Message);
        }
    };
    TCounting definition;
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition.AddTemplate(made);
    TCaTemplateComponentList& list = definition.GetTemplateList();
    list.SetIsCalculated(true);
    ForwardChangeNotify(&list, made, cdUpward, nullptr, 0);
    EXPECT_FALSE(list.GetIsCalculated());
    EXPECT_EQ(definition.FHeard, 0);

    definition.CalcIfNeeded();
    // The first notification cleared this flag, so it is set again to start the second round from
    // a calculated list.
    list.SetIsCalculated(true);
    ForwardChangeNotify(&list, made, cdUpward, nullptr, 0);
    EXPECT_EQ(definition.FHeard, 1);
    EXPECT_FALSE(definition.GetIsCalculated());
}

namespace {

// A root that answers settings by code.
class TSettingsRoot : public TCaBaseItem, public ICaTemplateSettings {
    KVLD_CLASS(TSettingsRoot, TCaBaseItem)

public:
    std::string GetSteelSetting(std::string_view Code, std::string_view CalcType) override
    {
        return std::string(Code) + (CalcType.empty() ? "" : "/" + std::string(CalcType));
    }
    // Answers a single code; for others the empty text makes the template use the caller's
    // fallback.
    std::string GetCalcSetting(std::string_view Code) override { return Code == "施工方式" ? "人工" : ""; }
};

} // namespace

// No factory is given, as the test creates the root as a local variable.
KVLD_DEFINE_CLASS_INLINE(TSettingsRoot, TCaBaseItem, nullptr, {})

TEST(TemplateComponent, SettingDefaultsFollowTheSubClass)
{
    // The same parameter name leads to different codes by sub-class: "单边标注位置" asks for the
    // non-through bar setting under "筏板负筋" and for the support bar setting under "板负筋".
    struct TCase {
        const char* FSubClass;
        const char* FName;
        const char* FExpected;
    };
    for (const TCase& c : {
             TCase{"筏板负筋", "单边标注位置", "单边标注支座非贯通筋标注长度位置"},
             TCase{"板负筋", "单边标注位置", "单边标注支座负筋标注长度位置"},
             TCase{"跨筏板主筋", "标注长度位置", "跨筏板主筋标注长度位置"},
             TCase{"跨板受力筋", "标注长度位置", "跨板受力筋标注长度位置"},
             TCase{"现浇板", "分布钢筋", "分布钢筋配置"},
             TCase{"现浇板", "非单边标注含支座", "板中间支座负筋标注是否含支座"},
             TCase{"挖沟槽土方", "施工方式", "人工"},
             TCase{"挖沟槽土方", "土壤类别", "F"}, // an empty setting falls back
         }) {
        TSettingsRoot root;
        auto* definition = kvld::NewObject<TCaComponentSet>();
        // The root is reached as the definition's owner; without this line the template would find
        // no settings to ask.
        definition->SetOwner(&root);
        definition->SetCompSubClass(c.FSubClass);
        TCaTemplateComponent* made = NewTemplate("T");
        definition->AddTemplate(made);
        EXPECT_EQ(made->GetInheritedParamExpr(c.FName, "F"), c.FExpected) << c.FSubClass << " " << c.FName;
        // Deleted before the root, its owner, leaves scope at the end of the round. The check
        // above is an EXPECT, so a failure does not skip this line.
        delete definition;
    }
}

// A known variable without a floor is answered as true with 0, while an unknown one gives false.
// Callers must therefore tell "zero" from "not found" by the return value.
TEST(TemplateComponent, VariablesOfTheFloorAndASlabThicknessOfZero)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("KL-1");
    definition->AddTemplate(made);
    double value = -1;
    for (const char* name : {"板厚", "层高", "楼地面标高", "楼层号"}) {
        // Set to -1 in each round, so a 0 afterwards proves that the call wrote it.
        value = -1;
        EXPECT_TRUE(made->GetTemplateVariable(name, value)) << name;
        EXPECT_EQ(value, 0) << name; // no floor
    }
    EXPECT_FALSE(made->GetTemplateVariable("梁长", value));
    // Once the template is itself called "楼层号", that name is no longer answered as the floor's
    // variable.
    made->ChangeName("楼层号");
    EXPECT_FALSE(made->GetTemplateVariable("楼层号", value)); // its own name part
}

// A template keeps its own calculated flag, digitizer type and GUID: asked as
// a component, it must answer those, not the component base's.
TEST(TemplateComponent, AskedAsAComponentItAnswersItsOwnStateAndType)
{
    std::unique_ptr<TCaTemplateComponent> owned(NewTemplate("KL1"));
    TCaTemplateComponent& tpl = *owned;
    tpl.SetIsCalculated(true);
    tpl.SetDigitizerType(DtLines);
    tpl.SetTemplateGUID("{0A0B0C0D-0000-0000-0000-000000000001}");

    // Questions go through the base reference on purpose: a method that merely hid the base's one
    // would answer from the base's own state here.
    TCaBaseComponent& asComponent = tpl;
    EXPECT_TRUE(asComponent.GetIsCalculated());
    EXPECT_EQ(asComponent.GetDigitizerType(), DtLines);
    EXPECT_EQ(asComponent.GetGUID(), "{0A0B0C0D-0000-0000-0000-000000000001}");

    // The reverse direction: a value set through the base must arrive in the template's own flag.
    asComponent.SetIsCalculated(false);
    EXPECT_FALSE(tpl.GetIsCalculated());
}

// The file keeps no kind of digitizing: a template read back draws as its
// parameter "数字化类型" says, as the one that was written did.
TEST(TemplateComponent, ATemplateReadBackDrawsAsItsDigitizerParameterSays)
{
    auto written = kvld::MakeObject<TCaTemplateComponentList>();
    TCaTemplateComponent* made = NewTemplate("KZ1");
    written->Add(made);
    // Creates the default parameters first, so that "数字化类型" is there for the next line to set by
    // its code.
    made->GetParamList()->AddDefaultParams();
    made->GetParamList()->SetParamExprByCode("数字化类型", "面");
    made->SetDigitizerType(DtArea);

    auto list = kvld::MakeObject<TCaTemplateComponentList>();
    kvld::test::TElementHolder holder(*list, "TempCompList");
    std::string error;
    ASSERT_TRUE(holder.Read(kvld::test::Written(*written), &error)) << error;
    ASSERT_EQ(list->GetCount(), 1);
    // The reader was given no type directly, so DtArea can come only from the parameter text "面".
    EXPECT_EQ(list->GetTemplate(0)->GetDigitizerType(), DtArea);
}

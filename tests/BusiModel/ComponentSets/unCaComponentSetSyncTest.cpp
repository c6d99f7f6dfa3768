// The parameters of a definition's template and of the floor components placed
// from it stay in step while the project is idle.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row is a parameter as both sides will hold it: the code, which serves as its title too, its
// first text and how it is synchronised.
struct TParamSpec {
    const char* FCode;
    const char* FExpr;
    TSynType FSyn;
};
// The two kinds of synchronisation the tests compare. With stSetted a floor holds a value of its
// own, and a new template value is pushed to it while it is unchanged; with stGlobal the floor's
// parameter reads and writes the template's while the project is idle.
constexpr TParamSpec kParams[] = {{"截面宽", "300", stSetted}, {"标高", "层顶标高", stGlobal}, {"类别", "框架梁", stGlobal}};

// Fills a list with the rows of kParams. Template and floors go through the same function, so a
// code finds a counterpart on the other side and the texts start out equal.
void AddParams(TCaCompParamList& List)
{
    kvld::TUndoSuspendScope suspended;
    for (const TParamSpec& spec : kParams) {
        TCaCompParam* param =
            List.Items(List.AddParam(spec.FCode, spec.FCode, etEditBox, pitInput, ptText, "", false, spec.FExpr));
        // The text went in with AddParam, before the type is set, so a stGlobal parameter of a
        // floor starts with a text of its own as well.
        param->SetSynType(spec.FSyn);
        param->SetIsDisplay(true);
    }
}

// A beam definition placed once, standing on two floors.
struct ComponentSetSync : ::testing::Test {
    // Context has to stay declared before Project: members are initialised in the order of
    // declaration, and Project comes from a document that Context makes.
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    TCaComponentSet* Beam = nullptr;
    // The floors in the order they were placed, so Floors[0] and Floors[1] are siblings under one
    // instance. The project's component list holds them too; the fixture does not delete them.
    std::vector<TCaComponent*> Floors;

    ComponentSetSync()
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponentSetList& list = *Project->GetComponentSetList();
        Beam = kvld::NewObject<TCaComponentSet>();
        Beam->SetOwner(&list);
        list.Add(Beam);
        Beam->SetCompCategory("梁");
        Beam->SetCompSubClass("框架梁");
        Beam->SetName("KL1");
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        Beam->AddTemplate(made);
        // TemplateParam and AddNewInstance work with the current template, so index 0 has to point
        // at the one just added.
        Beam->SetTemplateIndex(0);
        // The template gets its parameters before the instance is made from it.
        AddParams(*made->GetParamList());
        TCaBluePrintComponent* placed = Beam->AddNewInstance();
        // The instance goes into the project's list only if AddNewInstance left it without an
        // owner; otherwise it would be entered a second time.
        if (!placed->GetOwner()) {
            placed->SetOwner(Project->GetBluePrintComponentList());
            Project->GetBluePrintComponentList()->Add(placed);
        }
        for (int i = 0; i < 2; ++i) {
            auto* floor = kvld::NewObject<TCaComponent>();
            floor->SetOwner(Project->GetComponentList());
            Project->GetComponentList()->Add(floor);
            // The link is made from both ends: the instance lists the floor, and the floor keeps
            // the instance's ID path. The path is read from the instance, which therefore has to
            // be in its list by now.
            placed->AddFloorComponent(floor);
            floor->SetBluePrintComponentIDPath(placed->GetIDPath());
            // Whatever the list holds by now is dropped, so that it ends up with the rows of
            // kParams and a search by code cannot meet an earlier parameter.
            floor->GetParamList()->Clear();
            AddParams(*floor->GetParamList());
            Floors.push_back(floor);
        }
    }
    // Searches the current template anew at each call. The tests use the result without a check,
    // so Code has to be one of kParams; the same goes for ParamOf.
    TCaCompParam* TemplateParam(const char* Code) { return Beam->GetCurrentTemplate()->GetParamList()->FindParamByCode(Code); }
    static TCaCompParam* ParamOf(TCaComponent* Floor, const char* Code) { return Floor->GetParamList()->FindParamByCode(Code); }
};

TEST_F(ComponentSetSync, ASynchronisedParameterReadsTheTemplatesWhileTheProjectIsIdle)
{
    // The floor has to find its definition through the links made in the fixture. Without that the
    // checks below would say nothing about synchronising.
    ASSERT_EQ(Floors[0]->GetComponentSetObj(), Beam);
    {
        kvld::TUndoSuspendScope suspended;
        // Both texts are put straight into the expression objects. SetParamExpr on the floor would
        // write through to the template, and the two could not be made to differ: here the floor
        // holds 3.000 and the template 层底标高.
        ParamOf(Floors[0], "标高")->ParamExprObject().SetExpr("3.000");
        TemplateParam("标高")->ParamExprObject().SetExpr("层底标高");
    }
    // The operating state alone decides which of the two texts the getter answers with; neither is
    // written between the two checks.
    Project->SetOperState(posLoadingOrCalculating);
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "3.000") << "while loading, its own";
    Project->SetOperState(posIdle);
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "层底标高");

    // A write to it goes to the template, which every floor then shows.
    kvld::TUndoSuspendScope suspended;
    // Written on the second floor and read on the first, whose own text was set to 3.000 above:
    // 4.500 can reach it only by way of the template.
    ParamOf(Floors[1], "标高")->SetParamExpr("4.500");
    EXPECT_EQ(TemplateParam("标高")->GetParamExpr(), "4.500");
    EXPECT_EQ(ParamOf(Floors[0], "标高")->GetParamExpr(), "4.500");
}

TEST_F(ComponentSetSync, ATemplateValueReachesOnlyTheFloorsThatKeptTheirs)
{
    kvld::TUndoSuspendScope suspended;
    // Template and floors start at 300. The second floor is set to 250 and counts as changed; the
    // template then goes to 400, which the first floor takes over while the second stays at 250.
    ParamOf(Floors[1], "截面宽")->SetParamExpr("250");
    ASSERT_TRUE(ParamOf(Floors[1], "截面宽")->GetIsCompParamChanged());
    TemplateParam("截面宽")->SetParamExpr("400");
    EXPECT_EQ(ParamOf(Floors[0], "截面宽")->GetParamExpr(), "400");
    // If the push raised the flag, the first floor would look like one set by hand, and it is this
    // flag that tells the two floors apart.
    EXPECT_FALSE(ParamOf(Floors[0], "截面宽")->GetIsCompParamChanged()) << "a pushed value is no change by hand";
    EXPECT_EQ(ParamOf(Floors[1], "截面宽")->GetParamExpr(), "250");
}

TEST_F(ComponentSetSync, ASynchronisedValueWrittenOnOneFloorTellsTheOtherFloorsToReadItAgain)
{
    kvld::TUndoSuspendScope suspended;
    for (TCaComponent* floor : Floors)
        floor->SetQtyValid(true);
    ParamOf(Floors[0], "标高")->SetParamExpr("4.500");
    EXPECT_FALSE(Floors[1]->GetQtyValid()) << "its quantities read the template's new text";
    EXPECT_EQ(ParamOf(Floors[1], "标高")->GetParamExpr(), "4.500");
}

TEST_F(ComponentSetSync, TheKindOfABeamTemplateIsItsSubClass)
{
    kvld::TUndoSuspendScope suspended;
    // The fixture gave the definition the sub-class 框架梁. The template answers with the text of its
    // own parameter 类别 instead, so writing 非框架梁 there changes its kind.
    TemplateParam("类别")->SetParamExpr("非框架梁");
    EXPECT_EQ(Beam->GetCurrentTemplate()->GetCompSubClass(), "非框架梁");
}

// A pillar definition with a 400 x 600 rectangle section placed twice: each
// instance holds a copy of the definition's shape.
struct PlacedShapeSync : ::testing::Test {
    // Context comes first here too, since Project is initialised from it.
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    TCaComponentSet* Pillar = nullptr;
    std::vector<TCaBluePrintComponent*> Placed;

    PlacedShapeSync()
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponentSetList& list = *Project->GetComponentSetList();
        Pillar = kvld::NewObject<TCaComponentSet>();
        Pillar->SetOwner(&list);
        list.Add(Pillar);
        Pillar->SetCompCategory("柱");
        Pillar->SetCompSubClass("框架柱");
        Pillar->SetName("KZ1");
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        Pillar->AddTemplate(made);
        Pillar->SetTemplateIndex(0);
        auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
        // A is the value that the section parameter "b" shows: further down, a shape given 400
        // here reads back "400" under that code.
        shape->SetA(400);
        shape->SetB(600);
        shape->GetSteelParamList()->SetParamExprByCode("全部纵筋", "4C20");
        // The long bars and "h" are made global, while "b" is left as the shape brings it. The
        // tests need both: the first two are read and written in the definition, "b" is held by
        // the instance and pushed.
        shape->GetSteelParamList()->FindParamByCode("全部纵筋")->SetSynType(stGlobal);
        shape->GetShapeParamList()->FindParamByCode("h")->SetSynType(stGlobal);
        // The shape is moved into the definition, so it has to be complete by now, and later
        // access goes through DefinitionShape. It also has to be there before AddNewInstance,
        // which gives the instance its copy.
        Pillar->SetParameterizeShape(std::move(shape));
        for (int i = 0; i < 2; ++i) {
            TCaBluePrintComponent* instance = Pillar->AddNewInstance();
            // As with the beam, an instance that already has an owner is not entered again.
            if (!instance->GetOwner()) {
                instance->SetOwner(Project->GetBluePrintComponentList());
                Project->GetBluePrintComponentList()->Add(instance);
            }
            Placed.push_back(instance);
        }
    }
    static TCaListParameterizeShape* ShapeOf(TCaBasePrjComp* Owner)
    {
        // The cast gives null for a shape that is not a list shape. LongBars and Section go on
        // without a check, which holds because the fixture gives the definition a rectangle with
        // parameter lists.
        return dynamic_cast<TCaListParameterizeShape*>(Owner->GetParameterizeShape());
    }
    TCaListParameterizeShape* DefinitionShape() const
    {
        return dynamic_cast<TCaListParameterizeShape*>(Pillar->GetParameterizeShape());
    }
    TCaCompSteelParam* LongBars(int Index) const
    {
        return ShapeOf(Placed[Index])->GetSteelParamList()->FindParamByCode("全部纵筋");
    }
    // Index is 0 or 1, the order of placing. The parameter is looked up in the instance's own
    // shape, not in the definition's.
    TCaParameterizeShapeParam* Section(int Index, const char* Code) const
    {
        return ShapeOf(Placed[Index])->GetShapeParamList()->FindParamByCode(Code);
    }
};

TEST_F(PlacedShapeSync, ASynchronisedSteelParameterOfAPlacedPillarIsTheDefinitions)
{
    // With one shared shape, equal texts would prove nothing about synchronising.
    ASSERT_NE(ShapeOf(Placed[0]), DefinitionShape()) << "each instance has a shape of its own";
    {
        kvld::TUndoSuspendScope suspended;
        // This bypasses the write to the definition: the pillar holds 8C25, the definition keeps
        // 4C20, and the state of the project decides which one shows.
        LongBars(0)->ParamExprObject().SetExpr("8C25");
    }
    Project->SetOperState(posLoadingOrCalculating);
    EXPECT_EQ(LongBars(0)->GetParamExpr(), "8C25") << "while loading, its own";
    Project->SetOperState(posIdle);
    EXPECT_EQ(LongBars(0)->GetParamExpr(), "4C20");

    // A value typed on one pillar goes into the definition, which the other shows.
    kvld::TUndoSuspendScope suspended;
    // Through the setter the text goes to the definition, from where the second pillar reads it,
    // though nothing was written there.
    LongBars(0)->SetParamExpr("12C22");
    EXPECT_EQ(DefinitionShape()->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr(), "12C22");
    EXPECT_EQ(LongBars(1)->GetParamExpr(), "12C22");
}

TEST_F(PlacedShapeSync, ASectionValueTypedBackToTheDefinitionsIsUnchangedAgain)
{
    kvld::TUndoSuspendScope suspended;
    TCaParameterizeShapeParam* width = Section(0, "b");
    ASSERT_NE(width, nullptr);
    // The copy starts with the definition's text, so it counts as unchanged. The value 500 makes
    // it differ, and typing the definition's text again clears the flag without a separate reset.
    EXPECT_FALSE(width->GetIsChanged());
    width->SetParamExpr("500");
    EXPECT_TRUE(width->GetIsChanged());
    width->SetParamExpr(DefinitionShape()->GetShapeParamList()->FindParamByCode("b")->GetParamExpr());
    EXPECT_FALSE(width->GetIsChanged());

    // The definition's new width reaches the instance that kept its value only.
    width->SetParamExpr("500");
    DefinitionShape()->GetShapeParamList()->FindParamByCode("b")->SetParamExpr("450");
    EXPECT_EQ(Section(0, "b")->GetParamExpr(), "500");
    EXPECT_EQ(Section(1, "b")->GetParamExpr(), "450");
    EXPECT_FALSE(Section(1, "b")->GetIsChanged()) << "a pushed value is no change by hand";
    // The mark is asked of the class and not of one parameter, so it is shared. It has to be down
    // again once a push is over.
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
}

// A parameter of a placed girder's section set by hand, and one of its
// definition's, reach the spans that kept their value; the steel and the
// section alike.
TEST_F(PlacedShapeSync, AValueOfAPlacedGirderReachesTheSpansThatKeptTheirs)
{
    // FSteel picks the list in which FCode is looked up: the steel parameters or the section
    // parameters of the same shape.
    struct TCase {
        bool FSteel;
        const char* FCode;
    };
    // Both kinds run in one test on one set of instances, so the end of the loop body has to undo
    // what the pass did.
    for (const TCase& kind : {TCase{false, "b"}, TCase{true, "全部纵筋"}}) {
        SCOPED_TRACE(kind.FCode);
        kvld::TUndoSuspendScope suspended;
        // Gives the text and the changed flag together. The two parameter classes name the flag
        // differently, and the lambda hides that from the checks below.
        const auto param = [&](TCaBaseParameterizeShape* Shape) -> std::pair<std::string, bool> {
            auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
            if (kind.FSteel) {
                TCaCompSteelParam* steel = shape->GetSteelParamList()->FindParamByCode(kind.FCode);
                return {steel->GetParamExpr(), steel->GetIsCompParamChanged()};
            }
            TCaParameterizeShapeParam* section = shape->GetShapeParamList()->FindParamByCode(kind.FCode);
            return {section->GetParamExpr(), section->GetIsChanged()};
        };
        // Writes through SetParamExpr, which pushes the value onward. Setting the expression
        // object directly, as other tests do, would change the one text alone.
        const auto write = [&](TCaBaseParameterizeShape* Shape, const char* Text) {
            auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
            if (kind.FSteel)
                shape->GetSteelParamList()->FindParamByCode(kind.FCode)->SetParamExpr(Text);
            else
                shape->GetShapeParamList()->FindParamByCode(kind.FCode)->SetParamExpr(Text);
        };
        // The fixture made the long bars global, and then a write on a girder would go into the
        // definition. For the steel pass they become stSetted on the definition and both girders,
        // before the spans are made. The section pass changes nothing here.
        for (TCaBaseParameterizeShape* shape : {static_cast<TCaBaseParameterizeShape*>(DefinitionShape()),
                                                Placed[0]->GetParameterizeShape(), Placed[1]->GetParameterizeShape()})
            if (kind.FSteel)
                dynamic_cast<TCaListParameterizeShape*>(shape)->GetSteelParamList()->FindParamByCode(kind.FCode)
                    ->SetSynType(stSetted);
        // The second girder gets spans as well, to show what a change on the first one leaves
        // alone.
        for (TCaBluePrintComponent* placed : Placed)
            placed->SetSpanShapeCount(3, true);
        TCaSpanParameterizeShapeList& spans = *Placed[0]->GetSpanShapeList();
        ASSERT_EQ(spans.GetCount(), 3);

        // The third span is changed before its girder is, so that it no longer follows when 500
        // arrives.
        write(spans.GetShape(2), "350");
        // Typing back is tried on the section alone. Both kinds leave this block with 350 in the
        // third span.
        if (!kind.FSteel) {
            EXPECT_TRUE(param(spans.GetShape(2)).second) << "it differs from the girder's own";
            write(spans.GetShape(2), param(Placed[0]->GetParameterizeShape()).first.c_str());
            EXPECT_FALSE(param(spans.GetShape(2)).second) << "typed back, it follows the girder again";
            write(spans.GetShape(2), "350");
        }
        // The girder goes to 500: spans 0 and 1 take it over and stay unchanged, span 2 keeps 350.
        write(Placed[0]->GetParameterizeShape(), "500");
        EXPECT_EQ(param(spans.GetShape(0)), std::make_pair(std::string("500"), false));
        EXPECT_EQ(param(spans.GetShape(1)), std::make_pair(std::string("500"), false));
        EXPECT_EQ(param(spans.GetShape(2)).first, "350") << "a span changed by hand keeps its own";
        // Compared with its own girder and not with a fixed text, since the start value depends on
        // the kind: 400 for the width, 4C20 for the bars.
        EXPECT_EQ(param(Placed[1]->GetSpanShapeList()->GetShape(0)).first, param(Placed[1]->GetParameterizeShape()).first)
            << "another girder's spans are not touched";

        // The definition's new value passes through the other girder, which
        // kept its own, to that girder's spans.
        write(DefinitionShape(), "450");
        EXPECT_EQ(param(Placed[1]->GetParameterizeShape()).first, "450");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(param(Placed[1]->GetSpanShapeList()->GetShape(i)), std::make_pair(std::string("450"), false));
        EXPECT_EQ(param(spans.GetShape(0)).first, "500") << "the girder that was set by hand keeps its spans";
        EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
        // Spans are removed and the written parameter gets one text again on girder and
        // definition, so the next kind starts without values set by hand in the way. The span list
        // is not used after this.
        for (TCaBluePrintComponent* placed : Placed)
            placed->SetSpanShapeCount(0, true);
        write(Placed[0]->GetParameterizeShape(), "400");
        write(DefinitionShape(), "400");
    }
}

// The editing copy of a component with two sub-components: a section value set
// on the copy reaches the child copies that kept theirs; a synchronised
// parameter written on one child copy reaches the top copy and the other child.
TEST_F(PlacedShapeSync, ACopysValuesReachItsChildCopies)
{
    kvld::TUndoSuspendScope suspended;
    auto* source = kvld::NewObject<TCaComponent>();
    source->SetOwner(Project->GetComponentList());
    Project->GetComponentList()->Add(source);
    // Gives a component a section of its own and a global 类别. Source and sub-components get the
    // same values, so nothing counts as changed before the test writes.
    const auto give = [](TCaBaseComponent* Component) {
        auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
        shape->SetA(400);
        shape->SetB(600);
        dynamic_cast<TCaBasePrjComp*>(Component)->SetParameterizeShape(std::move(shape));
        TCaCompParamList& list = *Component->GetParamList();
        TCaCompParam* kind =
            list.Items(list.AddParam("类别", "类别", etEditBox, pitCommon, ptText, "属性", false, "框架梁"));
        kind->SetSynType(stGlobal);
        kind->SetIsDisplay(true);
    };
    give(source);
    for (int i = 0; i < 2; ++i) {
        auto* sub = kvld::NewObject<TCaComponent>();
        give(sub);
        source->AddChild(sub);
    }
    auto copy = kvld::MakeObject<TCaComponentCopy>();
    // Assign copies the sub-components along. The section and the parameters therefore have to be
    // in place on the source before it.
    copy->Assign(source);
    ASSERT_EQ(copy->GetChildCount(), 2);
    // Asks for the component's own shape, because the checks are about what each copy holds
    // itself.
    const auto section = [](TCaBaseComponent* Of) {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(dynamic_cast<TCaBasePrjComp*>(Of)->GetOwnParameterizeShape());
        return shape->GetShapeParamList()->FindParamByCode("b");
    };
    ASSERT_NE(section(copy->GetChild(1)), section(source->GetChild(1))) << "the copy holds shapes of its own";

    // The second child is set to 350 first. The top copy then goes to 500, which reaches the first
    // child but not the second, and the source's children stay at 400.
    section(copy->GetChild(1))->SetParamExpr("350");
    EXPECT_TRUE(section(copy->GetChild(1))->GetIsChanged()) << "it differs from the copy above it";
    section(copy.get())->SetParamExpr("500");
    EXPECT_EQ(section(copy->GetChild(0))->GetParamExpr(), "500");
    EXPECT_FALSE(section(copy->GetChild(0))->GetIsChanged());
    EXPECT_EQ(section(copy->GetChild(1))->GetParamExpr(), "350");
    EXPECT_EQ(section(source->GetChild(0))->GetParamExpr(), "400") << "the source waits for the copy to be applied";

    // The write starts at the bottom: it goes up from the first child to the top copy and from
    // there shows on the second child.
    copy->GetChild(0)->GetParamList()->FindParamByCode("类别")->SetParamExpr("非框架梁");
    EXPECT_EQ(copy->GetParamList()->FindParamByCode("类别")->GetParamExpr(), "非框架梁");
    EXPECT_EQ(copy->GetChild(1)->GetParamList()->FindParamByCode("类别")->GetParamExpr(), "非框架梁");
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
}

// A section value is changed while its text differs from the one it follows
// at this moment: a placed instance's top its definition's, a span its
// girder's, the top copy of "构件属性" its source's definition's, a child copy
// the copy above it. Only the texts are set here, so nothing is written to
// the parameter asked; where nothing can be compared (the project loading)
// the flag stored at the last write answers.
TEST_F(PlacedShapeSync, ASectionValueIsChangedWhileItDiffersFromTheOneItFollows)
{
    kvld::TUndoSuspendScope suspended;
    // Two spans are needed, as the case "a span" takes the one at index 1.
    Placed[0]->SetSpanShapeCount(2, true);
    auto* floor = kvld::NewObject<TCaComponent>();
    floor->SetOwner(Project->GetComponentList());
    Project->GetComponentList()->Add(floor);
    // The top copy finds the definition it follows through its source, so the floor has to be
    // linked to the placed instance before the copy is made.
    Placed[0]->AddFloorComponent(floor);
    floor->SetBluePrintComponentIDPath(Placed[0]->GetIDPath());
    // The same 400 x 600 as the definition's shape: a case begins with equal texts, which the loop
    // asserts before it changes one.
    const auto giveSection = [](TCaBasePrjComp& Component) {
        auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
        shape->SetA(400);
        shape->SetB(600);
        Component.SetParameterizeShape(std::move(shape));
    };
    giveSection(*floor);
    auto* sub = kvld::NewObject<TCaComponent>();
    giveSection(*sub);
    floor->AddChild(sub);
    auto copy = kvld::MakeObject<TCaComponentCopy>();
    copy->Assign(floor);
    ASSERT_EQ(copy->GetChildCount(), 1);
    const auto widthOf = [](TCaBaseParameterizeShape* Shape) {
        return dynamic_cast<TCaListParameterizeShape*>(Shape)->GetShapeParamList()->FindParamByCode("b");
    };
    const auto ownWidth = [&](TCaBaseComponent* Of) {
        return widthOf(dynamic_cast<TCaBasePrjComp*>(Of)->GetOwnParameterizeShape());
    };
    // A pair of widths: the one asked for its flag and the one it is compared with.
    struct TCase {
        const char* FName;
        TCaParameterizeShapeParam* FParam;
        TCaParameterizeShapeParam* FFollowed;
    };
    // The cases build on each other: the width of the first is the one followed in the second, and
    // that of the third in the fourth. So a case has to leave both texts as it found them.
    const TCase cases[] = {
        {"the top of a placed instance", Section(0, "b"), widthOf(DefinitionShape())},
        {"a span", widthOf(Placed[0]->GetSpanShapeList()->GetShape(1)), Section(0, "b")},
        {"the top copy", ownWidth(copy.get()), widthOf(DefinitionShape())},
        {"a child copy", ownWidth(copy->GetChild(0)), ownWidth(copy.get())},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        ASSERT_NE(c.FParam, nullptr);
        ASSERT_NE(c.FFollowed, nullptr);
        ASSERT_NE(c.FParam, c.FFollowed);
        // Kept as a copy of the text, since the followed parameter is overwritten below and put
        // back from it.
        const std::string followed = c.FFollowed->GetParamExpr();
        ASSERT_EQ(c.FParam->GetParamExpr(), followed);
        EXPECT_FALSE(c.FParam->GetIsChanged());
        // Starting from 400 on both sides: 350 against 400 is changed, 350 against 350 is not, and
        // 350 against 400 is changed once more.
        c.FParam->ParamExprObject().SetExpr("350");
        EXPECT_TRUE(c.FParam->GetIsChanged()) << "it differs from the one it follows";
        c.FFollowed->ParamExprObject().SetExpr("350");
        EXPECT_FALSE(c.FParam->GetIsChanged()) << "the one it follows came to its value";
        c.FFollowed->ParamExprObject().SetExpr(followed);
        EXPECT_TRUE(c.FParam->GetIsChanged()) << "and went back";
        EXPECT_EQ(c.FParam->ParamExprObject().GetExpr(), "350") << "nothing was written to it";

        // The texts still differ here, 350 against 400, so an answer of false can come only from
        // the stored flag.
        Project->SetOperState(posLoadingOrCalculating);
        c.FParam->SetChangedFlag(false);
        EXPECT_FALSE(c.FParam->GetIsChanged()) << "while loading, the stored flag";
        c.FParam->SetChangedFlag(true);
        EXPECT_TRUE(c.FParam->GetIsChanged());
        // The stored flag is still true at this point. Once the texts are equal, false shows that
        // the comparison has taken over from it.
        Project->SetOperState(posIdle);
        c.FParam->ParamExprObject().SetExpr(followed);
        EXPECT_FALSE(c.FParam->GetIsChanged()) << "compared again once idle";
    }
    // The widths in the table point into the copy and into a span, so both are given up only after
    // the loop.
    copy.reset();
    Placed[0]->SetSpanShapeCount(0, true);
}

TEST_F(PlacedShapeSync, ASynchronisedSectionParameterIsReadAndWrittenInTheDefinition)
{
    kvld::TUndoSuspendScope suspended;
    TCaParameterizeShapeParam* height = Section(1, "h");
    ASSERT_NE(height, nullptr);
    // The height is global: 700 written in the definition shows on the second instance, though
    // nothing was written there.
    DefinitionShape()->GetShapeParamList()->FindParamByCode("h")->SetParamExpr("700");
    EXPECT_EQ(height->GetParamExpr(), "700");
    EXPECT_EQ(height->ParamExprObject().GetExpr(), "700") << "the definition's text is taken over";
    // Now the other way round: 800 written on the first instance lands in the definition, and the
    // second instance reads it there.
    Section(0, "h")->SetParamExpr("800");
    EXPECT_EQ(DefinitionShape()->GetShapeParamList()->FindParamByCode("h")->GetParamExpr(), "800");
    EXPECT_EQ(height->GetParamExpr(), "800");
    EXPECT_FALSE(Section(0, "h")->GetIsChanged()) << "a synchronised parameter is never changed";
}

} // namespace

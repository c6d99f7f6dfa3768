/*
 * Runs the two real updaters on small projects built in memory and compares the project before and
 * after. The helpers fill a project with definitions, or with girders that still carry span
 * components in the old form, and read the result back as lists of text. Each updater is called
 * directly, without the manager or a version, so the tests cover only what it does to the data.
 * Both must also accept a null project and answer 0.
 */
#include "BusiModel/Project/unCaProjectDataUpdaters.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TCaComponentSet* AddDefinition(TCaProject& Project, const char* Name, const char* SubClass,
                               const char* Category = "其他")
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetOwner(sets);
    definition->SetName(Name);
    definition->SetCompCategory(Category);
    definition->SetCompSubClass(SubClass);
    // The object is complete and has its owner before it enters the list. From release() on the
    // list holds it, and the caller gets a plain pointer for later checks.
    sets->Add(definition.get());
    return definition.release();
}

// A sheet component of the project with a rectangle section and span
// components, each with its own section shape of the class given (none for
// an empty name).
TCaBluePrintComponent* AddGirder(TCaProject& Project, const char* Category, const char* SubClass,
                                 const std::vector<std::string>& SpanShapes)
{
    // Every girder's definition has the same name, so what tells the cases apart is the category,
    // the sub-class and the span sections.
    TCaComponentSet* definition = AddDefinition(Project, "KL1", SubClass, Category);
    TCaTemplateComponent* made = kvld::test::NewTemplate("KL1");
    definition->AddTemplate(made);
    auto girder = kvld::MakeObject<TCaBluePrintComponent>();
    girder->InitFromTemplate(made);
    girder->SetComponentSet(definition);
    // The girder's own section is always the rectangle; it is what the span sections are compared
    // with.
    girder->SetParameterizeShape(kvld::CreateParameterizeShape("TCaRectangleParameterizeShape"));
    for (const std::string& shape : SpanShapes) {
        auto span = kvld::MakeObject<TCaBluePrintComponent>();
        // A span without a section is a valid case: it has nothing to move into the span list.
        if (!shape.empty())
            span->SetParameterizeShape(kvld::CreateParameterizeShape(shape));
        girder->AddChild(span.release());
    }
    girder->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(girder.get());
    return girder.release();
}

std::vector<std::string> SpanShapeClasses(TCaBluePrintComponent& Girder)
{
    std::vector<std::string> names;
    // A girder without a span list and one with an empty list both give an empty result, so an
    // empty answer does not tell which it was.
    if (TCaSpanParameterizeShapeList* spans = Girder.FindSpanShapeList())
        for (int i = 0; i < spans->GetCount(); ++i)
            names.emplace_back(spans->GetShape(i)->ClassName());
    return names;
}

std::vector<std::string> SubClasses(TCaProject& Project)
{
    std::vector<std::string> names;
    TCaComponentSetList* sets = Project.GetComponentSetList();
    for (int i = 0; i < sets->GetCount(); ++i)
        names.push_back(sets->GetComponentSet(i)->GetName() + ":" + sets->GetComponentSet(i)->GetCompSubClass());
    return names;
}

} // namespace

TEST(ProjectDataUpdaters, ApronAndParapetDefinitionsAreRemoved)
{
    TCaProject project;
    // Three of the five must go, two of them with the same sub-class. The survivors read B1, Q1
    // although Q1 was added first: the list does not keep the order of insertion.
    AddDefinition(project, "S1", "散水");
    AddDefinition(project, "Q1", "砖墙");
    AddDefinition(project, "L1", "栏板");
    AddDefinition(project, "L2", "栏板");
    AddDefinition(project, "B1", "现浇板");
    TCaProjectData_DeleteBPComp updater;
    EXPECT_EQ(updater.Execute(&project), 0);
    EXPECT_EQ(SubClasses(project), (std::vector<std::string>{"B1:现浇板", "Q1:砖墙"}));
    EXPECT_EQ(updater.Execute(nullptr), 0);
}

// Girders and foundation beams lose their span components; the span sections
// that differ from the girder's go into its span-shape list, in span order.
TEST(ProjectDataUpdaters, GirderSpanSectionsMoveIntoTheSpanList)
{
    TCaProject project;
    const std::string window = "TCaRectangleWindowParameterizeShape";
    const std::string rect = "TCaRectangleParameterizeShape";
    // One differing span is enough to move all the sections of a girder. Here the window and the
    // rectangle both move, although the rectangle is of the girder's own class, and the span
    // without a section leaves no gap: three spans give two shapes.
    TCaBluePrintComponent* girder = AddGirder(project, "梁", "框架梁", {window, "", rect});
    TCaBluePrintComponent* footing = AddGirder(project, "基础", "基础梁", {window});
    // Both spans repeat the girder's section, so nothing has to be kept.
    TCaBluePrintComponent* same = AddGirder(project, "梁", "非框架梁", {rect, rect});
    TCaBluePrintComponent* wall = AddGirder(project, "墙", "砼墙", {window});
    // States the starting point: the first girder has a differing span and the third has none.
    // Without this the results below could hold for the wrong reason.
    ASSERT_TRUE(girder->IfChangeChildParamShape());
    ASSERT_FALSE(same->IfChangeChildParamShape());

    TCaProjectData_UpdateGirderComp updater;
    EXPECT_EQ(updater.Execute(&project), 0);
    EXPECT_EQ(SpanShapeClasses(*girder), (std::vector<std::string>{window, rect}));
    EXPECT_EQ(girder->GetChildCount(), 0);
    EXPECT_EQ(SpanShapeClasses(*footing), std::vector<std::string>{window});
    EXPECT_EQ(footing->GetChildCount(), 0);
    EXPECT_TRUE(SpanShapeClasses(*same).empty());
    // The span components go even when none of their sections was worth moving.
    EXPECT_EQ(same->GetChildCount(), 0);
    // The wall has the same window span as the footing, so only its category can keep it out.
    EXPECT_TRUE(SpanShapeClasses(*wall).empty()) << "only girders";
    EXPECT_EQ(updater.Execute(nullptr), 0);
}

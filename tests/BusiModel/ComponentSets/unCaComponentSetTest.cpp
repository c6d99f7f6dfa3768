/*
 * Checks a component definition in its dealings with the templates it holds, the instances placed
 * from it and its section shape. The plain tests build a definition in memory and look at its
 * getters, or compare the XML it writes with the XML it read. The tests on PagedComponentSet run
 * the same objects in the undo pages: edits go through Commit, and after Undo or Redo the written
 * XML, the lists and the object addresses have to be back. Test shapes are created by class name,
 * so their registration has to be in force before a shape is asked for. Instances are listed by
 * the definition but freed by the test.
 */
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "ComponentSetsTestSupport.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::NewTemplate;

namespace {

// The comparison is character by character, so the blanks after PXIsO= and INC=, the order of the
// attributes and the empty lists belong to the expected text.
const std::string kSetXml =
    "<COMPSET ID=\"7\" NM=\"KL-1\" CD=\"KL\" CA=\"F\" FID=\"0\\3\" SPC=\"\" CS=\"土建\" CC=\"梁\" CSC=\"框架梁\" "
    "SEL=\"F\" VS=\"T\" CLR=\"255\" TI=\"-1\" IME=\"F\" CM=\"\" CurCmd=\"\" NT=\"a&amp;b\" CSS=\"0\" PX=\"12.5\" "
    "PXIsO= \"F\" INC= \"F\"><TempCompList ID=\"0\" CA=\"F\"></TempCompList><FIDList></FIDList></COMPSET>";

} // namespace

TEST(ComponentSet, RoundTripsWithTheStoredSpellings)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    kvld::test::TElementHolder holder(*definition, "COMPSET");
    std::string error;
    ASSERT_TRUE(holder.Read(kSetXml, &error)) << error;
    EXPECT_EQ(definition->GetName(), "KL-1");
    // The escape is resolved on reading, a&amp;b to a&b, and has to be put back on writing for the
    // last comparison to hold.
    EXPECT_EQ(definition->GetNotes(), "a&b");
    EXPECT_EQ(definition->GetFloorIDPath(), "0\\3");
    EXPECT_DOUBLE_EQ(definition->GetPX(), 12.5);
    EXPECT_EQ(kvld::test::Written(*definition), kSetXml);
}

TEST(ComponentSet, MissingOptionalAttributesTakeTheirFileDefaults)
{
    // CA, FID and CSS are missing, PX is no number, PXIsO says TRUE instead of T, and the BPID
    // stands directly in the element and not in a FIDList.
    const std::string xml = "<COMPSET ID=\"7\" NM=\"Z\" CD=\"Z\" CS=\"土建\" CC=\"柱\" CSC=\"框架柱\" SEL=\"F\" VS=\"T\" "
                            "CLR=\"1\" TI=\"0\" PX=\"x\" PXIsO= \"TRUE\"><BPID IDPATH=\"0\\9\"/></COMPSET>";
    auto definition = kvld::MakeObject<TCaComponentSet>();
    // Read before and after: without CSS the element makes the source ctSysStore, so reading sets
    // a value of its own and does not leave the one a new object starts with.
    EXPECT_EQ(definition->GetCompSetSoure(), ctProject); // a new definition
    kvld::test::TElementHolder holder(*definition, "COMPSET");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    // A missing CA counts as calculated, and a missing FID gives the path "0".
    EXPECT_TRUE(definition->GetIsCalculated());
    EXPECT_EQ(definition->GetFloorIDPath(), "0");
    EXPECT_EQ(definition->GetCompSetSoure(), ctSysStore);
    EXPECT_TRUE(definition->GetPXIsOwner());
    EXPECT_DOUBLE_EQ(definition->GetPX(), 0); // a PX that does not convert
    // The entry is found though no list element surrounds it.
    ASSERT_EQ(definition->GetFloorIDPathCount(), 1);
    EXPECT_EQ(definition->GetFloorIDPathAt(0), "0\\9");
}

TEST(ComponentSet, AMissingRequiredAttributeOrANonNumericColourFailsTheReading)
{
    // The first element lacks NM; the second has all the names but a colour that is no number.
    // Both make the reading return false.
    for (const std::string& xml : {
             std::string("<COMPSET ID=\"7\" CD=\"Z\" CS=\"a\" CC=\"b\" CSC=\"c\" SEL=\"F\" VS=\"T\" CLR=\"1\" TI=\"0\"/>"),
             std::string("<COMPSET ID=\"7\" NM=\"Z\" CD=\"Z\" CS=\"a\" CC=\"b\" CSC=\"c\" SEL=\"F\" VS=\"T\" CLR=\"red\" "
                         "TI=\"0\"/>"),
         }) {
        auto definition = kvld::MakeObject<TCaComponentSet>();
        kvld::test::TElementHolder holder(*definition, "COMPSET");
        EXPECT_FALSE(holder.Read(xml)) << xml;
    }
}

TEST(ComponentSet, AddTemplateMakesTheFirstCurrentAndGivesItAGUID)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* first = NewTemplate("KL-1");
    // The template is handed over as a plain pointer and is not freed here. Being the first, it
    // becomes current without SetTemplateIndex; the vertical one added next does not displace it.
    definition->AddTemplate(first);
    definition->AddTemplate(NewTemplate("KL-1", cdVertical));
    EXPECT_EQ(definition->GetCurrentTemplate(), first);
    EXPECT_EQ(first->GetOwnerComponentSet(), definition.get());
    EXPECT_FALSE(first->GetGUID().empty());
    EXPECT_TRUE(definition->HasDirection(cdVertical));
    EXPECT_EQ(definition->GetTemplateByDirection(cdVertical), definition->GetTemplate(1));
    // The stranger stays with its unique pointer, since the definition refuses it.
    auto stranger = kvld::MakeObject<TCaComponentSet>();
    try {
        definition->AddTemplate(stranger.get());
        FAIL() << "a definition is no template";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "不是模板构件不能添加到构件分类的模板构件列表中!");
    }
    // The refused call left the list as it was, with the two templates from above.
    EXPECT_EQ(definition->GetTemplateCount(), 2);
}

TEST(ComponentSet, TemplatesRoundTripInsideTheDefinition)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetCompCategory("梁");
    TCaTemplateComponent* made = NewTemplate("KL-1");
    kvld::test::AddParam(*made, "截面宽度", "300");
    definition->AddTemplate(made);
    // A sub-template is written inside its template as SUBCOMP, so the round trip covers two
    // levels.
    made->AddSubTemplate(NewTemplate("箍筋"));
    const std::string xml = kvld::test::Written(*definition);
    // The template has to follow directly on the opening tag of the list.
    EXPECT_NE(xml.find("<TempCompList ID=\"0\" CA=\"F\"><Comp ID="), std::string::npos) << xml;
    EXPECT_NE(xml.find("<SUBCOMP ID="), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaComponentSet>();
    kvld::test::TElementHolder holder(*read, "COMPSET");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetTemplateCount(), 1);
    EXPECT_EQ(read->GetTemplate(0)->GetSubTemplateCount(), 1);
    EXPECT_EQ(read->GetTemplate(0)->GetGUID(), made->GetGUID());
    EXPECT_EQ(read->GetTemplate(0)->GetParamList()->GetParamExprByCode("截面宽度"), "300");
    // The GUID is taken from the file and not made anew on reading; with a new one the two texts
    // could not be equal.
    EXPECT_EQ(kvld::test::Written(*read), xml);
}

TEST(ComponentSet, AddNewInstanceNeedsACurrentTemplateAndCopiesTheShapeByClass)
{
    kvld::test::TShapeClassScope shapes;
    auto definition = kvld::MakeObject<TCaComponentSet>();
    // Without a template there is nothing to make an instance from, and the call answers with null
    // instead of raising.
    EXPECT_EQ(definition->AddNewInstance(), nullptr);

    TCaTemplateComponent* made = NewTemplate("KL-1");
    // The two parameters are created empty, and the template is added before the shape is set, so
    // that the shape finds them and fills them in: 矩形 and 500*600.
    kvld::test::AddParam(*made, "截面形式", "");
    kvld::test::AddParam(*made, "截面尺寸", "");
    definition->AddTemplate(made);
    definition->SetParameterizeShape(kvld::CreateParameterizeShape("TTestRectShape"));
    EXPECT_EQ(made->GetParamList()->GetParamExprByCode("截面形式"), "矩形");
    EXPECT_EQ(made->GetParamList()->GetParamExprByCode("截面尺寸"), "500*600");

    // The test owns the instance, as the definition only lists it. Declared after the definition,
    // it is destroyed before it.
    std::unique_ptr<TCaBluePrintComponent> instance(definition->AddNewInstance());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetComponentSetObj(), definition.get());
    EXPECT_EQ(instance->GetName(), "KL-1");
    EXPECT_EQ(instance->GetTemplateGUID(), made->GetGUID());
    EXPECT_EQ(definition->GetInstanceCount(), 1);
    // The instance stands in two lists, the definition's and that of the template it was made
    // from, and both have to change together.
    EXPECT_EQ(made->GetInstanceCount(), 1);
    ASSERT_NE(instance->GetParameterizeShape(), nullptr);
    // Two objects of one class: the instance has a copy, so a change to its section does not alter
    // the definition's object.
    EXPECT_NE(instance->GetParameterizeShape(), definition->GetParameterizeShape());
    EXPECT_EQ(&instance->GetParameterizeShape()->ClassInfo(), &TTestRectShape::StaticClassInfo());

    definition->RemoveInstance(instance.get());
    EXPECT_EQ(definition->GetInstanceCount(), 0);
    EXPECT_EQ(made->GetInstanceCount(), 0); // leaves the template too, never freed
}

TEST(ComponentSet, DefaultsOfTheDrawingCommandAndOfAnAssignedCopy)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    // No command is set, so the sub-class decides which one the getter names.
    definition->SetCompSubClass("跨筏板主筋");
    EXPECT_EQ(definition->GetCurCommandName(), "TCaDisposeSupportSteelBySingleBoardCommand");
    // The first CurCmd= and the first empty CurCmd stand at the same place in the text: the
    // default is answered by the getter but not written.
    EXPECT_EQ(kvld::test::Written(*definition).find("CurCmd=\"\""), kvld::test::Written(*definition).find("CurCmd="));
    auto copy = kvld::MakeObject<TCaComponentSet>();
    copy->Assign(definition.get());
    // Assign takes over what the getter answers, so in the copy the default has become a stored
    // command and is written.
    EXPECT_NE(kvld::test::Written(*copy).find("CurCmd=\"TCaDisposeSupportSteelBySingleBoardCommand\""),
              std::string::npos);
    // The original still has nothing stored, and its default follows the new sub-class.
    definition->SetCompSubClass("板负筋");
    EXPECT_EQ(definition->GetCurCommandName(), "TCaDisposeByLineCommand");
}

TEST(ComponentSet, GetPXIsHalfTheLineWidthUntilTheUserOwnsIt)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* made = NewTemplate("Q-1");
    made->SetDigitizerType(DtLineArea);
    {
        kvld::TUndoSuspendScope suspended;
        made->GetParamList()->AddParam("线宽", "线宽", etEditBox, pitInput, ptNumber, "", false, "240");
    }
    definition->AddTemplate(made);
    // The 7 is kept but not shown while the user does not own the value: the getter answers 240 /
    // 2 = 120. Once owned, the 7 set earlier comes back.
    definition->SetPX(7);
    EXPECT_DOUBLE_EQ(definition->GetPX(), 120);
    definition->SetPXIsOwner(true);
    EXPECT_DOUBLE_EQ(definition->GetPX(), 7);
}

// ---- Undo ------------------------------------------------------------------

namespace {

// One definition with one template, a section shape and one placed instance, living in the undo
// pages. It is built outside undo, so a test's first Commit is the first step that can be taken
// back.
class PagedComponentSet : public kvld::test::UndoBackendTest {
protected:
    TCaComponentSet* FSet = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    // The instance that exists before a test's edits. The fixture deletes it, since the definition
    // does not free its instances.
    TCaBluePrintComponent* FKept = nullptr;
    // Held by pointer so that TearDown can end the registration after the objects are gone and
    // before the back end closes.
    std::unique_ptr<kvld::test::TShapeClassScope> FShapes;

    void SetUp() override
    {
        // The back end has to be running before the first NewObject, or the definition would not
        // lie in the pages; the assertion below makes sure that it does.
        UndoBackendTest::SetUp();
        FShapes = std::make_unique<kvld::test::TShapeClassScope>();
        TCaNonUndoableScope scope;
        FSet = kvld::NewObject<TCaComponentSet>();
        ASSERT_TRUE(FSet->InPages());
        FSet->SetName("KL-1");
        FTemplate = NewTemplate("KL-1");
        FSet->AddTemplate(FTemplate);
        FSet->SetParameterizeShape(kvld::CreateParameterizeShape("TTestRectShape"));
        FKept = FSet->AddNewInstance();
        ASSERT_TRUE(FKept->GetParameterizeShape());
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FKept;
            delete FSet;
        }
        FShapes.reset();
        UndoBackendTest::TearDown();
    }
};

} // namespace

TEST_P(PagedComponentSet, UndoOfAddingAndRemovingAnInstanceRestoresBothLists)
{
    // The written text serves as a snapshot: equal texts after Undo mean that what the definition
    // stores is back.
    const std::string before = kvld::test::Written(*FSet);
    TCaBluePrintComponent* added = nullptr;
    // The pointer is brought out of the edit by reference. One Commit is one step, though it
    // changes the list of the definition and that of the template.
    Commit([&] { added = FSet->AddNewInstance(); });
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->InPages());
    EXPECT_EQ(FSet->GetInstanceCount(), 2);
    EXPECT_EQ(FTemplate->GetInstanceCount(), 2);
    const std::string withTwo = kvld::test::Written(*FSet);

    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FSet->GetInstanceCount(), 1);
    EXPECT_EQ(FTemplate->GetInstanceCount(), 1);
    EXPECT_EQ(kvld::test::Written(*FSet), before);
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(kvld::test::Written(*FSet), withTwo);
    // Back to one instance, so that the removal below leaves both lists empty.
    ASSERT_EQ(FM.Undo(1), 0);

    Commit([&] { FSet->RemoveInstance(FKept); });
    EXPECT_EQ(FSet->GetInstanceCount(), 0);
    EXPECT_EQ(FTemplate->GetInstanceCount(), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    // The addresses are compared and not the contents: the same object has to be back in both
    // lists.
    EXPECT_EQ(FSet->GetInstance(0), FKept);
    EXPECT_EQ(FTemplate->GetInstance(0), FKept);
    EXPECT_EQ(kvld::test::Written(*FSet), before);
}

// A section shape with its parameter lists lives on the ordinary heap beside the
// paged instances that own it: an instance made in an edit that is undone for good
// takes its shape along, and one freed in an edit comes back with it whole.
TEST_P(PagedComponentSet, InstancesKeepTheirListShapesThroughUndo)
{
    kvld::RegisterSectionShapeClasses();
    {
        // The definition changes its shape outside undo, so the steps counted below are those of
        // the instances only.
        TCaNonUndoableScope scope;
        auto rectangle = kvld::CreateParameterizeShape("TCaRectangleParameterizeShape");
        ASSERT_TRUE(dynamic_cast<TCaListParameterizeShape*>(rectangle.get()));
        // A shape made by class name is initialised before it is handed over. The cast needs no
        // check, as the assertion above has settled the class.
        static_cast<TCaListParameterizeShape*>(rectangle.get())->InitNewShape();
        FSet->SetParameterizeShape(std::move(rectangle));
    }
    ASSERT_TRUE(dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape()));
    auto listShapeOf = [](TCaBluePrintComponent* Instance) {
        return dynamic_cast<TCaListParameterizeShape*>(Instance->GetParameterizeShape());
    };

    std::unique_ptr<TCaParamExtendArea> area;
    // Made inside an edit, where an instance does go to the pages; the outline has to stay out of
    // them even then.
    Commit([&] { area = kvld::MakeObject<TCaParamExtendArea>(); });
    EXPECT_FALSE(area->GetOutline()->InPages());
    area.reset();

    TCaBluePrintComponent* added = nullptr;
    Commit([&] { added = FSet->AddNewInstance(); });
    ASSERT_TRUE(listShapeOf(added));
    EXPECT_FALSE(listShapeOf(added)->InPages());
    // Nothing the shape owns lies in the pages either, so that it can be freed
    // whole once the pages no longer hold it.
    TCaParamDrawingList* drawings = listShapeOf(added)->GetDrawingList();
    // Without this an empty drawing list would let the loop below pass without checking a thing.
    ASSERT_GT(drawings->GetCount(), 0);
    for (int i = 0; i < drawings->GetCount(); ++i)
        EXPECT_FALSE(dynamic_cast<TCaBaseParamDrawing*>(drawings->GetItem(i))->GetPointList()->InPages());
    ASSERT_EQ(FM.Undo(1), 0);
    Commit([] {}); // no redo any more: the instance's shape is freed with it

    // The earlier instance is gone for good, so the pointer has to be set anew before it is used.
    Commit([&] { added = FSet->AddNewInstance(); });
    TCaListParameterizeShape* shape = listShapeOf(added);
    ASSERT_TRUE(shape);
    TCaCompParam* bars = shape->GetSteelParamList()->FindParamByCode("全部纵筋");
    ASSERT_TRUE(bars);
    // The value is an edit of its own. The single Undo after the deletion takes back the deletion
    // only and leaves 8C25 in place.
    Commit([&] { bars->SetParamExpr("8C25"); });
    // Leaving the lists and being freed form one edit, so that one Undo brings back the object and
    // its entries together.
    Commit([&] {
        FSet->RemoveInstance(added);
        delete added;
    });
    EXPECT_EQ(FSet->GetInstanceCount(), 1);
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FSet->GetInstanceCount(), 2);
    // The instance returns to its old address and to its old place as the second. Shape and
    // parameter are compared by address as well: they are the same objects, not new ones with
    // equal values.
    EXPECT_EQ(FSet->GetInstance(1), added);
    ASSERT_EQ(listShapeOf(added), shape);
    EXPECT_EQ(shape->GetOwner(), added);
    EXPECT_EQ(shape->GetSteelParamList()->FindParamByCode("全部纵筋"), bars);
    EXPECT_EQ(bars->GetParamExpr(), "8C25");
    // Redo deletes the instance again. Clearing the history then takes away the last way back to
    // it, which is what lets its shape be freed.
    ASSERT_EQ(FM.Redo(1), 0);
    FM.ClearHistory(); // the freed instance's shape goes now
    EXPECT_EQ(FSet->GetInstanceCount(), 1);
}

// A girder's span section shapes live on the ordinary heap beside the paged
// instance: undone for good, the instance takes them along.
TEST_P(PagedComponentSet, SpanShapesOfAnInstanceLiveOffThePages)
{
    GetParameterizeShapeFactory().Register(TTestRectShape::StaticClassInfo());
    TCaBluePrintComponent* added = nullptr;
    // The instance and its spans are made in one edit, so one Undo removes both.
    Commit([&] {
        added = FSet->AddNewInstance();
        added->SetSpanShapeCount(2, true);
    });
    ASSERT_TRUE(added);
    TCaSpanParameterizeShapeList* spans = added->FindSpanShapeList();
    ASSERT_TRUE(spans);
    ASSERT_EQ(spans->GetCount(), 2);
    EXPECT_FALSE(spans->InPages());
    EXPECT_FALSE(spans->GetShape(0)->InPages());
    ASSERT_EQ(FM.Undo(1), 0);
    Commit([] {}); // no redo any more: the instance is freed with its span shapes

    // Growing to three and shrinking to one are separate edits on the instance that existed
    // before; TearDown deletes it with the span that is left.
    Commit([&] { FKept->SetSpanShapeCount(3, true); });
    EXPECT_EQ(FKept->FindSpanShapeList()->GetCount(), 3);
    Commit([&] { FKept->SetSpanShapeCount(1, true); });
    EXPECT_EQ(FKept->FindSpanShapeList()->GetCount(), 1);
    GetParameterizeShapeFactory().Unregister(TTestRectShape::StaticClassInfo());
}

// Supplies the back ends that the TEST_P bodies run with; without an instantiation they would have
// no parameter.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(PagedComponentSet);

TEST(ComponentSet, SectionShapesSetTheTemplatesByShapeNameAndKind)
{
    kvld::test::TShapeClassScope shapes;
    // The first three fields are the input, the rest the texts expected in the template
    // afterwards. An empty text means that the parameter stays as it was created.
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FShape;
        const char* FForm;    // "截面形式" afterwards
        const char* FTop;     // "顶标高"
        const char* FVolume;  // "基础体积"
    };
    for (const TCase& c : {
             // Category, sub-class and shape act together: with the same circle an opening 洞 gets
             // a top level and a door 门 does not, while an independent footing gets the form 异形
             // and a volume formula. With the rectangle the footing gets its form but no formula.
             TCase{"门窗洞口", "洞", "TTestCircleShape", "", "[底标高]+[参数图!宽]", ""},
             TCase{"门窗洞口", "门", "TTestCircleShape", "", "", ""},
             TCase{"基础工程", "独立基础", "TTestCircleShape", "异形", "", "[参数图!断面面积]*[参数图!高]"},
             TCase{"基础工程", "独立基础", "TTestRectShape", "矩形", "", ""},
         }) {
        auto definition = kvld::MakeObject<TCaComponentSet>();
        definition->SetCompCategory(c.FCategory);
        definition->SetCompSubClass(c.FSubClass);
        TCaTemplateComponent* made = NewTemplate("T");
        // The parameters have to exist, empty, before the shape is set, so that an unexpected
        // entry would show up.
        for (const char* code : {"截面形式", "顶标高", "基础体积"})
            kvld::test::AddParam(*made, code, "");
        definition->AddTemplate(made);
        definition->SetParameterizeShape(kvld::CreateParameterizeShape(c.FShape));
        TCaCompParamList* params = made->GetParamList();
        EXPECT_EQ(params->GetParamExprByCode("截面形式"), c.FForm) << c.FSubClass << " " << c.FShape;
        EXPECT_EQ(params->GetParamExprByCode("顶标高"), c.FTop) << c.FSubClass << " " << c.FShape;
        EXPECT_EQ(params->GetParamExprByCode("基础体积"), c.FVolume) << c.FSubClass << " " << c.FShape;

        // A copy takes the form by name only.
        auto copy = kvld::MakeObject<TCaComponentSet>();
        copy->Assign(definition.get());
        // The copy differs from its original here: for the two openings the original's form stays
        // empty, while the copy's becomes 异形, whatever the category.
        const std::string form = std::string(c.FShape) == "TTestRectShape" ? "矩形" : "异形";
        EXPECT_EQ(copy->GetTemplate(0)->GetParamList()->GetParamExprByCode("截面形式"), form) << c.FSubClass;
    }
}

TEST(ComponentSet, EqualsIgnoresTheSectionShape)
{
    kvld::test::TShapeClassScope shapes;
    auto one = kvld::MakeObject<TCaComponentSet>();
    auto other = kvld::MakeObject<TCaComponentSet>();
    for (TCaComponentSet* definition : {one.get(), other.get()}) {
        definition->SetName("Z1");
        definition->AddTemplate(NewTemplate("Z1"));
    }
    // Only one of two otherwise equal definitions gets a shape, and they still count as equal. A
    // different CompModel is enough to part them.
    one->SetParameterizeShape(kvld::CreateParameterizeShape("TTestRectShape"));
    EXPECT_TRUE(one->Equals(other.get()));
    other->SetCompModel("x");
    EXPECT_FALSE(one->Equals(other.get()));
}

TEST(ComponentSet, ResettingInstancesOnAShapeOfAnotherClassTellsTheUser)
{
    kvld::test::TShapeClassScope shapes;
    // Collects the messages instead of showing them. The notifier is set for the whole program, so
    // the one in use before is remembered and put back at the end.
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->AddTemplate(NewTemplate("Z1"));
    definition->SetParameterizeShape(kvld::CreateParameterizeShape("TTestRectShape"));
    std::unique_ptr<TCaBluePrintComponent> instance(definition->AddNewInstance());

    auto circle = kvld::CreateParameterizeShape("TTestCircleShape");
    // The circle is passed as a plain pointer and stays with the test. The instance follows to the
    // new shape, and no message is sent.
    definition->ChangeParameterizeShape(circle.get(), true); // without reset: values only
    EXPECT_EQ(instance->GetParameterizeShape()->GetName(), "圆形");
    EXPECT_TRUE(notifier.FMessages.empty());

    // With this switch on, a shape of another class makes the instances start anew, and the user
    // is told so once.
    definition->SetResetInstancesOnShapeChange(true);
    auto rect = kvld::CreateParameterizeShape("TTestRectShape");
    definition->ChangeParameterizeShape(rect.get(), false);
    EXPECT_NE(definition->GetParameterizeShape(), rect.get()); // the definition keeps a copy
    EXPECT_EQ(&instance->GetParameterizeShape()->ClassInfo(), &TTestRectShape::StaticClassInfo());
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "参数图已更改，所有子构件被初始化");
    kvld::SetNotifier(previous);
}

TEST(ComponentSet, SettingTheSameFloorPathSendsNothingButForgetsTheFloor)
{
    // Counts the messages that reach the definition and passes them on, so it otherwise behaves
    // like the plain class.
    struct TCounting : TCaComponentSet {
        int FHeard = 0;
        bool DispatchMessage(TMessage& Message) override
        {
            ++FHeard;
            return TCaComponentSet::DispatchMessage(Message);
        }
    };
    TCounting definition;
    definition.SetFloorIDPath("0\\1");
    EXPECT_EQ(definition.FHeard, 1);
    definition.SetFloorIDPath("0\\1");
    // The second, equal path leaves the count at 1, yet the definition is no longer calculated:
    // the call is not without effect.
    EXPECT_EQ(definition.FHeard, 1);
    EXPECT_FALSE(definition.GetIsCalculated());
}

TEST(ComponentSet, PublishedPropertiesByName)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    ASSERT_EQ(definition->SetProp("CompSubClass", kvld::TVariant(std::string("框架梁"))), 0);
    EXPECT_EQ(definition->GetCompSubClass(), "框架梁");
    // The number 2 stands for ctCustomStore when the property is set by name.
    ASSERT_EQ(definition->SetProp("CompSetSoure", kvld::TVariant(2)), 0);
    EXPECT_EQ(definition->GetCompSetSoure(), ctCustomStore);
    // These names are known, as GetProp reports success with 0, but they answer with an empty
    // text; the 5 written to ParentID does not come back.
    definition->SetProp("ParentID", kvld::TVariant(std::string("5")));
    for (const char* name : {"GUID", "ParentID", "CompFloorName", "ConcreteGrade"}) {
        kvld::TVariant value;
        ASSERT_EQ(definition->GetProp(name, value), 0) << name;
        EXPECT_EQ(value.AsString(), "") << name;
    }
}

TEST(ComponentSet, AssigningASystemSetRaisesAndChangesNothing)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetName("KL1");
    auto system = kvld::MakeObject<TCaSysComponentSet>();
    try {
        // The system set is refused before anything is taken over, so the name KL1 is still there
        // afterwards.
        definition->Assign(system.get());
        FAIL() << "a system set is assigned with AssignSysCompSet";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "请调用TCaComponentSet的AssignSysCompSet方法，谢谢！");
    }
    EXPECT_EQ(definition->GetName(), "KL1");
}

TEST(ComponentSet, ItsPartsReachItThroughTheAccessInterface)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetCompSubClass("基础梁");
    // The parts know the definition through this interface, reached by a cast from the object
    // itself.
    auto* access = dynamic_cast<ICaComponentSetAccess*>(definition.get());
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetCurrentTemplateComponent(), nullptr);
    // With no template the kind comes from the sub-class: 基础梁 is answered as 基础主梁. Once there is a
    // template, the text of its parameter 类别 counts, while the definition's own sub-class stays as
    // it was.
    EXPECT_EQ(access->GetBeamKind(), "基础主梁");
    TCaTemplateComponent* made = NewTemplate("JL1");
    kvld::test::AddParam(*made, "类别", "基础次梁");
    definition->AddTemplate(made);
    EXPECT_EQ(access->GetCurrentTemplateComponent(), made);
    EXPECT_EQ(access->GetBeamKind(), "基础次梁");
    EXPECT_EQ(access->GetCompSubClass(), "基础梁");
}

TEST(ComponentSetPictures, ADefinitionsPicturesKeepTheirFileName)
{
    auto set = kvld::MakeObject<TCaComponentSet>();
    // The name has neither folder nor extension and has to come back exactly as given.
    set->GetComponentImage().SetFileName("{0D1E2F30-4152-6374-8596-A7B8C9D0E1F2}");
    EXPECT_EQ(set->GetComponentImage().GetFileName(), "{0D1E2F30-4152-6374-8596-A7B8C9D0E1F2}")
        << "pointing the pictures at the project's folder keeps their name";
}

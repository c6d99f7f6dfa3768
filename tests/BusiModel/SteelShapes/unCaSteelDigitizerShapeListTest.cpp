// The steel shapes of a drawing sheet: stored with the sheet and read back
// whole, found by the sheet's query, moved with it, and a damaged element
// leaves nothing half-read behind.
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelAssistantShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeFactory.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "support/ElementHolder.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Two symbol kinds told apart by class, each naming the bar it draws.
class TBentSymbol : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TBentSymbol, TCaSteelDigitShapeGraphic)
public:
    // The three texts are category, sub-class and steel type. They are written with the graphic
    // and choose its class again on reading.
    explicit TBentSymbol(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data) { SetSteelKind("X", "Y", "Z"); }
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TBentSymbol>(); }
    TSegments GetSegments() override { return kvld::PolylineSegments(GetPointList()->GetCount()); }
};

class TStrokeSymbol : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TStrokeSymbol, TCaSteelDigitShapeGraphic)
public:
    // The sub-class is empty, so a stored symbol of this kind can be found by its category key
    // alone.
    explicit TStrokeSymbol(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data) { SetSteelKind("X", "", "Z"); }
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TStrokeSymbol>();
    }
    TSegments GetSegments() override { return kvld::StrokeSegments(GetPointList()->GetCount()); }
};

// A list owner that records the change messages handed up to it.
class TRecordingOwner : public TCaBaseItemNotify {
public:
    int Received = 0;

protected:
    // Counts change messages, the comparison adding 1 or 0, and returns true for every message.
    bool DispatchMessage(TMessage& Message) override
    {
        Received += Message.Msg == CM_CHANGE;
        return true;
    }
};

using TPoints = std::vector<std::pair<double, double>>;

// Returns the coordinates unrounded, so the tests compare them exactly; their values, such as 3.5,
// are exact as doubles.
TPoints PointsOf(TCaSteelDigitizerShape& Shape)
{
    TPoints points;
    TCaPointList* list = Shape.GetPointList();
    for (int i = 0; i < list->GetCount(); ++i)
        points.emplace_back(list->GetPoint(i)->GetX(), list->GetPoint(i)->GetY());
    return points;
}

class SheetSteelShapeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSheetSteelShapeClasses();
        // Kept under the category key, X with Z, while the bent symbol below gets the sub-class
        // key, Y with Z. The factory is global, so each SetUp repeats the same two entries.
        GetSteelShapeGraphicFactory().Register(kvld::GraphicClassOf<TStrokeSymbol>(), "X", {}, "Z");
        GetSteelShapeGraphicFactory().Register(kvld::GraphicClassOf<TBentSymbol>(), {}, "Y", "Z");
        FSheet = kvld::MakeObject<TCaBluePrint>();
        FSheet->SetID("7");
        ASSERT_NE(Steel(), nullptr);
        Steel()->SetID("1");
    }

    // Gives null if the sheet holds another kind of list; SetUp asserts that it does not.
    TCaSteelDigitizerShapeList* Steel() { return dynamic_cast<TCaSteelDigitizerShapeList*>(FSheet->GetSteelShapeList()); }
    TCaSteelDigitizerShape* ShapeAt(int Index)
    {
        return dynamic_cast<TCaSteelDigitizerShape*>(Steel()->GetItem(Index));
    }
    // A shape of the given ID, graphic and points on the sheet.
    TCaSteelDigitizerShape& AddShape(std::uint32_t ID, const kvld::TShapeGraphicClass* Graphic, const TPoints& Points)
    {
        auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
        shape->SetOwner(Steel());
        shape->SetIDValue(ID);
        shape->SetGraphicClass(Graphic);
        for (const auto& [x, y] : Points)
            shape->AddPoint(x, y);
        Steel()->Add(shape.get());
        return *shape.release();
    }
    // The sheet's list read from Xml; false and the error when it failed.
    bool ReadList(const std::string& Xml, std::string* Error = nullptr)
    {
        // Emptied first, so whatever the list holds afterwards comes from this read, even when the
        // read fails.
        Steel()->Clear();
        kvld::test::TElementHolder holder(*Steel(), "SDShapeList");
        return holder.Read(Xml, Error);
    }

    // Declared before the sheet, so the sheet is destroyed while the context still exists.
    kvld::test::TFreshAppContext FContext;
    std::unique_ptr<TCaBluePrint> FSheet;
};

TEST_F(SheetSteelShapeList, ASheetWithTwoSteelShapesRoundTrips)
{
    // The IDs 3 and 5 differ from the indexes 0 and 1, so a mix-up of the two would show.
    TCaSteelDigitizerShape& bent = AddShape(3, kvld::GraphicClassOf<TBentSymbol>(), {{1, 2}, {3.5, -4}, {5, 6}});
    bent.SetSectionShapeIdPath("1\\2");
    bent.SetBPCompIDPath("9\\10");
    dynamic_cast<TCaSteelDigitShapeGraphic*>(bent.GetGraphic())->SetSpanText("4");
    bent.GetGraphic()->SetColor(255);
    AddShape(5, kvld::GraphicClassOf<TStrokeSymbol>(), {{0, 0}, {0, 10}});
    const std::string written = kvld::test::Written(*FSheet);

    auto copy = kvld::MakeObject<TCaBluePrint>();
    kvld::test::TElementHolder holder(*copy, "BluePrint");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    // Cuts out the steel list, so the rest of the sheet has no say in the comparison. If the
    // opening tag were missing, substr would throw instead of comparing two empty texts.
    const auto steelPart = [](const std::string& Sheet) {
        const std::size_t from = Sheet.find("<SDShapeList");
        return Sheet.substr(from, Sheet.find("</SDShapeList>") - from);
    };
    EXPECT_EQ(steelPart(kvld::test::Written(*copy)), steelPart(written));

    auto* steel = dynamic_cast<TCaSteelDigitizerShapeList*>(copy->GetSteelShapeList());
    ASSERT_EQ(steel->GetCount(), 2);
    auto* first = dynamic_cast<TCaSteelDigitizerShape*>(steel->GetItem(0));
    auto* second = dynamic_cast<TCaSteelDigitizerShape*>(steel->GetItem(1));
    EXPECT_EQ(first->GetIDValue(), 3u);
    EXPECT_EQ(first->GetSectionShapeIdPath(), "1\\2");
    EXPECT_EQ(first->GetBPCompIDPath(), "9\\10");
    EXPECT_EQ(PointsOf(*first), (TPoints{{1, 2}, {3.5, -4}, {5, 6}}));
    EXPECT_EQ(first->GetGraphic()->GetColor(), 255u);
    ASSERT_NE(dynamic_cast<TBentSymbol*>(first->GetGraphic()), nullptr) << "the graphic comes back by its bar";
    EXPECT_EQ(dynamic_cast<TBentSymbol*>(first->GetGraphic())->GetSpanText(), "4");
    EXPECT_EQ(first->GetSteelType(), "Z");
    EXPECT_EQ(PointsOf(*second), (TPoints{{0, 0}, {0, 10}}));
    // The path is taken from the shape in the copy and looked up in that copy, so the IDs of
    // sheet, list and shape must all have been read back.
    EXPECT_EQ(copy->FindByIDPath(first->GetIDPath()), first) << "found through the sheet by its path";
}

TEST_F(SheetSteelShapeList, ElementsAreWrittenAsTheFileHasThem)
{
    // The ampersand makes the writer escape the name.
    Steel()->SetName("a&b");
    AddShape(2, nullptr, {{1.5, -2}});
    const std::string written = kvld::test::Written(*Steel());
    // The colour is taken from the shape itself, so the expected text does not fix its value. The
    // text stops inside the ExShapeData tag and leaves its content open.
    const std::string head = "<SDShapeList ID=\"1\" NM=\"a&amp;b\">"
                             "<Shape ID=\"2\" SteelShapeType=\"TCaSteelDigitizerShape\" SSIP=\"\" BPCIP=\"\">"
                             "<SteelShapeGraphic SteelGraphicType=\"TCaSteelShapeNone\" Category=\"\" SubClass=\"\" DGC=\"" +
                             std::to_string(ShapeAt(0)->GetGraphic()->GetColor()) +
                             "\" SteelType=\"\" CustD=\"\"><SteelPropertyParamList></SteelPropertyParamList>"
                             "</SteelShapeGraphic><SteelShapeData ID=\"0\"><SteelPointList ID=\"0\">"
                             "<SteelPoint PointType=\"TCaSteelDigitPoint\" X=\"1.5\" Y=\"-2\" ARC=\"F\" DPP=\"5\" SN=\"50\" "
                             "PAS=\"0\"></SteelPoint></SteelPointList><ExShapeData";
    EXPECT_EQ(written.substr(0, head.size()), head);
    const std::string tail = "</SteelShapeData></Shape></SDShapeList>";
    // The sizes are unsigned, so a text shorter than the tail would make the subtraction below
    // wrap round.
    ASSERT_GE(written.size(), tail.size());
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
}

TEST_F(SheetSteelShapeList, TheGraphicIsChosenBySubClassOverCategory)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* SteelType;
        const char* Expected;
    };
    // In the first case both keys have an entry, XZ for the stroke and YZ for the bent symbol, and
    // the sub-class wins. The second has just the category to go by. The last two find nothing,
    // one without a steel type and one with unknown names, and get the plain graphic.
    for (const TCase& c : {TCase{"X", "Y", "Z", "TBentSymbol"}, TCase{"X", "", "Z", "TStrokeSymbol"},
                           TCase{"X", "Y", "", "TCaSteelShapeNone"}, TCase{"Q", "R", "Z", "TCaSteelShapeNone"}}) {
        // The stored SteelGraphicType names no class here, and the graphic is still found, so the
        // choice rests on the other three attributes.
        std::string xml = "<SDShapeList ID=\"1\"><Shape ID=\"4\"><SteelShapeGraphic SteelGraphicType=\"any\" Category=\"";
        xml += std::string(c.Category) + "\" SubClass=\"" + c.SubClass + "\" SteelType=\"" + c.SteelType +
               "\"/></Shape></SDShapeList>";
        std::string error;
        ASSERT_TRUE(ReadList(xml, &error)) << error;
        ASSERT_EQ(Steel()->GetCount(), 1);
        EXPECT_EQ(std::string(ShapeAt(0)->GetGraphic()->ClassName()), c.Expected)
            << c.Category << c.SubClass << c.SteelType;
        // The cast leaves out the cases that end with TCaSteelShapeNone, so the default colour is
        // checked on the two symbols.
        if (dynamic_cast<TCaSteelDigitShapeGraphic*>(ShapeAt(0)->GetGraphic())) {
            EXPECT_EQ(ShapeAt(0)->GetGraphic()->GetColor(), 32768u) << "a missing colour reads as the default";
        }
    }
}

TEST_F(SheetSteelShapeList, DataBeforeGraphicReadsAsWell)
{
    // The point list has no ID and the point no type, and the element has no component path; none
    // of them is required. The missing path reads as an empty text.
    const std::string xml = "<SDShapeList ID=\"1\"><Shape ID=\"4\" SSIP=\"p\"><SteelShapeData ID=\"6\">"
                            "<SteelPointList><SteelPoint X=\"1\" Y=\"2\" ARC=\"T\"/></SteelPointList></SteelShapeData>"
                            "<SteelShapeGraphic SteelGraphicType=\"x\" Category=\"X\" SteelType=\"Z\" DGC=\"4294967551\"/>"
                            "</Shape></SDShapeList>";
    std::string error;
    ASSERT_TRUE(ReadList(xml, &error)) << error;
    ASSERT_EQ(Steel()->GetCount(), 1);
    EXPECT_EQ(ShapeAt(0)->GetSectionShapeIdPath(), "p");
    EXPECT_EQ(ShapeAt(0)->GetBPCompIDPath(), "");
    EXPECT_EQ(ShapeAt(0)->GetShapeData()->GetIDValue(), 6u);
    EXPECT_EQ(ShapeAt(0)->GetGraphic()->ClassName(), std::string("TStrokeSymbol"));
    // 4294967551 is 2^32 + 255, so cutting it to 32 bits leaves 255.
    EXPECT_EQ(ShapeAt(0)->GetGraphic()->GetColor(), 255u) << "the colour keeps its low 32 bits";
}

TEST_F(SheetSteelShapeList, DamagedElementsLeaveNothingHalfRead)
{
    // A whole shape that stands before each damaged one, to show that an error later in the list
    // does not undo it.
    const std::string good = "<Shape ID=\"2\"><SteelShapeGraphic SteelGraphicType=\"x\"/></Shape>";
    // Each damaged element, and what its error names.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"<Shape><SteelShapeGraphic SteelGraphicType=\"x\"/></Shape>", "\"ID\""},
        {"<Shape ID=\"zwei\"><SteelShapeGraphic SteelGraphicType=\"x\"/></Shape>", "zwei"},
        {"<Shape ID=\"3\"><SteelShapeGraphic Category=\"X\"/></Shape>", "SteelGraphicType"},
        {"<Shape ID=\"3\"><SteelShapeData><SteelPointList><SteelPoint X=\"1\"/></SteelPointList></SteelShapeData></Shape>",
         "\"Y\""},
        {"<Shape ID=\"3\"><SteelShapeData ID=\"1\"><SteelPointList><SteelPoint X=\"1\" Y=\"2\"/>", ""},
        {"<Shape ID=\"3\"><SteelShapeGraphic SteelGraphicType=\"x\"", ""},
    };
    for (const auto& [bad, named] : damaged) {
        std::string error;
        // The text ends with the damaged element and the list is not closed, so the message is
        // checked as well to tell which error stopped the read.
        EXPECT_FALSE(ReadList("<SDShapeList ID=\"1\">" + good + bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        // An empty name is found at position 0 of any text, so for the two cut-off elements the
        // check above, that there is a message, is the one that counts.
        EXPECT_NE(error.find(named), std::string::npos) << error;
        // Fatal, because the next line dereferences the shape at index 0.
        ASSERT_EQ(Steel()->GetCount(), 1) << "only the whole shape is kept: " << bad;
        EXPECT_EQ(ShapeAt(0)->GetIDValue(), 2u);
    }
    std::string error;
    // Here the list's own ID is no number, and the read stops before the whole shape inside is
    // taken.
    EXPECT_FALSE(ReadList("<SDShapeList ID=\"eins\">" + good + "</SDShapeList>", &error));
    EXPECT_EQ(Steel()->GetCount(), 0);
}

TEST_F(SheetSteelShapeList, TheSheetQueriesAndMovesItsSteel)
{
    TCaSteelDigitizerShape& bent = AddShape(3, kvld::GraphicClassOf<TBentSymbol>(), {{1, 2}, {3, 4}});
    TCaSteelDigitizerShape& stroke = AddShape(4, kvld::GraphicClassOf<TStrokeSymbol>(), {{0, 0}});
    auto loose = kvld::MakeObject<TCaSteelDigitizerShape>();
    // The result is the index in the list, counted from 0, and not the ID 4; an unlisted shape and
    // null both give -1.
    EXPECT_EQ(FSheet->SteelShapeQuery(&stroke), 1);
    EXPECT_EQ(FSheet->SteelShapeQuery(loose.get()), -1);
    EXPECT_EQ(FSheet->SteelShapeQuery(nullptr), -1);

    FSheet->MoveSteelShapesBy(10, -5);
    // Each point moves by the same step: (1, 2) becomes (1 + 10, 2 - 5) = (11, -3).
    EXPECT_EQ(PointsOf(bent), (TPoints{{11, -3}, {13, -1}}));
    EXPECT_EQ(PointsOf(stroke), (TPoints{{10, -5}}));
}

// A sheet not linked to the axis nets keeps its plan and steel shapes on
// their net as it moves; a linked sheet's shapes stay, and so do those of a
// sheet in no project.
TEST_F(SheetSteelShapeList, AnUnlinkedSheetsShapesMoveWithTheNet)
{
    auto project = kvld::MakeObject<TCaProject>();
    // Sets the owner without adding the sheet to the list, so the fixture's FSheet goes on owning
    // it.
    FSheet->SetOwner(project->GetBluePrintList());
    TCaSteelDigitizerShape& bent = AddShape(3, kvld::GraphicClassOf<TBentSymbol>(), {{1, 2}});
    TCaDigitizerShape* plan = kvld::test::TDrawnProject::AddLineShape(*FSheet, 0, 0, 100, 0);
    // Reads the point afresh at each call, so the same lambda serves before and after a move.
    const auto planStart = [plan] {
        const TCaPoint* start = plan->GetPointList()->GetPoint(0);
        return std::pair(start->GetX(), start->GetY());
    };
    kvld::test::LinkToAnAxisNet(*project, *FSheet);
    FSheet->MoveShapesWithNet(5, 5);
    // The step (5, 5) has no effect on either kind of shape while the link to the axis net holds.
    EXPECT_EQ(PointsOf(bent), (TPoints{{1, 2}})) << "a linked sheet";
    EXPECT_EQ(planStart(), std::pair(0.0, 0.0));

    // Ends the link and nothing else, so the next move differs from the first by this flag. The
    // cast to a reference throws if the link is of another type.
    dynamic_cast<TCaAxisNetListLink&>(*FSheet->GetAxisNetListLink()).SetHasAxisNet(false);
    FSheet->MoveShapesWithNet(5, -1);
    // (1, 2) moved by (5, -1) gives (6, 1), and the start of the plan line goes from (0, 0) to (5,
    // -1).
    EXPECT_EQ(PointsOf(bent), (TPoints{{6, 1}}));
    EXPECT_EQ(planStart(), std::pair(5.0, -1.0));

    // The project is a local and goes at the end of this test, before the fixture's sheet, so this
    // also keeps the sheet from pointing to an owner that is gone.
    FSheet->SetOwner(nullptr);
    FSheet->MoveShapesWithNet(1, 1);
    EXPECT_EQ(PointsOf(bent), (TPoints{{6, 1}})) << "no project";
}

TEST_F(SheetSteelShapeList, CopiedDataKeepsItsOwnExtendedData)
{
    TCaSteelDigitizerShape& source = AddShape(3, nullptr, {{1, 2}, {3, 4}});
    source.GetShapeData()->SetIDValue(8);
    TCaSteelDigitizerShape& target = AddShape(4, nullptr, {{9, 9}});
    auto extend = kvld::MakeObject<TCaExtendShapeData>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty; it is needed
    // below to recognise the object.
    TCaExtendShapeData* kept = extend.get();
    target.GetShapeData()->SetExtendShapeData(std::move(extend));

    // Replaces the ID and the points, so (9, 9) is gone, but not the extended data.
    target.GetShapeData()->Assign(source.GetShapeData());
    EXPECT_EQ(target.GetShapeData()->GetIDValue(), 8u);
    EXPECT_EQ(PointsOf(target), (TPoints{{1, 2}, {3, 4}}));
    // Compares addresses: the target still holds the same object and not an equal copy.
    EXPECT_EQ(target.GetShapeData()->GetExtendShapeData(), kept);
}

TEST_F(SheetSteelShapeList, AChangeGoesUpToTheOwnerOnly)
{
    // Declared before the shape, so the owner is still there when the shape is destroyed.
    TRecordingOwner owner;
    auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
    shape->SetOwner(&owner);
    // A downward change is meant for what lies below the shape, so the owner's count stays 0 until
    // the upward one is sent.
    SendChangeNotify(shape.get(), cdDownward, 0);
    EXPECT_EQ(owner.Received, 0);
    SendChangeNotify(shape.get(), cdUpward, 0);
    EXPECT_EQ(owner.Received, 1);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TBentSymbol, TCaSteelDigitShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TStrokeSymbol, TCaSteelDigitShapeGraphic, nullptr, {})

TEST_F(SheetSteelShapeList, AnAssistantShapeIsStoredAsASteelShapeDataFirstAndHasNoState)
{
    TCaSteelAssistantShape shape;
    shape.SetIDValue(4);
    // Set on purpose although it is not written: the expected head below has no attribute for it.
    shape.SetSectionShapeIdPath("1\\2");
    shape.AddPoint(1, 2);
    shape.AddPoint(3, 4);
    const std::string written = kvld::test::Written(shape);
    const std::string head = "<SteelShape ID=\"4\" SteelShapeType=\"TCaSteelAssistantShape\"><SteelShapeData ID=\"0\">";
    EXPECT_EQ(written.substr(0, head.size()), head) << "no section or component path";
    const std::size_t graphic = written.find("<SteelShapeGraphic");
    // Must be fatal: npos is the largest value and would pass the comparison of positions that
    // follows.
    ASSERT_NE(graphic, std::string::npos);
    EXPECT_GT(graphic, written.find("</SteelShapeData>")) << "the data before the graphic";
    // 13 is the length of the closing tag.
    EXPECT_EQ(written.substr(written.size() - 13), "</SteelShape>");

    TCaSteelAssistantShape read;
    kvld::test::TElementHolder holder(read, "SteelShape");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(read.GetIDValue(), 4u);
    EXPECT_EQ(PointsOf(read), (TPoints{{1, 2}, {3, 4}}));
    TCaSteelAssistantShape noID;
    kvld::test::TElementHolder noIDHolder(noID, "SteelShape");
    // The ID is required, so an element with nothing but its type is refused.
    EXPECT_FALSE(noIDHolder.Read(R"(<SteelShape SteelShapeType="TCaSteelAssistantShape"></SteelShape>)"));

    // The cast to void discards the result openly. This check also covers the case in which
    // nothing is thrown, where the catch block below would not run.
    EXPECT_THROW(static_cast<void>(shape.GetSteelShapeState()), std::exception);
    TCaSteelDigitizerShape plain;
    EXPECT_EQ(plain.GetSteelShapeState(), csNone);
    try {
        // Called a second time to get at the message, which EXPECT_THROW does not look at.
        static_cast<void>(shape.GetSteelShapeState());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Not Implement");
    }
}

TEST_F(SheetSteelShapeList, TheShapeFactoryMakesBothShapeClassesByName)
{
    TCaSteelShapeFactory& factory = GetSteelShapeFactory();
    // The class is already in the global factory after SetUp, and a second registration is turned
    // down with -1.
    EXPECT_EQ(factory.RegisterClass(TCaSteelAssistantShape::StaticClassInfo()), -1) << "registered once";
    // The name is in lower case throughout, so the lookup must ignore case.
    const std::unique_ptr<TCaBaseSteelShape> assistant = factory.CreateByName("tcasteelassistantshape");
    ASSERT_NE(assistant, nullptr);
    // Comparing the addresses of the class infos proves the exact class; a dynamic_cast would
    // accept a derived one too.
    EXPECT_EQ(&assistant->ClassInfo(), &TCaSteelAssistantShape::StaticClassInfo());
    const std::unique_ptr<TCaBaseSteelShape> digitizer = factory.CreateByName("TCaSteelDigitizerShape");
    ASSERT_NE(digitizer, nullptr);
    EXPECT_EQ(&digitizer->ClassInfo(), &TCaSteelDigitizerShape::StaticClassInfo());
    // A steel point class is not a shape class of this factory, and an unknown name gives null
    // instead of an exception.
    EXPECT_EQ(factory.CreateByName("TCaSteelDigitPoint"), nullptr);
}

// Beam recognition through the real main window: the ribbon's "识别梁" and the
// board's "识别矩形梁" start the command on a CAD sheet, clicks on the board
// pick beam edges and a beam label, and the right click makes the beams of
// one definition on the sheet's axes as one undo step.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "support/OrthoAxisNet.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

struct TGirderRecognitionWindow : kvld::test::TCadRecognitionScene {
    TGirderRecognitionWindow() { kvld::test::LoadShippedSystemLibrary(); }

    // Two beams 300 wide centred on y 0 and y 3000, from x 0 to 6000, the
    // lower one ending 150 short of the axis at 6000; their
    // edges on layer "BEAM"; a collective label KL1 300x600 with its bars on a
    // leader rising from the lower beam, and a leader naming the upper beam
    // KL1 too, on layer "LABEL".
    std::filesystem::path WriteBeams() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("BEAM", 0, -150, 5850, -150).Line("BEAM", 0, 150, 5850, 150);
        w.Line("BEAM", 0, 2850, 6000, 2850).Line("BEAM", 0, 3150, 6000, 3150);
        w.Line("LABEL", 1500, 0, 1500, 1000);
        w(0, "TEXT")(8, "LABEL")(10, 1530.0)(20, 500.0)(30, 0.0)(40, 100.0)(1, "KL1(1) 300x600");
        w(0, "TEXT")(8, "LABEL")(10, 1530.0)(20, 750.0)(30, 0.0)(40, 100.0)(1, "A8@100/200(2)");
        // An in-situ text above the left quarter of the lower beam.
        w(0, "TEXT")(8, "LABEL")(10, 200.0)(20, 200.0)(30, 0.0)(40, 100.0)(1, "6C25 4/2");
        // Below it its bottom bars and, further on, its hoops.
        w(0, "TEXT")(8, "LABEL")(10, 2500.0)(20, -300.0)(30, 0.0)(40, 100.0)(1, "4C25");
        w(0, "TEXT")(8, "LABEL")(10, 4600.0)(20, -300.0)(30, 0.0)(40, 100.0)(1, "A8@100(2)");
        w.Line("LABEL", 4500, 3000, 4500, 2000);
        w(0, "TEXT")(8, "LABEL")(10, 4530.0)(20, 2500.0)(30, 0.0)(40, 100.0)(1, "KL1");
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("beams.dxf", w.Text());
    }

    TCaBluePrint& OpenBeamSheet()
    {
        TCaBluePrint* sheet = &OpenCadSheet(WriteBeams());
        // The drawing's top edge is the sheet's model Y 0: the net's axes lie
        // on the beams' centre lines.
        MapToFirstStoreyWithAxisNet(*sheet, {"6000"}, {"3000"}, {{0, 150}});
        // The bar checks know the diameters of the project's steel weights.
        for (const char* diameter : {"8", "25"})
            FForm.GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList()->AddProportion(diameter, "1", "1",
                                                                                                  "普通钢筋");
        return *sheet;
    }

    TCaGirderDistinguishCommand* Running() const
    {
        return dynamic_cast<TCaGirderDistinguishCommand*>(Board().GetMediator().GetCurrentCommand());
    }

    // The ribbon offers the action on the components page, which the window
    // need not show.
    void StartFromRibbon()
    {
        QAction* start = FForm.FindAction("actAutoCADGirder");
        ASSERT_NE(start, nullptr);
        start->setEnabled(true);
        start->trigger();
    }

    std::vector<TCaDigitizerShape*> PlacedBeams(TCaBluePrint& Sheet) const
    {
        std::vector<TCaDigitizerShape*> beams;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i)); shape && shape->GetComponentSetObj())
                beams.push_back(shape);
        return beams;
    }
    int DefinitionCount() const { return FForm.GetProject()->GetComponentSetList()->GetCount(); }
};

TEST_F(TGirderRecognitionWindow, PickedEdgesAndLabelsBecomeBeamsOfOneDefinitionAsOneUndoStep)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenBeamSheet();
    StartFromRibbon();
    ASSERT_NE(Running(), nullptr);
    std::string hint;
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上梁边线、梁标注（识别梁之前请先识别支座，否则无法正确识别变截面）");

    // A click on nothing picks nothing.
    Click(kvld::kLeftButton, 3000, 1500);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择梁边线、梁标注！");

    // Edges without labels: the right click asks, and No ends with nothing made.
    Click(kvld::kLeftButton, 3000, -150);
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "左键继续选择CAD图纸上梁边线、梁标注，右键生成梁构件，Esc键退出");
    FNotifier.FAnswer = false;
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前未拾取梁标识，是否继续拾取？");
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(PlacedBeams(sheet).empty());
    EXPECT_EQ(DefinitionCount(), 0);
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the taken layer shows again";

    // From the board's own action: edges and the label, then generate.
    QAction* boardStart = FForm.GetImageForm()->Actions().Find("actAutoCADGirder");
    ASSERT_NE(boardStart, nullptr);
    boardStart->setEnabled(true);
    boardStart->trigger();
    ASSERT_NE(Running(), nullptr);
    Click(kvld::kLeftButton, 3000, -150);
    Click(kvld::kLeftButton, 1600, 540);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"BEAM", "LABEL"}));
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(Running(), nullptr) << "the command ends after generating";

    const std::vector<TCaDigitizerShape*> beams = PlacedBeams(sheet);
    ASSERT_EQ(beams.size(), 2u);
    ASSERT_EQ(DefinitionCount(), 1);
    TCaComponentSet* kl1 = FForm.GetProject()->GetComponentSetList()->GetComponentSet(0);
    EXPECT_EQ(kl1->GetName(), "KL1");
    EXPECT_EQ(kl1->GetCompSubClass(), "框架梁");
    auto* section = dynamic_cast<TCaListParameterizeShape*>(kl1->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    std::string b;
    std::string h;
    section->GetShapeParamList()->GetParamExprByCode("b", b);
    section->GetShapeParamList()->GetParamExprByCode("h", h);
    EXPECT_EQ(b, "300");
    EXPECT_EQ(h, "600");
    std::vector<double> lines;
    for (TCaDigitizerShape* beam : beams) {
        EXPECT_EQ(beam->GetComponentSetObj(), kl1);
        TCaPointList* points = beam->GetPointList();
        ASSERT_EQ(points->GetCount(), 2);
        const GPointF p0 = points->GetPoint(0)->GetGPointF();
        const GPointF p1 = points->GetPoint(1)->GetGPointF();
        EXPECT_NEAR(p0.Y, p1.Y, 1e-6) << "straight along its axis";
        // The lower beam's end 150 short of the axis at 6000 reaches it.
        EXPECT_NEAR(std::abs(p1.X - p0.X), 6000, 1e-6) << p0.X << " " << p1.X;
        lines.push_back(p0.Y);
        EXPECT_TRUE(std::abs(p0.Y - 150) < 1e-6 || std::abs(p0.Y - 3150) < 1e-6) << "on an axis: " << p0.Y;
    }
    EXPECT_NEAR(std::abs(lines[0] - lines[1]), 3000, 1e-6);

    // The label texts are in the lower beam's girder labels.
    TCaDigitizerShape* lower = std::abs(lines[0]) < std::abs(lines[1]) ? beams[0] : beams[1];
    TCaGirderLableList* labels = TCaGirderDistinguishCommand::GetShapeLabelList(*lower);
    ASSERT_NE(labels, nullptr);
    ASSERT_EQ(labels->GetCount(), 2) << "the collective label and one per span";
    EXPECT_EQ(labels->GetCollectiveLable()->GetHoopSteel(), "A8@100/200(2)");
    TCaGirderLable* first = labels->FindBySpanNo("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLeftBearingSteel(), "6C25 4/2");
    EXPECT_EQ(first->GetErectionSteel(), "");
    EXPECT_EQ(first->GetDownSteel(), "4C25");
    EXPECT_EQ(first->GetHoopSteel(), "A8@100(2)");
    EXPECT_EQ(first->GetSteelLimbs(), "2");
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the taken layers show again";

    // A second run finds the definition by its name.
    StartFromRibbon();
    Click(kvld::kLeftButton, 3000, -150);
    Click(kvld::kLeftButton, 1600, 540);
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(PlacedBeams(sheet).size(), 4u);
    EXPECT_EQ(DefinitionCount(), 1);
    section->GetShapeParamList()->GetParamExprByCode("h", h);
    EXPECT_EQ(h, "600");
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_EQ(PlacedBeams(sheet).size(), 2u) << "each run is one undo step";

    // One undo takes the beams and their definition away.
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_TRUE(PlacedBeams(sheet).empty());
    EXPECT_EQ(DefinitionCount(), 0);
}

} // namespace

namespace {

// One beam drawn Width wide with its edges centred on y 0, labelled KL1
// 300x600 on a leader rising to y 1000, the drawing's top edge.
std::filesystem::path WriteOneBeam(const TGirderRecognitionWindow& Scene, double Width)
{
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("BEAM", 0, -Width / 2, 6000, -Width / 2).Line("BEAM", 0, Width / 2, 6000, Width / 2);
    w.Line("LABEL", 1500, 0, 1500, 1000);
    w(0, "TEXT")(8, "LABEL")(10, 1530.0)(20, 500.0)(30, 0.0)(40, 100.0)(1, "KL1(1) 300x600");
    w(0, "ENDSEC")(0, "EOF");
    return Scene.WriteDrawing("one.dxf", w.Text());
}

// The beam of WriteOneBeam recognised on a sheet whose axis runs along its
// centre line (the drawing's y 0 is the sheet's model Y 1000).
std::vector<TCaDigitizerShape*> RecogniseOneBeam(TGirderRecognitionWindow& Scene, double Width)
{
    TCaBluePrint& sheet = Scene.OpenCadSheet(WriteOneBeam(Scene, Width));
    Scene.MapToFirstStoreyWithAxisNet(sheet, {"6000"}, {"3000"}, {{0, 1000}});
    Scene.StartFromRibbon();
    if (!Scene.Running())
        return {};
    Scene.Click(kvld::kLeftButton, 3000, -Width / 2);
    Scene.Click(kvld::kLeftButton, 1600, 540);
    Scene.Click(kvld::kRightButton, 3000, 1500);
    return Scene.PlacedBeams(sheet);
}

std::string SectionWidth(TCaBaseParameterizeShape* Shape)
{
    std::string b = "?";
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape))
        section->GetShapeParamList()->GetParamExprByCode("b", b);
    return b;
}

TEST_F(TGirderRecognitionWindow, ABeamDrawnWiderThanItsDefinitionTakesTheDrawnWidthAndStaysOnItsAxis)
{
    const std::vector<TCaDigitizerShape*> beams = RecogniseOneBeam(*this, 340);
    ASSERT_EQ(beams.size(), 1u);
    TCaPointList* points = beams[0]->GetPointList();
    ASSERT_EQ(points->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(points->GetPoint(i)->GetGPointF().Y, 1000, 1e-6) << "point " << i << " on the axis";
    TCaPrjCompSpanList* spans = beams[0]->GetCurrentFloorSpanList();
    ASSERT_NE(spans, nullptr);
    ASSERT_EQ(spans->GetCount(), 1);
    TCaPrjCompSpan* span = spans->GetSpan(0);
    EXPECT_NEAR(span->GetLineWidth(), 340, 1e-6);
    EXPECT_NEAR(span->GetSpanOffSetValue(), 170, 1e-6) << "half the drawn width to each side";
    GLineSeg line;
    span->GetOffsetSpanLine(line);
    EXPECT_NEAR(line.P0.Y, 1000, 1e-6) << "the span's line stays on the axis";
    EXPECT_NEAR(line.P1.Y, 1000, 1e-6);
    auto* component = dynamic_cast<TCaComponent*>(span->GetSpanComponent());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(SectionWidth(component->GetParameterizeShape()), "340");
    auto* kl1 = static_cast<TCaComponentSet*>(beams[0]->GetComponentSetObj());
    EXPECT_EQ(SectionWidth(kl1->GetParameterizeShape()), "300") << "the definition keeps its section";
}

TEST_F(TGirderRecognitionWindow, ABeamDrawnWithin5OfItsDefinitionKeepsItsSection)
{
    const std::vector<TCaDigitizerShape*> beams = RecogniseOneBeam(*this, 304);
    ASSERT_EQ(beams.size(), 1u);
    TCaPrjCompSpanList* spans = beams[0]->GetCurrentFloorSpanList();
    ASSERT_NE(spans, nullptr);
    ASSERT_EQ(spans->GetCount(), 1);
    TCaPrjCompSpan* span = spans->GetSpan(0);
    EXPECT_NEAR(span->GetLineWidth(), 300, 1e-6);
    EXPECT_NEAR(span->GetSpanOffSetValue(), 150, 1e-6) << "152 is within 2 of the half width";
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(beams[0]->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->GetISOS());
    GLineSeg line;
    span->GetOffsetSpanLine(line);
    EXPECT_NEAR(line.P0.Y, 1000, 1e-6);
}

} // namespace

namespace {

// Two beams KL1 on the axes y 0 and 3000 of the drawing, 18000 long over
// three bays, and a size text 250x500 above the middle bay of the lower one,
// the drawing's last entity; Before writes what precedes them.
std::filesystem::path WriteThreeSpanBeams(const TGirderRecognitionWindow& Scene,
                                          const std::function<void(TDxfWriter&)>& Before = {},
                                          std::string_view FileName = "three.dxf")
{
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    if (Before)
        Before(w);
    w.Line("BEAM", 0, -150, 18000, -150).Line("BEAM", 0, 150, 18000, 150);
    w.Line("BEAM", 0, 2850, 18000, 2850).Line("BEAM", 0, 3150, 18000, 3150);
    w.Line("LABEL", 7500, 0, 7500, 1000);
    w(0, "TEXT")(8, "LABEL")(10, 7530.0)(20, 500.0)(30, 0.0)(40, 100.0)(1, "KL1(3) 300x600");
    w.Line("LABEL", 4500, 3000, 4500, 2000);
    w(0, "TEXT")(8, "LABEL")(10, 4530.0)(20, 2500.0)(30, 0.0)(40, 100.0)(1, "KL1");
    w(0, "TEXT")(8, "LABEL")(10, 8800.0)(20, 250.0)(30, 0.0)(40, 100.0)(1, "250x500");
    w(0, "ENDSEC")(0, "EOF");
    return Scene.WriteDrawing(FileName, w.Text());
}

std::string SectionSize(TCaBaseParameterizeShape* Shape)
{
    std::string b = "?";
    std::string h = "?";
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape)) {
        section->GetShapeParamList()->GetParamExprByCode("b", b);
        section->GetShapeParamList()->GetParamExprByCode("h", h);
    }
    return b + "x" + h;
}

std::vector<std::string> SpanSizes(TCaDigitizerShape& Beam)
{
    std::vector<std::string> sizes;
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(Beam.GetPrjComponent());
    TCaSpanParameterizeShapeList* shapes = placed ? placed->GetSpanShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i)
        sizes.push_back(SectionSize(shapes->GetShape(i)));
    return sizes;
}

TEST_F(TGirderRecognitionWindow, ASizeTextBesideTheMiddleSpanChangesThatSpanInEveryThreeSpanInstance)
{
    TCaBluePrint& sheet = OpenCadSheet(WriteThreeSpanBeams(*this));
    MapToFirstStoreyWithAxisNet(sheet, {"6000", "6000", "6000"}, {"3000"}, {{0, 150}});
    StartFromRibbon();
    ASSERT_NE(Running(), nullptr);
    // The board shows the drawing's middle.
    Click(kvld::kLeftButton, 9000, -150);
    Click(kvld::kLeftButton, 7600, 540);
    Click(kvld::kRightButton, 9000, 1500);
    std::vector<TCaDigitizerShape*> beams = PlacedBeams(sheet);
    ASSERT_EQ(beams.size(), 2u);
    ASSERT_EQ(DefinitionCount(), 1);

    // Pillars at the inner axes split each beam into three spans.
    TCaDigitizerShape* lowest = nullptr;
    for (TCaDigitizerShape* beam : beams) {
        const TCaNonUndoableScope setUp;
        const GPointF p0 = beam->GetPointList()->GetPoint(0)->GetGPointF();
        if (std::abs(p0.Y - 150) < 1e-6)
            lowest = beam;
        for (double x : {6000.0, 12000.0}) {
            TCaDigitizerShape* pillar = kvld::test::AddRectShape(sheet, "Z1", x - 200, p0.Y - 200, x + 200, p0.Y + 200);
            TCaSpanCalcMediator spans;
            spans.SetGirder(beam);
            ASSERT_TRUE(spans.AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 1, 1));
        }
        ASSERT_EQ(beam->GetCurrentFloorSpanList()->GetCount(), 3);
    }
    ASSERT_NE(lowest, nullptr);
    for (TCaDigitizerShape* beam : beams)
        ASSERT_EQ(SpanSizes(*beam), (std::vector<std::string>(3, "300x600"))) << "the spans take the definition's section";

    // The size text as the lowest beam's label, read by a running command.
    StartFromRibbon();
    ASSERT_NE(Running(), nullptr);
    const std::size_t last = Board().GetCadGraphic()->GetDocument().Entities.size() - 1;
    Running()->ApplySpanSizeTexts({Board().GetCadGraphic()->HandleOf(-1, last)}, *lowest);
    for (TCaDigitizerShape* beam : beams)
        EXPECT_EQ(SpanSizes(*beam), (std::vector<std::string>{"300x600", "250x500", "300x600"}))
            << (beam == lowest ? "the labelled beam" : "the other three-span beam");
}

} // namespace

namespace {

// The beams of WriteThreeSpanBeams with a pillar KZ1 of 400 x 400 at each
// inner axis of both, drawn as closed polylines on "COLU", each named by a
// text on "ZTEXT" beside it.
std::filesystem::path WriteThreeSpanBeamsOnPillars(const TGirderRecognitionWindow& Scene)
{
    const auto pillars = [](TDxfWriter& W) {
        for (double y : {0.0, 3000.0})
            for (double x : {6000.0, 12000.0}) {
                W(0, "LWPOLYLINE")(8, "COLU")(90, "4")(70, "1");
                W(10, x - 200)(20, y - 200)(10, x + 200)(20, y - 200)(10, x + 200)(20, y + 200)(10, x - 200)(20, y + 200);
                W(0, "TEXT")(8, "ZTEXT")(10, x + 250)(20, y + 250)(30, 0.0)(40, 100.0)(1, "KZ1");
            }
    };
    return WriteThreeSpanBeams(Scene, pillars, "pillared.dxf");
}

// As the user works: "识别柱" first, so that the beams meet their supports
// when "识别梁" places and recalculates them; the size text among the
// picked labels then changes the middle span of every three-span instance.
TEST_F(TGirderRecognitionWindow, ASizeTextOnBeamsWhosePillarsCameFirstChangesItsSpan)
{
    TCaBluePrint& sheet = OpenCadSheet(WriteThreeSpanBeamsOnPillars(*this));
    MapToFirstStoreyWithAxisNet(sheet, {"6000", "6000", "6000"}, {"3000"}, {{0, 150}});
    TCaCADSettingList* options = kvld::CADSettingList();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / TCaCADSettingList::kFileName), 0);
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TfrmPillarSampleDistConfirmForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->rbRectangle->setChecked(true);
        form->btnYes->click();
    });
    QAction* pillars = FForm.FindAction("actAutoCADPill");
    ASSERT_NE(pillars, nullptr);
    pillars->setEnabled(true);
    pillars->trigger();
    ASSERT_NE(dynamic_cast<TCaPillarDistinguishCommand*>(Board().GetMediator().GetCurrentCommand()), nullptr);
    Click(kvld::kLeftButton, 6200, 0);
    Click(kvld::kLeftButton, 6350, 3300);
    Click(kvld::kRightButton, 9000, 1500);
    TCaComponentSet* kz1 = Definition("KZ1");
    ASSERT_NE(kz1, nullptr) << FNotifier.FMessages.back().FText;
    ASSERT_EQ(kz1->GetInstanceCount(), 4);

    StartFromRibbon();
    ASSERT_NE(Running(), nullptr);
    Click(kvld::kLeftButton, 9000, -150);
    Click(kvld::kLeftButton, 7600, 540);
    Click(kvld::kRightButton, 9000, 1500);
    const std::vector<TCaDigitizerShape*> beams = PlacedOf(sheet, "框架梁");
    ASSERT_EQ(beams.size(), 2u);
    for (TCaDigitizerShape* beam : beams) {
        ASSERT_EQ(beam->GetCurrentFloorSpanList()->GetCount(), 3) << "the pillars split each beam";
        EXPECT_EQ(SpanSizes(*beam), (std::vector<std::string>{"300x600", "250x500", "300x600"}));
    }
}

} // namespace

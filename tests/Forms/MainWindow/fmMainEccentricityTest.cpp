// "偏心设置" through the real main window's board: the window of pillars
// moves them along the turned net, halves and refuses mixed values, and
// makes one undo step of a batch; the window of line shapes shows the
// distances of a beam from the axis beside it and moves it sideways; the
// panel of the line being drawn splits its width. The board's break of a
// line asks "定位分段点" for the split point.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapePoint.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unCaCustomHint.h"
#include "Forms/Properties/fmAreaComPxEdit.h"
#include "Forms/Properties/fmComLineAreaPxSet.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/Properties/fmLocateSubsection.h"
#include "support/OrthoAxisNet.h"

#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TEccentricityWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaBluePrint* FSheet = nullptr;
    TCaOrthoAxisNet* FNet = nullptr;

    // Drawing a definition starts its command by class name.
    TEccentricityWindow() { RegisterCommandClasses(); }
    ~TEccentricityWindow() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }

    // One sheet linked to a net of 3000 bays whose insert point is the origin.
    void Open()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("偏心", {"一层平面"}), "偏心");
        TCaProject& project = *FForm.GetProject();
        FSheet = FForm.GetCurrentBluePrint();
        ASSERT_NE(FSheet, nullptr);
        TCaNonUndoableScope building;
        FNet = kvld::test::AddOrthoAxisNet(project, {"3000", "3000"}, {"6000"});
        dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink())->SetHasAxisNet(true);
    }
    // A placed component of the kind with a rectangle section.
    TCaBluePrintComponent* Define(const char* Name, const char* Category, const char* SubClass, const char* Digitizer,
                                  std::vector<std::array<const char*, 3>> Props = {})
    {
        TCaNonUndoableScope building;
        const kvld::test::TDrawnKind kind{Name, Category, SubClass, nullptr, Digitizer, "面积", "Area", {}, Props};
        TCaBluePrintComponent* component = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
        component->SetParameterizeShape(GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape"));
        return component;
    }
    TCaDigitizerShape* Draw(TCaBluePrintComponent& Component, const kvld::TShapeGraphicClass* Graphic,
                            const std::vector<GPointF>& Points)
    {
        TCaNonUndoableScope building;
        TCaDigitizerShape* shape = kvld::test::DrawOnSheet(*FSheet, Component, Graphic, Points);
        shape->SetSelected(true);
        return shape;
    }
    // A pillar of another component spanning X1..X2 and Y1..Y2.
    TCaDigitizerShape* Pillar(double X1, double Y1, double X2, double Y2)
    {
        TCaBluePrintComponent* pillar = Define("Z1", "柱", "框架柱", "面");
        return Draw(*pillar, kvld::GraphicClassOf<TCaShapeArea>(), {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}});
    }
    TCaBluePrintComponent* Beam()
    {
        return Define("KL1", "梁", "框架梁", "线式面", {{"线宽", "240", "mm"}});
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    TfrmAreaComPxEdit& AreaWindow() const { return *FForm.GetImageForm()->AreaEccentricityForm(); }
    TfrmComLineAreaPxSet& LineWindow() const { return *FForm.GetImageForm()->LineEccentricityForm(); }
    static void Type(QLineEdit& Box, const char* Text)
    {
        Box.selectAll();
        QTest::keyClicks(&Box, Text);
    }
    // The whole text at once, as pasted.
    static void Paste(QLineEdit& Box, const char* Text)
    {
        Box.setText(Text);
        emit Box.textEdited(Box.text());
    }
    static std::string Text(const QLineEdit* Box) { return Box->text().toStdString(); }
    static std::string Text(const QAbstractSpinBox* Box) { return Box->text().toStdString(); }
    // Typed key by key over the whole text, as a person does.
    static void Type(QAbstractSpinBox& Box, const char* Text)
    {
        Box.selectAll();
        QTest::keyClicks(&Box, Text);
    }
    // The shape's first piece marked, as a click on it marks it, with the
    // stretch its calculation left from Start to End over the shape's vertices.
    static void MarkPiece(TCaDigitizerShape& Shape, GPointF Start, GPointF End)
    {
        TCaNonUndoableScope building;
        TCaMultiPolygon* marked = Shape.GetFloorPolygons()->GetCurrentFloorPolygons()->GetPolygon(0);
        ASSERT_NE(marked, nullptr);
        marked->SetMarked(true);
        TCaMultiPolygonLine& line = marked->GetLine();
        const TCaPointList& vertices = *Shape.GetPointList();
        line.SetStartX(Start.X);
        line.SetStartY(Start.Y);
        line.SetEndX(End.X);
        line.SetEndY(End.Y);
        line.StartIndex = 0;
        line.EndIndex = vertices.GetCount() - 2;
        line.BuildFromPolyline(&vertices);
    }
    static GPointF First(TCaDigitizerShape& Shape) { return Shape.GetPointList()->GetPoint(0)->GetGPointF(); }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

TEST_F(TEccentricityWindow, APillarMovesAlongTheTurnedNetInOneStep)
{
    Open();
    {
        const TCaNonUndoableScope setUp;
        FNet->SetRotateAngle(90);
    }
    TCaDigitizerShape* pillar = Pillar(-100, -300, 500, 300);
    ASSERT_NE(FForm.GetImageForm()->AreaEccentricityForm(), nullptr) << "made by the main window and lent";
    Board().EccentricityEdit();
    TfrmAreaComPxEdit& window = AreaWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "设置 Z1 偏心距");
    const double left = std::stod(Text(window.edtLeftPX));
    const GPointF before = First(*pillar);
    Type(*window.edtLeftPX, std::to_string(static_cast<int>(left) + 100).c_str());
    window.btn1->click();
    EXPECT_NEAR(First(*pillar).X - before.X, 0, 1e-6);
    EXPECT_NEAR(First(*pillar).Y - before.Y, 100, 1e-6);
    EXPECT_EQ(FRecording.Captions(), Texts{"偏心设置<Z1>"});

    // Unchanged values move nothing.
    const GPointF moved = First(*pillar);
    window.btn1->click();
    EXPECT_NEAR(First(*pillar).X, moved.X, 1e-9);
    EXPECT_NEAR(First(*pillar).Y, moved.Y, 1e-9);
    FForm.actProjectCloseExecute();
    EXPECT_FALSE(window.isVisible()) << "the project's close closes it";
}

TEST_F(TEccentricityWindow, PillarsHalveRefuseMixedValuesAndMoveAsABatch)
{
    Open();
    TCaDigitizerShape* pillar = Pillar(-100, -300, 500, 300);
    Board().EccentricityEdit();
    TfrmAreaComPxEdit& window = AreaWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ((Texts{Text(window.edtLeftPX), Text(window.edtRightPX), Text(window.edtUpPx), Text(window.edtDownPx)}),
              (Texts{"100", "500", "300", "300"}));
    window.rztbtnlraverage->click();
    EXPECT_EQ(Text(window.edtLeftPX), "300");
    EXPECT_EQ(Text(window.edtRightPX), "300");
    // The linked partner follows a typed value; a lone "-" stays, an empty box is 0.
    Type(*window.edtUpPx, "250");
    EXPECT_EQ(Text(window.edtDownPx), "350");
    Type(*window.edtUpPx, "-");
    EXPECT_EQ(Text(window.edtUpPx), "-");
    window.edtUpPx->selectAll();
    QTest::keyClick(window.edtUpPx, Qt::Key_Backspace);
    EXPECT_EQ(Text(window.edtUpPx), "0");

    // A second pillar with the same sides but other upper and lower ones.
    TCaDigitizerShape* other = Pillar(-100, -200, 500, 400);
    Board().EccentricityEdit();
    EXPECT_EQ(Text(window.edtLeftPX), "100");
    EXPECT_EQ(Text(window.edtUpPx), "?");
    EXPECT_EQ(Text(window.edtDownPx), "?");
    FNotifier.FMessages.clear();
    const GPointF before = First(*pillar);
    window.btn1->click();
    EXPECT_EQ(Messages(), Texts{"偏心值有误,请输入正确的偏心值！"});
    EXPECT_TRUE(FRecording.Captions().empty());

    // Four alike pillars are one step.
    {
        TCaNonUndoableScope building;
        other->MoveBy(0, -100);
    }
    Pillar(-100, -300, 500, 300);
    Pillar(-100, -300, 500, 300);
    Board().EccentricityEdit();
    ASSERT_EQ(Text(window.edtUpPx), "300");
    Type(*window.edtLeftPX, "150");
    window.btn1->click();
    EXPECT_NEAR(First(*pillar).X - before.X, -50, 1e-6);
    EXPECT_NEAR(First(*other).X - before.X, -50, 1e-6);
    EXPECT_EQ(FRecording.Captions(), Texts{"批量偏心设置<Z1>"});

    // A box without a number refuses Apply and opens no step.
    Type(*window.edtUpPx, "-");
    FNotifier.FMessages.clear();
    window.btn1->click();
    EXPECT_EQ(FRecording.Captions().size(), 1U);
    EXPECT_EQ(Messages().size(), 1U);
    FForm.actProjectCloseExecute();
}

TEST_F(TEccentricityWindow, ABeamShowsItsDistancesFromTheAxisAndMovesSideways)
{
    Open();
    TCaBluePrintComponent* beam = Beam();
    // Drawn east on its centre line, 100 beside the axis Y = 0, which lies on its right.
    TCaDigitizerShape* shape = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{1000, -100}, {5000, -100}});
    {
        const TCaNonUndoableScope setUp;
        dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic())->SetExtendDataPX(120);
    }
    Board().EccentricityEdit();
    TfrmComLineAreaPxSet& window = LineWindow();
    ASSERT_TRUE(window.isVisible()) << (Messages().empty() ? "" : Messages().front());
    EXPECT_FALSE(AreaWindow().isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "设置 KL1 偏心距");
    EXPECT_EQ(Text(window.edtLeftPX), "220");
    EXPECT_EQ(Text(window.edtRightPX), "20");
    Type(*window.edtLeftPX, "240");
    EXPECT_EQ(Text(window.edtRightPX), "0");
    window.btn1->click();
    EXPECT_NEAR(First(*shape).X, 1000, 1e-6);
    EXPECT_NEAR(First(*shape).Y, -120, 1e-6) << "20 along (0, -1)";
    EXPECT_EQ(FRecording.Captions(), Texts{"偏心设置<KL1>"});

    // Beyond the limit the box is refused and the split comes back.
    FNotifier.FMessages.clear();
    Paste(*window.edtLeftPX, "88888889");
    EXPECT_EQ(Messages(), Texts{"左偏心距不能大于88888888mm,请重新输入"});
    EXPECT_EQ(Text(window.edtLeftPX), "240");
    EXPECT_EQ(Text(window.edtRightPX), "0");
    FForm.actProjectCloseExecute();
}

TEST_F(TEccentricityWindow, ABentBeamIsNotForTheWindow)
{
    Open();
    TCaBluePrintComponent* beam = Beam();
    Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{1000, -100}, {3000, -100}, {5000, -200}});
    FNotifier.FMessages.clear();
    Board().EccentricityEdit();
    EXPECT_FALSE(LineWindow().isVisible());
    EXPECT_EQ(Messages(), Texts{"您选择的构件不支持偏心功能！"});
    FForm.actProjectCloseExecute();
}

TEST_F(TEccentricityWindow, TheLinePanelSplitsTheWidthWhileABeamIsDrawn)
{
    Open();
    // A write of the panel between steps faults here instead of refusing the next undo.
    const kvld::test::TStrictPagesScope strict;
    TCaBluePrintComponent* beam = Beam();
    TCaComponentSet* definition = beam->GetComponentSetObj();
    auto* panel = FForm.findChild<TfrmLineAreaPXSet*>();
    ASSERT_NE(panel, nullptr);
    kvld::TLineAreaPXSet::SetCollapsed(false);
    FForm.GetProject()->GetComponentSetList()->SetCurrentComponentSet(definition);
    Board().StartDrawingCurrentSet(true);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->lblTitle->text().toStdString(), "设置 KL1 偏心距");
    EXPECT_EQ(Text(panel->edtLeftPx), "120");
    EXPECT_EQ(Text(panel->edtRightPx), "120");
    // Hovering the collapse button tells what a click does; leaving it lets
    // the hint fade out.
    const auto hover = [&](QEvent::Type Kind) {
        QEvent event(Kind);
        QApplication::sendEvent(panel->btnHide, &event);
    };
    EXPECT_EQ(panel->Hint()->Title.toStdString(), "缩合窗体");
    hover(QEvent::Enter);
    EXPECT_EQ(panel->Hint()->WindowCount(), 1);
    EXPECT_TRUE(panel->Hint()->Fader().GetShowing());
    hover(QEvent::Leave);
    EXPECT_FALSE(panel->Hint()->Fader().GetShowing());
    panel->btnHide->click();
    EXPECT_EQ(panel->Hint()->Title.toStdString(), "展开窗体");
    panel->btnHide->click();
    Type(*panel->edtLeftPx, "100");
    EXPECT_EQ(Text(panel->edtRightPx), "140");
    EXPECT_DOUBLE_EQ(definition->GetPX(), 100);
    EXPECT_TRUE(definition->GetPXIsOwner());
    // Each key typed is a step of its own; undo ends the drawing, which then
    // starts again.
    EXPECT_EQ(FRecording.Captions(), Texts(3, "修改构件类属性"));
    FForm.actUndoExecute();
    EXPECT_DOUBLE_EQ(definition->GetPX(), 10);
    FForm.actRedoExecute();
    EXPECT_DOUBLE_EQ(definition->GetPX(), 100);
    FForm.GetProject()->GetComponentSetList()->SetCurrentComponentSet(definition);
    Board().StartDrawingCurrentSet(true);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(Text(panel->edtLeftPx), "100");

    // The base-line switch of the line being drawn: the whole width left,
    // then right, then the split again; the boxes are locked meanwhile.
    TCaDigitizerShape* drawn = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, 0}, {3000, 0}});
    FSheet->SetCurrentShape(drawn);
    auto& line = *dynamic_cast<TCaShapeLineArea*>(drawn->GetShapeGraphic());
    {
        const TCaNonUndoableScope setUp;
        line.SetExtendDataPX(100);
    }
    const auto state = [&] {
        return Text(panel->edtLeftPx) + "/" + Text(panel->edtRightPx) + (panel->lblWarning->isVisible() ? " locked" : "");
    };
    panel->SwitchBaseLine(drawn);
    EXPECT_EQ(state(), "240/0 locked");
    EXPECT_EQ(line.GetBaseLineType(), 3);
    EXPECT_FALSE(panel->edtLeftPx->isEnabled());
    panel->SwitchBaseLine(drawn);
    EXPECT_EQ(state(), "0/240 locked");
    panel->SwitchBaseLine(drawn);
    EXPECT_EQ(state(), "100/140");
    EXPECT_DOUBLE_EQ(line.GetExtendDataPX(), 100);
    // The sheet shown again refills the panel from the shape being drawn.
    {
        const TCaNonUndoableScope setUp;
        line.SetExtendDataPX(60);
    }
    Board().SheetLoadFinished(true);
    EXPECT_EQ(state(), "60/180");
    {
        const TCaNonUndoableScope setUp;
        line.SetExtendDataPX(100);
    }
    Board().SheetLoadFinished(true);

    FNotifier.FMessages.clear();
    Paste(*panel->edtLeftPx, "88888889");
    EXPECT_EQ(Messages(), Texts{"左偏心距不能大于88888888mm,请重新输入"});
    EXPECT_EQ(state(), "100/140");
    FSheet->SetCurrentShape(nullptr);

    // The close button leaves the shared flag collapsed: the point panel
    // sees it too; the next definition drawn brings the panel back.
    panel->btnClosed->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(kvld::TAreaComSetPXInput::IsPanelCollapsed());
    Board().StartDrawingCurrentSet(true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->pnlBody->isVisible());
    kvld::TLineAreaPXSet::SetCollapsed(false);
    FForm.actProjectCloseExecute();
}

TEST_F(TEccentricityWindow, TheSplitPointIsTypedOnTheClickedSegmentOrTheWholeLine)
{
    Open();
    TCaBluePrintComponent* beam = Beam();
    TCaDigitizerShape* straight = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, 0}, {6000, 0}});
    {
        // A door hosted on the beam 1000 from its start.
        TCaNonUndoableScope building;
        TCaDigitizerShape* door = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{1000, 300}, {1800, 300}});
        door->SetSelected(false);
        TCaPointList* points = door->GetPointList();
        points->Clear();
        points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 1000, 0);
        points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 1800, 0);
        straight->AddParasiticPoint(dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(0)));
    }
    FSheet->SetCurrentShape(straight);
    Texts shown;
    Texts taken;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmLocateSubsection*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = {dialog->windowTitle().toStdString(), Text(dialog->edtFirstLineXVerify),
                 Text(dialog->edtSeconeLineXVerify),
                 dialog->pgcBreakLine->isTabVisible(1) ? "总长" : "单段长 only"};
        FNotifier.FMessages.clear();
        Type(*dialog->edtFirstLineXVerify, "1000");
        dialog->btnOk->click();
        taken = Messages();
        stayed = dialog->isVisible();
        dialog->btn1->click();
    });
    int index = 0;
    double x = 2500;
    double y = 0;
    EXPECT_FALSE(Board().OnLocateBreakPoint(index, x, y)) << "cancelled";
    EXPECT_EQ(shown, (Texts{"定位分段点", "2500.00", "3500.00", "单段长 only"}));
    EXPECT_EQ(taken, Texts{"该位置存在其它构件布置点，请重输!"});
    EXPECT_TRUE(stayed) << "the door's place is refused and the dialog stays";

    // Segments of 4000 and 3000, clicked 1000 into the second.
    TCaDigitizerShape* bent = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, 0}, {4000, 0}, {7000, 0}});
    FSheet->SetCurrentShape(bent);
    Texts texts;
    Texts refusals;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmLocateSubsection*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        texts = {dialog->lblTotalLength->text().toStdString(), Text(dialog->edtFirstLineXVerify),
                 Text(dialog->edtSeconeLineXVerify), Text(dialog->edtAllFirstLineXVerify),
                 Text(dialog->edtAllSeconeLineXVerify)};
        FNotifier.FMessages.clear();
        Type(*dialog->edtFirstLineXVerify, "4000");
        texts.push_back(Text(dialog->edtFirstLineXVerify) + "/" + Text(dialog->edtSeconeLineXVerify));
        dialog->btnOk->click();
        refusals = Messages();
        EXPECT_TRUE(dialog->isVisible()) << "a zero length keeps it open";
        Type(*dialog->edtSeconeLineXVerify, "1500");
        dialog->btnOk->click();
    });
    index = 1;
    x = 5000;
    const std::optional<double> ratio = Board().OnLocateBreakPoint(index, x, y);
    EXPECT_EQ(texts, (Texts{"长度：3000.00mm", "1000.00", "2000.00", "5000.00", "2000.00", "3000.00/0.00"}));
    EXPECT_EQ(refusals, (Texts{"第一段的长度已超过总长，请重输!", "长度不能为0，请重输!"}));
    ASSERT_TRUE(ratio);
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(*ratio, 0.5);
    EXPECT_DOUBLE_EQ(x, 5500);
    FSheet->SetCurrentShape(nullptr);
    FForm.actProjectCloseExecute();
}

// The calculation cut the beam at 250 and 6750 (the faces of what it meets);
// the split is measured on that stretch over the beam's own vertices, and
// answered in the beam's vertex numbering. (A shape without such a stretch is
// measured over its vertices from end to end, as above.)
TEST_F(TEccentricityWindow, TheSplitPointIsMeasuredOnTheLineTheCalculationCut)
{
    Open();
    TCaBluePrintComponent* beam = Beam();
    TCaDigitizerShape* bent = Draw(*beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, 0}, {4000, 0}, {7000, 0}});
    FSheet->SetCurrentShape(bent);
    MarkPiece(*bent, GPointF{250, 0}, GPointF{6750, 0});
    struct TCase {
        bool FWholeLine;
        const char* FTyped;
        int FIndex;
        double FRatio;
        double FX;
    };
    // On the vertex between the segments, then 500 into the clicked segment.
    const TCase cases[] = {{true, "3750", 1, 0, 4000}, {false, "500", 1, 500.0 / 2750, 4500}};
    for (const TCase& c : cases) {
        Texts texts;
        bool rightAlignedWithFiveDecimals = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmLocateSubsection*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const kvld::TLengthSpinBox* first = dialog->edtFirstLineXVerify;
            rightAlignedWithFiveDecimals = first->decimals() == 5 && (first->alignment() & Qt::AlignRight);
            texts = {dialog->lblTotalLength->text().toStdString(), Text(dialog->edtFirstLineXVerify),
                     Text(dialog->edtSeconeLineXVerify), dialog->lblAllTotalLength->text().toStdString(),
                     Text(dialog->edtAllFirstLineXVerify), Text(dialog->edtAllSeconeLineXVerify)};
            if (c.FWholeLine)
                dialog->pgcBreakLine->setCurrentWidget(dialog->tsAllLine);
            Type(c.FWholeLine ? *dialog->edtAllFirstLineXVerify : *dialog->edtFirstLineXVerify, c.FTyped);
            dialog->btnOk->click();
            if (dialog->isVisible())
                dialog->btn1->click();
        });
        int index = 1;
        double x = 5000;
        double y = 0;
        const std::optional<double> ratio = Board().OnLocateBreakPoint(index, x, y);
        EXPECT_EQ(texts, (Texts{"长度：2750.00mm", "1000.00", "1750.00", "长度：6500.00mm", "4750.00", "1750.00"}))
            << c.FTyped;
        EXPECT_TRUE(rightAlignedWithFiveDecimals);
        ASSERT_TRUE(ratio) << c.FTyped;
        EXPECT_EQ(index, c.FIndex) << c.FTyped;
        EXPECT_DOUBLE_EQ(*ratio, c.FRatio) << c.FTyped;
        EXPECT_DOUBLE_EQ(x, c.FX) << c.FTyped;
        EXPECT_DOUBLE_EQ(y, 0) << c.FTyped;
    }
    FSheet->SetCurrentShape(nullptr);
    FForm.actProjectCloseExecute();
}

// A change made in "工程构件" leaves what the board showed for the old
// selection behind: the eccentricity window of the pillar hides and the
// selected hanging bar is unselected, other steel shapes stay selected.
TEST_F(TEccentricityWindow, AChangeInTheComponentPanelPutsTheEccentricityWindowAndHangingBarsAway)
{
    Open();
    TCaBluePrintComponent* pillar = Define("Z1", "柱", "框架柱", "面");
    Draw(*pillar, kvld::GraphicClassOf<TCaShapeArea>(), {{-100, -300}, {500, -300}, {500, 300}, {-100, 300}});
    TCaSteelDigitizerShape* hanging = nullptr;
    TCaSteelDigitizerShape* other = nullptr;
    {
        const TCaNonUndoableScope setUp;
        // Listed under the sheet's floor in "工程构件".
        pillar->GetComponentSetObj()->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
        const auto add = [this](const kvld::TShapeGraphicClass* Graphic) {
            auto* shape = kvld::NewObject<TCaSteelDigitizerShape>();
            shape->SetOwner(FSheet->GetSteelShapeList());
            FSheet->GetSteelShapeList()->Add(shape);
            shape->SetGraphicClass(Graphic);
            shape->SetSelected(true);
            return shape;
        };
        hanging = add(kvld::GraphicClassOf<TCaHangingSteelShape>());
        other = add(kvld::GraphicClassOf<TCaSteelShapePoint>());
    }
    ASSERT_EQ(hanging->GetSteelType(), "吊筋");
    ASSERT_NE(other->GetSteelType(), "吊筋");
    Board().EccentricityEdit();
    ASSERT_TRUE(AreaWindow().isVisible());

    // The expand glyph of the sub-class line: a change of the panel alone.
    FForm.FindAction("actFrmComponentSet")->trigger();
    FForm.GetProject()->NotifyObservers(nullptr);
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    ASSERT_GT(panel.Logic().GetRowCount(), 0);
    ASSERT_TRUE(AreaWindow().isVisible());
    ASSERT_TRUE(hanging->GetSelected());
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(8, panel.Logic().Metrics.RowHeight / 2));
    EXPECT_FALSE(AreaWindow().isVisible());
    EXPECT_FALSE(hanging->GetSelected());
    EXPECT_TRUE(other->GetSelected());
    FForm.actProjectCloseExecute();
}

} // namespace

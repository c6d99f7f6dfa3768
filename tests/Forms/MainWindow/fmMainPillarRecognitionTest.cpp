// Irregular pillars recognised by name and by point through the real main
// window on a drawing drawn in centimetres: the form "识别柱" opens with the
// command, the typed section (millimetres) is checked against the outline on
// the sheet, and every outline carrying the confirmed name, in any letter
// case, becomes an instance of one definition.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCaMatchedEntity.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfo.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/SheetFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// A pillar outline of the drawing: its corner, the lengths of its first and
// second edge (centimetres) and its label.
struct TPillar {
    double X;
    double Y;
    double First;
    double Second;
    const char* Label;
};

// The scene for irregular pillars. OpenSheet writes and shows the drawing, then TakeMatched turns
// its entities into the lists the commands start with, so the two are called in this order. Click
// and Reached translate between drawing points and screen pixels.
struct TPillarRecognitionWindow : kvld::test::TMainWindowScene {
    // The commands are created through their registered classes, so registration has to come
    // before the first start.
    TPillarRecognitionWindow() { RegisterCommandClasses(); }
    ~TPillarRecognitionWindow() override
    {
        // The commands go first, while their classes are still registered.
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }

    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }

    // Each pillar a closed polyline followed by its label inside it.
    std::filesystem::path WriteDrawing(std::initializer_list<TPillar> Pillars)
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        // The long diagonal spreads the drawing to 2000 x 1000 whatever pillars a test adds, so
        // the picture covers the same area each time. TakeMatched passes over it, as it is neither
        // polyline nor text.
        w.Line("0", 0, 0, 2000, 1000);
        for (const TPillar& p : Pillars) {
            w(0, "LWPOLYLINE")(8, "柱边")(90, "4")(70, "1");
            w(10, p.X)(20, p.Y)(10, p.X + p.First)(20, p.Y)(10, p.X + p.First)(20, p.Y + p.Second)(10, p.X)(20,
                                                                                                        p.Y + p.Second);
            // Written directly after its outline, because TakeMatched pairs them by this order.
            // With a height of 5 it begins 5 to the right of and 20 above the corner.
            w(0, "TEXT")(8, "柱名")(10, p.X + 5)(20, p.Y + 20)(30, 0.0)(40, 5.0)(1, p.Label);
        }
        w(0, "ENDSEC")(0, "EOF");
        const std::filesystem::path path = FDir.Path() / "pillars.dxf";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is handed on.
        std::ofstream(path, std::ios::binary) << w.Text();
        return path;
    }

    // A CAD sheet of the first storey with an axis net, its drawing in centimetres.
    TCaBluePrint* OpenSheet(std::initializer_list<TPillar> Pillars)
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("识别工程", {"一层平面"}), "识别工程");
        TCaProject& project = *FForm.GetProject();
        TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
        EXPECT_NE(sheet, nullptr);
        // The drawing must be set before the sheet is shown, since showing it is what brings the
        // entities onto the board.
        sheet->SetImageFileName(WriteDrawing(Pillars).string());
        EXPECT_TRUE(Board().ShowBluePrint(sheet));
        kvld::test::LinkToAnAxisNet(project, *sheet);
        TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
        sheet->GetMapToFloor()->AddFloor(*storey);
        Board().FillFloorBox();
        const double horz = sheet->GetHorzScale();
        const double vert = sheet->GetVertScale();
        // One drawing unit is a centimetre and the typed sizes are millimetres. Ten times the
        // scale makes an edge of 40.1 count as 401.
        sheet->SetHorzScale(horz * 10);
        sheet->SetVertScale(vert * 10);
        // Messages from opening the project would otherwise appear in the first check of a test.
        FNotifier.FMessages.clear();
        return sheet;
    }

    // What the divider hands over: each polyline with the texts after it.
    void TakeMatched()
    {
        FMatched.clear();
        FLabels.clear();
        FAreas.clear();
        for (const kvld::cad::TCadEntity& e : Board().GetCadGraphic()->GetDocument().Entities) {
            if (e.Kind == kvld::cad::TCadEntityKind::Polyline) {
                FMatched.emplace_back();
                for (const kvld::cad::TCadPoint& p : e.Points)
                    FMatched.back().Outline.push_back({p.X, p.Y});
                // Added together with the entry in FMatched, so that equal indices mean the same
                // outline in both lists.
                FAreas.push_back(FMatched.back().Outline);
            } else if (e.Kind == kvld::cad::TCadEntityKind::Text && !FMatched.empty()) {
                FMatched.back().Texts.push_back(e);
                FLabels.push_back(e);
            }
        }
    }

    void Click(double CadX, double CadY, int Button = kvld::kLeftButton)
    {
        const kvld::TImagePoint at = Board().CadToImagePoint(CadX, CadY);
        const int x = Board().ImageToScreenX(at.X);
        const int y = Board().ImageToScreenY(at.Y);
        // The press reports the button as held and the release reports none, as a real mouse does.
        Board().ImageMouseDown(Button, Button == kvld::kLeftButton ? kvld::kLeftButtonDown : kvld::kRightButtonDown,
                               x, y);
        Board().ImageMouseUp(Button, 0, x, y);
    }

    // The drawing point a click at the pixel of (X, Y) reaches.
    GPointF Reached(double CadX, double CadY) const
    {
        // Takes the way of a click and back again. Screen positions are whole pixels, so the point
        // returned can differ slightly from the one asked for.
        const kvld::TImagePoint at = Board().CadToImagePoint(CadX, CadY);
        const kvld::TImagePoint back =
            Board().ScreenToImage(Board().ImageToScreenX(at.X), Board().ImageToScreenY(at.Y));
        const kvld::cad::TCadPoint cad = Board().GetCadGraphic()->ImageToCad(back.X, back.Y);
        return {cad.X, cad.Y};
    }

    static TfrmAbnormityPillarSteelInfo* AttributeForm()
    {
        // Hidden forms are passed over, so null means that no such form is on the screen.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* form = qobject_cast<TfrmAbnormityPillarSteelInfo*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }

    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        // Emptied with each reading, so a test sees a message once, in the check after the step
        // that caused it.
        FNotifier.FMessages.clear();
        return texts;
    }

    // The definitions the sheet's placed shapes belong to.
    static std::set<TCaComponentSet*> PlacedDefinitions(TCaBluePrint& Sheet)
    {
        // Instances of one definition fall together in the set, so a size of 1 proves that they
        // share it.
        std::set<TCaComponentSet*> sets;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (TCaBluePrintComponent* component = kvld::ComponentOf(dynamic_cast<TCaBaseShape*>(shapes->GetItem(i))))
                sets.insert(component->GetComponentSetObj());
        return sets;
    }

    TCaMatchedEntityList FMatched;
    std::vector<kvld::cad::TCadEntity> FLabels;
    std::vector<TArrayGPointF> FAreas;
};

TEST_F(TPillarRecognitionWindow, ByNameTheTypedSectionMeetsTheOutlineOnTheSheetAndOneNameGivesOneDefinition)
{
    // In millimetres the first three are 401 x 598, KZ7 is 404 x 600, KZ6 is 598 x 401, and the
    // last has a dimension in place of a name. The sizes are slightly off on purpose to try the
    // tolerance.
    TCaBluePrint* sheet = OpenSheet({{100, 100, 40.1, 59.8, "KZ5"},
                                     {300, 100, 40.1, 59.8, "kz5"},
                                     {500, 100, 40.1, 59.8, "KZ5"},
                                     {700, 100, 40.4, 60, "KZ7"},
                                     {900, 100, 59.8, 40.1, "KZ6"},
                                     {1100, 100, 40.1, 59.8, "600"}});
    ASSERT_NE(sheet, nullptr);
    TakeMatched();
    ASSERT_EQ(FMatched.size(), 6u);
    // The list is passed by address and has to stay unchanged in place while the command runs.
    ASSERT_TRUE(Board().GetDisposeCommandManager().StartPillarByName(&FMatched));
    TfrmAbnormityPillarSteelInfo* form = AttributeForm();
    ASSERT_NE(form, nullptr) << "the command opens the form";
    EXPECT_EQ(form->windowTitle().toStdString(), "识别柱");
    EXPECT_EQ(form->parentWidget(), &FForm);
    EXPECT_TRUE(form->edName->text().isEmpty());

    // A click beside every name, then one on a dimension.
    Click(150, 300);
    // Hits the text "600", which is a label of an outline but no possible name, so the message
    // differs from that of the click into empty space.
    Click(1107, 122);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"未点中柱名称或信息提取不全！", "请提取柱名称！"}));

    // The label picked fills the name; 400*600 fits 401 x 598 on the sheet.
    Click(107, 122);
    EXPECT_EQ(form->edName->text().toStdString(), "KZ5");
    form->edSize->setText("400*600");
    form->btnOK->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // One confirmation makes an instance for each of the three outlines, although the second is
    // labelled in small letters.
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 3);
    const std::set<TCaComponentSet*> made = PlacedDefinitions(*sheet);
    ASSERT_EQ(made.size(), 1u) << "KZ5, kz5 and KZ5 are one definition";
    EXPECT_EQ((*made.begin())->GetName(), "KZ5");
    // The definition belongs to the floor the sheet is mapped to.
    EXPECT_EQ((*made.begin())->GetFloorIDPath(), sheet->GetMapToFloor()->GetIDPath());
    EXPECT_TRUE(form->isVisible()) << "ready for the next name";
    EXPECT_TRUE(form->edName->text().isEmpty());

    // 404 x 600 is refused; the other orientation of 401 x 598 passes.
    Click(707, 122);
    // KZ7 is 4 too wide in one direction and is refused, while deviations of 1 and 2 passed for
    // KZ5.
    form->edSize->setText("400*600");
    form->btnOK->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"输入的截面尺寸与底图不符！"});
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 3);
    EXPECT_TRUE(form->isVisible());
    // The refusal left the form and the name as they were, so just the size is typed again.
    form->edSize->setText("400");
    form->btnOK->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"输入的截面尺寸与底图不符！"}) << "no \"*\" never fits";
    // Picking another label replaces the name that was refused. Its outline has the long side
    // first, and the same "400*600" still fits.
    Click(907, 122);
    form->edSize->setText("400*600");
    form->btnOK->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 4);

    // A name no outline carries.
    form->edName->setText("KZ9");
    form->btnOK->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"未点中柱名称或信息提取不全！"});
    EXPECT_TRUE(form->edName->text().isEmpty());

    // "取消" ends the command.
    form->btnCancel->click();
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TPillarRecognitionWindow, ByPointALabelThenAClickOnAnOutlinesBorderMakesThePillar)
{
    // The first is 598 x 402 and fits "400*600"; the second, 300 x 300, does not.
    TCaBluePrint* sheet = OpenSheet({{100, 100, 59.8, 40.2, "KZ8"}, {300, 100, 30, 30, "KZ9"}});
    ASSERT_NE(sheet, nullptr);
    TakeMatched();
    // By point the labels and the outlines come as separate lists, since the user brings them
    // together with two clicks.
    ASSERT_TRUE(Board().GetDisposeCommandManager().StartAbnormityPillarByPoint(&FLabels, &FAreas));
    TfrmAbnormityPillarSteelInfo* form = AttributeForm();
    ASSERT_NE(form, nullptr);

    Click(107, 122);
    EXPECT_EQ(form->edName->text().toStdString(), "KZ8");
    form->edSize->setText("400*600");
    form->btnOK->click();
    // Unlike the command by name, the form disappears after OK and the command waits for a click
    // on an outline.
    EXPECT_FALSE(form->isVisible());
    // Beside every outline nothing happens; the other outline does not fit.
    Click(250, 300);
    Click(315, 115);
    // Exactly one message for two clicks: the click beside the outlines stays silent, and the one
    // inside KZ9's outline is refused for its size.
    EXPECT_EQ(Messages(), std::vector<std::string>{"所选柱线与标注不合，请选择别的柱线"});
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 0);
    // On the border of 598 x 402, where a click on the screen reaches.
    const GPointF border = Reached(100, 120);
    for (GPointF& p : FAreas[0])
        p.X += border.X - 100;
    Click(100, 120);
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 1);
    const std::set<TCaComponentSet*> made = PlacedDefinitions(*sheet);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ((*made.begin())->GetName(), "KZ8");
    EXPECT_TRUE(form->isVisible()) << "back to the label";
    EXPECT_TRUE(form->edName->text().isEmpty());
    // Closing the window ends the command just as the cancel button does.
    form->close();
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
}

} // namespace

namespace {

TEST_F(TPillarRecognitionWindow, ABoxTakesOutlinesWhollyInsideItAndTheAutomaticRunTakesEveryLabelledOne)
{
    TCaBluePrint* sheet = OpenSheet({{100, 100, 40, 60, "600"},
                                     {300, 100, 40, 60, "GBZ3"},
                                     {500, 100, 40, 60, "KZ\\P4"},
                                     {700, 100, 40, 60, "KZ9"}});
    ASSERT_NE(sheet, nullptr);
    // The undo store records from here on.
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // Clears what opening the sheet may have recorded, so that the steps looked at below come from
    // the recognition.
    store.ClearAll();
    store.SetSuspended(false);
    TakeMatched();
    // The first also carries a formatted text and then its name; the last
    // one's name lies outside its outline.
    FMatched[0].Texts.insert(FMatched[0].Texts.begin() + 1, FMatched[0].Texts[0]);
    // The first outline now carries "600", "\A1;KZ1" and "KZ3" in this order. The expected name is
    // KZ3, so the number and the text with a format code must both be passed over.
    FMatched[0].Texts[1].Text = "\\A1;KZ1";
    FMatched[0].Texts.push_back(FMatched[0].Texts[0]);
    FMatched[0].Texts.back().Text = "KZ3";
    // Just the extents move: the label of the last outline now lies near x 1005, beyond both its
    // outline and the box that ends at 760. The pairing in the list stays as it was.
    for (kvld::cad::TCadEntity& text : FMatched[3].Texts)
        for (double* x : {&text.Extents.Left, &text.Extents.Right})
            *x += 300;

    ASSERT_TRUE(Board().GetDisposeCommandManager().StartPillarByRect(&FMatched));
    // Press at one corner, release at the other, then a right click to confirm the box.
    const auto drag = [this](double X1, double Y1, double X2, double Y2) {
        const kvld::TImagePoint a = Board().CadToImagePoint(X1, Y1);
        const kvld::TImagePoint b = Board().CadToImagePoint(X2, Y2);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, Board().ImageToScreenX(a.X),
                               Board().ImageToScreenY(a.Y));
        Board().ImageMouseUp(kvld::kLeftButton, 0, Board().ImageToScreenX(b.X), Board().ImageToScreenY(b.Y));
        Click(X2, Y2, kvld::kRightButton);
    };
    // The second outline is cut by the box; the third's name holds "\"; the
    // fourth's name lies outside the box.
    drag(90, 90, 320, 170);
    drag(490, 90, 760, 170);
    // The first box holds one whole outline, as the second, from 300 to 340, is cut at 320. The
    // other box holds two outlines but neither gives a pillar.
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 1);
    std::set<TCaComponentSet*> made = PlacedDefinitions(*sheet);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ((*made.begin())->GetName(), "KZ3");
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0) << "each box is one closed undo step";
    drag(1500, 500, 1600, 600);
    // The single message belongs to the empty box. The box before it also made nothing, yet
    // reported nothing.
    EXPECT_EQ(Messages(), std::vector<std::string>{"没有匹配的图元信息！"});
    Click(1500, 500, kvld::kRightButton);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << "a right click without corners ends it";

    // The automatic run: one undo step, every outline with a usable label.
    ASSERT_TRUE(Board().GetDisposeCommandManager().StartPillarByAuto(&FMatched));
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << "it ends itself";
    // The one from the box and four from this run, which takes the first outline again instead of
    // leaving out what is already placed.
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 5);
    std::set<std::string> names;
    for (TCaComponentSet* set : PlacedDefinitions(*sheet))
        names.insert(set->GetName() + "/" + set->GetCompSubClass());
    // Four names for five instances, because both pillars called KZ3 share a definition. The run
    // also accepts the two labels that the box refused: the one with a backslash and the one
    // outside its outline.
    EXPECT_EQ(names, (std::set<std::string>{"KZ3/砼柱", "GBZ3/暗柱", "KZ\\P4/砼柱", "KZ9/砼柱"}));
    const std::vector<std::string>* captions = store.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    // The newest step comes first in the captions, and the whole run is one of them.
    EXPECT_EQ(captions->front(), "自动识别异型柱");
    {
        // Recording is still on, so closing the document is kept out of the undo store.
        TCaNonUndoableScope closing;
        kvld::AppContext()->CloseDocument();
    }
    // The store is shared by the whole process, so it is emptied and suspended again for the tests
    // that follow.
    store.ClearAll();
    store.SetSuspended(true);
}

} // namespace

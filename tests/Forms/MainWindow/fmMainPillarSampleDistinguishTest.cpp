// Column-detail recognition through the real main window: the board's "识别柱
//大样" asks the kind, three picks each ended by a right click read the details
// of a drawing the test writes, the result form shows them, and "确定" fills
// the pillar definitions of the sheet's floor.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"
#include "Forms/DrawingBoard/fmPillarSampleDistinguishResult.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;
using TCommand = TCaPillarSampleDistinguishCommand;

// The helpers build on one another: OpenDetailSheet prepares the drawing, options and floor, Start
// launches the command on that sheet, and PickAll or single clicks drive it to the form that
// ResultForm finds. PlanDefinition needs both the open sheet and a running command.
struct TPillarSampleWindow : kvld::test::TCadRecognitionScene {
    TPillarSampleWindow()
    {
        // Runs before each test body, since PlanDefinition searches the system component store for
        // a "砼柱" set to copy from.
        kvld::test::LoadShippedSystemLibrary();
    }

    // Returns void because ASSERT_NE leaves the function with a plain return.
    static void LoadOptions()
    {
        TCaCADSettingList* options = kvld::CADSettingList();
        ASSERT_NE(options, nullptr);
        // The list is reached through a global accessor, not owned by the fixture, so entries left
        // by an earlier test are dropped before the file is read.
        options->Clear();
        EXPECT_EQ(options->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / TCaCADSettingList::kFileName), 0);
    }

    // Four separate LINE entities, not one closed polyline. The edge count in the first test rests
    // on this: three squares of four lines make 12.
    static void Square(TDxfWriter& W, double X, double Size)
    {
        W.Line("EDGE", X, 0, X + Size, 0).Line("EDGE", X + Size, 0, X + Size, Size);
        W.Line("EDGE", X + Size, Size, X, Size).Line("EDGE", X, Size, X, 0);
    }
    // Codes 10 and 20 place the text, 40 is its height and 50 its rotation in degrees. At a height
    // of 100, the 120 step between labels in Detail keeps the rows from touching.
    static void Text(TDxfWriter& W, double X, double Y, const char* Value, double Rotation = 0)
    {
        W(0, "TEXT")(8, "LABEL")(10, X)(20, Y)(30, 0.0)(40, 100.0)(1, Value)(50, Rotation);
    }
    // Code 90 gives the vertex count and 70 = 1 closes the polyline, so the four corners must be
    // written in walking order and the last side, back to the first corner, needs no vertex.
    static void Hoop(TDxfWriter& W, double X1, double Y1, double X2, double Y2)
    {
        W(0, "LWPOLYLINE")(8, "BAR")(90, "4")(70, "1");
        W(10, X1)(20, Y1)(10, X2)(20, Y1)(10, X2)(20, Y2)(10, X1)(20, Y2);
    }
    // A detail of a pillar at X: its outline, a leader to its label texts and
    // its hoops.
    static void Detail(TDxfWriter& W, double X, const std::vector<const char*>& Labels, bool InnerHoop = false)
    {
        // The outline measures 600 x 600 whatever the label says. KZ1 is labelled "600X500" and is
        // expected as 600 by 500, which shows that the sizes come from the text and not from the
        // lines.
        Square(W, X, 600);
        // The leader stops 50 short of the labels' left side and at the height of the first one,
        // the name. Its midpoint for the detail at 0 is (650, 700), the spot the first test clicks
        // as a wrong pick.
        W.Line("LEAD", X + 400, 400, X + 900, 1000);
        double y = 1000;
        for (const char* label : Labels) {
            Text(W, X + 950, y, label);
            y -= 120;
        }
        // The outer hoop lies 25 inside the outline, so its bottom side runs at y = 25, where the
        // bar-line pick lands.
        Hoop(W, X + 25, 25, X + 575, 575);
        // The inner hoop spans the same height as the outer one but only 200 of its width, adding
        // two vertical legs: the expected legs go from 2*2 to 4*2.
        if (InnerHoop)
            Hoop(W, X + 200, 25, X + 400, 575);
    }
    // KZ1 with corner bars, side bars and a hoop notation; KZ2 with twelve bars
    // and an inner hoop; KZ3 whose width is no number.
    std::filesystem::path WriteDetails() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        Detail(w, 0, {"KZ1", "600X500", "4C25", "A10@100"});
        // Centred just above the top edge, this text is expected as the bars of the B side; the
        // next one, turned by 90 degrees left of the outline, as those of the H side.
        Text(w, 200, 620, "3C20");
        Text(w, -120, 200, "2C18", 90);
        // The lower-case "x" here and the "X" in the other labels are both expected to split width
        // from height. "12C25" is expected under all bars, while the "4C25" and "4C22" of the
        // other two count as corner bars.
        Detail(w, 5000, {"KZ2", "700x700", "12C25"}, true);
        Detail(w, 10000, {"KZ3", "BX450", "4C22"});
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("details.dxf", w.Text());
    }

    TCaBluePrint& OpenDetailSheet()
    {
        // Wide enough to show the three details whole.
        FForm.resize(1600, 1000);
        TCaBluePrint* sheet = &OpenCadSheet(WriteDetails());
        // Must come before Start: with the options loaded the command reports a label distance
        // above 0, without them 0.
        if (FWithOptions)
            LoadOptions();
        TCaFloor* storey = FForm.GetProject()->GetCompTypeList().GetFloorList().GetFirstStorey();
        EXPECT_NE(storey, nullptr);
        // PlanDefinition takes its floor path from this mapping, so the floor has to be added
        // before any definition is made.
        sheet->GetMapToFloor()->AddFloor(*storey);
        Board().FillFloorBox();
        return *sheet;
    }

    // Null both when no command is current and when the current one is of another kind, so tests
    // also use it to see that the command has gone.
    TCommand* Running() const { return dynamic_cast<TCommand*>(Board().GetMediator().GetCurrentCommand()); }
    TfrmPillarSampleDistinguishResult* ResultForm() const
    {
        return FForm.findChild<TfrmPillarSampleDistinguishResult*>();
    }

    // "识别柱大样", answered "矩形".
    void Start()
    {
        // Queued before the action is triggered, because the modal dialog keeps trigger() from
        // returning. The timer fires inside the dialog's own event loop and answers it there.
        QTimer::singleShot(0, [this] {
            auto* form = qobject_cast<TfrmPillarSampleDistConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            // Copied while the dialog is still open, so that a test can check the prompt after
            // Start has returned.
            FPrompt = form->lblPrompt->text().toStdString();
            form->rbRectangle->setChecked(true);
            form->btnYes->click();
        });
        QAction* start = FForm.FindAction("actPillarSampleDistinguish");
        ASSERT_NE(start, nullptr);
        // A disabled QAction ignores trigger(), so the action is enabled whatever state the window
        // left it in.
        start->setEnabled(true);
        start->trigger();
    }
    // An edge of KZ1, its name label and its hoop, each step ended by a right click.
    void PickAll()
    {
        // The left clicks hit the middle of KZ1's bottom edge, a point just inside its name text,
        // which starts at (950, 1000), and the bottom of its hoop. The order matters, as the
        // command asks for edges, labels and bar lines in turn; the last right click brings up the
        // result form.
        Click(kvld::kLeftButton, 300, 0);
        Click(kvld::kRightButton, 300, 300);
        Click(kvld::kLeftButton, 960, 1040);
        Click(kvld::kRightButton, 300, 300);
        Click(kvld::kLeftButton, 300, 25);
        Click(kvld::kRightButton, 300, 300);
    }
    // Gives an empty string for a section of another kind or one without bar parameters, so a
    // comparison fails instead of crashing.
    static std::string Bar(TCaComponentSet& Set, const char* Code)
    {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
        std::string text;
        if (shape && shape->GetSteelParamList())
            shape->GetSteelParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    // Mind the names: GetA is the B side and GetB, used below, the H side. Casting to a reference
    // throws std::bad_cast if the section is of another kind.
    static double SideB(TCaComponentSet& Set) { return dynamic_cast<TCaListParameterizeShape&>(*Set.GetParameterizeShape()).GetA(); }
    static double SideH(TCaComponentSet& Set) { return dynamic_cast<TCaListParameterizeShape&>(*Set.GetParameterizeShape()).GetB(); }
    // A pillar definition of the floor as plan recognition would have made it.
    TCaComponentSet& PlanDefinition(TCommand& Command, const std::string& Name, const char* Creator)
    {
        // Lives to the end of the function, so creating, placing and naming the definition all
        // happen within it.
        const TCaNonUndoableScope setUp;
        TCaComponentStore& store = kvld::SystemComponentStore();
        TCaSysComponentSet* system = nullptr;
        // Stops at the first "砼柱" set; empty slots in the store are skipped.
        for (int i = 0; i < store.GetCount() && !system; ++i)
            if (store.GetSet(i) && store.GetSet(i)->GetCompSubClass() == "砼柱")
                system = store.GetSet(i);
        EXPECT_NE(system, nullptr);
        TCaComponentSet* made = Command.CreateDefinition(*system);
        EXPECT_NE(made, nullptr);
        made->SetFloorIDPath(FForm.GetCurrentBluePrint()->GetMapToFloor()->GetIDPath());
        made->SetName(Name);
        // The creator's name tells definitions of plan recognition from those of this command; the
        // first test makes one of each.
        made->SetCreateCompSetCommand(Creator);
        return *made;
    }

    // Filled by the timer in Start.
    std::string FPrompt;
    // Read once, in OpenDetailSheet, so a test that wants no options clears it before that call.
    bool FWithOptions = true;
};


// The order here is the order of the values in the expected rows. An empty field still leaves its
// separator: KZ2 has four empty fields between "12C25" and "4*2", hence five spaces.
const std::vector<std::string> kFields{"Num",           "PillarName",     "PillarBLength",  "PillarHLength",
                                       "AllLongSteelInfo", "FilletSteelInfo", "BSideSteelInfo", "HSideSteelInfo",
                                       "StirrupInfo",   "SteelLimps"};

TEST_F(TPillarSampleWindow, PickedDetailsFillTheFloorsPillarDefinitions)
{
    OpenDetailSheet();
    Start();
    EXPECT_EQ(FPrompt, "请选择识别柱大样的类型:");
    TCommand* command = Running();
    ASSERT_NE(command, nullptr);
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintEdges);
    EXPECT_GT(command->GetLabelDistance(), 0);
    // Plan recognition made KZ1* on this floor before.
    TCaComponentSet& plan = PlanDefinition(*command, "KZ1*", "TCaPillarDistinguishCommand");

    // Emptied so that the later check for no messages covers just the two edge picks.
    FNotifier.FMessages.clear();
    Click(kvld::kLeftButton, 300, 0);
    EXPECT_EQ(command->GetHiddenLayers(), std::vector<std::string>{"EDGE"});
    const std::size_t edges = command->GetEngine().GetEdgeEntities().Count();
    EXPECT_EQ(edges, 12u);
    // Another edge of the layer, shown again, is taken without gathering anew.
    Board().GetCadGraphic()->SetLayerVisible("EDGE", true);
    // x = 5300 is the middle of KZ2's bottom edge. The count staying at 12 shows that a second
    // pick on the same layer adds no duplicates.
    Click(kvld::kLeftButton, 5300, 0);
    EXPECT_EQ(command->GetEngine().GetEdgeEntities().Count(), edges);
    EXPECT_TRUE(FNotifier.FMessages.empty());
    Click(kvld::kRightButton, 300, 300);
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintLabels);
    // A leader line is no label.
    Click(kvld::kLeftButton, 650, 700);
    // ASSERT, not EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, TCommand::kPickLabel);
    Click(kvld::kLeftButton, 960, 1040);
    Click(kvld::kRightButton, 300, 300);
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintBarLines);
    Click(kvld::kLeftButton, 300, 25);
    Click(kvld::kRightButton, 300, 300);

    TfrmPillarSampleDistinguishResult* form = ResultForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(), "CAD柱大样识别结果设置");
    // Traced for KZ3: "BX450" splits into the width "B", kept as typed, and the height 450; "4C22"
    // becomes the corner bars, and its lone hoop gives 2*2.
    EXPECT_EQ(GridRows(*form->thgPillarSample, kFields),
              (std::vector<std::string>{"1 KZ1 600 500  4C25 3C20 2C18 A10@100 2*2",
                                        "2 KZ2 700 700 12C25     4*2", "3 KZ3 B 450  4C22    2*2"}));
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the picked layers show again";
    // Read before "确定", which overwrites this width with 600. KZ3 is later compared with it, since
    // a definition made afresh starts from the same section width.
    const double widthBefore = SideB(plan);

    form->btnOk->click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetState(), 3) << "finished; the board lets it go at the next click";
    // KZ1 filled the plan's KZ1*, and no KZ1 was made.
    EXPECT_EQ(Definition("KZ1"), nullptr);
    EXPECT_DOUBLE_EQ(SideB(plan), 600);
    EXPECT_DOUBLE_EQ(SideH(plan), 500);
    EXPECT_EQ(Bar(plan, "角筋"), "4C25");
    EXPECT_EQ(Bar(plan, "B边一侧中部筋"), "3C20");
    EXPECT_EQ(Bar(plan, "箍筋"), "A10@100");
    EXPECT_EQ(Bar(plan, "截面编辑"), "否");
    TCaComponentSet* kz2 = Definition("KZ2");
    ASSERT_NE(kz2, nullptr);
    EXPECT_EQ(kz2->GetCreateCompSetCommand(), "TCaPillarSampleDistinguishCommand");
    EXPECT_EQ(kz2->GetCompSubClass(), "砼柱");
    EXPECT_EQ(Bar(*kz2, "全部纵筋"), "12C25");
    EXPECT_EQ(Bar(*kz2, "肢数"), "4*2");
    EXPECT_DOUBLE_EQ(SideB(*kz2), 700);
    // A width that is no number leaves the section's width; the bars are written.
    TCaComponentSet* kz3 = Definition("KZ3");
    ASSERT_NE(kz3, nullptr);
    EXPECT_DOUBLE_EQ(SideB(*kz3), widthBefore);
    EXPECT_DOUBLE_EQ(SideH(*kz3), 450);
    EXPECT_EQ(Bar(*kz3, "角筋"), "4C22");

    // With KZ1 itself on the floor, KZ1 is filled and the plan's twin too.
    Start();
    // The second Start runs a command of its own, so the earlier pointer must not be used any
    // more.
    command = Running();
    ASSERT_NE(command, nullptr);
    TCaComponentSet& own = PlanDefinition(*command, "KZ1", "TCaPillarSampleDistinguishCommand");
    {
        const kvld::TTransactionScope editing("编辑构件");
        plan.SetName("KZ1*");
        // Set to a value the drawing does not hold for KZ1, so that finding 4C25 afterwards proves
        // this run wrote it.
        dynamic_cast<TCaListParameterizeShape&>(*plan.GetParameterizeShape()).GetSteelParamList()->SetParamExprByCode("角筋", "4C20");
    }
    PickAll();
    ResultForm()->btnOk->click();
    EXPECT_EQ(Bar(own, "角筋"), "4C25");
    EXPECT_EQ(Bar(plan, "角筋"), "4C25");
    EXPECT_DOUBLE_EQ(SideB(own), 600);
}

TEST_F(TPillarSampleWindow, MissingOptionsOpenAnEmptyFormThatAsksBeforeClosing)
{
    FWithOptions = false;
    OpenDetailSheet();
    // Leaving out the load is not enough: the shared list may still hold entries from an earlier
    // test.
    kvld::CADSettingList()->Clear();
    Start();
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetLabelDistance(), 0);
    PickAll();
    TfrmPillarSampleDistinguishResult* form = ResultForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The picks still lead to the form without options, but no detail is recognised, so it has no
    // rows.
    EXPECT_EQ(form->Provider().GetRowCount(), 0);

    // No keeps the form and the command.
    FNotifier.FAnswer = false;
    form->btnCancel->click();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "是否退出CAD柱大样识别？");
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(Running(), nullptr);
    FNotifier.FAnswer = true;
    form->btnCancel->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Running(), nullptr);
    // A cancelled run leaves no step to undo.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(TPillarSampleWindow, TheResultFormChecksWhatIsTyped)
{
    OpenDetailSheet();
    // The project's unit weights know the diameters the notations use.
    TCaSteelProportionList* weights = FForm.GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList();
    // These are the diameters in the drawing's notations: A10, 2C18, 3C20, 4C22, and 4C25 with
    // 12C25.
    for (const char* diameter : {"10", "18", "20", "22", "25"})
        weights->AddProportion(diameter, "1", "1", "普通钢筋");
    Start();
    PickAll();
    TfrmPillarSampleDistinguishResult* form = ResultForm();
    ASSERT_NE(form, nullptr);
    TThunderDataProvider& rows = form->Provider();
    // Returns the texts gathered since the last call and empties the list, so each check sees just
    // the messages of the step before it.
    const auto messages = [this] {
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        FNotifier.FMessages.clear();
        return texts;
    };
    const auto cell = [&rows](int Row, const char* Field) {
        std::string text;
        rows.GetText(Row, Field, text);
        return text;
    };
    // Drops whatever opening and recognising reported.
    messages();

    // A return of 0 means the edit was accepted. The text is normalised on the way in: the letter
    // is raised and the leading zero dropped.
    EXPECT_EQ(rows.SetEditText(0, "FilletSteelInfo", "4c025"), 0);
    EXPECT_EQ(cell(0, "FilletSteelInfo"), "4C25");
    // "*" is no key of all bars, and a pasted one is dropped.
    bool accepted = true;
    // The flag starts out true, so false can come only from the handler.
    form->thgPillarSample->OnGetCanEditAcceptKey(form->thgPillarSample, 5, 2, "AllLongSteelInfo", QChar('*'), accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(rows.SetEditText(1, "AllLongSteelInfo", "1*6C25"), 0);
    EXPECT_EQ(cell(1, "AllLongSteelInfo"), "16C25");
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // Widths in (0, 10000] only.
    EXPECT_EQ(rows.SetEditText(0, "PillarBLength", "10000"), 0);
    for (const char* width : {"0", "-5", "10000.5", "宽"}) {
        EXPECT_NE(rows.SetEditText(0, "PillarBLength", width), 0) << width;
        EXPECT_EQ(messages(), std::vector<std::string>{"宽度输入有误，请输入(0,10000]的数字!"}) << width;
    }
    // The four refused edits left the last accepted width in place; it is also what "确定" writes at
    // the end.
    EXPECT_EQ(cell(0, "PillarBLength"), "10000");
    EXPECT_NE(rows.SetEditText(0, "PillarName", ""), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"名称不可为空白！"});
    // Refused because row 1 holds this very name. The cell check lets "kz1" through beside "KZ1"
    // further down, and the clash is reported only on "确定".
    EXPECT_NE(rows.SetEditText(0, "PillarName", "KZ2"), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"名称重复，请重输！"});

    // KZ1 and kz1 are one name to "确定"; unticking one of them mends it.
    EXPECT_EQ(rows.SetEditText(1, "PillarName", "kz1"), 0);
    form->btnOk->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"存在重复的名称，请先处理！"});
    EXPECT_TRUE(form->isVisible());
    // Both rows of the clash are selected to point them out, and unticking one clears the
    // selection of both.
    EXPECT_TRUE(rows.GetRowSelected(0));
    EXPECT_TRUE(rows.GetRowSelected(1));
    EXPECT_EQ(cell(1, "Checked"), "是");
    EXPECT_EQ(rows.SetEditText(1, "Checked", "否"), 0);
    EXPECT_FALSE(rows.GetRowSelected(0));
    EXPECT_FALSE(rows.GetRowSelected(1));

    // The hoop dialog's legs and figures.
    form->OnChooseHoops = [](std::string& Legs, int& FigureB, int& FigureH) {
        // Stands in for the dialog: it receives the row's present legs and hands back new legs and
        // two figures. Returning true counts as confirmed.
        EXPECT_EQ(Legs, "2*2");
        Legs = "4*4";
        FigureB = 2;
        FigureH = 3;
        return true;
    };
    std::string legs = cell(0, "SteelLimps");
    bool changed = false;
    // The handler expects a grid row, which differs from the data row, hence the conversion. It
    // changes the text passed in, and the edit below then stores it in the row.
    form->thgPillarSample->OnEditButtonClick(form->thgPillarSample, 10, form->thgPillarSample->DataRowToGridRow(0),
                                             "SteelLimps", legs, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(legs, "4*4");
    EXPECT_EQ(rows.SetEditText(0, "SteelLimps", legs), 0);

    form->btnOk->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(form->isVisible());
    TCaComponentSet* kz1 = Definition("KZ1");
    ASSERT_NE(kz1, nullptr);
    // The legs come from the cell, while 2 and 3 were given only to the hook and have to be kept
    // with the row until "确定" writes them as "B" and "H".
    EXPECT_EQ(Bar(*kz1, "肢数"), "4*4");
    EXPECT_EQ(Bar(*kz1, "B"), "2");
    EXPECT_EQ(Bar(*kz1, "H"), "3");
    EXPECT_DOUBLE_EQ(SideB(*kz1), 10000);
    EXPECT_EQ(Definition("kz1"), nullptr) << "the unticked row is not written";
}

} // namespace

// The CAD table commands through the real main window: the board's actions
// start them on a CAD sheet showing a table drawn as DXF, two corners frame
// the table, the confirm grid opens over the window and its OK or Cancel
// decides whether the project changes, as one undo step or not at all.
#include "Forms/CadTables/kvldCadSheetConfirmInstall.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"
#include "BusiModel/Commands/CadTables/kvldCadSheetConfirmDialog.h"
#include "BusiModel/Commands/CadTables/unCaCADDLJCSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaCADSheetDistinguishBaseCommand.h"
#include "BusiModel/Commands/CadTables/unCaWinDoorSheetDistinguishCommand.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"
#include "Forms/CadTables/kvldParamShapeConfirmFormHandle.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/MainWindow/MainWindowCadSheet.h"
#include "Forms/MainWindow/StrictPagesScope.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::cad::test::TRecognitionDrawing;
using TTable = std::vector<std::vector<std::string>>;

constexpr double kCell = 1000;
constexpr double kRow = 200;

// Tables ruled on layer "TABLE", each from its X origin on, first row on
// top, one text per cell; lines far away frame no table.
std::string TablesDxf(const std::vector<std::pair<TTable, double>>& Tables)
{
    TRecognitionDrawing d;
    for (const auto& [table, x0] : Tables) {
        const int rows = static_cast<int>(table.size());
        const int cols = static_cast<int>(table.front().size());
        for (int r = 0; r <= rows; ++r)
            d.Line("TABLE", x0, r * kRow, x0 + cols * kCell, r * kRow);
        for (int c = 0; c <= cols; ++c)
            d.Line("TABLE", x0 + c * kCell, 0, x0 + c * kCell, rows * kRow);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!table[r][c].empty())
                    d.Text("TABLE", x0 + c * kCell + 100, (rows - r - 1) * kRow + 30, kvld::Utf8ToGbk(table[r][c]),
                           50);
    }
    // A margin round the tables, so that the view shows their corners.
    d.Line("OTHER", -500, -500, -400, -500);
    d.Line("OTHER", 20000, 2000, 20100, 2000);
    return d.Dxf();
}

struct CadTableCommands : kvld::test::TMainWindowCadSheet {
    CadTableCommands() { kvld::InstallCADSheetConfirmForm(); }
    // The sheet showing the tables, fitted into the view so that clicks reach their corners.
    void OpenTables(const std::vector<std::pair<TTable, double>>& Tables)
    {
        OpenCadSheet(TablesDxf(Tables));
        Board().ZoomToFit();
        // The bar checks take the diameters the project's unit weights know.
        TCaSteelProportionList* weights = GetProjectSteelProportionList();
        ASSERT_NE(weights, nullptr);
        for (const char* diameter : {"8", "10", "12", "20"})
            if (!weights->HasOrdinaryDiameter(diameter))
                weights->AddProportion(diameter, "1", "", kOrdinarySteel);
        FNotifier.FMessages.clear();
    }
    ~CadTableCommands() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        kvld::SetCadSheetConfirmDialog(nullptr);
    }

    TCaCADSheetDistinguishBaseCommand* Running() const
    {
        return dynamic_cast<TCaCADSheetDistinguishBaseCommand*>(Board().GetMediator().GetCurrentCommand());
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
    int UndoSteps() const
    {
        const std::vector<std::string>* captions = TCaUndoRedoManager::GetInstance().GetUndoCaptions(1);
        return captions ? static_cast<int>(captions->size()) : 0;
    }
    TCaProject& Project() const { return *FForm.GetProject(); }
    TCaPillarItemList& Pillars() const { return Project().GetCompTypeList().GetPillarItemList(); }

    // Answers the confirm grid once it shows: the header row of the drawing
    // is deleted, the columns take Captions, then Answer runs on the grid.
    void OnGrid(std::vector<std::string> Captions, std::function<void(TfrmCADSheetDistinguishConfirmForm&)> Answer)
    {
        FGridShown = false;
        QTimer::singleShot(0, [this, Captions, Answer] {
            auto* grid = qobject_cast<TfrmCADSheetDistinguishConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(grid, nullptr);
            FGridShown = true;
            FGridTitle = grid->windowTitle().toStdString();
            grid->Logic().Rows().Delete(1);
            grid->ClearTitles();
            for (std::size_t i = 0; i < Captions.size(); ++i)
                grid->Provider().SetEditText(0, "Prop" + std::to_string(i + 2), Captions[i]);
            Answer(*grid);
            if (grid->isVisible())
                grid->btnCancel->click();
        });
    }
    static void Ok(TfrmCADSheetDistinguishConfirmForm& Grid) { Grid.btnOK->click(); }

    // The table framed by a press on its lower left and a release beyond its upper right.
    void DragOver(const TTable& Table, double X0 = 0)
    {
        const auto [x1, y1] = Pixel(X0 - 50, -50);
        const auto [x2, y2] = Pixel(X0 + Table.front().size() * kCell + 50, Table.size() * kRow + 50);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x1, y1);
        Board().ImageMouseMove(kvld::kLeftButtonDown, x2, y2);
        Board().ImageMouseUp(kvld::kLeftButton, 0, x2, y2);
        QApplication::processEvents();
    }

    bool FGridShown = false;
    std::string FGridTitle;
};

const TTable kPillarTable = {{"柱号", "标高", "截面", "箍筋"},
                             {"KZ1", "0~3", "500*500", "A8@100"},
                             {"", "3~6", "400*400", "A8@200"},
                             {"KZ2", "0~3", "400*400", "A8@100"}};
const std::vector<std::string> kPillarCaptions = {"柱号", "标高(m)", "b*h(mm)/直径(mm)", "箍筋"};

TEST_F(CadTableCommands, APillarTableFramedByTwoCornersFillsThePillarTableInOneUndoStep)
{
    kvld::test::TRecordingStore recording;
    OpenTables({{kPillarTable, 0}});
    Run("actAutoCADPillarSheet");
    ASSERT_NE(Running(), nullptr);
    std::string hint;
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "请框选CAD图纸上的柱表，右键或ESC键结束识别");

    // A click, then a second one straight above it: refused, the first corner stays.
    ClickAt(-50, -50);
    ClickAt(-50, 2000);
    EXPECT_EQ(LastMessage(), "不能在同一竖直位置");
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetPoints().GetCount(), 1);
    Board().GetMediator().EndCurrentCommand();

    // A drag reads the table at once; the merged number runs down.
    Run("actAutoCADPillarSheet");
    OnGrid(kPillarCaptions, Ok);
    DragOver(kPillarTable);
    EXPECT_TRUE(FGridShown);
    EXPECT_EQ(FGridTitle, "CAD柱表");
    EXPECT_EQ(Running(), nullptr) << "the command ends with the table applied";
    ASSERT_EQ(Pillars().GetCount(), 2);
    TCaPillarItem* kz1 = Pillars().FindPillarByName("KZ1");
    ASSERT_NE(kz1, nullptr);
    ASSERT_EQ(kz1->GetCount(), 2);
    EXPECT_EQ(kz1->RowAt(0)->GetDisplayFloorHeight(), "0~3");
    EXPECT_EQ(kz1->RowAt(1)->GetDisplayFloorHeight(), "3~6");
    EXPECT_EQ(kz1->RowAt(1)->GetSize(), "400*400");
    EXPECT_EQ(kz1->RowAt(1)->GetHoopSteel(), "A8@200");
    EXPECT_EQ(UndoSteps(), 1) << "a run is one undo step";

    // Existing pillars, "否" appends: KZ1-1 and KZ2-1 beside them.
    Run("actAutoCADPillarSheet");
    OnGrid(kPillarCaptions, [](TfrmCADSheetDistinguishConfirmForm& Grid) {
        Grid.Logic().AskYesNoCancel = [](std::string_view) { return kvld::kAnswerNo; };
        Grid.btnOK->click();
    });
    DragOver(kPillarTable);
    EXPECT_EQ(Pillars().GetCount(), 4);
    EXPECT_NE(Pillars().FindPillarByName("KZ1-1"), nullptr);
    EXPECT_EQ(UndoSteps(), 2);
}


TEST_F(CadTableCommands, AnEmptyBoxOrACancelledGridChangesNothing)
{
    kvld::test::TRecordingStore recording;
    const TTable unnamed = {{"柱号", "标高"}, {"", "0~3"}, {"KZ1", "3~6"}};
    OpenTables({{kPillarTable, 0}, {unnamed, 10000}});
    const int before = UndoSteps();
    Run("actAutoCADPillarSheet");
    ClickAt(5000, 100);
    ClickAt(8000, 700);
    EXPECT_EQ(LastMessage(), "当前选中的区域没有柱表信息");
    EXPECT_EQ(Running(), nullptr);

    Run("actAutoCADPillarSheet");
    OnGrid(kPillarCaptions, [](TfrmCADSheetDistinguishConfirmForm& Grid) { Grid.btnCancel->click(); });
    DragOver(kPillarTable);
    EXPECT_TRUE(FGridShown);

    // A first row without a pillar number keeps the grid open.
    Run("actAutoCADPillarSheet");
    OnGrid({"柱号", "标高(m)"}, [this](TfrmCADSheetDistinguishConfirmForm& Grid) {
        Grid.btnOK->click();
        EXPECT_EQ(LastMessage(), "柱号不能为空，请修改！");
        EXPECT_TRUE(Grid.isVisible());
    });
    DragOver(unnamed, 10000);
    EXPECT_TRUE(FGridShown);
    EXPECT_EQ(Pillars().GetCount(), 0);
    EXPECT_EQ(UndoSteps(), before);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(1) != 0);
}

// The section steel parameter of a definition; empty without it.
std::string SteelOf(TCaComponentSet& Set, const char* Code)
{
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Set.GetParameterizeShape());
    TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr;
    std::string text = "<none>";
    if (params)
        params->GetParamExprByCode(Code, text);
    return text;
}

TCaComponentSet* DefinitionNamed(TCaProject& Project, const std::string& Name)
{
    TCaComponentSetList* list = Project.GetComponentSetList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->GetComponentSet(i)->GetName() == Name)
            return list->GetComponentSet(i);
    return nullptr;
}

TEST_F(CadTableCommands, AShearWallTableMakesOneDefinitionPerThicknessAndRefusesRepeatedNumbers)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const TTable walls = {{"编号", "墙厚", "水平分布钢筋", "垂直分布钢筋", "排数"},
                          {"Q1", "300", "C10@200", "C12@200", "3"},
                          {"Q2", "200/250", "C8@200", "C10@200", ""}};
    // Q3 of two thicknesses makes Q3_1, which the next row names again.
    const TTable repeated = {{"编号", "墙厚", "水平分布钢筋", "垂直分布钢筋"},
                             {"Q3", "200/250", "C8@200", "C8@200"},
                             {"Q3_1", "300", "C8@200", "C8@200"}};
    OpenTables({{walls, 0}, {repeated, 10000}});
    const int before = UndoSteps();
    Run("actAutoCADWallSheet");
    OnGrid({"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋", "排数"}, Ok);
    DragOver(walls);
    EXPECT_EQ(FGridTitle, "CAD剪力墙身表");
    TCaComponentSet* q1 = DefinitionNamed(Project(), "Q1");
    TCaComponentSet* q2 = DefinitionNamed(Project(), "Q2");
    TCaComponentSet* q21 = DefinitionNamed(Project(), "Q2_1");
    ASSERT_NE(q1, nullptr);
    ASSERT_NE(q2, nullptr);
    ASSERT_NE(q21, nullptr);
    EXPECT_EQ(q2->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("墙体厚度"), "200");
    EXPECT_EQ(q21->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("墙体厚度"), "250");
    // The grid writes two bar rows where none are given; "排数" puts its own.
    EXPECT_EQ(SteelOf(*q1, "水平分布钢筋"), "(3)C10@200");
    EXPECT_EQ(SteelOf(*q2, "水平分布钢筋"), "(2)C8@200");
    EXPECT_EQ(UndoSteps(), before + 1);

    const int count = Project().GetComponentSetList()->GetCount();
    Run("actAutoCADWallSheet");
    OnGrid({"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋"}, [this](TfrmCADSheetDistinguishConfirmForm& Grid) {
        Grid.btnOK->click();
        EXPECT_EQ(LastMessage(), "表中存在相同的编号，请修改！");
        EXPECT_TRUE(Grid.isVisible());
    });
    DragOver(repeated, 10000);
    EXPECT_EQ(Project().GetComponentSetList()->GetCount(), count);
    EXPECT_EQ(UndoSteps(), before + 1);

    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_EQ(DefinitionNamed(Project(), "Q2_1"), nullptr);
}

TEST_F(CadTableCommands, BeamTablesSetSizeAndBars)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const TTable beams = {{"编号", "截面宽度", "截面高度", "全部纵筋", "箍筋"},
                          {"LL1", "200", "500", "4C20", "A8@100(4)"},
                          {"LL2", "250", "600", "", "A8@100"}};
    const TTable hidden = {{"编号", "截面宽度", "截面高度", "上部纵筋"}, {"AL1", "200", "400", "2C20"}};
    OpenTables({{beams, 0}, {hidden, 10000}});
    Run("actAutoCADLGirderSheet");
    OnGrid({"编号", "截面宽度(mm)", "截面高度(mm)", "全部纵筋", "箍筋"}, Ok);
    DragOver(beams);
    EXPECT_EQ(FGridTitle, "CAD连梁表");
    TCaComponentSet* ll1 = DefinitionNamed(Project(), "LL1");
    TCaComponentSet* ll2 = DefinitionNamed(Project(), "LL2");
    ASSERT_NE(ll1, nullptr);
    ASSERT_NE(ll2, nullptr);
    EXPECT_EQ(SteelOf(*ll1, "全部纵筋"), "4C20");
    EXPECT_EQ(SteelOf(*ll1, "上部纵筋"), "");
    EXPECT_EQ(SteelOf(*ll1, "肢数"), "4");
    // The grid gives a hoop without legs two of them.
    EXPECT_EQ(SteelOf(*ll2, "肢数"), "2");
    auto* section = dynamic_cast<TCaListParameterizeShape*>(ll2->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    std::string width;
    section->GetShapeParamList()->GetParamExprByCode("b", width);
    EXPECT_EQ(width, "250");

    Run("actAutoCADAGirderSheet");
    OnGrid({"编号", "截面宽度(mm)", "截面高度(mm)", "上部纵筋"}, Ok);
    DragOver(hidden, 10000);
    EXPECT_EQ(FGridTitle, "CAD暗梁表");
    TCaComponentSet* al1 = DefinitionNamed(Project(), "AL1");
    ASSERT_NE(al1, nullptr);
    EXPECT_EQ(al1->GetCompSubClass(), "暗梁");
    // The hidden beam's section knows its top bars as through bars only.
    EXPECT_EQ(SteelOf(*al1, "上部通长筋"), "2C20");
}

TEST_F(CadTableCommands, ADoorWindowScheduleMakesDefinitionsByTypeText)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const TTable schedule = {{"门窗编号", "门窗类型", "洞口宽", "洞口高"},
                             {"M1", "门", "900", "2100"},
                             {"LM1", "左门联窗", "2400", "2700"},
                             {"PC1", "飘窗", "1800", "1500"},
                             {"RM1", "门联窗", "2400", "2700"},
                             {"D1", "洞口", "1000", "1000"}};
    OpenTables({{schedule, 0}});
    Run("actAutoCADWinDoorSheet");
    std::string note;
    OnGrid({"门窗编号", "门窗类型", "洞口宽(mm)", "洞口高(mm)"}, [&note](TfrmCADSheetDistinguishConfirmForm& Grid) {
        note = Grid.lblNote->text().toStdString();
        Grid.btnOK->click();
    });
    DragOver(schedule);
    EXPECT_EQ(FGridTitle, "CAD门窗表");
    EXPECT_EQ(note, TCaWinDoorSheetDistinguishCommand::kNote);
    TCaComponentSet* door = DefinitionNamed(Project(), "M1");
    TCaComponentSet* doorWindow = DefinitionNamed(Project(), "LM1");
    TCaComponentSet* bay = DefinitionNamed(Project(), "PC1");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(doorWindow, nullptr);
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(DefinitionNamed(Project(), "D1"), nullptr) << "a type of none of the words makes nothing";
    EXPECT_EQ(door->GetCompSubClass(), "门");
    EXPECT_EQ(door->GetFloorIDPath(), "") << "doors and windows belong to no floor";
    EXPECT_EQ(doorWindow->GetCompSubClass(), "连窗门");
    ASSERT_NE(doorWindow->GetParameterizeShape(), nullptr);
    EXPECT_EQ(std::string(doorWindow->GetParameterizeShape()->ClassName()), "TCaWLWinDoorParameterizeShape");
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(door->GetParameterizeShape());
    ASSERT_NE(shape, nullptr);
    std::string width;
    shape->GetShapeParamList()->GetParamExprByCode("b", width);
    EXPECT_EQ(width, "900");
    EXPECT_EQ(bay->GetCompSubClass(), "飘窗");
    // A bay window keeps the library's section and takes neither width nor height.
    if (auto* bayShape = dynamic_cast<TCaListParameterizeShape*>(bay->GetParameterizeShape())) {
        std::string bayWidth;
        bayShape->GetShapeParamList()->GetParamExprByCode("b", bayWidth);
        EXPECT_NE(bayWidth, "1800");
    }
    TCaComponentSet* rightDoorWindow = DefinitionNamed(Project(), "RM1");
    ASSERT_NE(rightDoorWindow, nullptr);
    ASSERT_NE(rightDoorWindow->GetParameterizeShape(), nullptr);
    EXPECT_EQ(std::string(rightDoorWindow->GetParameterizeShape()->ClassName()), "TCaWRWinDoorParameterizeShape");
}

TEST(WinDoorSubClassOfType, FollowsTheWordsOfTheTypeText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"飘窗", "飘窗"}, {"门联窗", "连窗门"}, {"左门联窗", "连窗门"}, {"防火门", "门"},
        {"铝合金窗", "窗"}, {"洞口", ""}, {"凸飘窗门", "飘窗"},
    };
    for (const auto& [text, subClass] : cases)
        EXPECT_EQ(kvld::WinDoorSubClassOfType(text), subClass) << text;
}

const TTable kFootingTable = {{"编号", "a", "b", "h", "h1", "横向受力筋"},
                               {"DJ1", "2000", "1800", "500", "300", "C12@150"},
                               {"DJ2", "2500", "", "600", "300", ""}};

std::string ShapeParam(TCaComponentSet& Set, const char* Code)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    std::string text = "<none>";
    if (shape)
        shape->GetShapeParamList()->GetParamExprByCode(Code, text);
    return text;
}

struct FoundationTable : CadTableCommands {
    TfrmCADSheetWithParamShapeDistinguishConfirmForm* Grid() const
    {
        auto* command = dynamic_cast<TCaCADDLJCSheetDistinguishCommand*>(Running());
        auto* handle = command ? dynamic_cast<kvld::TParamShapeConfirmFormHandle*>(command->GetConfirmForm()) : nullptr;
        return handle ? handle->Form() : nullptr;
    }
    // The picture list answers with the four-sided pyramid.
    void ChooseFourPyramid(TfrmCADSheetWithParamShapeDistinguishConfirmForm& Form)
    {
        bool listed = false;
        QTimer::singleShot(0, [&listed] {
            auto* list = qobject_cast<TfrmShowAllSections*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            listed = list->windowTitle() == "参数图列表" && list->bitBtnNew->isHidden();
            const std::vector<TCaListParameterizeShape*>& shapes = list->Logic().GetShapes();
            for (std::size_t i = 0; i < shapes.size(); ++i)
                if (std::string(shapes[i]->ClassName()) == "TCaFourPyramidParameterizeShape")
                    list->Logic().SetSelectedIndex(static_cast<int>(i));
            list->bitBtnOK->click();
        });
        Form.btnChooseParamShape->click();
        EXPECT_TRUE(listed);
    }
    void SetCaptions(TfrmCADSheetWithParamShapeDistinguishConfirmForm& Form, const std::vector<std::string>& Captions)
    {
        Form.ClearTitles();
        for (std::size_t i = 0; i < Captions.size(); ++i)
            Form.Provider().SetEditText(0, "Prop" + std::to_string(i + 2), Captions[i]);
    }
    // Table (编号, a, b, h, h1 from its second row) framed at X0 and applied
    // as four-sided pyramids; Yes answers the question of a same-named one.
    void ApplyPyramidTable(const TTable& Table, double X0, bool Yes)
    {
        Run("actAutoCADDLJCSheet");
        DragOver(Table, X0);
        TfrmCADSheetWithParamShapeDistinguishConfirmForm* form = Grid();
        ASSERT_NE(form, nullptr);
        ChooseFourPyramid(*form);
        form->Logic().Rows().Delete(1);
        SetCaptions(*form, {"编号", "a", "b", "h", "h1"});
        FNotifier.FAnswer = Yes;
        form->btnOK->click();
        if (form->isVisible())
            form->btnCancel->click();
    }
};

TEST_F(FoundationTable, APictureTableBecomesFootingsInOneUndoStepThroughAGridThatOnlyHides)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    OpenTables({{kFootingTable, 0}});
    const int before = UndoSteps();
    Run("actAutoCADDLJCSheet");
    ASSERT_NE(dynamic_cast<TCaCADDLJCSheetDistinguishCommand*>(Running()), nullptr);

    // An empty frame: the message, and the user frames again.
    ClickAt(8000, 100);
    ClickAt(9000, 700);
    EXPECT_EQ(LastMessage(), "当前选中的区域没有独立基础表信息");
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetPoints().GetCount(), 0);

    DragOver(kFootingTable);
    TfrmCADSheetWithParamShapeDistinguishConfirmForm* form = Grid();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle().toStdString(), "CAD独立基础表");
    EXPECT_FALSE(form->thgSheetDistinguish->isEnabled()) << "no picture chosen yet";
    std::string hint;
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "请完善独立基础表信息，或Esc结束识别");

    form->btnOK->click();
    EXPECT_EQ(LastMessage(), "参数图不能为空，请修改！");
    ChooseFourPyramid(*form);
    ASSERT_NE(form->GetParamShape(), nullptr);
    EXPECT_TRUE(form->thgSheetDistinguish->isEnabled());
    EXPECT_EQ(form->ParamNames(), (std::vector<std::string>{"a", "b", "a1", "b1", "h", "h1"}));
    // The same picture again leaves the captions as the user set them; no new matching.
    TCaBaseParameterizeShape* chosen = form->GetParamShape();
    SetCaptions(*form, {"编号", "空", "b"});
    ChooseFourPyramid(*form);
    EXPECT_EQ(form->GetParamShape(), chosen);
    EXPECT_EQ(form->Logic().CaptionOf("Prop3"), "空");
    EXPECT_EQ(form->Logic().CaptionOf("Prop4"), "b");

    // The pyramid may leave out its top (a1, b1); every other dimension is needed.
    form->Logic().Rows().Delete(1);
    SetCaptions(*form, {"编号", "a", "b", "h"});
    form->btnOK->click();
    EXPECT_EQ(LastMessage(), "参数图示意参数列:h1不能为空，请设置");
    EXPECT_TRUE(form->isVisible());

    SetCaptions(*form, {"编号", "a", "b", "h", "h1", "横向受力筋"});
    const QPointer<TfrmCADSheetWithParamShapeDistinguishConfirmForm> watched(form);
    form->btnOK->click();
    EXPECT_FALSE(watched->isVisible());
    EXPECT_EQ(Running(), nullptr) << "the command ends when its grid hides";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "the finished command frees its grid";

    TCaComponentSet* dj1 = DefinitionNamed(Project(), "DJ1");
    TCaComponentSet* dj2 = DefinitionNamed(Project(), "DJ2");
    ASSERT_NE(dj1, nullptr);
    ASSERT_NE(dj2, nullptr);
    EXPECT_EQ(dj1->GetCompSubClass(), "独立基础");
    EXPECT_EQ(std::string(dj1->GetParameterizeShape()->ClassName()), "TCaFourPyramidParameterizeShape");
    EXPECT_EQ(ShapeParam(*dj1, "a"), "2000");
    EXPECT_EQ(ShapeParam(*dj1, "b"), "1800");
    EXPECT_EQ(ShapeParam(*dj2, "b"), "400") << "an empty dimension keeps the picture's default";
    EXPECT_EQ(SteelOf(*dj1, "横向受力筋"), "C12@150");
    EXPECT_EQ(SteelOf(*dj2, "横向受力筋"), "") << "an empty bar cell clears the bars";
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(1), 0);
}

TEST_F(FoundationTable, ClosingTheGridByItsTitleBarHidesItAndEndsTheCommand)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    OpenTables({{kFootingTable, 0}});
    const int before = UndoSteps();
    Run("actAutoCADDLJCSheet");
    DragOver(kFootingTable);
    const QPointer<TfrmCADSheetWithParamShapeDistinguishConfirmForm> form(Grid());
    ASSERT_FALSE(form.isNull());
    // While the grid shows, clicks on the drawing frame nothing.
    ClickAt(-50, -50);
    EXPECT_EQ(Running()->GetPoints().GetCount(), 2);
    EXPECT_FALSE(form->close()) << "the form refuses to close";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(DefinitionNamed(Project(), "DJ1"), nullptr);
    EXPECT_EQ(UndoSteps(), before);
}

TEST_F(FoundationTable, ASameNamedFootingIsOverwrittenOnlyWhenItsPictureIsTheChosenOne)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const TTable first = {{"编号", "a", "b", "h", "h1"}, {"DJ1", "2000", "1800", "500", "300"}};
    const TTable again = {{"编号", "a", "b", "h", "h1"}, {"DJ1", "3000", "2800", "500", "300"}};
    OpenTables({{first, 0}, {again, 10000}});
    const auto run = [this](const TTable& Table, double X0, bool Yes) { ApplyPyramidTable(Table, X0, Yes); };
    run(first, 0, true);
    const int count = Project().GetComponentSetList()->GetCount();

    // The question declined: the transaction goes back, nothing changes.
    run(again, 10000, false);
    EXPECT_EQ(LastMessage(), "构件类DJ1在工程中已经存在，\r是否继续（存在构件或参数图不同时，原有同名构件类将被追加否则覆盖原有构件类）");
    EXPECT_EQ(ShapeParam(*DefinitionNamed(Project(), "DJ1"), "a"), "2000");
    // Framing a table empties the history; the declined apply left no step.
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(1), 0);

    // The same picture and no placed footing: DJ1 takes the new dimensions.
    run(again, 10000, true);
    EXPECT_EQ(Project().GetComponentSetList()->GetCount(), count);
    EXPECT_EQ(ShapeParam(*DefinitionNamed(Project(), "DJ1"), "a"), "3000");
    EXPECT_EQ(UndoSteps(), 1);

    // DJ1 of another picture: a new definition beside it, DJ1 unchanged.
    TCaComponentSet* kept = DefinitionNamed(Project(), "DJ1");
    {
        TCaNonUndoableScope unrecorded;
        kept->SetParameterizeShape(kvld::CreateParameterizeShape("TCaIndependenceBaseThreeShape"));
    }
    run(first, 0, true);
    EXPECT_EQ(Project().GetComponentSetList()->GetCount(), count + 1);
    EXPECT_EQ(DefinitionNamed(Project(), "DJ1"), kept);
    EXPECT_EQ(std::string(kept->GetParameterizeShape()->ClassName()), "TCaIndependenceBaseThreeShape");
}

// Against both page backends (the snapshot one is the oracle of the
// other): a framed footing table applied is one step that "撤消" takes back
// and "重做" gives again, and so is the overwrite of a same-named footing's
// dimensions, which its section keeps outside the pages.
struct FoundationTableOnBackend : FoundationTable, ::testing::WithParamInterface<kvld::TPageRecorderKind> {
    kvld::TPageRecorderKind FFormer = TCaUndoRedoManager::GetInstance().PageBackend();
    FoundationTableOnBackend() { EXPECT_TRUE(TCaUndoRedoManager::GetInstance().SetPageBackend(GetParam())); }
    ~FoundationTableOnBackend() override { TCaUndoRedoManager::GetInstance().SetPageBackend(FFormer); }
};

TEST_P(FoundationTableOnBackend, TheFootingsAndAnOverwriteOfTheirDimensionsAreOneStepEach)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const kvld::test::TStrictPagesScope strict;
    const TTable first = {{"编号", "a", "b", "h", "h1"}, {"DJ1", "2000", "1800", "500", "300"}};
    const TTable again = {{"编号", "a", "b", "h", "h1"}, {"DJ1", "3000", "2800", "600", "300"}};
    OpenTables({{first, 0}, {again, 10000}});
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const auto dimensions = [this] {
        TCaComponentSet* footing = DefinitionNamed(Project(), "DJ1");
        return footing ? ShapeParam(*footing, "a") + "/" + ShapeParam(*footing, "b") + "/" + ShapeParam(*footing, "h")
                       : "none";
    };
    ApplyPyramidTable(first, 0, true);
    ASSERT_EQ(dimensions(), "2000/1800/500");
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(dimensions(), "none");
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(dimensions(), "2000/1800/500");

    ApplyPyramidTable(again, 10000, true);
    ASSERT_EQ(dimensions(), "3000/2800/600");
    EXPECT_EQ(UndoSteps(), 1) << "framing a table empties the history";
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(dimensions(), "2000/1800/500") << "the overwritten dimensions come back";
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(dimensions(), "3000/2800/600");
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0);
}

std::string BackendName(const ::testing::TestParamInfo<kvld::TPageRecorderKind>& Info)
{
    return Info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, FoundationTableOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

// A framed pillar table applied is one step on both page backends: "撤消"
// takes the run's pillars out of the project's pillar table again, "重做"
// puts them back; an overwrite comes back the same way.
struct CadTableCommandsOnBackend : CadTableCommands, ::testing::WithParamInterface<kvld::TPageRecorderKind> {
    kvld::TPageRecorderKind FFormer = TCaUndoRedoManager::GetInstance().PageBackend();
    CadTableCommandsOnBackend() { EXPECT_TRUE(TCaUndoRedoManager::GetInstance().SetPageBackend(GetParam())); }
    ~CadTableCommandsOnBackend() override { TCaUndoRedoManager::GetInstance().SetPageBackend(FFormer); }
    // The pillar table drawn at X0 framed and applied, Answer given to the
    // question of pillars the project has already.
    void ApplyPillarTable(const TTable& Table, double X0, int Answer)
    {
        Run("actAutoCADPillarSheet");
        OnGrid(kPillarCaptions, [Answer](TfrmCADSheetDistinguishConfirmForm& Grid) {
            Grid.Logic().AskYesNoCancel = [Answer](std::string_view) { return Answer; };
            Grid.btnOK->click();
        });
        DragOver(Table, X0);
    }
};

TEST_P(CadTableCommandsOnBackend, APillarTableRunIsOneStepThatUndoTakesBack)
{
    kvld::test::TRecordingStore recording;
    const kvld::test::TStrictPagesScope strict;
    const TTable shorter = {{"柱号", "标高", "截面", "箍筋"},
                            {"KZ1", "0~3", "600*600", "A8@100"},
                            {"KZ2", "0~3", "300*300", "A8@100"}};
    OpenTables({{kPillarTable, 0}, {shorter, 10000}});
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const auto table = [this] {
        std::vector<std::string> rows;
        for (int i = 0; i < Pillars().GetCount(); ++i)
            for (int r = 0; r < Pillars().EntryAt(i)->GetCount(); ++r)
                rows.push_back(Pillars().EntryAt(i)->GetName() + " " +
                               Pillars().EntryAt(i)->RowAt(r)->GetDisplayFloorHeight() + " " +
                               Pillars().EntryAt(i)->RowAt(r)->GetSize());
        return rows;
    };
    const std::vector<std::string> drawn = {"KZ1 0~3 500*500", "KZ1 3~6 400*400", "KZ2 0~3 400*400"};
    Run("actAutoCADPillarSheet");
    OnGrid(kPillarCaptions, Ok);
    DragOver(kPillarTable);
    ASSERT_EQ(table(), drawn);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), std::vector<std::string>{});
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), drawn);

    // A second run that appends KZ1-1 and KZ2-1 beside them.
    ApplyPillarTable(kPillarTable, 0, kvld::kAnswerNo);
    const std::vector<std::string> appended = table();
    EXPECT_EQ(appended.size(), 6u);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), drawn);
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), appended);

    // "是" overwrites KZ1 and KZ2 with the table of one layer each.
    ApplyPillarTable(shorter, 10000, kvld::kAnswerYes);
    const std::vector<std::string> overwritten = table();
    ASSERT_NE(overwritten, appended);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), appended);
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(table(), overwritten);
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0);
}

// A beam table that overwrites a beam's bars: "撤消" gives the section its
// bar values from before, "重做" the table's again.
TEST_P(CadTableCommandsOnBackend, AnOverwriteOfADefinitionsBarsIsUndoneAndRedone)
{
    kvld::test::LoadShippedSystemLibrary();
    kvld::test::TRecordingStore recording;
    const kvld::test::TStrictPagesScope strict;
    const TTable first = {{"编号", "截面宽度", "截面高度", "全部纵筋", "箍筋"}, {"LL1", "200", "500", "4C20", "A8@100(4)"}};
    const TTable again = {{"编号", "截面宽度", "截面高度", "全部纵筋", "箍筋"}, {"LL1", "250", "600", "6C12", "A10@200"}};
    OpenTables({{first, 0}, {again, 10000}});
    const std::vector<std::string> captions = {"编号", "截面宽度(mm)", "截面高度(mm)", "全部纵筋", "箍筋"};
    const auto apply = [&](const TTable& Table, double X0) {
        Run("actAutoCADLGirderSheet");
        FNotifier.FAnswer = true;
        OnGrid(captions, Ok);
        DragOver(Table, X0);
    };
    const auto bars = [this] {
        TCaComponentSet* beam = DefinitionNamed(Project(), "LL1");
        return beam ? SteelOf(*beam, "全部纵筋") + " " + SteelOf(*beam, "箍筋") + " " + SteelOf(*beam, "肢数")
                    : "none";
    };
    apply(first, 0);
    const std::string before = bars();
    ASSERT_EQ(before.substr(0, 5), "4C20 ");
    apply(again, 10000);
    const std::string after = bars();
    ASSERT_EQ(after.substr(0, 5), "6C12 ");
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(bars(), before);
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(bars(), after);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(bars(), "none");
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CadTableCommandsOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

} // namespace

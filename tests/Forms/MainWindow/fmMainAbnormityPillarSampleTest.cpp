// Irregular pillar detail recognition through the real main window: the
// board's "识别柱大样" answered "异形", three picks each ended by a right click
// read the details of a drawing the test writes, and every detail becomes a
// pillar definition of the sheet's floor.
#include "CadRecognitionScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaAbnormityPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;
using TCommand = TCaAbnormityPillarSampleDistinguishCommand;
namespace fs = std::filesystem;

// The shipped shape names, match libraries and system sections in a program
// folder of the test's own, so that stored custom sections stay there.
fs::path ProgramFolder(const fs::path& Folder)
{
    const fs::path shipped = KVLD_RESOURCES;
    fs::create_directories(Folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename().string().rfind("MatchLibrary_", 0) == 0 ||
            entry.path().filename() == "ShapeTexts.txt")
            fs::copy_file(entry.path(), Folder / entry.path().filename());
    const fs::path sections = fs::path("系统数据") / "参数化图形" / "系统";
    fs::create_directories(Folder / sections);
    fs::copy(shipped / sections, Folder / sections, fs::copy_options::recursive);
    return Folder;
}

struct TAbnormityPillarSampleWindow : kvld::test::TCadRecognitionScene {
    TAbnormityPillarSampleWindow() { kvld::test::LoadShippedSystemLibrary(); }

    static void Text(TDxfWriter& W, double X, double Y, const char* Value)
    {
        W(0, "TEXT")(8, "LABEL")(10, X)(20, Y)(30, 0.0)(40, 100.0)(1, Value);
    }
    static void Outline(TDxfWriter& W, const std::vector<std::pair<double, double>>& Points)
    {
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const auto& [x1, y1] = Points[i];
            const auto& [x2, y2] = Points[(i + 1) % Points.size()];
            W.Line("EDGE", x1, y1, x2, y2);
        }
    }
    // Its labels below a detail at X whose width the dimension above measures.
    static void Labels(TDxfWriter& W, double X, double Width, const std::vector<const char*>& Labels)
    {
        W.Line("LABEL", X, 1350, X + Width, 1350);
        Text(W, X + Width / 2 - 150, 1400, std::to_string(static_cast<int>(Width)).c_str());
        double y = -400;
        for (const char* label : Labels) {
            Text(W, X, y, label);
            y -= 200;
        }
    }
    // KZ1 a rectangle 600 × 500 with its hoop, GBZ1 a stepped outline no
    // section takes.
    // Filler more short edge lines far off, touching nothing.
    fs::path WriteDetails(int Filler = 0) const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        Outline(w, {{0, 0}, {600, 0}, {600, 500}, {0, 500}});
        Labels(w, 0, 600, {"KZ1", "12C25", "A10@100"});
        Text(w, 700, 200, "500");
        w(0, "LWPOLYLINE")(8, "BAR")(90, "4")(70, "1");
        w(10, 25.0)(20, 25.0)(10, 575.0)(20, 25.0)(10, 575.0)(20, 475.0)(10, 25.0)(20, 475.0);
        Outline(w, {{5000, 0},
                    {6200, 0},
                    {6200, 300},
                    {5900, 300},
                    {5900, 600},
                    {5600, 600},
                    {5600, 900},
                    {5300, 900},
                    {5300, 1200},
                    {5000, 1200}});
        Labels(w, 5000, 1200, {"GBZ1", "16C20", "A8@150"});
        for (int i = 0; i < Filler; ++i)
            w.Line("EDGE", 20000 + 20.0 * (i % 100), 20000 + 20.0 * (i / 100), 20005 + 20.0 * (i % 100),
                   20000 + 20.0 * (i / 100));
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("irregular.dxf", w.Text());
    }

    TCaBluePrint& OpenDetailSheet(int Filler = 0)
    {
        FForm.resize(1600, 1000);
        TCaBluePrint& sheet = OpenCadSheet(WriteDetails(Filler));
        TCaCADSettingList* options = kvld::CADSettingList();
        options->Clear();
        EXPECT_EQ(options->LoadFromFile(fs::path(KVLD_RESOURCES) / "系统数据" / TCaCADSettingList::kFileName), 0);
        sheet.GetMapToFloor()->AddFloor(*FForm.GetProject()->GetCompTypeList().GetFloorList().GetFirstStorey());
        Board().FillFloorBox();
        return sheet;
    }

    TCommand* Running() const { return dynamic_cast<TCommand*>(Board().GetMediator().GetCurrentCommand()); }

    // "识别柱大样", answered "异形".
    TCommand* Start()
    {
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<TfrmPillarSampleDistConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->rbAbnormity->setChecked(true);
            form->btnYes->click();
        });
        QAction* start = FForm.FindAction("actPillarSampleDistinguish");
        EXPECT_NE(start, nullptr);
        if (!start)
            return nullptr;
        start->setEnabled(true);
        start->trigger();
        TCommand* command = Running();
        if (command)
            command->SetShapeStore(&FStore);
        return command;
    }
    // An edge of KZ1, its name label and its hoop, each step ended by a right click.
    void PickAll()
    {
        Click(kvld::kLeftButton, 300, 0);
        Click(kvld::kRightButton, 300, 300);
        Click(kvld::kLeftButton, 20, -380);
        Click(kvld::kRightButton, 300, 300);
        Click(kvld::kLeftButton, 300, 25);
        Click(kvld::kRightButton, 300, 300);
    }
    static TCaListParameterizeShape& Section(TCaComponentSet& Set)
    {
        return dynamic_cast<TCaListParameterizeShape&>(*Set.GetParameterizeShape());
    }
    static std::string Bar(TCaComponentSet& Set, const char* Code)
    {
        std::string text;
        Section(Set).GetSteelParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    // An instance of the project's placed-instance list.
    TCaBluePrintComponent* Place(TCaBluePrintComponent* Instance) const
    {
        TCaProject& project = *FForm.GetProject();
        if (Instance) {
            Instance->SetOwner(project.GetBluePrintComponentList());
            project.GetBluePrintComponentList()->Add(Instance);
        }
        return Instance;
    }
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FStore.GetCustomList().Count(); ++i)
            names.push_back(FStore.GetCustomList().Items(i)->GetName());
        return names;
    }

    kvld::test::TProgramDataScope FProgram{ProgramFolder(FDir.Path() / "data")};
    TCaParameterizeShapeStore FStore{FDir.Path() / "data" / "系统数据"};
    const int FLoaded = FStore.LoadAll();
};

TEST_F(TAbnormityPillarSampleWindow, DetailsBecomeDefinitionsOfTheFloor)
{
    OpenDetailSheet();
    TCommand* command = Start();
    ASSERT_NE(command, nullptr);
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintEdges);
    EXPECT_EQ(command->GetNameToSteelDistance(), 3000);
    EXPECT_EQ(command->GetShapeTextDistance(), 2000);

    FNotifier.FMessages.clear();
    Click(kvld::kLeftButton, 20, -380);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, TCommand::kPickEdge) << "a text is no edge";
    Click(kvld::kLeftButton, 300, 0);
    EXPECT_EQ(command->GetHiddenLayers(), std::vector<std::string>{"EDGE"});
    Click(kvld::kRightButton, 300, 300);
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintLabels);
    Click(kvld::kLeftButton, 20, -380);
    Click(kvld::kRightButton, 300, 300);
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintSteelLines);
    Click(kvld::kLeftButton, 300, 25);
    Click(kvld::kRightButton, 300, 300);
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the picked layers show again";

    // The rectangle takes the system section, sized by its dimensions, and
    // only all long bars and the hoops.
    TCaComponentSet* kz1 = Definition("KZ1");
    ASSERT_NE(kz1, nullptr);
    EXPECT_EQ(kz1->GetCompSubClass(), "砼柱");
    EXPECT_EQ(kz1->GetCreateCompSetCommand(), "TCaAbnormityPillarSampleDistinguishCommand");
    EXPECT_EQ(kz1->GetFloorIDPath(), FForm.GetCurrentBluePrint()->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(Section(*kz1).GetName(), "矩形");
    EXPECT_DOUBLE_EQ(Section(*kz1).GetA(), 600);
    EXPECT_DOUBLE_EQ(Section(*kz1).GetB(), 500);
    EXPECT_EQ(Bar(*kz1, "全部纵筋"), "12C25");
    EXPECT_EQ(Bar(*kz1, "箍筋"), "A10@100");
    for (const char* cleared : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
        EXPECT_EQ(Bar(*kz1, cleared), "") << cleared;

    // The stepped outline is a custom section stored under the detail's name.
    TCaComponentSet* gbz1 = Definition("GBZ1");
    ASSERT_NE(gbz1, nullptr);
    EXPECT_EQ(gbz1->GetCompSubClass(), "暗柱");
    auto* custom = dynamic_cast<TCaCustomParameterizeShape*>(gbz1->GetParameterizeShape());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->GetVertexCount(), 10);
    EXPECT_DOUBLE_EQ(custom->GetWidthX(), 1200);
    EXPECT_EQ(Bar(*gbz1, "全部纵筋"), "16C20");
    EXPECT_EQ(Stored(), std::vector<std::string>{"GBZ1"});
    TCaListParameterizeShape* stored = FStore.FindCustomShape("GBZ1", "墙");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->MatchesCategory("墙", "暗柱"));
}

TEST_F(TAbnormityPillarSampleWindow, ASecondRunUpdatesTheSectionsAndKeepsOwnChanges)
{
    OpenDetailSheet();
    ASSERT_NE(Start(), nullptr);
    PickAll();
    TCaComponentSet* kz1 = Definition("KZ1");
    ASSERT_NE(kz1, nullptr);
    const int definitions = FForm.GetProject()->GetComponentSetList()->GetCount();
    // The definition's width changed since, one instance has its own.
    TCaBluePrintComponent* plain = nullptr;
    TCaBluePrintComponent* own = nullptr;
    {
        const TCaNonUndoableScope setUp;
        Section(*kz1).SetA(300);
        plain = Place(kz1->AddNewInstance());
        own = Place(kz1->AddNewInstance());
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(own, nullptr);
        auto& ownSection = dynamic_cast<TCaListParameterizeShape&>(*own->GetParameterizeShape());
        ownSection.SetA(900);
        ownSection.MarkAllParamsChanged(true);
    }

    if (Running())
        Board().GetMediator().EndCurrentCommand();
    ASSERT_NE(Start(), nullptr);
    PickAll();
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), definitions) << "no second KZ1 or GBZ1";
    EXPECT_DOUBLE_EQ(Section(*kz1).GetA(), 600);
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaListParameterizeShape&>(*plain->GetParameterizeShape()).GetA(), 600);
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaListParameterizeShape&>(*own->GetParameterizeShape()).GetA(), 900);
    // The stored shape of the name was replaced, not added to.
    EXPECT_EQ(Stored(), std::vector<std::string>{"GBZ1"});
}

TEST_F(TAbnormityPillarSampleWindow, MoreEdgeSegmentsThanTheRecognitionTakesAreToldAndMakeNothing)
{
    // The two details have 14 edge segments.
    OpenDetailSheet(TCaAbnormityPillarSampleDistinguish::kMaxOutlineSegments - 14 + 1);
    TCommand* command = Start();
    ASSERT_NE(command, nullptr);
    FNotifier.FMessages.clear();
    PickAll();
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, TCommand::kTooManySegments);
    EXPECT_EQ(Definition("KZ1"), nullptr);
    EXPECT_EQ(Definition("GBZ1"), nullptr);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(TAbnormityPillarSampleWindow, TheThirdRightClickRunsEvenWithoutPicksAndEscMakesNothing)
{
    OpenDetailSheet();
    TCommand* command = Start();
    ASSERT_NE(command, nullptr);
    Click(kvld::kLeftButton, 300, 0);
    Click(kvld::kRightButton, 300, 300);
    Click(kvld::kRightButton, 300, 300);
    Click(kvld::kRightButton, 300, 300);
    // No labels: no detail, no definition, and the command is through.
    EXPECT_EQ(Definition("KZ1"), nullptr);
    EXPECT_TRUE(command->GetEngine().GetSampleInfos().empty());
    EXPECT_TRUE(Running() == nullptr || Running()->GetState() == 3);
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0));

    // Esc after the labels ends the command: the layers show, nothing is made.
    if (Running())
        Board().GetMediator().EndCurrentCommand();
    ASSERT_NE(Start(), nullptr);
    Click(kvld::kLeftButton, 300, 0);
    Click(kvld::kRightButton, 300, 300);
    Click(kvld::kLeftButton, 20, -380);
    EXPECT_FALSE(Board().GetCadGraphic()->IsEntityVisible(0));
    int escape = kvld::kKeyEscape;
    Board().ImageKeyDown(escape, 0);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0));
    EXPECT_EQ(Definition("KZ1"), nullptr);
}

} // namespace

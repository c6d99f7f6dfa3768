#pragma once
// The main window with the command classes registered, a project whose one
// sheet shows a DXF drawing the test writes, and clicks on the drawing board
// at drawing coordinates.
#include "MainWindowScene.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "support/OrthoAxisNet.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

struct TCadRecognitionScene : TMainWindowScene {
    TCadRecognitionScene() { RegisterCommandClasses(); }
    ~TCadRecognitionScene() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }

    std::filesystem::path WriteDrawing(std::string_view FileName, const std::string& Dxf) const
    {
        const std::filesystem::path path = FDir.Path() / FileName;
        std::ofstream(path, std::ios::binary) << Dxf;
        return path;
    }

    // A saved project of one sheet (or of the sheets named, the first
    // current) showing the drawing, opened and shown on the board.
    TCaBluePrint& OpenCadSheet(const std::filesystem::path& Drawing,
                               std::initializer_list<const char*> Sheets = {"一层平面"})
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("识别工程", Sheets), "识别工程");
        TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
        EXPECT_NE(sheet, nullptr);
        sheet->SetImageFileName(Drawing.string());
        EXPECT_TRUE(Board().ShowBluePrint(sheet));
        return *sheet;
    }

    // The sheet mapped to the first storey, the project given an orthogonal
    // axis net of the bays and depths that the sheet shows, inserted at the
    // point given (X, Y).
    TCaOrthoAxisNet& MapToFirstStoreyWithAxisNet(TCaBluePrint& Sheet, std::initializer_list<std::string_view> Bays,
                                                 std::initializer_list<std::string_view> Depths,
                                                 std::optional<std::pair<double, double>> InsertPoint = {})
    {
        const TCaNonUndoableScope setUp;
        TCaProject& project = *FForm.GetProject();
        TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(project, Bays, Depths);
        if (InsertPoint)
            net->SetInsertPoint(InsertPoint->first, InsertPoint->second);
        if (auto* link = dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink()))
            link->SetHasAxisNet(true);
        TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
        EXPECT_NE(storey, nullptr);
        if (storey)
            Sheet.GetMapToFloor()->AddFloor(*storey);
        Board().FillFloorBox();
        return *net;
    }

    // The sheet mapped to the first storey and carrying an orthogonal axis
    // net of one bay of 6000 and one depth of 3000.
    void MapToStoreyWithAxisNet(TCaBluePrint& Sheet) { MapToFirstStoreyWithAxisNet(Sheet, {"6000"}, {"3000"}); }

    // The project's first definition of the name.
    TCaComponentSet* Definition(const std::string& Name) const
    {
        TCaComponentSetList* list = FForm.GetProject()->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaComponentSet* set = list->GetComponentSet(i); set && set->GetName() == Name)
                return set;
        return nullptr;
    }

    void Click(int Button, double X, double Y)
    {
        const kvld::TImagePoint at = Board().CadToImagePoint(X, Y);
        const int x = Board().ImageToScreenX(at.X);
        const int y = Board().ImageToScreenY(at.Y);
        const int down = Button == kvld::kLeftButton ? kvld::kLeftButtonDown : kvld::kRightButtonDown;
        Board().ImageMouseDown(Button, down, x, y);
        Board().ImageMouseUp(Button, 0, x, y);
    }

    // A box dragged from one corner to the other, then the right click.
    void Drag(double X1, double Y1, double X2, double Y2)
    {
        const kvld::TImagePoint a = Board().CadToImagePoint(X1, Y1);
        const kvld::TImagePoint b = Board().CadToImagePoint(X2, Y2);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, Board().ImageToScreenX(a.X),
                               Board().ImageToScreenY(a.Y));
        Board().ImageMouseUp(kvld::kLeftButton, 0, Board().ImageToScreenX(b.X), Board().ImageToScreenY(b.Y));
        Click(kvld::kRightButton, X2, Y2);
    }
    // The plan shapes on the sheet of definitions of the sub-class.
    std::vector<TCaDigitizerShape*> PlacedOf(TCaBluePrint& Sheet, std::string_view SubClass) const
    {
        std::vector<TCaDigitizerShape*> found;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
            if (shape->GetCompSubClass() == SubClass)
                found.push_back(shape);
        return found;
    }
    // As the user finds it: the ribbon's enabling rules have run since the last step.
    void Trigger(const char* Action)
    {
        FForm.ActionManager1Update();
        QAction* action = FForm.FindAction(Action);
        ASSERT_NE(action, nullptr) << Action;
        EXPECT_TRUE(action->isEnabled()) << Action;
        action->trigger();
    }
    std::string CurrentCommand() const
    {
        TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand();
        return command ? std::string(command->ClassInfo().FName) : "";
    }
    std::string Hint() const
    {
        std::string hint;
        if (TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand())
            command->GetHint(hint);
        return hint;
    }
};

} // namespace kvld::test

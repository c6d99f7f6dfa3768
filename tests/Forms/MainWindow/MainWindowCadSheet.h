#pragma once
// A main window showing one CAD sheet whose drawing the test writes as DXF
// text: the board's actions run by name, clicks on drawing points of the plan.
#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace kvld::test {

struct TMainWindowCadSheet : TMainWindowScene {
    TMainWindowCadSheet() { RegisterCommandClasses(); }
    ~TMainWindowCadSheet() override { UnregisterCommandClasses(); }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    TCaCadGraphic& Drawing() const
    {
        return dynamic_cast<TCaCadImage&>(*Board().GetProxy().GetImage()).GetCadGraphic();
    }

    // The project "图层工程" of the sheet "一层平面" showing the drawing;
    // BeforeShow runs once the project is open.
    void OpenCadSheet(const std::string& DxfText, const std::function<void()>& BeforeShow = {})
    {
        const std::filesystem::path path = FDir.Path() / "layers.dxf";
        std::ofstream(path, std::ios::binary) << DxfText;
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("图层工程", {"一层平面"}), "图层工程");
        FSheet = FForm.GetCurrentBluePrint();
        ASSERT_NE(FSheet, nullptr);
        FSheet->SetImageFileName(path.string());
        if (BeforeShow)
            BeforeShow();
        ASSERT_TRUE(Board().ShowBluePrint(FSheet));
    }
    void Run(const char* Action)
    {
        FForm.ToolStatus->clear();
        QAction* action = FForm.GetImageForm()->Actions().Find(Action);
        ASSERT_NE(action, nullptr) << Action;
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FForm.ToolStatus->text().toStdString(), "") << Action;
    }
    // The view pixel of a drawing point.
    std::pair<int, int> Pixel(double X, double Y) const
    {
        const kvld::TImagePoint at = Board().CadToImagePoint(X, Y);
        return {Board().ImageToScreenX(at.X), Board().ImageToScreenY(at.Y)};
    }
    void ClickAt(double X, double Y)
    {
        const auto [x, y] = Pixel(X, Y);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
        Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    }
    void RightClick()
    {
        Board().ImageMouseDown(kvld::kRightButton, kvld::kRightButtonDown, 5, 5);
        Board().ImageMouseUp(kvld::kRightButton, 0, 5, 5);
        QApplication::processEvents();
    }

    TCaBluePrint* FSheet = nullptr;
};

} // namespace kvld::test

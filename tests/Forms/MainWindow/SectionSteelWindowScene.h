/*
 * Saves and reopens a one-sheet project, puts a pillar with rectangle section and bars "4C20" into
 * it, and lets a test drive the section editor over that pillar. SetUp builds the model; a test
 * then calls Open, which the helpers reaching into the editor need, since they go through FWindow.
 * Input enters as real clicks and keys on the widgets, and results are read back from the
 * section's steel parameters, the pillar's shape manager and the recorded messages.
 */
#pragma once
// A pillar of an open project with a 400 x 600 rectangle section and the
// section edit window over it: the main-window tests of the rebar editor
// press its tools, type into its steel information box and click its canvas.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelImageProxy.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Forms/ShapeEditor/fmDisposeSteelSpecially.h"
#include "Forms/ShapeEditor/fmSectionEdit.h"
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QWheelEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvld::test {

struct TSectionSteelInMainWindow : kvld::test::TMainWindowScene {
    TCaBluePrintComponent* FPillar = nullptr;
    // Not owned: the pillar is handed the shape. GiveDrawnSection leaves this pointer on the shape
    // from SetUp, so read a drawn section through the reference it returns.
    TCaListParameterizeShape* FShape = nullptr;
    std::unique_ptr<TfrmSectionEdit> FWindow;

    void SetUp() override
    {
        const std::string folder = SavedProject("截面", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "截面");
        TCaProject& project = *FForm.GetProject();
        // Lasts to the end of SetUp, so the pillar, its section and the weights are all made in
        // non-undoable mode.
        TCaNonUndoableScope building;
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "框架柱", nullptr, "面", "面积", "Area", {}};
        FPillar = kvld::test::AddDrawnKind(project, pillar);
        auto made = kvld::test::NewShape("TCaRectangleParameterizeShape");
        made->SetA(400);
        made->SetB(600);
        made->GetSteelParamList()->SetParamExprByCode("全部纵筋", "4C20");
        // Taken before the move below, which leaves made empty.
        FShape = made.get();
        FPillar->SetParameterizeShape(std::move(made));
        RegisterCommandClasses();
        // The unit-weight table the diameters are checked against.
        if (TCaSteelProportionList* weights = GetProjectSteelProportionList())
            for (const char* diameter : {"8", "10", "12", "20", "22", "25"})
                weights->AddProportion(diameter, "1", "1", kOrdinarySteel);
    }
    void TearDown() override
    {
        // The window goes first, while the command classes are still registered and the project
        // holding its pillar is still open; the base destructor closes that project later.
        FWindow.reset();
        UnregisterCommandClasses();
    }
    // The pillar's section becomes a drawn 400 x 600 rectangle, set up
    // outside the history.
    TCaCustomParameterizeShape& GiveDrawnSection(const char* LongBars)
    {
        const TCaNonUndoableScope setUp;
        auto drawn = kvld::test::NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape");
        // Corners in order round the outline, without repeating the first. Only the first one
        // spells out std::pair; the braced ones take their type from it.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {400.0, 600.0}, {0.0, 600.0}})
            drawn->AddOutlinePoint(x, y);
        drawn->FinishOutline();
        drawn->BuildOutlinePoints();
        drawn->GetSteelParamList()->SetParamExprByCode("全部纵筋", LongBars);
        TCaCustomParameterizeShape& made = *drawn;
        FPillar->SetParameterizeShape(std::move(drawn));
        return made;
    }
    // Each call builds a new window and drops the previous one, so references from an earlier
    // Open, Editor or Box no longer hold.
    TfrmSectionEdit& Open(bool Remember = true)
    {
        FWindow = std::make_unique<TfrmSectionEdit>(&FForm);
        FWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        EXPECT_FALSE(FWindow->LoadComponent(FPillar, Remember));
        return *FWindow;
    }
    TfrmSectionSteelConfig& Editor() { return *FWindow->SteelEditor; }
    QLineEdit& Box() { return *Editor().cbbSteelInfo->lineEdit(); }
    std::string BoxText() { return Editor().cbbSteelInfo->currentText().toStdString(); }
    QToolButton* Button(QToolBar* Bar, QAction* Action)
    {
        // Null when the action is not on this bar or its widget is not a tool button.
        return qobject_cast<QToolButton*>(Bar->widgetForAction(Action));
    }
    // Clicks the button instead of triggering the action, so a disabled tool stays unpressed as it
    // would for a user.
    void Press(QAction* Action) { QTest::mouseClick(Button(Editor().tlbTop, Action), Qt::LeftButton); }
    // Types Text over the box's text, then leaves the box for the canvas.
    void Type(const char* Text)
    {
        FWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        QTest::mouseClick(&Box(), Qt::LeftButton);
        Box().selectAll();
        QTest::keyClicks(&Box(), Text);
        // Losing the focus ends the edit without a Return key.
        Editor().Image->setFocus();

        QApplication::processEvents();
    }
    TCaBaseDisposeSteelCommand* Command()
    {
        // Null when no command is running, and also when the running one is of another kind.
        return dynamic_cast<TCaBaseDisposeSteelCommand*>(Editor().CurrentCommand());
    }
    std::string LongBars() const
    {
        return FShape->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr();
    }
    // Index is the place in the long bar list, turned into the SIX the manager looks centres up
    // by. The casts drop the fraction: 120.9 gives 120, where rounding would give 121.
    QPoint BarPixel(int Index)
    {
        TCaSteelShapeManager& manager = FPillar->GetSteelShapeManager();
        double x = 0;
        double y = 0;
        manager.GetLongBarCentre(manager.GetLongBars().GetSteelShape(Index)->GetSIX(), x, y);
        const kvld::TViewTransform view = Editor().View();
        return {static_cast<int>(kvld::WorldToScreenX(x, view)), static_cast<int>(kvld::WorldToScreenY(y, view))};
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        // Emptied on reading, so the next call returns only what was shown since; Told leaves the
        // record as it is.
        FNotifier.FMessages.clear();
        return texts;
    }
};

} // namespace kvld::test

// The limb layout dialog "选择箍筋" through the real main window: the button
// of the limbs field of "自动生成圈梁" opens it on the layouts of the count
// with the first chosen, and the layout picked comes back to the form.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Placement/fmAdaptiveLayoutRingBeam.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "support/HoopLimbsDatabase.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TLimbLayoutWindow : kvld::test::TMainWindowScene {
    TLimbLayoutWindow()
    {
        RegisterCommandClasses();
        kvld::InstallAdaptiveRingBeamDialog();
        std::string rows;
        const std::string picture = kvld::test::JpegLiteral(16, 12);
        for (const char* id : {"B0401", "B0402", "B0403", "B0201"})
            rows += "INSERT INTO \"BorHImage\" VALUES ('" + std::string(id) + "', " + picture + ");";
        kvld::test::CreateHoopLimbsDatabase(FDatabase.Path() / "HoopSteelLimbs.FDB", rows);
        TCaHoopSteelLimbsDBReader::GetInstance().Open(FDatabase.Path() / "HoopSteelLimbs.FDB");
    }
    ~TLimbLayoutWindow() override
    {
        TCaHoopSteelLimbsDBReader::GetInstance().Open(std::filesystem::path());
        FForm.GetImageForm()->Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
        TfrmAdaptiveLayoutRingBeam::SetLimbLayoutDialog(nullptr);
    }
    // Answers the next modal dialog with Answer, once it shows.
    template <class TDialog> static void WhenModal(std::function<void(TDialog&)> Answer)
    {
        QTimer::singleShot(0, [Answer = std::move(Answer)] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Answer(*dialog);
        });
    }

    kvld::test::TFbTestFolder FDatabase;
};

TEST_F(TLimbLayoutWindow, TheRingBeamLimbButtonOpensTheLayoutsOfTheCountAndTakesTheOnePicked)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("圈梁工程", {"一层平面"}), "圈梁工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000).string());
    FForm.GetImageForm()->Board().ShowBluePrint(sheet);

    int layouts = -1;
    int shownFirst = -1;
    std::string chosen;
    bool chosenFlag = false;
    WhenModal<TfrmAdaptiveLayoutRingBeam>([&](TfrmAdaptiveLayoutRingBeam& RingBeam) {
        RingBeam.btnLimbs->setText("4");
        WhenModal<QDialog>([&](QDialog& Shown) {
            auto* limbs = dynamic_cast<TFrmSelectLimbs*>(&Shown);
            ASSERT_NE(limbs, nullptr) << "the limb layout dialog";
            EXPECT_EQ(limbs->windowTitle().toStdString(), "选择箍筋");
            layouts = limbs->tvivg1->GetItemCount();
            shownFirst = limbs->GetSelectedLayoutNo();
            QTest::mouseClick(limbs->tvivg1->widget(), Qt::LeftButton, {}, limbs->tvivg1->CellRect(2).center());
            limbs->btnOK->click();
        });
        RingBeam.btnLimbsButton->trigger();
        chosen = RingBeam.LimbLayout;
        chosenFlag = RingBeam.LimbLayoutChosen;
        RingBeam.reject();
    });
    QAction* start = FForm.FindAction("actAdaptiveLayoutRingBeam");
    ASSERT_NE(start, nullptr);
    start->setEnabled(true);
    start->trigger();
    EXPECT_EQ(layouts, 3) << "the layouts of four limbs";
    EXPECT_EQ(shownFirst, 1);
    EXPECT_EQ(chosen, "3");
    EXPECT_TRUE(chosenFlag);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    FForm.actProjectCloseExecute();
}

} // namespace

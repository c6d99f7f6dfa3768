// The settings forms of the automatic ring beams and copings: their defaults,
// the checks as fields are left, the limb count and hoop following each
// other, and the values handed back.
#include "Forms/Placement/fmAdaptiveLayoutRingBeam.h"
#include "Forms/Placement/fmCopingDispositionSetting.h"

#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The recorder and the form are built anew for each test. FMessages is declared before FForm, so
// it is destroyed after the form.
class AdaptiveLayoutRingBeamForm : public ::testing::Test {
protected:
    // This body runs after both members are built, so a message raised while the form is
    // constructed would not be recorded.
    AdaptiveLayoutRingBeamForm() { kvld::SetNotifier(&FMessages); }
    ~AdaptiveLayoutRingBeamForm() override
    {
        // The notifier and the layout dialog are set outside the fixture object and would outlive
        // it. Clearing them here keeps a later test from reaching a destroyed recorder or a lambda
        // that refers to a local that is gone.
        kvld::SetNotifier(nullptr);
        TfrmAdaptiveLayoutRingBeam::SetLimbLayoutDialog(nullptr);
    }
    // Copies just the texts, in the order they were reported, so that a test can compare the whole
    // sequence at once.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    kvld::TRecordingNotifier FMessages;
    TfrmAdaptiveLayoutRingBeam FForm;
};

TEST_F(AdaptiveLayoutRingBeamForm, ShowsItsDefaultsAndHandsBackWhatIsSet)
{
    EXPECT_EQ(FForm.windowTitle().toStdString(), "自动生成圈梁");
    EXPECT_TRUE(FForm.rzchkWall->isChecked());
    EXPECT_FALSE(FForm.rzchkBase->isChecked());
    EXPECT_EQ(FForm.edtWallHeight->text().toStdString(), "4");
    EXPECT_EQ(FForm.lbledtRingBeamHeight->text().toStdString(), "240");
    EXPECT_EQ(FForm.lbledtRingBeamWidth->text().toStdString(), "取墙厚");
    EXPECT_TRUE(FForm.lbledtRingBeamWidth->isReadOnly());
    EXPECT_EQ(FForm.lbledtUp->text().toStdString(), "2B12");
    EXPECT_EQ(FForm.lbledtDown->text().toStdString(), "2B12");
    EXPECT_EQ(FForm.lbledtHoop->text().toStdString(), "A8@150(2)");
    EXPECT_EQ(FForm.btnLimbs->text().toStdString(), "2");
    EXPECT_FALSE(FForm.rzchkCurBP->isChecked());
    EXPECT_FALSE(FForm.rzchkProject->isChecked());

    FForm.rzchkProject->setChecked(true);
    FForm.edtWallHeight->setText("3.6");
    kvld::TAdaptiveRingBeamSettings settings;
    FForm.Read(settings);
    EXPECT_TRUE(settings.WholeProject);
    EXPECT_EQ(settings.WallHeight, "3.6");
    // The limb button was not clicked, so no layout counts as chosen.
    EXPECT_FALSE(settings.LimbLayoutChosen);
}

TEST_F(AdaptiveLayoutRingBeamForm, ARefusedNumberShowsTheRangeAndAnAcceptedOneIsWrittenPlainly)
{
    FForm.edtWallHeight->setText("600");
    // Setting the text does not run the check, so the tests call the exit handler themselves;
    // false means the entry was refused.
    EXPECT_FALSE(FForm.edtWallHeightExit());
    // The blank, the leading zero and the trailing zero all go: " 03.50" becomes "3.5".
    FForm.edtWallHeight->setText(" 03.50");
    EXPECT_TRUE(FForm.edtWallHeightExit());
    EXPECT_EQ(FForm.edtWallHeight->text().toStdString(), "3.5");
    // One above the upper bound of 10.
    FForm.btnLimbs->setText("11");
    EXPECT_FALSE(FForm.btnLimbsExit());
    // Exactly two messages, in this order, so the accepted 3.5 reported nothing.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请输入(0,500]之间的实数", "请输入[1,10]之间的整数"}));
}

TEST_F(AdaptiveLayoutRingBeamForm, TheLimbCountGoesIntoTheHoopAndAnEmptyHoopDisablesIt)
{
    FForm.btnLimbs->setText("4");
    EXPECT_TRUE(FForm.btnLimbsExit());
    // Only the number in brackets is replaced: "A8@150(2)" with a count of 4 becomes "A8@150(4)".
    EXPECT_EQ(FForm.lbledtHoop->text().toStdString(), "A8@150(4)");
    FForm.lbledtHoop->setText("");
    // An empty hoop is a valid entry, but it leaves no brackets to write a count into.
    EXPECT_TRUE(FForm.lbledtHoopExit());
    EXPECT_FALSE(FForm.btnLimbs->isEnabled());
}

TEST_F(AdaptiveLayoutRingBeamForm, TheLimbButtonOffersTheLayoutsOfAValidCount)
{
    int offered = 0;
    // Stands in for the layout dialog. Layout carries the current choice in and the new one out,
    // and true reports that a choice was made.
    TfrmAdaptiveLayoutRingBeam::SetLimbLayoutDialog([&offered](int Limbs, std::string& Layout) {
        offered = Limbs;
        EXPECT_EQ(Layout, "1");
        Layout = "3";
        return true;
    });
    FForm.btnLimbs->setText("0");
    FForm.btnLimbsButtonClick();
    EXPECT_EQ(offered, 0);
    FForm.btnLimbs->setText("4");
    FForm.btnLimbsButtonClick();
    EXPECT_EQ(offered, 4);
    kvld::TAdaptiveRingBeamSettings settings;
    FForm.Read(settings);
    EXPECT_TRUE(settings.LimbLayoutChosen);
    EXPECT_EQ(settings.LimbLayout, "3");
}

TEST(CopingDispositionSettingForm, ShowsItsDefaultsAndRangesAndHandsBackTheValues)
{
    TfrmCopingDispositionSetting form;
    EXPECT_EQ(form.windowTitle().toStdString(), "自动生成压顶");
    EXPECT_EQ(form.edtSideExtendedLen->value(), 250);
    EXPECT_EQ(form.edtCopingHeight->value(), 200);
    EXPECT_EQ(form.edtValidDis->value(), 50);
    EXPECT_EQ(form.edtSideExtendedLen->maximum(), 3000);
    EXPECT_EQ(form.edtCopingHeight->minimum(), 1);
    EXPECT_EQ(form.edtValidDis->maximum(), 10000);
    EXPECT_EQ(form.edtValidDis->toolTip().toStdString(), "请输入(0,10000]之间的整数");
    form.edtValidDis->setValue(700);
    form.chkPrj->setChecked(true);
    kvld::TCopingDispositionSettings settings;
    form.Read(settings);
    // The spin box holds a number, but the settings carry it as text.
    EXPECT_EQ(settings.ValidDis, "700");
    EXPECT_TRUE(settings.WholeProject);
    EXPECT_FALSE(settings.CurrentSheet);
}

} // namespace

// The board's property dialogs as widgets: the arc-point dialog's modes and
// its refusal of 0, the label editor's track bar and alignment buttons.
#include "Forms/BoardDialogs/fmArcProperties.h"
#include "Forms/BoardDialogs/fmEditNote.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldNotifier.h"

#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture pairs one digitizer point with a recording notifier. The dialogs read the point in
// Init and write it on OK, so the tests compare the point before and after.
class ArcProperties : public ::testing::Test {
protected:
    ArcProperties() { FPrevious = kvld::SetNotifier(&FNotifier); }
    ~ArcProperties() override { kvld::SetNotifier(FPrevious); }
    // Hands over the recorded texts and empties the record, so a later call returns only what has
    // been said since.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        FNotifier.FMessages.clear();
        return texts;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    std::unique_ptr<TCaDigitizerPoint> FOwned = kvld::MakeObject<TCaDigitizerPoint>();
    // Bound to the object FOwned holds, and so it must be declared after it.
    TCaDigitizerPoint& FPoint = *FOwned;
};

TEST_F(ArcProperties, WithoutAPointTheDialogIsNotShown)
{
    TfrmArcProperties dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "弧形点属性");
    EXPECT_FALSE(dialog.Init(nullptr));
    // Neither choice made: OK does nothing.
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ArcProperties, TheModeAndValuesComeFromThePointAndZeroIsRefused)
{
    const struct {
        std::uint8_t Mode;
        bool ByDegrees;
        const char* Message;
    } cases[] = {{0, false, "线段个数错误，不能设置该弧行点属性！"}, {1, true, "度数数值错误，不能设置该弧行点属性！"}};
    for (const auto& c : cases) {
        // The mode decides which button is checked, but both numbers are loaded in either mode, as
        // the checks on the two boxes show.
        FPoint.SetPAS(c.Mode);
        FPoint.SetSN(12);
        FPoint.SetDPP(7.5);
        TfrmArcProperties dialog;
        ASSERT_TRUE(dialog.Init(&FPoint));
        EXPECT_EQ(dialog.rbDegrees->isChecked(), c.ByDegrees);
        EXPECT_EQ(dialog.rbSegments->isChecked(), !c.ByDegrees);
        EXPECT_EQ(dialog.seSegments->value(), 12);
        EXPECT_DOUBLE_EQ(dialog.seDegrees->value(), 7.5);

        // Only the box of the active mode is set to 0. The other keeps a good value, so the
        // message can come only from the chosen one.
        dialog.seSegments->setValue(c.ByDegrees ? 12 : 0);
        dialog.seDegrees->setValue(c.ByDegrees ? 0 : 7.5);
        dialog.btnOK->click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
        EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
        // A refusal must leave the point as it was, not half written.
        EXPECT_EQ(FPoint.GetSN(), 12);
        EXPECT_DOUBLE_EQ(FPoint.GetDPP(), 7.5);
    }
}

TEST_F(ArcProperties, OkWritesTheChosenSplitAndItsMode)
{
    // Starts in degree mode, so the switch to segments is a real change of mode that OK has to
    // store along with the number.
    FPoint.SetPAS(1);
    TfrmArcProperties dialog;
    ASSERT_TRUE(dialog.Init(&FPoint));
    dialog.rbSegments->setChecked(true);
    dialog.seSegments->setValue(8);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FPoint.GetPAS(), 0);
    EXPECT_EQ(FPoint.GetSN(), 8);

    TfrmArcProperties degrees;
    ASSERT_TRUE(degrees.Init(&FPoint));
    degrees.rbDegrees->setChecked(true);
    degrees.seDegrees->setValue(2.5);
    degrees.btnOK->click();
    EXPECT_EQ(degrees.result(), QDialog::Accepted);
    EXPECT_EQ(FPoint.GetPAS(), 1);
    EXPECT_DOUBLE_EQ(FPoint.GetDPP(), 2.5);
    // The 8 stored by the first dialog survives the change to degrees, so switching modes loses
    // neither number.
    EXPECT_EQ(FPoint.GetSN(), 8);

    TfrmArcProperties cancelled;
    ASSERT_TRUE(cancelled.Init(&FPoint));
    // Changes the box only; Cancel must drop the 9 and leave 2.5 in the point.
    cancelled.seDegrees->setValue(9);
    cancelled.btnCancel->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(FPoint.GetDPP(), 2.5);
}

TEST(EditNoteDialog, TheTrackBarRunsAgainstTheTransparencyAndAlignmentPressesItsButton)
{
    TfrmEditNote dialog;
    kvld::TEditNote values;
    values.Transparency = 55;
    values.Alignment = kvld::TEditNote::kRight;
    values.SetText("第一行\n第二行");
    dialog.ShowValues(values);
    // The bar shows 255 less the transparency: 55 gives 200, and reading it back gives 255 - 200 =
    // 55.
    EXPECT_EQ(dialog.tbTransparency->value(), 200);
    EXPECT_EQ(dialog.Values().Transparency, 55);
    EXPECT_TRUE(dialog.btnAlignRight->isChecked());
    EXPECT_FALSE(dialog.btnAlignLeft->isChecked());
    EXPECT_FALSE(dialog.btnAlignCenter->isChecked());
    EXPECT_EQ(dialog.GetAlignment(), 1);
    // Qt keeps alignment per text block, and the two lines make two blocks. The loop makes sure
    // that the second is aligned too, not just the first.
    for (QTextBlock block = dialog.mmNoteText->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // A click on the centre button aligns the memo to the centre.
    dialog.btnAlignCenter->click();
    EXPECT_EQ(dialog.GetAlignment(), 2);
    // The mask strips vertical alignment bits, leaving just the horizontal part to compare.
    EXPECT_EQ(dialog.mmNoteText->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

} // namespace

// The form "识别柱" offscreen: keys typed into the steel boxes, a refusal that
// puts the focus into the box to correct, and a name no matched pillar
// carries, for which the form shows again with an empty name.
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfo.h"

#include "Forms/MessageRecorder.h"
#include "PillarSteelProject.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TInfo = kvld::TAbnormityPillarSteelInfo;

// Stands in for the drawing command: it works by name, knows only "KZ1" and counts how often it is
// executed and finished. It keeps a reference to the form, so the form has to outlive it.
class TByNameCommand : public kvld::IPillarSteelInfoCommand {
public:
    explicit TByNameCommand(TfrmAbnormityPillarSteelInfo& Form) : FForm(Form) {}
    bool IsByName() const override { return true; }
    bool FindPillarByName(std::string_view Name) override { return Name == "KZ1"; }
    void ClearFields() override
    {
        // Empties the texts of the form's logic from fdSize on, not the edit boxes. That the boxes
        // are empty afterwards shows that the form copies the texts back into them.
        for (std::size_t i = TInfo::fdSize; i < TInfo::fdCount; ++i)
            FForm.Logic().Texts[i].clear();
    }
    void Execute() override { ++Executed; }
    void Finish() override { ++Finished; }
    int Executed = 0;
    int Finished = 0;

private:
    TfrmAbnormityPillarSteelInfo& FForm;
};

TEST(AbnormityPillarSteelInfoForm, TypedKeysRefusalsAndAnUnknownNameThroughTheBoxes)
{
    // Has to stay open for the whole test: the diameters 8 and 25 typed below are known only
    // through this project.
    const kvld::test::TPillarSteelProject project;
    TfrmAbnormityPillarSteelInfo form;
    TByNameCommand command(form);
    form.SetCommand(&command);
    EXPECT_EQ(form.windowTitle().toStdString(), "识别柱");
    form.show();
    // hasFocus is true only in the active window, so without this the focus check below would
    // fail.
    QApplication::setActiveWindow(&form);
    kvld::test::TMessageRecorder messages;

    // Sent as single keys because the box rewrites while typing: "a8-100" becomes "A8@100", the
    // letter in upper case and the dash as an at sign.
    QTest::keyClicks(form.edHoopSteel, "a8-100");
    EXPECT_EQ(form.edHoopSteel->text().toStdString(), "A8@100");
    QTest::keyClicks(form.edAllLongSteel, "12b*25");
    EXPECT_EQ(form.edAllLongSteel->text().toStdString(), "12B25");
    form.edAllLongSteel->setText("12b2*5");
    EXPECT_EQ(form.edAllLongSteel->text().toStdString(), "12B25") << "a pasted text loses its stars too";

    form.edName->setText("KZ9");
    // Corner bars together with all longitudinal bars contradict each other. The form refuses
    // before it looks for the name, so the unknown "KZ9" is not reported yet.
    form.edCorSteel->setText("4B25");
    form.btnOK->click();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"全部纵筋与角筋、B边中部钢筋、H边中部钢筋不能同时输入"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.edAllLongSteel->hasFocus());
    EXPECT_EQ(form.edAllLongSteel->selectedText().toStdString(), "12B25");

    // With the conflict gone the check gets as far as the name. No pillar is called "KZ9", so the
    // command clears its fields and is not executed.
    form.edCorSteel->clear();
    form.btnOK->click();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"未点中柱名称或信息提取不全！"});
    EXPECT_TRUE(form.isVisible()) << "shown again for a new name";
    EXPECT_EQ(form.edName->text().toStdString(), "");
    EXPECT_EQ(form.edHoopSteel->text().toStdString(), "");
    EXPECT_EQ(command.Executed, 0);

    // The steel boxes are empty by now, yet a known name is enough to confirm.
    form.edName->setText("KZ1");
    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(command.Executed, 1);
    EXPECT_EQ(command.Finished, 0) << "hiding on confirm ends nothing";

    form.show();
    form.btnCancel->click();
    // Cancel ends the command once and the later close once more, so Finish has to bear being
    // called repeatedly.
    EXPECT_EQ(command.Finished, 1);
    form.close();
    EXPECT_EQ(command.Finished, 2) << "closing the form ends the command as well";
}

} // namespace

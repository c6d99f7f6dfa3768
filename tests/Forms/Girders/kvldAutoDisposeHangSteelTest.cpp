/*
 * Tests the checks behind the hanging-bar dialog without its window. One function normalises a
 * notation in place or refuses it with a message, looking diameters up in the weight table. The
 * dialog object checks a field when its edit is left and again at OK, and a refused OK leaves the
 * project's hanging-bar text as it was.
 */
#include "Forms/Girders/kvldAutoDisposeHangSteel.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The unit-weight table knows the ordinary diameters 10, 16 and 12.5.
std::unique_ptr<TCaSteelProportionList> Weights()
{
    // Callers keep the table in a local declared before the dialog, which is given only the bare
    // pointer.
    auto weights = kvld::MakeObject<TCaSteelProportionList>();
    for (const char* d : {"10", "16", "12.5"})
        weights->AddProportion(d, "1", "1", kOrdinarySteel);
    return weights;
}

} // namespace

TEST(AutoDisposeHangSteel, NotationsAreNormalisedOrRefusedWithTheFieldCaption)
{
    const auto weights = Weights();
    struct Case {
        const char* Field;
        const char* Text;
        bool Accepted;
        const char* Normal;
        const char* Message;
    };
    // The plain hoop count is tried on both sides of its limit: 30000 passes and 30001 fails.
    // Leading zeros go, so 02c016 becomes 2C16, while c16 stays without a count. 2C18 is well
    // formed, but 18 is not in the table. A10 fails for hoops, whose count may not be left out as
    // it may for hanging bars.
    for (const Case& c : {
             Case{"HangingSteel", "  ", true, "", ""},
             Case{"HangingSteel", "c16", true, "C16", ""},
             Case{"HangingSteel", "02c016", true, "2C16", ""},
             Case{"HangingSteel", "2bf12.5", true, "2BF12.5", ""},
             Case{"HangingSteel", "2C16@100", false, "", "吊筋请输入数量+级别+直径，数量为空时默认为1！"},
             Case{"HangingSteel", "2001C16", false, "", "吊筋数量应为(0,2000]之间的数字！"},
             Case{"HangingSteel", "2C18", false, "", "吊筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
             Case{"AdditionalHoopSteel", "6", true, "6", ""},
             Case{"AdditionalHoopSteel", "30000", true, "30000", ""},
             Case{"AdditionalHoopSteel", "30001", false, "",
                  "附加箍筋请输入[0,30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同！"},
             Case{"AdditionalHoopSteel", "8a10(4)", true, "8A10(4)", ""},
             Case{"AdditionalHoopSteel", "8A10(12)", false, "", "附加箍筋肢数范围在[1,10]之间的整数!"},
             Case{"AdditionalHoopSteel", "A10", false, "",
                  "附加箍筋请输入[0,30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同！"},
             Case{"AdditionalHoopSteel", "8A18(2)", false, "", "附加箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
         }) {
        // The old message shows that an accepted text clears it.
        std::string text = c.Text, message = "old";
        EXPECT_EQ(kvld::NormalizeAndCheck(c.Field, text, message, weights.get()), c.Accepted) << c.Text;
        EXPECT_EQ(message, c.Message) << c.Text;
        if (c.Accepted) {
            EXPECT_EQ(text, c.Normal) << c.Text;
        }
    }
}

TEST(AutoDisposeHangSteel, ARefusedEditGetsBackItsLastAcceptedTextAndOkWritesTheProject)
{
    const auto weights = Weights();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetHangSteelInfo("C16");
    project->SetAdditionalHoopSteelCount("6");
    project->SetGenFrameAndNotFrameHangSteel(true);
    project->SetGenNotFrameAndNotFrameHangSteel(false);

    kvld::TAutoDisposeHangSteel dialog(weights.get());
    dialog.LoadFromProject(*project);
    EXPECT_EQ(dialog.FEdt1, "C16");
    EXPECT_EQ(dialog.FEdt2, "6");
    EXPECT_TRUE(dialog.FChkMainAndSecond);

    std::string message;
    // 12 limbs are over the limit of 10, so the field falls back to the 6 that the load put there.
    dialog.FEdt2 = "8a10(12)";
    EXPECT_FALSE(dialog.edt2Exit(message));
    EXPECT_EQ(message, "附加箍筋肢数范围在[1,10]之间的整数!");
    EXPECT_EQ(dialog.FEdt2, "6");

    dialog.FEdt1 = "2c016";
    EXPECT_TRUE(dialog.edt1Exit(message));
    EXPECT_EQ(dialog.FEdt1, "2C16");
    EXPECT_TRUE(message.empty());

    // An empty additional-hoop notation is accepted.
    dialog.FEdt2 = "";
    dialog.FChkSameSectionSecond = true;
    // Set without a call to edt1Exit, so OK has to catch it itself: 99 is not in the table, and
    // the project keeps C16.
    dialog.FEdt1 = "2C99";
    EXPECT_FALSE(dialog.btnOKClick(*project, message));
    EXPECT_EQ(project->GetHangSteelInfo(), "C16");
    dialog.FEdt1 = "2C16";
    ASSERT_TRUE(dialog.btnOKClick(*project, message));
    EXPECT_EQ(project->GetHangSteelInfo(), "2C16");
    EXPECT_EQ(project->GetAdditionalHoopSteelCount(), "");
    EXPECT_TRUE(project->GetGenNotFrameAndNotFrameHangSteel());
}

// The axis-net definition's logic: the entry box's spacing, adding after the
// selected row and inserting after its successor, the arc net's full circle,
// deleting an axis, the net's name and rotation, and the look of each side.
#include "Forms/AxisNet/kvldCreateAxisNet.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "support/OrthoAxisNet.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TCreateAxisNet;

// EvaluateEntry is called without an object and answers three ways: accepted with a value, refused
// because the result is not above 0, or refused because the text cannot be evaluated. The two
// refusals have different messages.
TEST(CreateAxisNetEntry, TheEntryBoxTakesOnePositiveExpression)
{
    struct TCase {
        const char* Text;
        bool Accepted;
        double Value;
        const char* Message;
    };
    // 1000.12345678 comes back as 1000.12346, rounded to five decimals. "1-2" is a sound
    // expression but gives -1, so it gets the message about the value, while a division by zero is
    // reported like the unfinished "3000+".
    for (const TCase& c : {TCase{"2*1500", true, 3000, ""}, TCase{" 3000+600 ", true, 3600, ""},
                           TCase{"1000.12345678", true, 1000.12346, ""},
                           TCase{"0", false, 0, "请输入正确的表达式，值必须大于0！"},
                           TCase{"1-2", false, 0, "请输入正确的表达式，值必须大于0！"},
                           TCase{"3000/0", false, 0, "请输入正确的表达式！"},
                           TCase{"3000+", false, 0, "请输入正确的表达式！"}}) {
        double value = 0;
        std::string message;
        EXPECT_EQ(TCreateAxisNet::EvaluateEntry(c.Text, value, message), c.Accepted) << c.Text;
        if (c.Accepted)
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        else
            EXPECT_EQ(message, c.Message) << c.Text;
    }
    EXPECT_FALSE(TCreateAxisNet::EntryKeyAllowed(U'a'));
    EXPECT_FALSE(TCreateAxisNet::EntryKeyAllowed(U'Z'));
    EXPECT_TRUE(TCreateAxisNet::EntryKeyAllowed(U'*'));
    EXPECT_TRUE(TCreateAxisNet::EntryKeyAllowed(U'3'));
}

// These tests drive the logic object directly on a new project, with no window. Sides are passed
// as numbers: 0 is the down list and 1 the left list, as the checks on GetDownAxisList and
// GetLeftAxisList show.
class CreateAxisNetScene : public ::testing::Test {
protected:
    CreateAxisNetScene()
    {
        // The members are already built when this runs, so a message raised while the document was
        // being created would not be recorded here.
        kvld::SetNotifier(&FMessages);
        kvld::RegisterAxisNetClasses();
        FLogic.SetAxisNetList(FProject->GetAxisNetList());
    }
    ~CreateAxisNetScene() override { kvld::SetNotifier(nullptr); }
    // Rows of a side: each axis's number and the spacing after it.
    static std::vector<std::string> Rows(TCaAxisList& Side)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Side.GetCount(); ++i) {
            auto* axis = dynamic_cast<TCaBaseAxis*>(Side.GetItem(i));
            // An axis stores the distance to the axis before it, but a row shows the distance to
            // the one after. The value is therefore read from item i + 1, and the last row has
            // none: spacings 3000, 3000 give "1:3000", "2:3000", "3:".
            auto* next = i + 1 < Side.GetCount() ? dynamic_cast<TCaBaseAxis*>(Side.GetItem(i + 1)) : nullptr;
            rows.push_back(axis->GetAxisNo() + ":" + (next ? kvld::FloatToStr(next->GetAxisInterVal()) : ""));
        }
        return rows;
    }
    std::string LastMessage() const { return FMessages.FMessages.empty() ? "" : FMessages.FMessages.back().FText; }

    kvld::TRecordingNotifier FMessages;
    kvld::test::TFreshAppContext FContext;
    // Needs FContext to be built first. The pointer is borrowed from the document, so it is never
    // deleted here.
    TCaProject* FProject = FContext.NewDocument().GetProject();
    TCreateAxisNet FLogic;
};

TEST_F(CreateAxisNetScene, AddingGoesAfterTheSelectedRowAndInsertingAfterItsSuccessor)
{
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
    TCaAxisList& down = net->GetDownAxisList();
    ASSERT_EQ(Rows(down), (std::vector<std::string>{"1:3000", "2:3000", "3:"}));
    // Row 1 is axis 2. The new axis stands 600 after it and becomes 3; the old axis 3 turns into 4
    // and keeps its 3000, now measured from the new axis. The side grows from 6000 to 6600.
    ASSERT_TRUE(FLogic.AddAxis(net, 0, 1, 600));
    EXPECT_EQ(Rows(down), (std::vector<std::string>{"1:3000", "2:600", "3:3000", "4:"}));

    TCaOrthoAxisNet* other = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"}, "轴网-2");
    // The same arguments as for AddAxis, but the new axis goes behind the successor of row 1. That
    // successor is the last axis, so the new one ends the side as 4, at 600.
    ASSERT_TRUE(FLogic.InsertAxis(other, 0, 1, 600));
    EXPECT_EQ(Rows(other->GetDownAxisList()), (std::vector<std::string>{"1:3000", "2:3000", "3:600", "4:"}));
    EXPECT_TRUE(FMessages.FMessages.empty());
}

TEST_F(CreateAxisNetScene, NothingIsAddedWithoutANetOrBeyondTheFullCircle)
{
    EXPECT_FALSE(FLogic.AddAxis(nullptr, 0, 0, 600));
    EXPECT_EQ(LastMessage(), "请先新建一个轴网。");

    auto* arc = kvld::NewObject<TCaArcAxisNet>();
    arc->SetOwner(FProject->GetAxisNetList());
    arc->BeginUpdate();
    arc->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    // Three angles of 100 leave exactly 60 degrees to a full circle, the margin that the next two
    // additions probe.
    for (const char* angle : {"100", "100", "100"})
        arc->GetDownAxisList().AddAxis("TCaRadialLineAxis", angle, "", -1);
    arc->EndUpdate();
    FProject->GetAxisNetList()->Add(arc);
    ASSERT_DOUBLE_EQ(arc->GetTotalAngle(), 300);
    // 300 + 60.0001 passes the full circle by 0.0001 and is refused, leaving the total as it was.
    // The later 60.00001 passes it by only 0.00001; it is accepted, and the total then reads 360.
    EXPECT_FALSE(FLogic.AddAxis(arc, 0, 0, 60.0001));
    EXPECT_EQ(LastMessage(), "弧形轴网开间和必须在(0,360)度之间");
    EXPECT_DOUBLE_EQ(arc->GetTotalAngle(), 300);
    EXPECT_TRUE(FLogic.AddAxis(arc, 0, 0, 60.00001));
    EXPECT_DOUBLE_EQ(arc->GetTotalAngle(), 360);
}

TEST_F(CreateAxisNetScene, ADeletedAxisLeavesItsSpacingToItsSuccessor)
{
    // The axes lie at 0, 3000, 3600 and 6600. Row 1, the one deleted, is the axis at 3000.
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "600", "3000"}, {"6000"});
    TCaAxisList& down = net->GetDownAxisList();
    ASSERT_TRUE(FLogic.DeleteAxis(net, 0, 1));
    ASSERT_EQ(down.GetCount(), 3);
    // The successor drops its own 600 and takes over the 3000 of the deleted axis; it does not get
    // the sum, 3600. The last axis keeps its 3000, so the side shrinks from 6600 to 6000.
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaBaseAxis*>(down.GetItem(1))->GetAxisInterVal(), 3000);
    EXPECT_DOUBLE_EQ(dynamic_cast<TCaBaseAxis*>(down.GetItem(2))->GetAxisInterVal(), 3000);
    // A row past the end is refused with false.
    EXPECT_FALSE(FLogic.DeleteAxis(net, 0, 7));
}

// Numbers stay with their axes: deleting one renames no other, and an axis
// added after a row takes the next number free after that row's, pushing the
// later axes on. So once "A" is gone the depths read B, C, not A, B.
TEST_F(CreateAxisNetScene, AfterADeleteTheRemainingAxesKeepTheirNumbersAndAnAddedOneTakesTheNext)
{
    struct TCase {
        std::initializer_list<std::string_view> Depths;
        // A row index in the list before the deletion, whereas AddedAfter counts in the list that
        // remains after it.
        int Deleted;
        int AddedAfter;
        std::vector<std::string> Rows;
    };
    // In the third case A goes, leaving B and C; adding after row 1 means after C, which gives D.
    // In the fourth B goes and C inherits its 6000; the axis added after A takes the freed B, so C
    // need not move on.
    const TCase cases[] = {
        {{"6000"}, 0, 0, {"B:6000", "C:"}},
        {{"6000", "3000"}, 0, 0, {"B:6000", "C:3000", "D:"}},
        {{"6000", "3000"}, 0, 1, {"B:3000", "C:6000", "D:"}},
        {{"6000", "3000"}, 1, 0, {"A:6000", "B:6000", "C:"}},
        {{"6000", "3000"}, 2, 1, {"A:6000", "B:6000", "C:"}},
    };
    for (const TCase& c : cases) {
        // A new net for each case, so that one case's deletion cannot shift the rows of the next.
        TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, {"6000"}, c.Depths);
        ASSERT_TRUE(FLogic.DeleteAxis(net, 1, c.Deleted));
        ASSERT_TRUE(FLogic.AddAxis(net, 1, c.AddedAfter, 6000));
        EXPECT_EQ(Rows(net->GetLeftAxisList()), c.Rows) << c.Deleted << " " << c.AddedAfter;
        // Work on the left side must leave the down side alone, in its numbers as in its spacings.
        EXPECT_EQ(Rows(net->GetDownAxisList()), (std::vector<std::string>{"1:6000", "2:"}));
    }
}

TEST_F(CreateAxisNetScene, TheNetsNameAndRotationAreCheckedBeforeTheyChange)
{
    TCaOrthoAxisNet* first = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"3000"}, "轴网1");
    TCaOrthoAxisNet* second = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"3000"}, "轴网2");
    struct TCase {
        const char* Name;
        const char* Rotation;
        const char* Message;
    };
    // The calls are all made on the second net. "轴网1" belongs to the first and is a duplicate,
    // while the net's own name "轴网2" is not held against it, so those rows get as far as the
    // rotation check. The last name has 21 characters.
    for (const TCase& c : {TCase{"轴网1", "0", "该轴网名称已存在，不能重复。"}, TCase{"", "0", "轴网名称不能为空。"},
                           TCase{"轴网2", "", "请输入旋转角度。"},
                           TCase{"轴网2", "361", "旋转角度必须为[-360, 360]范围内的数字。"},
                           TCase{"轴网2", "1.1234567", "旋转角度请控制在6位小数以内。"},
                           TCase{"一二三四五六七八九十一二三四五六七八九十一", "0",
                                 "轴网名称长度请控制在20个字符以内。"}}) {
        EXPECT_FALSE(FLogic.ModifyInfo(second, c.Name, c.Rotation)) << c.Name << c.Rotation;
        EXPECT_EQ(LastMessage(), c.Message);
    }
    // None of the refused calls may have changed the name, including those that failed only on the
    // rotation.
    EXPECT_EQ(second->GetName(), "轴网2");
    EXPECT_TRUE(FLogic.ModifyInfo(second, " 轴网3 ", "30"));
    EXPECT_EQ(second->GetName(), "轴网3");
    EXPECT_DOUBLE_EQ(second->GetRotateAngle(), 30);
    EXPECT_EQ(first->GetName(), "轴网1");
    // A null net is reported as a message, with false returned.
    EXPECT_FALSE(FLogic.ModifyInfo(nullptr, "x", "0"));
    EXPECT_EQ(LastMessage(), "请先选择轴网。");
}

TEST_F(CreateAxisNetScene, EachKindOfNetHasItsEntryAndSideLook)
{
    TCaOrthoAxisNet* ortho = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"3000"}, "轴网1");
    std::string text;
    ASSERT_TRUE(TCreateAxisNet::NetEntryText(*ortho, text));
    EXPECT_EQ(text, "轴网1 (正交轴网)");
    EXPECT_EQ(TCreateAxisNet::AxisClassFor(*ortho, 2), "TCaBeeLineAxis");
    EXPECT_TRUE(TCreateAxisNet::SideLook(ortho, 0).UpperSidesShown);
    // Without a net the side falls back to the look in millimetres.
    EXPECT_EQ(TCreateAxisNet::SideLook(nullptr, 1).CommonValues, TCreateAxisNet::kMillimetreValues);

    // This net belongs to the local pointer and is never added to the project: the text and look
    // functions need only the net itself.
    auto arc = kvld::MakeObject<TCaArcAxisNet>();
    arc->SetName("弧");
    ASSERT_TRUE(TCreateAxisNet::NetEntryText(*arc, text));
    EXPECT_EQ(text, "弧 (圆弧轴网)");
    // On an arc net side 0 holds angles, hence radial lines, and side 1 holds distances, hence
    // arcs. The caption, unit and common values below follow the same split.
    EXPECT_EQ(TCreateAxisNet::AxisClassFor(*arc, 0), "TCaRadialLineAxis");
    EXPECT_EQ(TCreateAxisNet::AxisClassFor(*arc, 1), "TCaArcLineAxis");
    const TCreateAxisNet::TSideLook angles = TCreateAxisNet::SideLook(arc.get(), 0);
    EXPECT_FALSE(angles.UpperSidesShown);
    EXPECT_EQ(angles.Caption, "角度");
    EXPECT_EQ(angles.Unit, "(°)");
    EXPECT_EQ(angles.CommonValues, TCreateAxisNet::kDegreeValues);
    EXPECT_EQ(TCreateAxisNet::SideLook(arc.get(), 1).Caption, "弧距");
}

} // namespace

namespace {

TEST_F(CreateAxisNetScene, GridCellsTakePlainPositiveSpacingsAndShortFreeNumbers)
{
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
    TCaAxisList& down = net->GetDownAxisList();
    struct TCase {
        const char* Field;
        int Row;
        const char* Text;
        const char* Message;
    };
    // A cell is stricter than the entry box: "3000+600" is refused here, though the box would take
    // it as 3600. An empty spacing gets the message for text that is no number, not the one for 0.
    // The long axis number has 11 characters, one too many.
    for (const TCase& c : {TCase{"AxisInterExpr", 0, "0", "表达式值应不为空或大于0！"},
                           TCase{"AxisInterExpr", 0, "3000+600", "表达式值应为大于0的数值！"},
                           TCase{"AxisInterExpr", 0, "", "表达式值应为大于0的数值！"},
                           TCase{"AxisNo", 0, "", "轴号不能为空。"},
                           TCase{"AxisNo", 0, "12345678901", "轴号字符长度请控制在10个字符之内。"}}) {
        EXPECT_FALSE(FLogic.EditCell(net, 0, c.Row, c.Field, c.Text)) << c.Field << " " << c.Text;
        EXPECT_EQ(LastMessage(), c.Message);
    }
    EXPECT_EQ(Rows(down), (std::vector<std::string>{"1:3000", "2:3000", "3:"}));

    EXPECT_TRUE(FLogic.EditCell(net, 0, 0, "AxisNo", "1234567890"));
    EXPECT_EQ(down.AxisAt(0)->GetAxisNo(), "1234567890");
    // Puts the short number back, since the row checks below expect axis 1 again.
    EXPECT_TRUE(FLogic.EditCell(net, 0, 0, "AxisNo", "1"));
    // Another row's spacing changes; the last row's appends an axis.
    EXPECT_TRUE(FLogic.EditCell(net, 0, 1, "AxisInterExpr", "4500"));
    // The cell of row 1 shows the distance from axis 2 to axis 3, so the edit lands on axis 3;
    // axis 2 keeps its own 3000.
    EXPECT_EQ(Rows(down), (std::vector<std::string>{"1:3000", "2:4500", "3:"}));
    // The last row has no successor whose spacing could change, so the entry creates one, at 600.
    EXPECT_TRUE(FLogic.EditCell(net, 0, 2, "AxisInterExpr", "600"));
    EXPECT_EQ(Rows(down), (std::vector<std::string>{"1:3000", "2:4500", "3:600", "4:"}));
}

} // namespace

namespace {

TEST_F(CreateAxisNetScene, TheNetListLeavesOutAssistantNetsAndSelectsUpToTheCurrentNet)
{
    TCaAxisNetList& list = *FProject->GetAxisNetList();
    // Both variables start with values the call must overwrite, so the checks show that they are
    // set even when the list is empty.
    int selected = 0;
    bool assistant = true;
    EXPECT_TRUE(TCreateAxisNet::NetEntries(list, selected, assistant).empty());
    EXPECT_EQ(selected, -1);
    EXPECT_FALSE(assistant);

    // Added before the two ortho nets, so that positions in the list and positions among the
    // entries differ by one.
    auto* helper = kvld::NewObject<TCaAssistantAxisNet>();
    helper->SetOwner(&list);
    list.Add(helper);
    TCaOrthoAxisNet* first = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"3000"}, "轴网1");
    kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"3000"}, "轴网2");

    // A net that is left out of the entries can still be the current one. It is reported through
    // the flag, and since no listed net stands before it the selection is -1.
    list.SetCurrentAxisNet(helper);
    std::vector<TCreateAxisNet::TNetEntry> entries = TCreateAxisNet::NetEntries(list, selected, assistant);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text, "轴网1 (正交轴网)");
    EXPECT_EQ(entries[1].Text, "轴网2 (正交轴网)");
    EXPECT_TRUE(assistant);
    EXPECT_EQ(selected, -1) << "no entry precedes the assistant net";

    // This net is second in the list but first among the entries, so the index returned must count
    // entries only.
    list.SetCurrentAxisNet(first);
    TCreateAxisNet::NetEntries(list, selected, assistant);
    EXPECT_EQ(selected, 0);
    // No current net gives -1 as well.
    list.SetCurrentAxisNet(nullptr);
    TCreateAxisNet::NetEntries(list, selected, assistant);
    EXPECT_EQ(selected, -1);
}

} // namespace

/*
 * Exercises a table of pillars hosted by a project, where a pillar and its floor rows are of the
 * same class and a row follows the pillar's values until it is given its own. The tests edit the
 * table through its setters and then compare names, elevations, floors and the saved XML. Messages
 * that a setter shows land in a recording notifier; Shown reads and empties it, so a test sees
 * only what came since the last call. New floor rows take their elevations from the program's
 * storey list, which Table sets up before anything is added.
 */
#include "BusiModel/Project/unCaPillarItemList.h"

#include "PillarTableTestSupport.h"
#include "support/FloorTestSupport.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::THostProject;

namespace {

// The cast to a reference throws std::bad_cast unless a recording notifier is installed, so a
// wrong set-up cannot pass as "no messages".
std::vector<std::string> Shown()
{
    std::vector<std::string> texts;
    auto& notifier = dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier());
    for (const auto& entry : notifier.FMessages)
        texts.push_back(entry.FText);
    notifier.FMessages.clear();
    return texts;
}

// Storeys 1, 2 and 3 of 3 m each (0-3, 3-6, 6-9) in the program's storey list,
// and a table hosted by a project.
struct Table {
    THostProject project;
    // Uses project in its initializer, so project has to stay declared above it.
    TCaPillarItemList* list = project.Host<TCaPillarItemList>("PIList");

    Table()
    {
        kvld::test::UseThreeStoreys();
        Shown();
    }

    // The adding calls return an index, so this helper and Row look the new item up again to give
    // back a reference.
    TCaPillarItem& Pillar(std::string_view name)
    {
        return *list->EntryAt(list->AddPillarNamed(name));
    }
    TCaPillarItem& Row(TCaPillarItem& pillar) { return *pillar.RowAt(list->AddFloorRow(pillar)); }
};

TEST(PillarTable, NamesFollowTheTrailingNumber)
{
    Table t;
    EXPECT_EQ(t.list->MakeUniqueName(""), "KZ-1");
    EXPECT_EQ(t.list->EntryAt(t.list->AddPillar())->GetName(), "KZ-1");
    EXPECT_EQ(t.list->EntryAt(t.list->AddPillar())->GetName(), "KZ-2");
    EXPECT_EQ(t.list->EntryAt(t.list->AddPillarNamed("KZ-09"))->GetName(), "KZ-09");
    // An unnamed pillar goes on after KZ-09 with KZ-10 and does not fill the gap at KZ-3. A typed
    // name that is taken counts up from its own number instead: KZ-1 and KZ-2 exist, so the second
    // KZ-1 becomes KZ-3.
    EXPECT_EQ(t.list->EntryAt(t.list->AddPillar())->GetName(), "KZ-10");
    EXPECT_EQ(t.list->EntryAt(t.list->AddPillarNamed("KZ-1"))->GetName(), "KZ-3");
    EXPECT_EQ(t.list->EntryAt(0)->GetHoopType(), "4*4");
    EXPECT_EQ(t.list->FindPillarByName("KZ-10"), t.list->EntryAt(3));
    EXPECT_EQ(t.list->FindPillarByName(""), nullptr);
}

TEST(PillarTable, FloorRowsTakeTheStoreysInTurn)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    TCaPillarItem& first = t.Row(pillar);
    EXPECT_EQ(first.GetDisplayFloorHeight(), "0~3");
    EXPECT_EQ(first.GetFloor(), "1");
    TCaPillarItem& second = t.Row(pillar);
    EXPECT_EQ(second.GetDisplayFloorHeight(), "3~6");
    EXPECT_EQ(second.GetFloor(), "2");
    EXPECT_EQ(pillar.GetDisplayFloorHeight(), "KZ-1");
    EXPECT_EQ(second.GetPillarName(), "KZ-1");

    // The first row now reaches to 6: storey 2 moves up to it.
    second.SetEndElevation(9);
    // Accepted only because the second row's end was raised to 9 first: an end has to stay below
    // the next row's end, and 6 is not below 6. The second row's start then follows to 6.
    first.SetEndElevation(6);
    EXPECT_EQ(first.GetFloor(), "1,2");
    EXPECT_DOUBLE_EQ(second.GetStartElevation(), 6);
    EXPECT_EQ(Shown(), std::vector<std::string>{});

    // An end not below the next row's end is refused and restored.
    first.SetEndElevation(9);
    EXPECT_EQ(Shown(), std::vector<std::string>{"当前柱层的截止标高必须小于下一个柱层的截止标高！"});
    EXPECT_DOUBLE_EQ(first.GetEndElevation(), 6);
    // The matching rule for starts: -1 is not above the first row's start of 0, so the second row
    // keeps 6.
    second.SetStartElevation(-1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"当前柱层的起始标高必须大于上一个柱层的起始标高！"});
    EXPECT_DOUBLE_EQ(second.GetStartElevation(), 6);
}

TEST(PillarTable, FloorHeightTextsAreCheckedInOrder)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    TCaPillarItem& row = t.Row(pillar);
    // The setter shows every failing check; the first is the validation's, with "！".
    const std::pair<const char*, const char*> cases[] = {
        {"3~6", ""},
        {"", "楼层标高不可为空！"},
        {"36", "楼层标高格式有误，正确格式如：3~6"},
        {"~6", "起始楼层标高不可为空！"},
        {"3~", "终止楼层标高不可为空！"},
        {"a~6", "起始楼层标高数值不合法！"},
        {"3~b", "终止楼层标高数值不合法！"},
        {"6~3", "起始楼层标高必须小于终止楼层标高！"},
        {"3~501", "顶标高不能大于500.00"},
        {"-101~3", "底标高不能小于-100.00"},
    };
    for (const auto& [text, validation] : cases) {
        const std::string expected = validation;
        std::string message;
        EXPECT_EQ(row.ValidateDisplayFloorHeight(text, message), expected.empty()) << text;
        EXPECT_EQ(message, expected) << text;
        // A fresh pillar and row for each text, so that a value stored by one case cannot
        // influence the next. The Shown after it drops anything the set-up may have reported.
        TCaPillarItem& probe = t.Row(*t.list->EntryAt(t.list->AddPillar()));
        Shown();
        probe.SetDisplayFloorHeight(text);
        const auto shown = Shown();
        if (expected.empty()) {
            EXPECT_TRUE(shown.empty()) << text;
            continue;
        }
        ASSERT_FALSE(shown.empty()) << text;
        // The two limit messages come from the validation without the closing "！" but are shown
        // with it, so it is added before comparing.
        const std::string first = expected.ends_with("！") ? expected : expected + "！";
        EXPECT_EQ(shown.front(), first) << text;
    }
    row.SetDisplayFloorHeight(" 3 ~ 6 ");
    EXPECT_EQ(row.GetDisplayFloorHeight(), "3~6");
    std::string message;
    // For a pillar this text is its name, so a blank is reported as a missing name and not as a
    // missing elevation.
    EXPECT_FALSE(pillar.ValidateDisplayFloorHeight(" ", message));
    EXPECT_EQ(message, "名称不可为空！");
}

TEST(PillarTable, SizesAreCheckedButStored)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    // One number is taken as a diameter, two joined by "*" as the sides b and h. 50 and 60000 fall
    // outside 100 to 50000, and three parts fit neither form. A nullptr stands for no message.
    const std::pair<const char*, const char*> cases[] = {
        {"400*400", nullptr},
        {"600", nullptr},
        {"", nullptr},
        {"50", "直径请输入[100, 50000]之间的整数！"},
        {"d", "直径请输入[100, 50000]之间的整数！"},
        {"400*400*2", "输入格式非法，正确格式如：400*400或200！"},
        {"400*h", "b、h边请输入[100, 50000]之间的整数！"},
        {"400*60000", "b、h边请输入[100, 50000]之间的整数！"},
    };
    for (const auto& [text, message] : cases) {
        pillar.SetSize(text);
        // The setter only warns: unlike the elevation setters it does not go back to the old
        // value.
        EXPECT_EQ(pillar.GetSize(), text);
        EXPECT_EQ(Shown(), message ? std::vector<std::string>{message} : std::vector<std::string>{}) << text;
    }
}

TEST(PillarTable, PillarValuesFlowToRowsThatDoNotOverrideThem)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    TCaPillarItem& a = t.Row(pillar);
    TCaPillarItem& b = t.Row(pillar);
    TCaPillarItem& c = t.Row(pillar);
    b.SetHoopSteel("A8@100");
    EXPECT_TRUE(b.IsOverridden("HoopSteel"));
    pillar.SetHoopSteel("A10@200");
    EXPECT_EQ(a.GetHoopSteel(), "A10@200");
    EXPECT_EQ(b.GetHoopSteel(), "A8@100");
    EXPECT_EQ(c.GetHoopSteel(), "A10@200");
    b.SetHoopSteel("A10@200"); // typed back: follows again
    EXPECT_FALSE(b.IsOverridden("HoopSteel"));
    pillar.SetHoopSteel("A12@150");
    EXPECT_EQ(b.GetHoopSteel(), "A12@150");

    // A hoop type of its own also cuts the row off from the pillar's BSide: the SetBSide(4) that
    // follows reaches a, while c stays at 1.
    c.SetHoopType("3*3");
    pillar.SetBSide(4);
    EXPECT_EQ(a.GetBSide(), 4);
    EXPECT_EQ(c.GetBSide(), 1);

    pillar.SetAllLongSteel("12C25");
    // The total and the corner steel exclude each other, and the one already set wins: with 12C25
    // in place the corner value is ignored. The total has to be emptied before 4C25 is accepted;
    // then the total is ignored in turn, and the input mode goes from 1 to 2.
    pillar.SetCornerSteel("4C25");
    EXPECT_EQ(pillar.GetCornerSteel(), "");
    EXPECT_EQ(pillar.GetSteelInputMode(), 1);
    pillar.SetAllLongSteel("");
    pillar.SetCornerSteel("4C25");
    pillar.SetAllLongSteel("12C25");
    EXPECT_EQ(pillar.GetAllLongSteel(), "");
    EXPECT_EQ(pillar.GetSteelInputMode(), 2);
    EXPECT_EQ(a.GetCornerSteel(), "4C25");
}

TEST(PillarTable, DeletingARowHandsItsStartAndFloorsToTheNext)
{
    for (const bool nextHasFloors : {true, false}) {
        Table t;
        TCaPillarItem& pillar = t.Pillar("KZ-1");
        t.Row(pillar);
        TCaPillarItem& second = t.Row(pillar);
        if (!nextHasFloors)
            second.SetFloor("");
        // Deleting the row 0~3 with floor 1 moves the next row's start from 3 down to 0 and puts
        // floor 1 in front of its floors: "2" becomes "1,2", and an empty text becomes "1".
        pillar.Delete(0);
        ASSERT_EQ(pillar.GetCount(), 1);
        EXPECT_DOUBLE_EQ(second.GetStartElevation(), 0);
        EXPECT_EQ(second.GetFloor(), nextHasFloors ? "1,2" : "1");
        EXPECT_EQ(pillar.Remove(&second), 0);
        EXPECT_EQ(pillar.GetCount(), 0);
    }
}

TEST(PillarTable, FloorsAreWholeNumbersNotSubstrings)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    TCaPillarItem& row = t.Row(pillar);
    row.SetFloor("11,12");
    EXPECT_EQ(pillar.FindRowForFloors("1"), nullptr);
    // One shared floor is enough for a match: 10 is not in the row, but 11 and 12 are.
    EXPECT_EQ(pillar.FindRowForFloors("10-12"), &row);
    EXPECT_EQ(t.list->FindRowForFloors("KZ-1", "12"), &row);
    EXPECT_EQ(t.list->FindRowForFloors("", "12"), nullptr);
}

TEST(PillarTable, PIAndSubPIRoundTrip)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1 <a&b>");
    pillar.SetConcreteGrade("C30");
    pillar.SetPillarType("框架柱");
    pillar.SetProtectiveThick("25");
    pillar.SetSize("400*400");
    pillar.SetCornerSteel("4C25");
    pillar.SetHLongSteel("2C20");
    pillar.SetBLongSteel("2C22");
    TCaPillarItem& row = t.Row(pillar);
    // The row's own hoop steel is saved along with the property's name in MEP, and the row still
    // counts as overridden after reading.
    t.Row(pillar).SetHoopSteel("A8@100");
    row.SetBSide(3);
    const std::string text = t.project.SaveText();
    EXPECT_NE(text.find("<PI FN=\"KZ-1 &lt;a&amp;b&gt;\" FLR=\"\" CGD=\"C30\" SPT=\"25\" PT=\"框架柱\" SFH=\"0\" EFH=\"0\" "
                        "CS=\"4C25\" ALS=\"\" HLS=\"2C20\" BLS=\"2C22\" HS=\"\" HT=\"4*4\" MEP=\"\" BSide=\"1\" "
                        "HSide=\"1\" Size=\"400*400\"><SubPI FN=\"\" FLR=\"1\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("MEP=\"HoopSteel\""), std::string::npos) << text;

    THostProject in;
    auto* read = in.Host<TCaPillarItemList>("PIList");
    ASSERT_EQ(in.Read(text), "");
    EXPECT_EQ(read->GetID(), t.list->GetID());
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_TRUE(read->Equals(t.list));
    TCaPillarItem& readPillar = *read->EntryAt(0);
    EXPECT_EQ(readPillar.GetConcreteGrade(), "C30");
    ASSERT_EQ(readPillar.GetCount(), 2);
    EXPECT_TRUE(readPillar.RowAt(1)->IsOverridden("HoopSteel"));
    EXPECT_EQ(readPillar.RowAt(0)->GetBSide(), 3);
    EXPECT_EQ(in.SaveText(), text);

    // Missing and unreadable values fall back to their defaults; FN is required.
    THostProject sparse;
    auto* few = sparse.Host<TCaPillarItemList>("PIList");
    // The unreadable SFH falls back to 0 and BSide to 1, yet the pillar and its row are kept.
    ASSERT_EQ(sparse.Read(R"(<PIList ID="7"><PI FN="KZ-2" SFH="x" BSide="y"><SubPI FN="KZ-2"/></PI></PIList>)"), "");
    ASSERT_EQ(few->GetCount(), 1);
    EXPECT_EQ(few->EntryAt(0)->GetBSide(), 1);
    EXPECT_DOUBLE_EQ(few->EntryAt(0)->GetStartElevation(), 0);
    EXPECT_EQ(few->EntryAt(0)->GetCount(), 1);
    THostProject nameless;
    nameless.Host<TCaPillarItemList>("PIList");
    EXPECT_NE(nameless.Read(R"(<PIList ID="7"><PI FLR="1"/></PIList>)"), "");
}

TEST(PillarTable, CopiesAndEquality)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    pillar.SetSize("500*500");
    t.Row(pillar);
    TCaPillarItem& copy = *t.list->EntryAt(t.list->CopyItem(pillar));
    EXPECT_EQ(copy.GetName(), "KZ-2");
    EXPECT_EQ(copy.GetSize(), "500*500");
    EXPECT_EQ(copy.GetCount(), 1);
    EXPECT_FALSE(copy.Equals(&pillar)); // names differ
    // Names compare without case, so kz-1 equals KZ-1. The floor changed below shows that the rows
    // take part in the comparison too.
    copy.SetName("kz-1");
    EXPECT_TRUE(copy.Equals(&pillar));
    copy.RowAt(0)->SetFloor("3");
    EXPECT_FALSE(copy.Equals(&pillar));

    // A copied row does not repeat the elevations of its source: it takes the next storey, 3~6
    // with floor 2, and keeps other values such as the size.
    TCaPillarItem& rowCopy = *pillar.RowAt(t.list->CopyItem(*pillar.RowAt(0)));
    EXPECT_EQ(pillar.GetCount(), 2);
    EXPECT_EQ(rowCopy.GetDisplayFloorHeight(), "3~6");
    EXPECT_EQ(rowCopy.GetFloor(), "2");
    EXPECT_EQ(rowCopy.GetSize(), "500*500");
}

TEST(PillarTable, AMementoBringsBackEveryPillarAndRow)
{
    Table t;
    TCaPillarItem& pillar = t.Pillar("KZ-1");
    pillar.SetConcreteGrade("C30");
    pillar.SetSize("400*400");
    pillar.SetBSide(3);
    TCaPillarItem& row = t.Row(pillar);
    t.Row(pillar);
    row.SetHoopSteel("A8@100");
    row.SetHSide(4);
    t.Pillar("KZ-2");
    const std::string before = t.project.SaveText();

    TCaPillarItemListMemenTo memento;
    memento.SaveState(t.list);
    EXPECT_EQ(memento.GetPillarCount(), 2);
    // The window edits: a pillar goes, values change, a row is added.
    pillar.SetConcreteGrade("C40");
    pillar.SetBSide(2);
    t.Row(pillar);
    t.list->Delete(1);
    memento.RestoreState(t.list);

    ASSERT_EQ(t.list->GetCount(), 2);
    // Fetched anew from the list, because the references taken before the edits need not point to
    // the restored items.
    TCaPillarItem& back = *t.list->EntryAt(0);
    EXPECT_EQ(back.GetConcreteGrade(), "C30");
    EXPECT_EQ(back.GetBSide(), 3);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.RowAt(0)->GetOwner(), &back);
    EXPECT_TRUE(back.RowAt(0)->IsOverridden("HoopSteel"));
    EXPECT_EQ(back.RowAt(0)->GetHSide(), 4);
    EXPECT_EQ(t.list->EntryAt(1)->GetName(), "KZ-2");
    // Comparing the saved text also covers the values that are not checked one by one above.
    EXPECT_EQ(t.project.SaveText(), before);
}

TEST(PillarTable, SortsByTheNamedProperties)
{
    Table t;
    t.Pillar("KZ-2").SetConcreteGrade("C30");
    t.Pillar("KZ-1").SetConcreteGrade("C30");
    t.Pillar("KZ-3").SetConcreteGrade("C25");
    // True sorts a property downwards and false upwards: C30 comes before C25, and of the two C30
    // pillars KZ-1 comes before KZ-2.
    t.list->SortByProps({"ConcreteGrade", "Name"}, {true, false});
    std::vector<std::string> names;
    for (int i = 0; i < t.list->GetCount(); ++i)
        names.push_back(t.list->EntryAt(i)->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"KZ-1", "KZ-2", "KZ-3"}));
}

} // namespace

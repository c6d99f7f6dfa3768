/*
 * Exercises the storey classes from a single TCaBuildingFloor up to the lists built from it.
 * Storeys are entered in a TCaBuildingFloorList as number texts such as "2-5", and
 * TCaInterFloorList and TCaSingleFloorList are rebuilt from that list, cutting such a span into
 * one entry per storey and giving the entries elevations. Both derived lists hold a snapshot, so
 * they must be rebuilt after the storeys change. The last test writes the lists as XML and reads
 * them back.
 */
#include "BusiModel/Project/unCaBuildingFloor.h"

#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/FloorTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::Fill;
using kvld::test::Lines;
using kvld::test::THostProject;
using kvld::test::TLines;

namespace {

// Holds a building floor list for one test and fills it. The pointer returned by Add stays usable
// as long as the list keeps the storey.
struct Storeys {
    std::unique_ptr<TCaBuildingFloorList> FList = kvld::MakeObject<TCaBuildingFloorList>();

    TCaBuildingFloor* Add(std::string_view FloorNo, double Height = 3000, std::string_view Type = "")
    {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(FList.get());
        // The type has to be set before the number, because SetFloorNo reads the current type and
        // may replace it. With an empty type, "2-4" becomes 标准层 through the number; setting the
        // type afterwards would wipe that out.
        storey->SetFloorType(Type);
        storey->SetFloorNo(FloorNo);
        storey->SetHeight(Height);
        // The unique_ptr still owns the storey during Add, so an exception there frees it;
        // ownership is given up only once the list has it.
        FList->Add(storey.get());
        return storey.release();
    }
};

TLines SeqNos(const TCaInterFloorList& List)
{
    // These are the signed sort texts, where basement B1 shows as "-1", in contrast to FloorNos
    // below, which shows the number as entered.
    TLines seqNos;
    for (TCaBaseFloor* floor : List.Floors())
        seqNos.push_back(floor->GetSortFloorNo());
    return seqNos;
}

TLines FloorNos(const TCaBaseFloorList& List)
{
    TLines floorNos;
    for (TCaBaseFloor* floor : List.Floors())
        floorNos.push_back(floor->GetFloorNo());
    return floorNos;
}

} // namespace

TEST(BuildingFloor, FloorNoSetsCountAndType)
{
    // The count is the number of single storeys in the text: "2-5" gives 4, and "1,3-5" gives 1 +
    // 3 = 4. The type depends on the earlier one too: "1" leaves 首层 alone but turns 其他层 into 普通层.
    // An empty number gives count 0 and leaves the type as it was.
    const struct {
        std::string_view FFloorNo, FTypeBefore;
        int FNum;
        std::string_view FType;
    } cases[] = {
        {"2-5", "", 4, "标准层"},     {"B1", "", 1, "地下室"},    {"1", "首层", 1, "首层"},
        {"1", "其他层", 1, "普通层"}, {"1,3-5", "", 4, "标准层"}, {"0", "基础层", 1, "基础层"},
        {"", "x", 0, "x"},
    };
    for (const auto& c : cases) {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetFloorType(c.FTypeBefore);
        // Starts from a wrong count so that a number which fails to write its own count is
        // noticed, above all the empty one that must give 0.
        storey->SetNum(7);
        storey->SetFloorNo(c.FFloorNo);
        EXPECT_EQ(storey->GetNum(), c.FNum) << c.FFloorNo;
        EXPECT_EQ(storey->GetFloorType(), c.FType) << c.FFloorNo;
    }
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    // The setter rejects a span whose start is not a number, although SingleStoreyTexts further
    // down reads the same "x-2" as starting at 0.
    EXPECT_THROW(storey->SetFloorNo("x-2"), kvld::EConvertError);
    // Heights are kept in millimetres; GetHeightM divides by 1000, so 3300 becomes 3.3.
    storey->SetHeight(3300);
    EXPECT_DOUBLE_EQ(storey->GetHeightM(), 3.3);
}

TEST(BuildingFloor, OwnersTakeNoIDs)
{
    auto project = kvld::MakeObject<kvld::test::TRecordingProject>();
    // The list is handed to the project, which becomes its root, so that an ID could be drawn from
    // the project if these classes asked for one.
    auto* list = static_cast<TCaBuildingFloorList*>(project->AdoptList(kvld::NewObject<TCaBuildingFloorList>()));
    EXPECT_EQ(list->GetIDValue(), 0u);
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(list);
    EXPECT_EQ(storey->GetIDValue(), 0u);
    // The root is found by going from the storey to its list and on to the project. The storey is
    // therefore connected to the project, and its ID of 0 does not come from a missing link.
    EXPECT_EQ(storey->GetRoot(), project.get());
    EXPECT_TRUE(project->FRegistry.empty());
}

TEST(BuildingFloorList, Lookups)
{
    Storeys s;
    s.Add("6");
    s.Add("2-5");
    s.Add("1", 3000, "首层");
    s.Add("0", 3000, "基础层");
    // Until something sorts the list, the first and last storeys are simply the first and last
    // added, here "6" and "0".
    EXPECT_EQ(s.FList->GetFirstFloor()->GetFloorNo(), "6");
    EXPECT_EQ(s.FList->GetLastFloor()->GetFloorNo(), "0");
    // This getter changes the list: it sorts the storeys to 0, 1, 2-5, 6 and answers the second.
    // Calls that depend on position give other results before and after it.
    EXPECT_EQ(s.FList->GetSecondFloorNo(), "1");
    EXPECT_EQ(s.FList->GetFirstFloor()->GetFloorNo(), "0"); // sorted by GetSecondFloorNo
    EXPECT_EQ(s.FList->FindByFloorType("首层")->GetFloorNo(), "1");
    // A span matches when it lies inside one storey's range, as 3-4 does in 2-5. The span 5-6
    // touches two storeys, "2-5" and "6", and so matches neither.
    EXPECT_EQ(s.FList->FindByFloorRange("3-4")->GetFloorNo(), "2-5");
    EXPECT_FALSE(s.FList->HasFloorRange("5-6"));

    // The storey of a floor or a span cut from the storeys' ranges.
    const struct {
        std::string_view FText, FStorey;
    } matches[] = {{"3", "2-5"}, {"3-4", "2-5"}, {"2-5", "2-5"}, {"1", "1"}, {"0", "0"}, {"6", "6"}};
    for (const auto& m : matches) {
        const TCaBuildingFloor* storey = s.FList->FindByFloorNumber(m.FText);
        ASSERT_NE(storey, nullptr) << m.FText;
        EXPECT_EQ(storey->GetFloorNo(), m.FStorey) << m.FText;
    }
    // A span over two storeys and a floor that no storey covers both give null, so callers have to
    // check the result before using it.
    EXPECT_EQ(s.FList->FindByFloorNumber("5-6"), nullptr);
    EXPECT_EQ(s.FList->FindByFloorNumber("B1"), nullptr);
    // The second text may be a comma list, and its items are matched one by one: "1,3" holds 1 and
    // 3 but not the 2 between them.
    EXPECT_TRUE(FloorNoMatches("3", "1,3"));
    EXPECT_FALSE(FloorNoMatches("2", "1,3"));

    // A storey without a number is left out of the collected numbers, and the stale entry shows
    // that the target list is emptied before it is filled.
    s.Add("");
    TStringList floorNos;
    floorNos.Add("stale");
    s.FList->CollectFloorNos(floorNos);
    EXPECT_EQ(Lines(floorNos), (TLines{"0", "1", "2-5", "6"}));
}

TEST(BuildingFloorList, AssignAndEquals)
{
    Storeys a, b;
    // Two empty lists count as equal, which gives the later comparisons a known starting point.
    EXPECT_TRUE(a.FList->Equals(b.FList.get()));
    a.Add("1", 3000, "首层")->SetIsFloorNameChanged(true);
    a.Add("2-3", 3300);
    EXPECT_FALSE(a.FList->Equals(b.FList.get()));
    b.FList->Assign(a.FList.get());
    EXPECT_TRUE(a.FList->Equals(b.FList.get()));
    // Assign makes new storeys owned by the target list and carries the name-changed flag along.
    // The cast is needed because FloorAt hands out the base class, which does not offer that flag
    // here.
    auto* copy = dynamic_cast<TCaBuildingFloor*>(b.FList->FloorAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetIsFloorNameChanged());
    EXPECT_EQ(copy->GetOwner(), b.FList.get());
}

TEST(SingleStoreyTexts, SplitEveryItemAndSpan)
{
    // There is no storey 0 between basement and ground, so B2-3 goes -2, -1, 1, 2, 3. Zero appears
    // only when a span starts there: 0-B2 runs downwards as 0, -1, -2. A basement span must be
    // written from the deepest storey up, since B1-B3 gives nothing. Commas and blanks both
    // separate items.
    const struct {
        std::string_view FFloorNo;
        TLines FSignedForm, FFloorForm;
    } cases[] = {
        {"B2-3", {"-2", "-1", "1", "2", "3"}, {"B2", "B1", "1", "2", "3"}},
        {"0-B2", {"0", "-1", "-2"}, {"0", "B1", "B2"}},
        {"B3-B1", {"-3", "-2", "-1"}, {"B3", "B2", "B1"}},
        {"B1-B3", {}, {}},
        {"1,3-5 7", {"1", "3", "4", "5", "7"}, {"1", "3", "4", "5", "7"}},
        {"B1", {"-1"}, {"B1"}},
        {"b1", {"-1"}, {"B1"}},
        {"0-2", {"0", "1", "2"}, {"0", "1", "2"}},
        {"3-x", {}, {}},
        {"x-2", {"0", "1", "2"}, {"0", "1", "2"}},
    };
    // The flag changes only how basement storeys are spelled, "-1" or "B1"; the set and the order
    // of the storeys are the same in both forms. A lower-case b is read like B and written back in
    // upper case.
    for (const auto& c : cases) {
        EXPECT_EQ(kvld::SingleStoreyTexts(c.FFloorNo, false), c.FSignedForm) << c.FFloorNo;
        EXPECT_EQ(kvld::SingleStoreyTexts(c.FFloorNo, true), c.FFloorForm) << c.FFloorNo;
    }
    // A basement mark without a number is an error, unlike the unreadable span ends above. Huge
    // spans throw as well instead of being expanded into hundreds of millions of texts.
    EXPECT_THROW(kvld::SingleStoreyTexts("Bx", false), kvld::EConvertError);
    EXPECT_THROW(kvld::SingleStoreyTexts("1-999999999", false), kvld::EConvertError);
    EXPECT_THROW(kvld::SingleStoreyTexts("B999999999-1", true), kvld::EConvertError);
}

TEST(InterFloorList, RebuiltFromTheStoreys)
{
    // The foundation is added before the basement, and the rebuilt list keeps it in front, so its
    // order is 0, -1, 1, 2, 3, 4.
    Storeys s;
    s.Add("0", 1500, "基础层");
    s.Add("B1", 4000);
    s.Add("1", 3000, "首层");
    s.Add("2-4", 3300);
    auto inter = kvld::MakeObject<TCaInterFloorList>();
    inter->RebuildInterFloors(*s.FList);
    EXPECT_EQ(SeqNos(*inter), (TLines{"0", "-1", "1", "2", "3", "4"}));
    // Storey 1 starts at 0. Going up, heights are added: 3000, then 3000 + 3300 = 6300, then 9600.
    // Going down, they are subtracted: B1 starts at -4000 and the foundation at -4000 - 1500 =
    // -5500.
    const double bottoms[] = {-5500, -4000, 0, 3000, 6300, 9600};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(inter->FloorAt(i)->GetBotElevation(), bottoms[i]) << i;
    // No type was passed for "2-4"; the storey got 标准层 from its number, and the single floors cut
    // from it inherit that.
    EXPECT_EQ(inter->FloorAt(4)->GetFloorType(), "标准层");
    EXPECT_EQ(inter->GetFirstFloor()->GetFloorSeqNo(), 0);
    EXPECT_EQ(inter->GetSecondFloor()->GetFloorSeqNo(), -1);

    // 底层 is storey 1, not the lowest entry: the foundation and B1 lie below it in this list.
    EXPECT_EQ(inter->FloorPositionName("1"), "底层");
    EXPECT_EQ(inter->FloorPositionName("4"), "顶层");
    EXPECT_EQ(inter->FloorPositionName("3"), "中间层");
    // At either end the neighbour is the number itself: 4 after 4, and 0 before 0. A number that
    // is not in the list, such as 9, also comes back unchanged, so an equal result means there is
    // no neighbour to move to.
    EXPECT_EQ(inter->NextSeqNoText(4), "4");
    EXPECT_EQ(inter->NextSeqNoText(1), "2");
    EXPECT_EQ(inter->PrevSeqNoText(0), "0");
    // The neighbour follows the list and not arithmetic: before 1 comes -1, as the foundation's 0
    // stands at the front.
    EXPECT_EQ(inter->PrevSeqNoText(1), "-1");
    EXPECT_EQ(inter->NextSeqNoText(9), "9");
    EXPECT_TRUE(inter->IsFirstSeqNo(0));
    EXPECT_TRUE(inter->IsLastSeqNo(4));
    EXPECT_FALSE(inter->IsLastSeqNo(3));
    EXPECT_EQ(inter->FindBySeqNoText("-1"), inter->FloorAt(1));

    std::string missing = "stale";
    // The output is reset on success too, so a text left over from an earlier check cannot be
    // taken for missing floors.
    EXPECT_TRUE(inter->CheckFloorRangeCovered("B1-3", missing));
    EXPECT_EQ(missing, "");
    // Of 3-6,B2 the list holds 3 and 4. The others are reported in floor form, in the order asked
    // for and joined by full-width commas.
    EXPECT_FALSE(inter->CheckFloorRangeCovered("3-6,B2", missing));
    EXPECT_EQ(missing, "5，6，B2");
    EXPECT_TRUE(inter->CheckFloorRangeCovered("", missing));

    Storeys bad;
    // The setter accepts "1,x" without complaint; the bad item is found only when the rebuild cuts
    // the text into single storeys.
    bad.Add("1,x");
    EXPECT_THROW(inter->RebuildInterFloors(*bad.FList), kvld::EConvertError);
}

TEST(InterFloorList, SpansAcrossTheFoundation)
{
    Storeys s;
    s.Add("B2-3");
    auto inter = kvld::MakeObject<TCaInterFloorList>();
    inter->RebuildInterFloors(*s.FList);
    EXPECT_EQ(SeqNos(*inter), (TLines{"-2", "-1", "1", "2", "3"}));
    Storeys t;
    t.Add("0-B2");
    // The same list is used again, and the five floors of the first rebuild are gone, so a rebuild
    // replaces the content and does not add to it.
    inter->RebuildInterFloors(*t.FList);
    EXPECT_EQ(SeqNos(*inter), (TLines{"0", "-2", "-1"})); // sorted: foundation, then the deepest up
}

TEST(InterFloorList, SeqNoRange)
{
    TStringList texts;
    std::int32_t smallest = 99, largest = 99;
    // The word 基础层 counts as number 0, which makes it the smallest here.
    Fill(texts, {"基础层", "1", "3"});
    EXPECT_TRUE(TCaInterFloorList::GetSeqNoRange(texts, smallest, largest));
    EXPECT_EQ(smallest, 0);
    EXPECT_EQ(largest, 3);
    // Basement numbers compare as negative values, so B2 gives -2 as the smallest.
    Fill(texts, {"B2", "1"});
    EXPECT_TRUE(TCaInterFloorList::GetSeqNoRange(texts, smallest, largest));
    EXPECT_EQ(smallest, -2);
    EXPECT_EQ(largest, 1);
    // When the range cannot be determined the outputs keep their former values, here the -2 from
    // the call before; a caller must look at the result before using them.
    Fill(texts, {"屋面", "2-3"});
    EXPECT_FALSE(TCaInterFloorList::GetSeqNoRange(texts, smallest, largest));
    EXPECT_EQ(smallest, -2);
}

TEST(InterFloorList, AssignAndEquals)
{
    Storeys s;
    s.Add("1", 3000, "首层");
    s.Add("2-3", 3300);
    auto a = kvld::MakeObject<TCaInterFloorList>();
    auto b = kvld::MakeObject<TCaInterFloorList>();
    EXPECT_TRUE(a->Equals(b.get()));
    a->RebuildInterFloors(*s.FList);
    b->Assign(a.get());
    EXPECT_TRUE(a->Equals(b.get()));
    // A remark is not part of equality, while the sequence number is: changing it from 3 to 4 on
    // the same floor is enough to make the lists differ.
    b->FloorAt(2)->SetRemark("ignored by equality");
    EXPECT_TRUE(a->Equals(b.get()));
    dynamic_cast<TCaInterFloor*>(b->FloorAt(2))->SetFloorSeqNo(4);
    EXPECT_FALSE(a->Equals(b.get()));
}

TEST(SingleFloorList, RebuiltInOrderWithElevationsInMetres)
{
    Storeys s;
    // The storeys are added out of order, so the expected 1, 2, 3 shows that the rebuild sorts
    // them.
    s.Add("2-3", 3300, "标准层");
    s.Add("1", 3000, "首层")->SetReinforce(true);
    s.Add("2", 2000); // already held: refused
    auto single = kvld::MakeObject<TCaSingleFloorList>();
    single->RebuildFrom(*s.FList);
    EXPECT_EQ(FloorNos(*single), (TLines{"1", "2", "3"}));
    // Elevations in this list are in metres while heights stay in millimetres: storey 2 has height
    // 3300 and ends at 3 + 3.3 = 6.3. Mixing the two units would misplace floors by a factor of
    // 1000.
    const double bottoms[] = {0, 3, 6.3};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(single->FloorAt(i)->GetBotElevation(), bottoms[i]) << i;
    EXPECT_TRUE(single->FloorAt(0)->GetReinforce());
    EXPECT_DOUBLE_EQ(single->FloorAt(1)->GetHeight(), 3300);

    std::string floorNo;
    // Elevation 3.0 is the border of storeys 1 and 2. The first argument decides the side: 1 takes
    // the storey that starts there, 0 the one that ends there. Below the lowest storey the output
    // becomes empty.
    single->FindFloorAtElevation(1, floorNo, 3.0);
    EXPECT_EQ(floorNo, "2");
    single->FindFloorAtElevation(0, floorNo, 3.0);
    EXPECT_EQ(floorNo, "1");
    single->FindFloorAtElevation(1, floorNo, -1);
    EXPECT_EQ(floorNo, "");

    // On entry top is the upper edge of the current range; on return bottom and top span the next
    // one. Past the last storey the name is empty and the range is 3 m high, from 9.6 to 12.6.
    double top = 9.6, bottom = 0;
    std::string next = "stale";
    EXPECT_TRUE(single->NextFloorRange("3", next, top, bottom));
    EXPECT_EQ(next, "");
    EXPECT_DOUBLE_EQ(bottom, 9.6);
    EXPECT_DOUBLE_EQ(top, 12.6);
    // The call before overwrote top, so it has to be set again. Storey 2 then starts at 3 and ends
    // at 3 + 3.3 = 6.3.
    top = 3;
    single->NextFloorRange("1", next, top, bottom);
    EXPECT_EQ(next, "2");
    EXPECT_DOUBLE_EQ(bottom, 3);
    EXPECT_DOUBLE_EQ(top, 6.3);
    top = 2; // below the next storey: the gap comes first
    single->NextFloorRange("1", next, top, bottom);
    EXPECT_EQ(next, "");
    EXPECT_DOUBLE_EQ(bottom, 2);
    EXPECT_DOUBLE_EQ(top, 3);

    double firstBottom = 1, firstTop = 1;
    EXPECT_TRUE(single->GetFirstFloorRange(floorNo, firstBottom, firstTop));
    EXPECT_EQ(floorNo, "1");
    EXPECT_DOUBLE_EQ(firstTop, 3);

    TStringList after;
    // The start number itself is left out, and a number the list does not hold gives false.
    EXPECT_TRUE(single->FloorNosAfter("1", after));
    EXPECT_EQ(Lines(after), (TLines{"2", "3"}));
    EXPECT_FALSE(single->FloorNosAfter("9", after));
    std::string between;
    // Both ends are included, so equal ends give one number. With the ends reversed, 2 to 1, the
    // result is just "1".
    single->FloorNosBetween("1", "3", between);
    EXPECT_EQ(between, "1,2,3");
    single->FloorNosBetween("2", "1", between);
    EXPECT_EQ(between, "1");
    single->FloorNosBetween("2", "2", between);
    EXPECT_EQ(between, "2");
}

TEST(SingleFloorList, AddKeepsNumbersInOrder)
{
    auto single = kvld::MakeObject<TCaSingleFloorList>();
    // Add answers the position the storey was given, or -1 when it is refused.
    const auto add = [&](std::string_view FloorNo) {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(single.get());
        storey->SetFloorNo(FloorNo);
        return single->Add(storey.release());
    };
    for (const char* floorNo : {"5", "2", "9", "B1", "0", "7", "B2"})
        add(floorNo);
    // Basement storeys go to the end; the numbers keep their order before them.
    EXPECT_EQ(FloorNos(*single), (TLines{"0", "2", "5", "7", "9", "B1", "B2"}));
    // A number the list already holds is refused and the count stays at 7. The new storey 1 goes
    // between 0 and 2, at index 1.
    EXPECT_EQ(add("7"), -1);
    EXPECT_EQ(single->GetCount(), 7);
    EXPECT_EQ(add("1"), 1);
    // An inter floor is not a building floor, so this list refuses it. It is passed with get() so
    // that the test keeps ownership of the rejected object.
    auto other = kvld::MakeObject<TCaInterFloor>();
    EXPECT_EQ(single->Add(other.get()), -1);
}

// ---- XML ---------------------------------------------------------------------

TEST(BuildingFloorXml, StoreysAndInterFloorsRoundTrip)
{
    auto out = kvld::MakeObject<THostProject>();
    auto* storeys = out->Host<TCaBuildingFloorList>("BFList");
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(storeys);
    storey->SetFloorNo("2-5");
    storey->SetIsFloorNameChanged(true);
    // Storeys draw no ID from the project, so one is set by hand to see that it survives the file.
    storey->SetIDValue(12);
    storeys->Add(storey.release());
    const std::string text = out->SaveText();
    // The 16 characters end with the start of the next tag, which shows that ID is the list's sole
    // attribute and that a child follows directly.
    EXPECT_EQ(text.substr(0, 16), "<BFList ID=\"0\"><");
    EXPECT_NE(text.find("<BF FR=\"2-5\" ID=\"12\""), std::string::npos) << text;
    EXPECT_NE(text.find(" FIC=\"T\"></BF></BFList>"), std::string::npos) << text;

    auto in = kvld::MakeObject<THostProject>();
    in->SetFileVersion("1.00.0012");
    auto* read = in->Host<TCaBuildingFloorList>("BFList");
    ASSERT_EQ(in->Read(text), "");
    EXPECT_TRUE(read->Equals(storeys));
    auto* back = dynamic_cast<TCaBuildingFloor*>(read->FloorAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetIsFloorNameChanged());
    EXPECT_EQ(back->GetIDValue(), 12u);

    auto inters = kvld::MakeObject<THostProject>();
    // The inter floor list writes its own element name, INTERLIST, whatever name it was hosted
    // under.
    auto* list = inters->Host<TCaInterFloorList>("ignored");
    Storeys s;
    s.Add("1", 3000, "首层");
    s.Add("B1", 3000);
    list->RebuildInterFloors(*s.FList);
    const std::string interText = inters->SaveText();
    EXPECT_EQ(interText.substr(0, 19), "<INTERLIST ID=\"0\"><");
    EXPECT_NE(interText.find(" FSNO=\"-1\"></INTER><INTER FR="), std::string::npos) << interText;

    auto interIn = kvld::MakeObject<THostProject>();
    auto* readInter = interIn->Host<TCaInterFloorList>("INTERLIST");
    // A second INTERLIST element is appended to the text. Its floor joins the two already read,
    // giving 3, so reading a list element adds to the content. That floor has an empty FR and no
    // FSNO, and its sequence number comes out as -1.
    ASSERT_EQ(interIn->Read(interText + "<INTERLIST><INTER FR=\"\"/></INTERLIST>"), "");
    ASSERT_EQ(readInter->GetCount(), 3);
    EXPECT_TRUE(readInter->FloorAt(0)->Equals(list->FloorAt(0)));
    EXPECT_EQ(dynamic_cast<TCaInterFloor*>(readInter->FloorAt(2))->GetFloorSeqNo(), -1);
}

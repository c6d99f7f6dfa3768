/*
 * Exercises the type list of a project, the object that holds its floors, storeys, material
 * tables, pillars and component specs. The tests cover which table answers a grade, how floor
 * ranges and level names are gathered, how ID paths resolve, what copying and merging take over,
 * and how everything is written to XML and read back. Tables fills each material table with a
 * grade that names the table, so a wrong lookup shows up in the answer itself. AddRow and
 * AddPillar set the owner, fill the entry and hand it to its list, which keeps it; the returned
 * pointer is only for further use.
 */
#include "BusiModel/Project/unCaCompBusiType.h"

#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using kvld::test::Fill;
using kvld::test::Lines;
using kvld::test::THostProject;
using kvld::test::TLines;

namespace {

template <class Row>
Row* AddRow(TCaBaseMaterialList& Table, std::string_view Floor, std::string_view Concrete)
{
    // The brick grade is the concrete grade with a B in front, so one argument marks both answers:
    // a wall row with 墙表 gives the brick level B墙表.
    auto row = kvld::MakeObject<Row>();
    row->SetOwner(&Table);
    row->SetFloor(Floor);
    row->SetConcreteLevel(Concrete);
    row->SetBrickLevel(std::string("B") + std::string(Concrete));
    Table.Add(row.get());
    return row.release();
}

TCaPillarItem* AddPillar(TCaPillarItemList& List, std::string_view Name, std::string_view Floor)
{
    // A pillar carries a floor range like the material rows, but it lives in a list of its own
    // that CopyMaterialsFrom leaves alone.
    auto pillar = kvld::MakeObject<TCaPillarItem>();
    pillar->SetOwner(&List);
    pillar->SetName(Name);
    pillar->SetFloor(Floor);
    List.Add(pillar.get());
    return pillar.release();
}

// A type list whose tables each answer a concrete grade of their own for floors 1-5.
struct Tables {
    THostProject FProject;
    // Refers into FProject, which therefore has to be declared first.
    TCaCompBusiType& FTypes = FProject.GetCompTypeList();

    Tables()
    {
        AddRow<TCaPillarMaterial>(FTypes.GetPillarMaterialList(), "1-5", "柱表");
        AddRow<TCaGZZMaterial>(FTypes.GetGZZMaterialList(), "1-5", "构造柱表");
        AddRow<TCaGirderMaterial>(FTypes.GetGirderMaterialList(), "1-5", "梁板表");
        AddRow<TCaBoardMaterial>(FTypes.GetBoardMaterialList(), "1-5", "板表");
        AddRow<TCaWallMaterial>(FTypes.GetWallMaterialList(), "1-5", "墙表");
        AddRow<TCaQLMaterial>(FTypes.GetQLMaterialList(), "1-5", "圈梁表");
        AddRow<TCaGLMaterial>(FTypes.GetGLMaterialList(), "1-5", "过梁表");
        AddRow<TCaDefaultMaterial>(FTypes.GetDefaultMaterialList(), "1-5", "其他表");
        // Footing grades are looked up by component type, not by floor, so this row has no range
        // and cannot go through AddRow.
        auto footing = kvld::MakeObject<TCaBaseFloorMaterial>();
        footing->SetOwner(&FTypes.GetBaseFloorMaterialList());
        footing->SetCompType("基础");
        footing->SetConcreteLevel("基础表");
        FTypes.GetBaseFloorMaterialList().Add(footing.release());
    }
};

TEST(TypeListMaterials, TheTableOfTheCategoryAndSubClassAnswers)
{
    Tables t;
    // The sub-class can outrank the category: 构造柱 leaves the pillar table and 压顶 uses the 圈梁 table
    // under both 其它 and 梁. Slabs take the girder table although the board table has a row for
    // floor 3. Footings use their own table on floor 0 only; on floor 1 the default table answers.
    // 垫层 finds no row there and gets an empty grade, while a pillar on floor 7, outside 1-5, gets
    // C30.
    const struct {
        std::string_view FCategory, FFloor, FSubClass, FLevel;
    } cases[] = {
        {"柱", "3", "构造柱", "构造柱表"},   {"柱", "3", "框架柱", "柱表"},     {"梁", "3", "过梁", "过梁表"},
        {"梁", "3", "圈梁", "圈梁表"},       {"其它", "3", "压顶", "圈梁表"},   {"梁", "3", "压顶", "圈梁表"},
        {"梁", "3", "框架梁", "梁板表"},     {"板", "3", "现浇板", "梁板表"},   {"墙", "3", "砼墙", "墙表"},
        {"基础工程", "0", "独立基础", "基础表"}, {"基础工程", "1", "独立基础", "其他表"},
        {"基础工程", "0", "垫层", ""},       {"柱", "7", "框架柱", "C30"},       {"楼梯", "2-3", "", "其他表"},
    };
    for (const auto& c : cases) {
        // Starting from a marker shows that the call writes its result even when that result is
        // empty, as for 垫层.
        std::string level = "unset";
        t.FTypes.GetConcreteLevel(c.FCategory, c.FFloor, c.FSubClass, level);
        EXPECT_EQ(level, c.FLevel) << c.FCategory << " " << c.FFloor << " " << c.FSubClass;
    }
    // Concrete falls back to C30 on the uncovered floor 7, but brick and mortar have no such
    // default and come back empty.
    std::string brick = "unset", mortar = "unset";
    t.FTypes.GetBrickLevel("柱", "7", "框架柱", brick);
    t.FTypes.GetMortarLevel("柱", "7", "框架柱", mortar);
    EXPECT_EQ(brick, "");
    EXPECT_EQ(mortar, "");
    t.FTypes.GetBrickLevel("墙", "2", "砖墙", brick);
    EXPECT_EQ(brick, "B墙表");

    // A component floor asks with its own floor number.
    TCaFloor* floor = t.FTypes.GetFloorList().AddNewFloor();
    floor->SetFloorNo("4");
    std::string level;
    // The second argument is no floor number. The answer 柱表 can only come from floor 4, since a
    // floor outside the table would give C30.
    floor->GetConcreteLevel("柱", "ignored", "框架柱", level);
    EXPECT_EQ(level, "柱表");
}

TEST(TypeListMaterials, FloorRangesOfTheRowsAndPillars)
{
    Tables t;
    // A row without floors, like the pillar KZ-2 below, adds nothing to the collected ranges.
    AddRow<TCaWallMaterial>(t.FTypes.GetWallMaterialList(), "", "C30");
    AddRow<TCaWallMaterial>(t.FTypes.GetWallMaterialList(), "6-8", "C30");
    AddPillar(t.FTypes.GetPillarItemList(), "KZ-1", "2,3");
    AddPillar(t.FTypes.GetPillarItemList(), "KZ-2", "");
    TStringList ranges;
    // Shows that the collector clears the list it is given before filling it.
    ranges.Add("stale");
    t.FTypes.CollectMaterialFloorRanges(ranges);
    // Ranges are kept as written and repeated: eight tables give 1-5 each, the wall table adds 6-8
    // right after its own 1-5, and the pillar range 2,3 follows last without being split. The
    // footing row has no floor to offer.
    EXPECT_EQ(Lines(ranges), (TLines{"1-5", "1-5", "1-5", "1-5", "6-8", "1-5", "1-5", "1-5", "1-5", "2,3"}));

    THostProject other;
    TCaCompBusiType& copy = other.GetCompTypeList();
    // A row already in the target tells replacing from appending: after the copy only the source
    // row with width 2 is left.
    copy.GetLintelHeightCalcSettingList().AddRow("1", "0.1");
    t.FTypes.GetLintelHeightCalcSettingList().AddRow("2", "0.2");
    copy.CopyMaterialsFrom(&t.FTypes);
    // The three wall rows are 1-5, the one without floors and 6-8, so copying does not drop the
    // blank range.
    EXPECT_EQ(copy.GetWallMaterialList().GetCount(), 3);
    EXPECT_EQ(copy.GetBaseFloorMaterialList().GetConcreteLevelByCompType("基础"), "基础表");
    ASSERT_EQ(copy.GetLintelHeightCalcSettingList().GetCount(), 1);
    EXPECT_EQ(copy.GetLintelHeightCalcSettingList().RowAt(0)->GetWinDoorWidth(), "2");
    EXPECT_EQ(copy.GetPillarItemList().GetCount(), 0); // pillars are no materials
}

TEST(TypeListNames, FloorNamesEndWithOtherAndLevelsAreAnsweredByName)
{
    THostProject project;
    TCaCompBusiType& types = project.GetCompTypeList();
    TStringList names;
    types.GetFloorNames(names);
    // With no floors the list stays empty; 其它 is not put in alone.
    EXPECT_TRUE(Lines(names).empty());
    // 其它 is added second on purpose: the names must list it once and move it to the end.
    for (const char* name : {"基础层", "其它", "1层", "2层"})
        types.GetFloorList().AddNewFloor()->SetName(name);
    types.GetLevelNames("ignored", "楼层", names);
    EXPECT_EQ(Lines(names), (TLines{"基础层", "1层", "2层", "其它"}));

    // 柱 exists under both disciplines but with different sub-classes, which lets the queries below
    // tell merging from picking one discipline.
    TCaCompSpec* civil = types.GetCompSpecList().AddSpec("土建");
    civil->GetCategoryList().FindOrAddCategory("柱")->GetSubClassList().AddSubClass("框架柱");
    civil->GetCategoryList().FindOrAddCategory("梁")->GetSubClassList().AddSubClass("框架梁");
    TCaCompSpec* steel = types.GetCompSpecList().AddSpec("钢筋");
    steel->GetCategoryList().FindOrAddCategory("柱")->GetSubClassList().AddSubClass("暗柱");
    // The first argument names the parent level. Empty means all parents: with 土建 the categories
    // of that discipline come back, with an empty text those of both, 柱 listed once.
    types.GetLevelNames("", "专业", names);
    EXPECT_EQ(Lines(names), (TLines{"土建", "钢筋", "其它"}));
    types.GetLevelNames("土建", "构件大类", names);
    EXPECT_EQ(Lines(names), (TLines{"柱", "梁", "其它"}));
    types.GetLevelNames("", "构件大类", names);
    EXPECT_EQ(Lines(names), (TLines{"柱", "梁", "其它"}));
    // An unknown parent clears the list and adds no 其它.
    types.GetLevelNames("无", "构件大类", names);
    EXPECT_TRUE(Lines(names).empty());
    types.GetLevelNames("柱", "构件小类", names);
    EXPECT_EQ(Lines(names), (TLines{"框架柱", "暗柱"})); // gathered from both disciplines
    types.GetLevelNames("", "构件小类", names);
    EXPECT_EQ(Lines(names), (TLines{"框架柱", "框架梁", "暗柱"}));
    // An unknown level name is the one case where the list passed in is left untouched.
    Fill(names, {"kept"});
    types.GetLevelNames("", "层次", names);
    EXPECT_EQ(Lines(names), TLines{"kept"});
    // Without any spec the earlier content is cleared and 其它 is not added.
    TCaSimpleCompBusiType empty;
    empty.GetCompSpecNames(names);
    EXPECT_TRUE(Lines(names).empty());
}

TEST(TypeListIdentity, PathsReachFloorsMapsAndSpecsButNotStoreys)
{
    THostProject project;
    TCaCompBusiType& types = project.GetCompTypeList();
    TCaFloor* floor = types.GetFloorList().AddNewFloor();
    EXPECT_EQ(project.FindByIDPath(floor->GetIDPath()), floor);
    // A type list expects its own ID as the first part of the path, followed by the list and the
    // entry; the project takes the full path.
    EXPECT_EQ(types.FindByIDPath(types.GetID() + "\\" + types.GetFloorList().GetID() + "\\" + floor->GetID()), floor);
    TCaCompSpec* spec = types.GetCompSpecList().AddSpec("土建");
    // The full path starts with the ID of the project. Cutting through the first backslash leaves
    // a path that begins at the type list.
    EXPECT_EQ(types.FindByIDPath(spec->GetIDPath().substr(spec->GetIDPath().find('\\') + 1)), spec);
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(&types.GetBuildingFloorList());
    storey->SetIDValue(999);
    types.GetBuildingFloorList().Add(storey.get());
    // The storey is in its list and has an ID, yet its path resolves to nothing. The handle is
    // released only here, after the list has taken the storey over.
    EXPECT_EQ(project.FindByIDPath(storey.release()->GetIDPath()), nullptr);
    // Equality is refused even for the very same object, so Equals cannot be used to compare type
    // lists as a whole.
    EXPECT_FALSE(types.Equals(&types));
    EXPECT_EQ(types.GetBuildingFloorList().GetOwner(), &types);
    EXPECT_EQ(types.GetPillarItemList().GetOwner(), &types);
}

TEST(TypeListCopy, AssignTakesFloorsLevelsAndSpecs)
{
    THostProject a, b;
    TCaCompBusiType& source = a.GetCompTypeList();
    source.GetFloorList().AddNewFloor()->SetFloorNo("1");
    Fill(source.GetHiberarchyList(), {"专业", "构件大类"});
    source.GetCompSpecList().AddSpec("土建");
    source.SetName("源");
    AddRow<TCaWallMaterial>(source.GetWallMaterialList(), "1", "C30");
    TCaCompBusiType& target = b.GetCompTypeList();
    // Assign carries over floors, level names and specs only; the name and the wall row set above
    // must not arrive in the target.
    target.Assign(&source);
    EXPECT_EQ(target.GetFloorList().GetCount(), 1);
    EXPECT_EQ(Lines(target.GetHiberarchyList()), (TLines{"专业", "构件大类"}));
    EXPECT_EQ(target.GetCompSpecList().GetCount(), 1);
    EXPECT_EQ(target.GetName(), "");
    EXPECT_EQ(target.GetWallMaterialList().GetCount(), 0);

    // The same object as target, so it already holds floor 1 and 土建. Merging floors 1 and 2 gives
    // two floors, not three, and the new category 墙 lands in the existing spec.
    TCaCompBusiType& merged = b.GetCompTypeList();
    source.GetFloorList().AddNewFloor()->SetFloorNo("2");
    source.GetCompSpecList().SpecAt(0)->GetCategoryList().FindOrAddCategory("墙");
    merged.MergeFloorsAndSpecs(&source);
    EXPECT_EQ(merged.GetFloorList().GetCount(), 2);
    ASSERT_EQ(merged.GetCompSpecList().GetCount(), 1);
    EXPECT_NE(merged.GetCompSpecList().SpecAt(0)->GetCategoryList().FindCategory("墙"), nullptr);
    source.ClearSpecs();
    EXPECT_EQ(source.GetCompSpecList().GetCount(), 0);
}

// The element names of the children of TYPELIST, in written order.
TLines ChildElements(const std::string& Text)
{
    // Depth counts the open elements, so a tag met at depth 1 is a direct child of the root. The
    // count relies on every element having a closing tag; a self-closing one would raise the depth
    // and never lower it.
    static const std::regex kTag("<([A-Za-z]+)");
    TLines names;
    int depth = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '<')
            continue;
        if (Text[i + 1] == '/') {
            --depth;
            continue;
        }
        std::smatch match;
        // Has to be a named string: the match holds iterators into it, and regex_search does not
        // accept a temporary here. Forty characters are enough for the tag names used.
        const std::string rest = Text.substr(i, 40);
        if (std::regex_search(rest, match, kTag) && depth == 1)
            names.push_back(match[1]);
        ++depth;
    }
    return names;
}

TEST(TypeListXml, RoundTripWithItsListsInTheFixedOrder)
{
    THostProject out;
    auto* types = out.Host<TCaCompBusiType>("TYPELIST");
    // The space in the second entry is deliberate: that entry is written in quotes, escaped as
    // &quot; in the attribute, and must be read back as one name.
    Fill(types->GetHiberarchyList(), {"楼层", "构件 大类"});
    TCaFloor* floor = types->GetFloorList().AddNewFloor();
    floor->SetFloorNo("1");
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(&types->GetBuildingFloorList());
    storey->SetFloorNo("1");
    types->GetBuildingFloorList().Add(storey.release());
    // Inter floors are derived from the storeys, so the storey has to be in its list before this
    // call.
    types->GetInterFloorList().RebuildInterFloors(types->GetBuildingFloorList());
    types->GetBluePrintMapToFloorList().AddNewMap();
    types->GetCompSpecList().AddSpec("土建")->GetCategoryList().FindOrAddCategory("柱")->GetSubClassList().AddSubClass(
        "框架柱");
    AddPillar(types->GetPillarItemList(), "KZ-1", "1");
    AddRow<TCaPillarMaterial>(types->GetPillarMaterialList(), "1", "C35");
    AddRow<TCaGirderMaterial>(types->GetGirderMaterialList(), "1", "C30");
    AddRow<TCaDefaultMaterial>(types->GetDefaultMaterialList(), "1", "C25");
    types->GetLintelHeightCalcSettingList().AddRow("1.2", "0.15");
    auto footing = kvld::MakeObject<TCaBaseFloorMaterial>();
    footing->SetOwner(&types->GetBaseFloorMaterialList());
    footing->SetCompType("垫层");
    types->GetBaseFloorMaterialList().Add(footing.release());

    const std::string text = out.SaveText();
    // A search limited to position 0 tests that the text starts with this tag.
    EXPECT_EQ(text.rfind("<TYPELIST HL=\"楼层,&quot;构件 大类&quot;\" ID=\"" + types->GetID() + "\">", 0), 0u) << text;
    // Eleven lists were filled but sixteen elements are expected: lists without entries are
    // written too, and the order is part of the format.
    EXPECT_EQ(ChildElements(text),
              (TLines{"FloorList", "SpecList", "BFList", "BPFList", "INTERLIST", "PIList", "BFMList", "ZBMList",
                      "LBMList", "BBMList", "WBMList", "GZZMList", "QLMList", "GLMList", "GLHEIGHTList", "DBMList"}))
        << text;
    // The closing tag is 11 characters long, so nothing, not even a line break, may follow it.
    EXPECT_EQ(text.substr(text.size() - 11), "</TYPELIST>");

    THostProject in;
    in.SetFileVersion("1.00.0012");
    auto* read = in.Host<TCaCompBusiType>("TYPELIST");
    ASSERT_EQ(in.Read(text), "");
    EXPECT_EQ(read->GetID(), types->GetID());
    EXPECT_EQ(Lines(read->GetHiberarchyList()), (TLines{"楼层", "构件 大类"}));
    EXPECT_TRUE(read->GetFloorList().Equals(&types->GetFloorList()));
    EXPECT_TRUE(read->GetBuildingFloorList().Equals(&types->GetBuildingFloorList()));
    EXPECT_TRUE(read->GetInterFloorList().Equals(&types->GetInterFloorList()));
    EXPECT_TRUE(read->GetBluePrintMapToFloorList().Equals(&types->GetBluePrintMapToFloorList()));
    EXPECT_TRUE(read->GetPillarMaterialList().Equals(&types->GetPillarMaterialList()));
    EXPECT_EQ(read->GetPillarMaterialList().GetConcreteLevel("1"), "C35");
    EXPECT_EQ(read->GetGirderMaterialList().GetConcreteLevel("1"), "C30");
    EXPECT_EQ(read->GetDefaultMaterialList().GetConcreteLevel("1"), "C25");
    EXPECT_EQ(read->GetBaseFloorMaterialList().GetCount(), 1);
    // The row says width 1.2 and height 0.15 in metres while the query works in millimetres: an
    // opening of 1000 falls within 1200 and gets 150.
    EXPECT_DOUBLE_EQ(read->GetLintelHeightCalcSettingList().GetLintelHeight(1000), 150);
    ASSERT_EQ(read->GetPillarItemList().GetCount(), 1);
    EXPECT_EQ(read->GetPillarItemList().EntryAt(0)->GetName(), "KZ-1");
    EXPECT_EQ(read->GetPillarItemList().EntryAt(0)->GetFloor(), "1");
    TStringList names;
    read->GetCompSubClassNames("柱", names);
    EXPECT_EQ(Lines(names), TLines{"框架柱"});
    EXPECT_EQ(read->GetCompSpecList().SpecAt(0)->GetID(), types->GetCompSpecList().SpecAt(0)->GetID());
    // Equal text also proves that the IDs survive, since they are part of what is written.
    EXPECT_EQ(in.SaveText(), text); // written again, the same text
}

TEST(TypeListXml, WithoutIDOrLevelNames)
{
    THostProject in;
    auto* types = in.Host<TCaCompBusiType>("TYPELIST");
    Fill(types->GetHiberarchyList(), {"old"});
    const std::string before = types->GetID();
    // An absent level attribute clears the old names, an absent ID brings a new one other than 0,
    // and the unknown child element does not make the read fail.
    ASSERT_EQ(in.Read("<TYPELIST><Unknown/></TYPELIST>"), "");
    EXPECT_TRUE(Lines(types->GetHiberarchyList()).empty());
    EXPECT_NE(types->GetID(), before);
    EXPECT_NE(types->GetID(), "0");
}

} // namespace

#include "BusiModel/Floors/unCaBaseFloor.h"

#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/FloorTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::THostProject;

TEST(BaseFloor, RecalcNumCountsTheStoreysOfTheRange)
{
    const struct {
        std::string_view FFloorNo;
        int FNum;
    } cases[] = {
        {"2-5", 4}, {"B2-3", 5}, {"B3-B1", 3}, {"0-B2", 3}, {"0-B2,5", 4}, {"1-5,7", 6}, {"7", 1}, {"", 0},
        {"5-2", 9}, // reversed: the count is left as it was
    };
    for (const auto& c : cases) {
        auto floor = kvld::MakeObject<TCaBaseFloor>();
        floor->SetFloorNo("9");
        floor->SetNum(9);
        floor->SetFloorNo(c.FFloorNo);
        EXPECT_EQ(floor->GetNum(), c.FNum) << c.FFloorNo;
    }
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    EXPECT_THROW(floor->SetFloorNo("2-x"), kvld::EConvertError);
    EXPECT_THROW(floor->SetFloorNo("1-999999999"), kvld::EConvertError);
}

TEST(BaseFloor, SortFloorNoAndFirstNumber)
{
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    EXPECT_EQ(floor->GetSortFloorNo(), "0");
    floor->SetFloorNo("B2-3");
    EXPECT_EQ(floor->GetSortFloorNo(), "B2-3");
    EXPECT_EQ(floor->FirstNumber(), -2);
}

TEST(BaseFloor, AreaExpressionAndTotalArea)
{
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    floor->SetFloorNo("2-4");
    floor->SetTotalArea(360);
    EXPECT_EQ(floor->GetAreaExpr(), "360/3");
    EXPECT_DOUBLE_EQ(floor->GetArea(), 120);
    EXPECT_DOUBLE_EQ(floor->GetTotalArea(), 360);
    floor->SetArea(12.5);
    EXPECT_EQ(floor->GetAreaExpr(), "12.5");
    EXPECT_DOUBLE_EQ(floor->GetTotalArea(), 37.5);
    floor->SetAreaExpr("80");
    EXPECT_DOUBLE_EQ(floor->GetArea(), 80);
}

TEST(BaseFloor, AssignCopiesTheStoreyDataAndEqualsComparesIt)
{
    auto a = kvld::MakeObject<TCaBaseFloor>();
    a->SetFloorNo("2-5");
    a->SetName("标准层");
    a->SetHeight(3000);
    a->SetFloorType("标准层");
    a->SetRemark("r");
    a->SetBotElevation(3);
    a->SetTopElevation(6);
    a->SetReinforce(true);
    a->SetAreaExpr("50");
    a->SetNum(7); // copied as it is, not recounted
    auto b = kvld::MakeObject<TCaFloor>();
    EXPECT_FALSE(b->Equals(a.get()));
    b->Assign(a.get());
    EXPECT_EQ(b->GetNum(), 7);
    EXPECT_TRUE(b->GetReinforce());
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(b->Equals(a.get())); // a component floor equals component floors only
    b->SetHeight(3100);
    EXPECT_FALSE(a->Equals(b.get()));
}

TEST(BaseFloor, ComponentFloorTextsAndSheetPaths)
{
    auto a = kvld::MakeObject<TCaFloor>();
    a->SetConcrete("C30");
    a->SetBluePrintNameStr("0\\1\\2,0\\1\\3");
    EXPECT_EQ(a->GetBluePrintNameStr(), "0\\1\\2\r\n0\\1\\3\r\n");
    auto b = kvld::MakeObject<TCaFloor>();
    b->Assign(a.get());
    EXPECT_TRUE(a->Equals(b.get()));
    TStringList paths;
    paths.Add("old");
    EXPECT_TRUE(b->CopyBluePrintIDPaths(paths));
    EXPECT_EQ(kvld::test::Lines(paths), (kvld::test::TLines{"0\\1\\2", "0\\1\\3"}));
    paths.Delete(0);
    b->SetBluePrintIDPathList(paths);
    EXPECT_FALSE(a->Equals(b.get()));
}

namespace {

// An owner that answers the material question with what it was asked.
class TAnsweringList : public kvld::test::TPlainList, public ICaMaterialQuery {
    KVLD_CLASS(TAnsweringList, kvld::test::TPlainList)

public:
    void SetIDValue(std::uint32_t Value) override { TCaBaseItem::SetIDValue(Value); }
    std::string GetID() const override { return TCaBaseItem::GetID(); }
    std::string GetIDPath() const override { return TCaBaseItem::GetIDPath(); }
    void NewID() override { TCaBaseItem::NewID(); }
    TObject* FindByIDPath(std::string_view Path) override { return TCaBaseItem::FindByIDPath(Path); }
    TObject* FindChildByID(std::string_view ID) override { return TCaBaseItem::FindChildByID(ID); }
    TObject* FindByID(std::string_view ID) override { return TCaBaseItem::FindByID(ID); }

    void GetConcreteLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                          std::string& Level) override
    {
        Level = "C:" + std::string(Category) + "/" + std::string(FloorNo) + "/" + std::string(SubClass);
    }
    void GetBrickLevel(std::string_view, std::string_view FloorNo, std::string_view, std::string& Level) override
    {
        Level = "B:" + std::string(FloorNo);
    }
    void GetMortarLevel(std::string_view, std::string_view FloorNo, std::string_view, std::string& Level) override
    {
        Level = "M:" + std::string(FloorNo);
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TAnsweringList, kvld::test::TPlainList, nullptr, {})

TEST(BaseFloor, MaterialQuestionsGoToTheFirstOwnerThatAnswers)
{
    auto owner = kvld::MakeObject<TAnsweringList>();
    auto* list = owner->AddNew<kvld::test::TPlainList>();
    auto* floor = list->AddNew<TCaFloor>();
    floor->SetFloorNo("3");
    std::string level = "unset";
    floor->GetConcreteLevel("柱", "ignored", "KZ", level);
    EXPECT_EQ(level, "C:柱/3/KZ");
    floor->GetMortarLevel("墙", "", "", level);
    EXPECT_EQ(level, "M:3");
    EXPECT_EQ(floor->GetFloorIndex(), 0);

    auto loose = kvld::MakeObject<TCaFloor>();
    level = "unset";
    loose->GetBrickLevel("墙", "", "", level);
    EXPECT_EQ(level, "unset");
    EXPECT_EQ(loose->GetFloorIndex(), -1);
}

TEST(BaseFloor, PublishedProperties)
{
    auto floor = kvld::MakeObject<TCaFloor>();
    EXPECT_EQ(floor->SetProp("FloorNo", kvld::TVariant(std::string("2-3"))), 0);
    EXPECT_EQ(floor->GetNum(), 2);
    kvld::TVariant value;
    EXPECT_EQ(floor->GetProp("Num", value), 0);
    EXPECT_EQ(value.AsInteger(), 2);
    EXPECT_EQ(floor->SetProp("ZQConcrete", kvld::TVariant(std::string("C35"))), 0);
    EXPECT_EQ(floor->GetZQConcrete(), "C35");
    EXPECT_NE(floor->SetProp("FloorIndex", kvld::TVariant(3)), 0);
}

// ---- XML ---------------------------------------------------------------------

namespace {

struct FloorFile {
    std::unique_ptr<THostProject> FProject = kvld::MakeObject<THostProject>();
    TCaFloorList* FList = FProject->Host<TCaFloorList>("FloorList");

    TCaFloor* ReadOne(std::string_view Version, std::string_view Attributes)
    {
        FProject->SetFileVersion(std::string(Version));
        const std::string error = FProject->Read("<FloorList ID=\"7\"><QS " + std::string(Attributes) + "/></FloorList>");
        EXPECT_EQ(error, "") << Attributes;
        return dynamic_cast<TCaFloor*>(FList->GetItem(FList->GetCount() - 1));
    }
};

} // namespace

TEST(FloorXml, ComponentFloorRoundTrip)
{
    FloorFile out;
    out.FList->SetJCConcrete("C15");
    TCaFloor* floor = out.FList->AddNewFloor();
    floor->SetFloorNo("2-5");
    floor->SetName("标准层 \"A\"");
    floor->SetHeight(3000.5);
    floor->SetFloorType("标准层");
    floor->SetBotElevation(-0.05);
    floor->SetAreaExpr("360/4");
    floor->SetRemark("<备注>");
    floor->SetReinforce(true);
    floor->SetConcrete("C30");
    floor->SetZQConcrete("C35");
    floor->SetStoneType("碎石");
    floor->SetBluePrintNameStr("0\\3\\4,0\\3\\5");
    auto material = kvld::MakeObject<TCaMaterial>();
    material->SetOwner(&floor->GetMaterialList());
    material->SetFloorComp("柱");
    material->SetConcreteLevel("C40");
    floor->GetMaterialList().Add(material.release());
    const std::string text = out.FProject->SaveText();
    EXPECT_NE(text.find("<QS FR=\"2-5\" ID=\""), std::string::npos) << text;
    EXPECT_NE(text.find("HT=\"3000.5\" TY=\"标准层\" EN=\"-0.05\" TEN=\"0\" NM=\"4\" AA=\"360/4\" RK=\"&lt;备注&gt;\" "
                        "RI=\"T\" CC=\"C30\" ZQCC=\"C35\" LBCC=\"\" ST=\"碎石\" CT=\"\" TT=\"\" BPL=\"0\\3\\4,0\\3\\5\"><MaterialList><Material FC=\"柱\" CL=\"C40\" BL=\"\" ML=\"\" "
                        "PT=\"\" IBO=\"F\" ICLC=\"F\" IBLC=\"F\" IMLC=\"F\"></Material></MaterialList></QS>"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.rfind("</FloorList>"), text.size() - 12);

    FloorFile in;
    in.FProject->SetFileVersion("1.00.0012");
    ASSERT_EQ(in.FProject->Read(text), "");
    EXPECT_TRUE(in.FList->Equals(out.FList));
    ASSERT_EQ(in.FList->GetCount(), 1);
    auto* readFloor = dynamic_cast<TCaFloor*>(in.FList->FloorAt(0));
    ASSERT_NE(readFloor, nullptr);
    ASSERT_EQ(readFloor->GetMaterialList().GetCount(), 1);
    EXPECT_EQ(readFloor->GetMaterialList().EntryAt(0)->GetConcreteLevel(), "C40");
    EXPECT_EQ(readFloor->GetMaterialList().GetOwner(), readFloor);
    readFloor->GetMaterialList().EntryAt(0)->SetMortarLevel("M5");
    EXPECT_FALSE(in.FList->Equals(out.FList)); // the floors' materials differ
    EXPECT_EQ(in.FList->FloorAt(0)->GetID(), floor->GetID());
    EXPECT_EQ(in.FList->FloorAt(0)->GetOwner(), in.FList);
}

TEST(FloorXml, DefaultsOfMissingAttributes)
{
    FloorFile file;
    TCaFloor* floor = file.ReadOne("1.00.0012", "FR=\"3\" CC=\"C25\" CT=\"x\"");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetNum(), 1);
    EXPECT_EQ(floor->GetFloorType(), "其他层");
    EXPECT_EQ(floor->GetZQConcrete(), "C25");
    EXPECT_EQ(floor->GetLBConcrete(), "C25");
    EXPECT_EQ(floor->GetConcType(), "x");
    EXPECT_FALSE(floor->GetReinforce());
    EXPECT_NE(floor->GetIDValue(), 0u);
    // Num and FloorType come from the file as they are.
    floor = file.ReadOne("1.00.0012", "FR=\"2-5\" NM=\"1\" TY=\"首层\"");
    EXPECT_EQ(floor->GetNum(), 1);
    EXPECT_EQ(floor->GetFloorType(), "首层");
}

TEST(FloorXml, FloorNumberIsRequired)
{
    FloorFile file;
    EXPECT_NE(file.FProject->Read("<FloorList><QS HT=\"3000\"/></FloorList>"), "");
}

TEST(FloorXml, VersionRulesOfOldFiles)
{
    FloorFile file;
    // 1.00.0000 stored floors in signed code form; names follow the numbers.
    TCaFloor* floor = file.ReadOne("1.00.0000", "FR=\"-2,3\" FN=\"自定义\"");
    EXPECT_EQ(floor->GetFloorNo(), "B2-3");
    EXPECT_EQ(floor->GetName(), "B2-3层");
    floor = file.ReadOne("1.00.0006", "FR=\"1/2/-1\" FN=\"自定义\"");
    EXPECT_EQ(floor->GetFloorNo(), "1/2/-1");
    EXPECT_EQ(floor->GetName(), "1/2/-1层");
    floor = file.ReadOne("1.00.0006", "FR=\"0\" FN=\"自定义\"");
    EXPECT_EQ(floor->GetName(), "基础层");
    floor = file.ReadOne("1.00.0007", "FR=\"0\" FN=\"自定义\"");
    EXPECT_EQ(floor->GetName(), "自定义");
}

namespace {

class TRemovalProject : public TCaProject, public ICaFloorRemovalNotice {
    KVLD_CLASS(TRemovalProject, TCaProject)

public:
    void FloorRemoving(TObject* Floor) override { FRemoved.push_back(Floor); }
    std::vector<TObject*> FRemoved;
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TRemovalProject, TCaProject, nullptr, {})

TEST(BaseFloor, RemovingAComponentFloorTellsTheProject)
{
    auto project = kvld::MakeObject<TRemovalProject>();
    auto* list = static_cast<TCaFloorList*>(project->AdoptList(kvld::NewObject<TCaFloorList>()));
    TCaFloor* floor = list->AddNewFloor();
    EXPECT_THROW(floor->BeforeRemove(project.get()), kvld::EAssertionFailed);
    EXPECT_TRUE(project->FRemoved.empty());
    floor->BeforeRemove(list);
    EXPECT_EQ(project->FRemoved, (std::vector<TObject*>{floor}));
}

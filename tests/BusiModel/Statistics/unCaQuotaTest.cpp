#include "BusiModel/Statistics/unCaQuota.h"

#include "BusiModel/Statistics/unCaConcreteAdjust.h"
#include "Library/Database/FbTestDatabase.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Quota, EachDistinctGradeOfItsStatisticsAddsOneConcreteAdjustment)
{
    auto quota = kvld::MakeObject<TCaQuota>();
    quota->SetName("C25混凝土 矩形柱");
    EXPECT_EQ(quota->GetConcreteGradeInName(), "C25");
    quota->SetStatValue("1\\2", "C30", 1);
    quota->SetStatValue("1\\3", "C30", 2);
    ASSERT_EQ(quota->GetAdjustList().GetCount(), 1);
    quota->SetStatValue("1\\2", "C35", 1);
    ASSERT_EQ(quota->GetAdjustList().GetCount(), 2);
    auto* adjust = dynamic_cast<TCaConcreteAdjust*>(quota->GetAdjustList().GetItem(0));
    ASSERT_TRUE(adjust);
    EXPECT_EQ(adjust->GetName(), "C30");
    EXPECT_EQ(adjust->GetExpr(), "C30");
    EXPECT_EQ(adjust->GetQuotaAdjustType(), qatConcreteAdj);
    EXPECT_EQ(quota->GetConcrete(), "C35");
    EXPECT_EQ(quota->AddConcreteAdjust("C30"), 0);
    EXPECT_EQ(quota->AddConcreteAdjust(""), -1);
    // The grade of the name itself needs no adjustment.
    quota->SetStatValue("1\\4", "C25", 1);
    EXPECT_EQ(quota->GetAdjustList().GetCount(), 2);

    auto plain = kvld::MakeObject<TCaQuota>();
    plain->SetName("砖墙");
    plain->SetStatValue("1\\2", "C30", 1);
    EXPECT_EQ(plain->GetAdjustList().GetCount(), 0);
    auto ranged = kvld::MakeObject<TCaQuota>();
    ranged->SetName("商品砼C20~30");
    EXPECT_EQ(ranged->GetConcreteGradeInName(), "C20~30");
}

TEST(Quota, ConcreteAdjustmentWritesItsExchangeElement)
{
    TCaConcreteAdjust adjust;
    adjust.SetExpr("C30&\"");
    kvld::TMemoryStream stream;
    adjust.WriteQueltoDoc(&stream);
    EXPECT_EQ(stream.Text(), R"(<concreteAdj expr="C30&amp;&quot;" />)");
}

TEST(Quota, AnUnknownCodeMakesASupplementaryQuota)
{
    kvld::test::TFbTestFolder folder;
    const auto file = folder.Path() / "定额数据库.FDB";
    ASSERT_NO_FATAL_FAILURE(kvld::test::CreateDatabase(file, R"(
        CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Listing" VALUES ('A4-9', '旧库定额', 'm2');
        CREATE TABLE "Quato" ("No" VARCHAR(20), "Qno" VARCHAR(20), "QNo" VARCHAR(20), "QName" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Quato" VALUES ('A4-16', 'A4-16', 'A4-16', '矩形柱 C25', '10m3');)"));
    auto known = kvld::MakeObject<TCaQuota>();
    EXPECT_TRUE(known->LoadFromQuotaTable(file.string(), "Quato", "土建", "A4-16"));
    EXPECT_EQ(known->GetName(), "矩形柱 C25");
    EXPECT_EQ(known->GetUnits(), "10m3");
    EXPECT_EQ(known->GetLibName(), "土建");
    EXPECT_EQ(known->GetDataSrc(), dsSysDB);

    auto fallback = kvld::MakeObject<TCaQuota>();
    EXPECT_TRUE(fallback->LoadFromTable(file.string(), "Quato", "土建", "A4-9"));
    EXPECT_EQ(fallback->GetName(), "旧库定额");
    EXPECT_EQ(fallback->GetLibName(), "闽土建2005");

    for (bool table : {false, true}) {
        auto unknown = kvld::MakeObject<TCaQuota>();
        EXPECT_FALSE(table ? unknown->LoadFromTable(file.string(), "Quato", "土建", "X-1")
                           : unknown->LoadFromListingDB(file.string(), "X-1", "土建"));
        EXPECT_EQ(unknown->GetCode(), "X-1");
        EXPECT_EQ(unknown->GetName(), "补充定额");
        EXPECT_EQ(unknown->GetUnits(), "m");
        EXPECT_EQ(unknown->GetDataSrc(), dsNone);
    }
}

} // namespace

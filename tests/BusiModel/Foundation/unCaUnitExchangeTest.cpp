/*
 * Checks the unit exchanger against the shipped system table and against small tables built in
 * memory. The fixture reads SysData.stb and hands it to the exchanger before each of its tests, so
 * those run on real units, while the text and record tests need no file. Conversion takes unit
 * texts as a user may write them, count included, and answers 1 where the two units share no kind.
 */
#include "BusiModel/Foundation/unCaUnitExchange.h"

#include "BusiModel/Foundation/unCaStbRecord.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

// The shipped system table, read as the start-up sequence reads it.
class UnitExchanger : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty exchanger when the file cannot be read.
        ASSERT_EQ(FFile.LoadFromFile(std::string(KVLD_RESOURCES) + "/系统数据/SysData.stb"), 0);
        FExchanger.LoadFromStbFile(&FFile);
    }
    TCaStbFile FFile;
    TCaUnitExchanger FExchanger;
};

} // namespace

TEST_F(UnitExchanger, LoadsTheShippedTableInOrder)
{
    const TCaStbRecordSet* table = FFile.FindRecordSetByCaption("单位转化");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(FExchanger.GetCount(), table->GetRecordCount());
    const TCaUnitItem* ton = FExchanger.FindUnit("吨");
    ASSERT_NE(ton, nullptr);
    EXPECT_EQ(ton->GetSymbol(), "t");
    EXPECT_EQ(ton->GetStandardUnit(), "kg");
    EXPECT_EQ(ton->GetFactor(), 1000);
    EXPECT_EQ(ton->GetOwner(), &FExchanger);
    EXPECT_EQ(FExchanger.GetUnit(0)->GetName(), table->GetRecord(0)->GetValue(0));
    // Both spellings must lead to the same item, not merely to equal ones: the lookup ignores
    // case.
    EXPECT_EQ(FExchanger.FindUnit("KG"), FExchanger.FindUnit("kg"));
    EXPECT_EQ(FExchanger.FindUnit("furlong"), nullptr);
}

TEST_F(UnitExchanger, ConvertsWithinOneKindOnly)
{
    // Factors pass through the standard unit: g to 吨 is 0.001 kg divided by 1000 kg, which gives
    // 1e-6. A leading count does not scale the result, so 2t to kg is still 1000.
    const struct {
        const char* FFrom;
        const char* FTo;
        double FFactor;
    } cases[] = {
        {"t", "kg", 1000},     {"2t", "kg", 1000}, {"kg", "t", 0.001}, {"g", "吨", 1e-6},
        {"km", "mm", 1e6},     {"米", "cm", 100},  {"千块", "块", 1000}, {"100m3", "立方米", 1},
        {"t", "m", 1},         // different kinds
        {"m", "m2", 1},        // lengths and areas are different kinds
        {"kg", "furlong", 1},  // unknown unit
        {"12", "kg", 1},       // a bare count names no unit
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FExchanger.GetConversionFactor(c.FFrom, c.FTo), c.FFactor) << c.FFrom << " -> " << c.FTo;
    EXPECT_TRUE(TCaUnitExchanger::SameKind(FExchanger.FindUnit("mm"), FExchanger.FindUnit("KM")));
    EXPECT_FALSE(TCaUnitExchanger::SameKind(FExchanger.FindUnit("mm"), nullptr));
}

TEST(UnitExchangerText, StripLeadingCount)
{
    // Stripping stops at the decimal point, so 1.5t leaves .5t, and a text of digits alone leaves
    // nothing.
    const struct {
        const char* FText;
        const char* FStripped;
    } cases[] = {
        {"100m3", "m3"}, {"m", "m"}, {"12", ""}, {"1.5t", ".5t"}, {"10根", "10根"}, {"2吨", "吨"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaUnitExchanger::StripLeadingCount(c.FText), c.FStripped) << c.FText;
}

TEST(UnitExchangerRecords, TableWithoutUnitsOrWithABadFactor)
{
    TCaUnitExchanger exchanger;
    exchanger.LoadFromStbFile(nullptr);
    TCaStbFile file;
    exchanger.LoadFromStbFile(&file);
    EXPECT_EQ(exchanger.GetCount(), 0);

    auto set = std::make_unique<TCaStbRecordSet>();
    set->SetOwner(&file);
    set->SetCaption("单位转化");
    for (const char* name : {"单位", "符号", "国际单位", "换算系数"}) {
        auto field = std::make_unique<TCaStbField>();
        field->SetName(name);
        set->AddField(std::move(field));
    }
    // The second of three factors is no number, so the load fails with one good record behind it
    // and one still ahead.
    for (const char* factor : {"1000", "many", "1"}) {
        auto record = std::make_unique<TCaStbRecord>();
        record->SetOwner(set.get());
        for (const char* value : {"t", "t", "kg", factor})
            record->AddValue(value);
        // The pointer is released only after Add has returned; were Add to throw, the unique_ptr
        // would still free the record.
        set->Add(record.get());
        record.release();
    }
    file.Add(set.get());
    set.release();
    EXPECT_THROW(exchanger.LoadFromStbFile(&file), kvld::EConvertError);
    EXPECT_EQ(exchanger.GetCount(), 1); // the units read before it stay
}

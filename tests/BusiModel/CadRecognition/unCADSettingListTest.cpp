#include "BusiModel/CadRecognition/unCADSettingList.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadBytes(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TCaCADSettingItem& AddItem(TCaCADSetting& Setting, std::string_view Code, std::string_view Value,
                           std::string_view Type = "int", std::string_view SubClass = {})
{
    TCaCADSettingItem& item = Setting.AddSettingItem();
    item.SetCode(Code);
    item.SetValue(Value);
    item.SetDefValue(Value);
    item.SetValueType(Type);
    item.SetCompSubClass(SubClass);
    return item;
}

TCaCADSetting& AddSetting(TCaCADSettingList& List, std::string_view Category)
{
    TCaCADSetting& setting = List.AddSetting();
    setting.SetCompCategory(Category);
    return setting;
}

class CADSettingList : public ::testing::Test {
protected:
    kvld::test::TTempFolder FTemp;
    std::unique_ptr<TCaCADSettingList> FList = kvld::MakeObject<TCaCADSettingList>();
};

TEST_F(CADSettingList, SavingAndLoadingGiveTheSameBytes)
{
    TCaCADSetting& pillar = AddSetting(*FList, "柱");
    pillar.SetDisplayName("柱's <options> & \"more\"");
    pillar.SetCode("Pillar");
    pillar.SetGroup("Pillar");
    TCaCADSettingItem& item = AddItem(pillar, "CADPillarMaxLength", "2000");
    item.SetDisplayName("柱最大边长");
    item.SetGroup("Pillar");
    AddItem(pillar, "Codes", "KZ,Z", "str", "砼柱");
    AddSetting(*FList, "梁");
    const auto file = FTemp.Path() / "a" / TCaCADSettingList::kFileName;
    ASSERT_EQ(FList->SaveToFile(file), 0);
    const std::string bytes = ReadBytes(file);
    EXPECT_EQ(bytes,
              "<CADSettingList><CADSetting DisplayName=\"柱&apos;s &lt;options&gt; &amp; &quot;more&quot;\" "
              "Code=\"Pillar\" CompCategory=\"柱\" Group=\"Pillar\"><SettingItem DisplayName=\"柱最大边长\" "
              "Code=\"CADPillarMaxLength\" DefValue=\"2000\" Value=\"2000\" ValueType=\"int\" CompSubClass=\"\" "
              "Group=\"Pillar\"></SettingItem><SettingItem DisplayName=\"\" Code=\"Codes\" DefValue=\"KZ,Z\" "
              "Value=\"KZ,Z\" ValueType=\"str\" CompSubClass=\"砼柱\" Group=\"\"></SettingItem></CADSetting>"
              "<CADSetting DisplayName=\"\" Code=\"\" CompCategory=\"梁\" Group=\"\"></CADSetting></CADSettingList>");

    auto again = kvld::MakeObject<TCaCADSettingList>();
    ASSERT_EQ(again->LoadFromFile(file), 0);
    ASSERT_EQ(again->GetCount(), 2);
    EXPECT_EQ(again->GetSetting(0)->GetDisplayName(), "柱's <options> & \"more\"");
    const auto copy = FTemp.Path() / "b.xml";
    ASSERT_EQ(again->SaveToFile(copy), 0);
    EXPECT_EQ(ReadBytes(copy), bytes);
}

TEST_F(CADSettingList, TheShippedFileHoldsEveryKeyTheCommandsReadAndWritesBackAsShipped)
{
    const auto shipped = kvld::ProgramDataFolder() / "系统数据" / TCaCADSettingList::kFileName;
    ASSERT_EQ(FList->LoadFromFile(shipped), 0);
    const std::vector<std::pair<std::string, std::vector<std::string>>> keys = {
        {"墙", {"CADTextToWallLineDistance", "CADWallOutLineExtendLen", "CADWallLineMergeDistance", "CADWallLineExtend"}},
        {"柱", {"CADTextToPillarCenterDistance", "CADPillarMaxLength", "CADTextToPillarSampleCenterDistance",
                "CADLineToPillarTextDistance", "NameTextToSteelTextDistance", "ShapeTextToOtherDistance"}},
        {"梁", {"CADBeamMaxWidth", "CADBeamSupportExtend", "CADBeamOutLineExtendLen", "CADBeamExtend",
                "CADBaseBeamExtend"}},
    };
    for (const auto& [category, codes] : keys)
        for (const std::string& code : codes)
            EXPECT_GT(FList->GetIntValue(category, code), 0) << category << " " << code;
    std::string subClass;
    FList->GetSubClassForText("柱", "KZ1", subClass);
    EXPECT_EQ(subClass, "砼柱");
    FList->GetSubClassForText("梁", "WKL3(2)", subClass);
    EXPECT_EQ(subClass, "屋面框架梁");
    const auto copy = FTemp.Path() / "copy.xml";
    ASSERT_EQ(FList->SaveToFile(copy), 0);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(shipped));
    // The program's own list is the shipped one.
    ASSERT_NE(kvld::CADSettingList(), nullptr);
    EXPECT_EQ(kvld::CADSettingList()->GetIntValue("柱", "CADPillarMaxLength"),
              FList->GetIntValue("柱", "CADPillarMaxLength"));
}

TEST_F(CADSettingList, LoadingAppendsAndAMissingFileLeavesTheListAsItWas)
{
    const auto file = FTemp.Write("s.xml", "<CADSettingList><CADSetting CompCategory=\"柱\"><Other/>"
                                           "<SettingItem Code=\"A\" Value=\"7\"><Deeper/></SettingItem></CADSetting>"
                                           "<SettingItem Code=\"B\" Value=\"8\"></SettingItem></CADSettingList>");
    ASSERT_EQ(FList->LoadFromFile(file), 0);
    ASSERT_EQ(FList->LoadFromFile(file), 0);
    ASSERT_EQ(FList->GetCount(), 2);
    EXPECT_EQ(FList->GetSetting(1)->GetCount(), 1);  // only items inside a group count
    EXPECT_EQ(FList->GetSetting(0)->GetSettingItem(0)->GetDisplayName(), "");
    EXPECT_EQ(FList->LoadFromFile(FTemp.Path() / "none.xml"), -1);
    EXPECT_EQ(FList->GetCount(), 2);
}

TEST_F(CADSettingList, OnlyTheFirstGroupOfACategoryIsSearchedAndKeysAreExact)
{
    TCaCADSetting& first = AddSetting(*FList, "柱");
    AddItem(first, "CADPillarMaxLength", "1200");
    AddItem(first, "Broken", "12a");
    AddItem(first, "Empty", "");
    TCaCADSetting& second = AddSetting(*FList, "柱");
    AddItem(second, "CADTextToPillarCenterDistance", "900");
    const std::vector<std::pair<std::string, int>> cases = {
        {"CADPillarMaxLength", 1200}, {"cadpillarmaxlength", 0}, {"CADTextToPillarCenterDistance", 0},
        {"Broken", 0}, {"Empty", 0}, {"Missing", 0},
    };
    for (const auto& [code, value] : cases)
        EXPECT_EQ(FList->GetIntValue("柱", code), value) << code;
    EXPECT_EQ(FList->GetIntValue("梁", "CADPillarMaxLength"), 0);
    std::string text = "x";
    FList->GetValue("墙", "CADPillarMaxLength", text);
    EXPECT_EQ(text, "");
}

TEST_F(CADSettingList, LabelsTakeTheSubClassOfTheLongestKnownCodePrefix)
{
    TCaCADSetting& pillar = AddSetting(*FList, "柱");
    AddItem(pillar, "Z", "Z", "str", "砼柱");
    AddItem(pillar, "KZ", "kz, GZ", "str", "框架柱");
    AddItem(pillar, "AZ", "AZ YBZ", "str", "暗柱");
    AddItem(pillar, "Number", "KZZ", "int", "不是代号");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"KZ1", "框架柱"}, {"kz2", "框架柱"}, {"Z3", "砼柱"}, {"YBZ4", "暗柱"}, {"GZ", "框架柱"},
        {"KZZ1", "框架柱"}, {"LL1", ""}, {"", ""},
    };
    for (const auto& [label, subClass] : cases) {
        std::string found = "x";
        FList->GetSubClassForText("柱", label, found);
        EXPECT_EQ(found, subClass) << label;
    }
    // An empty entry matches labels with no known prefix.
    AddItem(pillar, "Rest", "QZ,,", "str", "其他柱");
    std::string found;
    FList->GetSubClassForText("柱", "LL1", found);
    EXPECT_EQ(found, "其他柱");
}

TEST(CADCodeList, EntriesAreSplitByCommasAndBlanksOnly)
{
    using Codes = std::vector<std::string>;
    EXPECT_EQ(kvld::CadCodeList("KZ, Z"), (Codes{"KZ", "Z"}));
    EXPECT_EQ(kvld::CadCodeList("KZ Z"), (Codes{"KZ", "Z"}));
    EXPECT_EQ(kvld::CadCodeList("kz,,\"a,b\""), (Codes{"KZ", "", "A,B"}));
    EXPECT_EQ(kvld::CadCodeList("KZ,"), (Codes{"KZ", ""}));
    EXPECT_EQ(kvld::CadCodeList("KZ，Z"), (Codes{"KZ，Z"}));
    EXPECT_TRUE(TCaCADSetting::CodeListHasTextPrefix("KL, WKL", "wkl"));
}

TEST_F(CADSettingList, ResetRestoresDefaultsAndABrokenFileLeavesTheListEmptyWithAWarning)
{
    TCaCADSettingItem& item = AddItem(AddSetting(*FList, "墙"), "CADWallLineExtend", "200");
    item.SetValue("300");
    FList->ResetToDefaults();
    EXPECT_EQ(item.GetValue(), "200");

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    const auto file = FTemp.Write("broken.xml", "<CADSettingList><CADSetting CompCategory=\"墙\">");
    kvld::LoadCADSettingList(*FList, file);
    kvld::SetNotifier(old);
    EXPECT_EQ(FList->GetCount(), 0);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_NE(notifier.FMessages[0].FText.find("CAD识别选项文件无法读取"), std::string::npos);
}

} // namespace

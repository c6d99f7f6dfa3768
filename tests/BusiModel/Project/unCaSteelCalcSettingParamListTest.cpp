/*
 * Exercises the list of steel calculation settings: reading and writing its XML, backup, copying,
 * exact lookups, the answers derived from a setting, and its life inside a project. Most tests
 * build their list with MakeList, which turns TSetting records into XML and reads them, so the
 * reader is under test there too. A setting carries a value and numbered alternatives. The derived
 * getters hand back the value as it stands, or pick an alternative when the value is "按规范计算" or
 * "按设定计算". The last tests reach the list through the application context, the settings manager and
 * files in temporary folders.
 */
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tests fill this by position: code, value, type, alternatives, group. An entry that names a
// group but has no alternatives therefore needs an empty {} in between, and reordering the fields
// would silently change the test data.
struct TSetting {
    std::string FCode;
    std::string FValue;
    std::string FCalType;
    std::vector<std::string> FAlternatives = {};
    // Entries that name no group land in "全部", the text a lookup by group has to pass to find
    // them.
    std::string FGroup = "全部";
};

// Texts are joined without escaping, so a quote, "<" or "&" in a field would break the XML.
// DefValue and IsEnable of the setting are left out on purpose for the reader to fill in; the
// round trip shows what they become.
std::string SettingXml(const TSetting& S)
{
    std::string xml = "<SteelCalSetting Code=\"" + S.FCode + "\" Value=\"" + S.FValue + "\" Group=\"" + S.FGroup
        + "\" Type=\"" + S.FCalType + "\">";
    // Alternatives are numbered from 0 in the order given: {"x", "y"} gives Code "0" for "x" and
    // "1" for "y", which matches the index used by GetOptionValue.
    int i = 0;
    for (const std::string& alternative : S.FAlternatives)
        xml += "<CalExpr Code=\"" + std::to_string(i++) + "\" Value=\"" + alternative
            + "\" DefValue=\"\" Type=\"\" IMF=\"F\"/>";
    return xml + "</SteelCalSetting>";
}

// Returns a list that the caller owns. An empty initializer gives a valid root element without
// children, hence an empty list.
std::unique_ptr<TCaSteelCalcSettingParamList> MakeList(std::initializer_list<TSetting> Settings)
{
    std::string xml = "<SteelCalSettingList>";
    for (const TSetting& setting : Settings)
        xml += SettingXml(setting);
    xml += "</SteelCalSettingList>";
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns one. After a failed read the test goes on with the list as it is, and
    // the XML is printed.
    EXPECT_TRUE(kvld::test::ReadElement(xml, *list)) << xml;
    return list;
}

} // namespace

TEST(SteelCalcSettingParamList, FileRoundTripInItsExactForm)
{
    kvld::test::TTempFolder folder;
    // One entry has alternatives and the default group, the other a group and no alternatives, so
    // both shapes of element get written.
    auto list = MakeList({{"箍筋加密长度", "按规范计算", "KJL", {"max(2*h,500)", "max(1.5*h,500)"}},
                          {"植筋锚固深度", "10*d", "QTJG", {}, "圈梁"}});
    EXPECT_EQ(list->GetFileName(), "计算设置.xml");
    const fs::path file = folder.Path() / "钢筋计算规则" / "计算设置.xml";
    // The text is compared whole, so attribute order, missing white space and the full closing
    // tags of empty elements are all fixed here. DefValue of a setting repeats its value because
    // the input gave none, while the alternatives keep the empty DefValue they were read with.
    EXPECT_EQ(kvld::test::SavedFileText(*list, file),
              "<SteelCalSettingList>"
              "<SteelCalSetting Code=\"箍筋加密长度\" Value=\"按规范计算\" DefValue=\"按规范计算\" Group=\"全部\" "
              "Type=\"KJL\" IsEnable=\"F\">"
              "<CalExpr Code=\"0\" Value=\"max(2*h,500)\" DefValue=\"\" Type=\"\" IMF=\"F\"></CalExpr>"
              "<CalExpr Code=\"1\" Value=\"max(1.5*h,500)\" DefValue=\"\" Type=\"\" IMF=\"F\"></CalExpr>"
              "</SteelCalSetting>"
              "<SteelCalSetting Code=\"植筋锚固深度\" Value=\"10*d\" DefValue=\"10*d\" Group=\"圈梁\" Type=\"QTJG\" "
              "IsEnable=\"F\"></SteelCalSetting>"
              "</SteelCalSettingList>");

    // Loading clears first: reading twice keeps two entries.
    auto read = MakeList({{"旧", "x", ""}});
    // The path and the plain string form of the name are both accepted. Were the old entry "旧"
    // kept, or the second load appended, the count would be 3 or 4 instead of 2.
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->LoadFromFile(file.string()), 0);
    ASSERT_EQ(read->GetCount(), 2);
    // Entries created while loading belong to the list that read them.
    EXPECT_EQ(read->GetRow(0)->GetOwner(), read.get());
    // Any grade text but "一级抗震" leads to the second alternative, so this also proves that the
    // alternatives came back from the file in their order.
    EXPECT_EQ(read->GetHoopDenseLength("KJL", "二级抗震"), "max(1.5*h,500)");
    EXPECT_EQ(read->GetValueByCodeTypeGroup("植筋锚固深度", "QTJG", "圈梁"), "10*d");

    // A missing file leaves the list as loaded before.
    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), 1);
    // The check for the file has to come before the clearing; the other way round this count would
    // be 0.
    EXPECT_EQ(read->GetCount(), 2);
}

// An unknown child element is skipped and does not make the read fail.
TEST(SteelCalcSettingParamList, ReadingIgnoresOtherChildren)
{
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_TRUE(kvld::test::ReadElement("<SteelCalSettingList><Other Code=\"x\"/>" + SettingXml({"a", "1", ""})
                                            + "</SteelCalSettingList>",
                                        *list));
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetRow(0)->GetCode(), "a");
}

TEST(SteelCalcSettingParamList, BackupAndRestoreOfTheFile)
{
    // Backup and restore are given the folder, not the file: the list adds its own file name and,
    // for the copy, ".bak". Saving under another name here would leave nothing for BackupFile to
    // find.
    kvld::test::TTempFolder folder;
    auto list = MakeList({{"a", "1", ""}});
    const fs::path file = folder.Path() / "计算设置.xml";
    ASSERT_EQ(list->SaveToFile(file), 0);
    const std::string saved = kvld::test::FileText(file);
    list->BackupFile(folder.Path());
    EXPECT_EQ(kvld::test::FileText(folder.Path() / "计算设置.xml.bak"), saved);
    // The file is overwritten so that the restore has a visible effect; with the old content still
    // there the comparison below would prove nothing.
    folder.Write("计算设置.xml", "changed");
    list->RestoreBackup(folder.Path());
    EXPECT_EQ(kvld::test::FileText(file), saved);
    EXPECT_TRUE(list->GetModified());
    // GetModified still answers true after the flag is set to false, whereas the storage data
    // reports false. The two answers are separate, so one cannot stand in for the other.
    list->SetModified(false);
    EXPECT_TRUE(list->GetModified());
    EXPECT_FALSE(list->GetStorageData()->GetIsModified());
}

// Assign replaces the content: the two old entries give way to the one of the source.
TEST(SteelCalcSettingParamList, AssignCopiesEveryEntryWithItsTypeAndAlternatives)
{
    auto list = MakeList({{"a", "按设定计算", "KJL", {"x", "y"}, "梁"}});
    auto copy = MakeList({{"old", "", ""}, {"older", "", ""}});
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 1);
    // The entry is a new object, not a shared pointer, so changing one list leaves the other
    // alone. Its type, group and alternatives must come along, or the two checks below fail.
    EXPECT_NE(copy->GetRow(0), list->GetRow(0));
    EXPECT_EQ(copy->FindByCodeTypeGroup("a", "KJL", "梁"), copy->GetRow(0));
    EXPECT_EQ(copy->GetRow(0)->GetOptionValue(1), "y");
}

TEST(SteelCalcSettingParamList, InsertAppendsOutOfRangeAndRemoveAnswersTheEntriesLeft)
{
    auto list = MakeList({{"a", "", ""}, {"b", "", ""}});
    // Gives up the smart pointer's ownership, since Insert takes a raw pointer; from then on the
    // list has to look after the entry.
    const auto entry = [](const char* Code) {
        auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
        setting->SetCode(Code);
        return setting.release();
    };
    list->Insert(0, entry("first"));
    // The list has three entries at this point, so 7 lies past the end. Like the -1 that follows
    // it is no error and means append.
    list->Insert(7, entry("last"));
    list->Insert(-1, entry("end"));
    std::string codes;
    for (int i = 0; i < list->GetCount(); ++i)
        codes += list->GetRow(i)->GetCode() + ",";
    EXPECT_EQ(codes, "first,a,b,last,end,");
    // The answer is the number of entries left, 5 - 1 = 4, and not the index of the removed one.
    EXPECT_EQ(list->Remove(list->FindByCode("a")), 4);
    EXPECT_EQ(list->FindByCode("a"), nullptr);
    // With four entries the last index is 3; asking for index 4 gives null instead of an
    // exception.
    EXPECT_EQ(list->GetItem(4), nullptr);
}

TEST(SteelCalcSettingParamList, LookupsMatchExactlyAndTheFirstEntryWins)
{
    // Two entries share a code without a type, and three share "Lap" with different types and
    // groups, so each lookup has a wrong entry it could hit.
    auto list = MakeList({{"墙身钢筋搭接长度", "1.2*la", ""},
                          {"墙身钢筋搭接长度", "second", ""},
                          {"Lap", "KJL-all", "KJL"},
                          {"Lap", "KJL-圈梁", "KJL", {}, "圈梁"},
                          {"Lap", "FKJL", "FKJL"}});
    EXPECT_EQ(list->GetValueByCode("墙身钢筋搭接长度"), "1.2*la");
    EXPECT_EQ(list->FindByCode("墙身钢筋搭接长度"), list->GetRow(0));
    EXPECT_EQ(list->GetValueByCodeAndCalcType("Lap", "FKJL"), "FKJL");
    // Without a group the first entry of that code and type wins, here the one in "全部" because it
    // stands before the "圈梁" one.
    EXPECT_EQ(list->GetValueByCodeAndCalcType("Lap", "KJL"), "KJL-all");
    EXPECT_EQ(list->GetValueByCodeTypeGroup("Lap", "KJL", "圈梁"), "KJL-圈梁");
    EXPECT_EQ(list->FindByCodeTypeGroup("Lap", "KJL", "全部"), list->GetRow(2));
    // Lookups neither ignore case nor trim: a trailing or leading blank is enough to miss. A miss
    // gives empty text from the value getters and null from the finders.
    for (const char* code : {"lap", "LAP", "Lap ", " 墙身钢筋搭接长度", ""}) {
        EXPECT_EQ(list->GetValueByCode(code), "") << code;
        EXPECT_EQ(list->FindByCode(code), nullptr) << code;
    }
    EXPECT_EQ(list->FindByCodeAndCalcType("Lap", "kjl"), nullptr);
    // An empty type is compared like another text and is no wildcard.
    EXPECT_EQ(list->GetValueByCodeAndCalcType("Lap", ""), "");
    // The type "FKJL" exists under "全部", yet asking for another group does not fall back to it.
    EXPECT_EQ(list->GetValueByCodeTypeGroup("Lap", "FKJL", "圈梁"), "");
}

TEST(SteelCalcSettingParamList, HangingBarBendAngle)
{
    // The kind decides which code is looked up: "KJL" and "FKJL" use the short one, "JCCL" and
    // "JCZL" the one with "附加(反扣)". The "JLQ" entry is there to show that this kind gives 0 even
    // though a matching entry exists.
    auto list = MakeList({{"吊筋弯折角度", "按规范计算", "KJL", {"60", "45"}},
                          {"吊筋弯折角度", "30", "FKJL"},
                          {"附加(反扣)吊筋弯折角度", "按设定计算", "JCCL", {"50", "40"}},
                          {"吊筋弯折角度", "按规范计算", "JLQ", {"60", "45"}},
                          {"附加(反扣)吊筋弯折角度", "abc", "JCZL"}});
    // The limit is 800 inclusive: 800 takes the second alternative, 45, and 801 the first, 60.
    EXPECT_EQ(list->GetHangingBarBendAngle("KJL", 800), 45);
    EXPECT_EQ(list->GetHangingBarBendAngle("KJL", 801), 60);
    // The value is a number itself, so it is returned whatever the height is.
    EXPECT_EQ(list->GetHangingBarBendAngle("FKJL", 1000), 30);
    EXPECT_EQ(list->GetHangingBarBendAngle("JCCL", 900), 50);
    // No option for the kind: 0.
    EXPECT_EQ(list->GetHangingBarBendAngle("JLQ", 900), 0);
    EXPECT_EQ(list->GetHangingBarBendAngle("kjl", 900), 0);
    EXPECT_EQ(MakeList({})->GetHangingBarBendAngle("KJL", 900), 0);
    // "abc" is neither a marker nor a number. The conversion error reaches the caller, unlike a
    // missing entry, which quietly gives 0.
    EXPECT_THROW(list->GetHangingBarBendAngle("JCZL", 900), kvld::EConvertError);
}

TEST(SteelCalcSettingParamList, BottomAnchorages)
{
    // The two settings hold their alternatives in opposite order: grade "A" is the second one for
    // the cantilever and the first one for the non-frame beam. Sharing one index between both
    // getters would swap the results.
    auto list = MakeList({{"悬挑跨下部钢筋锚入支座的长度", "15*d", "JCZL", {"other", "gradeA"}},
                          {"直形非框架梁无抗扭筋时下部钢筋锚入支座的长度", "按设定计算", "FKJL", {"gradeA", "other"}},
                          {"直形非框架梁无抗扭筋时下部钢筋锚入支座的长度", "12*d", "JCCL", {"gradeA", "other"}}});
    // The cantilever anchorage always takes an alternative, grade "A" the second.
    EXPECT_EQ(list->GetCantileverBottomAnchor("JCZL", "A"), "gradeA");
    // The entry's own value "15*d" is not returned even though it is no marker.
    EXPECT_EQ(list->GetCantileverBottomAnchor("JCZL", "C"), "other");
    EXPECT_EQ(list->GetCantileverBottomAnchor("JCCL", "A"), "");
    EXPECT_EQ(list->GetNonFrameBeamBottomAnchor("FKJL", "A"), "gradeA");
    EXPECT_EQ(list->GetNonFrameBeamBottomAnchor("FKJL", "B"), "other");
    // Here a plain value does win: "12*d" is returned and both alternatives are ignored.
    EXPECT_EQ(list->GetNonFrameBeamBottomAnchor("JCCL", "A"), "12*d");
    EXPECT_EQ(list->GetNonFrameBeamBottomAnchor("KJL", "A"), "");
}

TEST(SteelCalcSettingParamList, HoopDenseLengthOfTheBeamKinds)
{
    // The "JLQ" entry is complete and would give "grade1" if it were looked up, which is what
    // makes the last check meaningful.
    auto list = MakeList({{"箍筋加密长度", "按规范计算", "KJL", {"grade1", "others"}},
                          {"箍筋加密长度", "500", "JCZL"},
                          {"箍筋加密长度", "按设定计算", "JLQ", {"grade1", "others"}}});
    // "一级抗震" selects the first alternative and another grade the second; a plain value such as
    // "500" below is returned for each grade.
    EXPECT_EQ(list->GetHoopDenseLength("KJL", "一级抗震"), "grade1");
    EXPECT_EQ(list->GetHoopDenseLength("KJL", "二级抗震"), "others");
    EXPECT_EQ(list->GetHoopDenseLength("JCZL", "一级抗震"), "500");
    EXPECT_EQ(list->GetHoopDenseLength("FKJL", "一级抗震"), "");
    // Kinds without a densification option are not looked up.
    EXPECT_EQ(list->GetHoopDenseLength("JLQ", "一级抗震"), "");
}

TEST(SteelCalcSettingParamList, TieBarSettingOfTheBeamKindNames)
{
    auto list = MakeList({
        {"拉筋配置", "按规范计算", "KJL", {"wide-KJL", "narrow-KJL"}},
        {"拉筋配置", "按规范计算", "FKJL", {"wide-FKJL", "narrow-FKJL"}},
        {"暗梁/连梁/边框梁拉筋配置", "按规范计算", "JLQ", {"wide-JLQ", "narrow-JLQ"}},
        {"拉筋配置", "按规范计算", "JCZL", {"wide-JCZL", "narrow-JCZL"}},
        {"拉筋配置", "按规范计算", "JCCL", {"wide-JCCL", "narrow-JCCL"}},
        {"圈梁拉筋配置", "A6@400", "QTJG"},
    });
    // Several beam names share one type, for instance "基础主梁" and "承台梁" both use "JCZL". The
    // alternatives carry the type in their text, so a wrong mapping shows up in the result.
    for (auto [name, type] : {std::pair{"框架梁", "KJL"}, std::pair{"屋面框架梁", "KJL"}, std::pair{"非框架梁", "FKJL"},
                              std::pair{"连梁", "JLQ"}, std::pair{"暗梁", "JLQ"}, std::pair{"基础主梁", "JCZL"},
                              std::pair{"承台梁", "JCZL"}, std::pair{"基础次梁", "JCCL"}}) {
        // The limit is 350 inclusive: 350 gives the second alternative, narrow, and 351 the first,
        // wide.
        EXPECT_EQ(list->GetTieBarSetting(name, 350), std::string("narrow-") + type) << name;
        EXPECT_EQ(list->GetTieBarSetting(name, 351), std::string("wide-") + type) << name;
    }
    // These two names share the "圈梁拉筋配置" entry. Its value is plain, so the width has no influence.
    EXPECT_EQ(list->GetTieBarSetting("圈梁", 400), "A6@400");
    EXPECT_EQ(list->GetTieBarSetting("过梁", 200), "A6@400");
    EXPECT_EQ(list->GetTieBarSetting("其它梁", 400), "");
    EXPECT_EQ(MakeList({})->GetTieBarSetting("框架梁", 400), "");
}

TEST(SteelCalcSettingParamList, ConstructPillarHoopDense)
{
    // Marks to show whether the call wrote to its output arguments.
    std::string first = "f", second = "s";
    // With no entry the answer is still true and both texts stay untouched, so a caller has to set
    // its defaults beforehand and cannot tell a miss by the result.
    EXPECT_TRUE(MakeList({})->GetConstructPillarHoopDense(first, second));
    EXPECT_EQ(first + second, "fs");
    // A plain value goes into both outputs.
    EXPECT_TRUE(MakeList({{"构造柱箍筋加密长度", "500", "QTJG"}})->GetConstructPillarHoopDense(first, second));
    EXPECT_EQ(first + "|" + second, "500|500");
    // With the marker the first alternative goes to the first output and the second to the second.
    // The "|" in the comparison keeps a wrong split from passing.
    auto special = MakeList({{"构造柱箍筋加密长度", "按设定计算", "", {"Hn/6", "500"}}});
    EXPECT_TRUE(special->GetConstructPillarHoopDense(first, second));
    EXPECT_EQ(first + "|" + second, "Hn/6|500");
}

TEST(SteelCalcSettingParamList, DistributionBarsByThickness)
{
    EXPECT_EQ(MakeList({})->GetDistributionBars("120"), "A6@250");
    // Written by hand because SettingXml numbers the alternatives, while here Code must hold a
    // thickness or a range such as "80~100".
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_TRUE(kvld::test::ReadElement(
        "<SteelCalSettingList><SteelCalSetting Code=\"分布钢筋配置\" Value=\"\" Group=\"全部\" Type=\"\">"
        "<CalExpr Code=\"1~300\" Value=\"first\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
        "<CalExpr Code=\"80~100\" Value=\"A6@200\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
        "<CalExpr Code=\"120\" Value=\"A8@250\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
        "</SteelCalSetting></SteelCalSettingList>",
        *list));
    // A thickness that only the first alternative covers keeps the default.
    for (auto [thickness, bars] : {std::pair{"100", "A6@200"}, std::pair{"80", "A6@200"}, std::pair{"120", "A8@250"},
                                   std::pair{"110", "A6@250"}, std::pair{"200", "A6@250"}})
        EXPECT_EQ(list->GetDistributionBars(thickness), bars) << thickness;
}

TEST(SteelCalcSettingParamList, TheCurrentListIsThatOfTheOpenProjectsSettingsManager)
{
    // Without an application context, and also with a context but no document, the answer is null,
    // so callers have to check it.
    EXPECT_EQ(GetCurSteelCalcSettingParamList(), nullptr);
    kvld::test::TFreshAppContext context;
    EXPECT_EQ(GetCurSteelCalcSettingParamList(), nullptr);
    // The manager comes from the document's project, and the list below must be the very one it
    // owns, not a copy.
    TCaProjectSettingsMngrs* manager = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, manager->GetSteelCalcSettingParamList());
    EXPECT_EQ(list, manager->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    EXPECT_EQ(list->GetOwner(), manager);
    EXPECT_EQ(list->GetCount(), 0);
    // The pointers taken above belong to the closed document and are not used again.
    context.CloseDocument();
    EXPECT_EQ(GetCurSteelCalcSettingParamList(), nullptr);
}

TEST(SteelCalcSettingParamList, TheSettingsManagerLoadsAndSavesItBelowTheProjectFolder)
{
    kvld::test::TTempFolder folder;
    // The file lies in the subfolder "钢筋计算规则"; LoadSettings gets the folder above it and adds the
    // rest.
    folder.Write("钢筋计算规则/计算设置.xml", "<SteelCalSettingList>" + SettingXml({"a", "1", ""})
                                                 + "</SteelCalSettingList>");
    auto project = kvld::MakeObject<TCaProject>();
    TCaProjectSettingsMngrs& manager = *project->GetProjectSettingsMngrs();
    manager.LoadSettings(folder.Path());
    EXPECT_EQ(manager.GetSteelCalcSettingParamList()->GetValueByCode("a"), "1");

    kvld::test::TTempFolder target;
    // The project folder is set as text that ends in a separator.
    project->SetProjectFolder(target.Path().string() + "/");
    // The call matters for its side effect: writing the manager's XML also saves the list to its
    // own file below the project folder, so the returned text is ignored.
    kvld::test::WriteElement(manager);
    EXPECT_NE(kvld::test::FileText(target.Path() / "钢筋计算规则" / "计算设置.xml").find("Code=\"a\""),
              std::string::npos);
}

TEST(SteelCalcSettingParamList, OpeningAProjectTakesTheTemplateWhenTheFileIsMissingOrOld)
{
    kvld::test::TTempFolder folder;
    // The value names the source of the file, which lets the result tell whether the template or
    // the project's own file was read.
    const auto xml = [](const char* Value) {
        return "<SteelCalSettingList>" + SettingXml({"a", Value, ""}) + "</SteelCalSettingList>";
    };
    const fs::path templates = folder.Write("templates/计算设置.xml", xml("template")).parent_path();
    const fs::path project = folder.Path() / "project";
    const auto open = [&](const char* Version) {
        // A fresh list per call, so that a value left from an earlier open cannot pass for a new
        // one.
        auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
        EXPECT_EQ(kvld::OpenSteelCalcSettingFile(*list, project.string() + "\\", templates, Version), 0);
        return list->GetValueByCode("a");
    };
    // The project has no file yet, so the template is taken although the version is recent enough.
    EXPECT_EQ(open("1.00.0015"), "template");
    folder.Write("project/钢筋计算规则/计算设置.xml", xml("own"));
    EXPECT_EQ(open("1.00.0015"), "own");
    // The project's own file exists now, but "1.00.0014" is older than "1.00.0015", and the
    // template takes its place.
    EXPECT_EQ(open("1.00.0014"), "template");

    // Without a template or a file the list is left as it was.
    auto list = MakeList({{"a", "kept", ""}});
    // Both folders are absent: the result is 1 instead of 0, and the entry read before survives.
    EXPECT_EQ(kvld::OpenSteelCalcSettingFile(*list, folder.Path() / "other", folder.Path() / "none", "1.00.0000"), 1);
    EXPECT_EQ(list->GetValueByCode("a"), "kept");
    EXPECT_EQ(kvld::SteelSettingTemplateFolder(), kvld::ProgramDataFolder() / "系统数据" / "钢筋数据");
}

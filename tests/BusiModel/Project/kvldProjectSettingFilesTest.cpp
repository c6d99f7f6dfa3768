/*
 * Checks the settings files of a project, both the shipped templates and what opening a project
 * makes of missing, old, damaged or outdated ones. The template tests load the files straight into
 * their lists and ask for the rows that the calculation needs. The project tests save a project,
 * change its version and settings folders by hand, open it again and compare the files on disk
 * with the lists in memory. The grade and anchorage lists are global and not part of a document,
 * so they hold what was loaded into them last. Messages are read from the recording notifier,
 * which must be installed beforehand.
 */
#include "BusiModel/Project/kvldProjectSettingFiles.h"

#include "BusiModel/Components/kvldSeismicKind.h"
#include "BusiModel/Project/kvldCivilSettingFiles.h"
#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// The files in the project's 钢筋计算规则 folder. The round trip below matches saved texts to names by
// their position in this array.
const char* const kSteelFiles[] = {"抗震等级设置.xml", "基础锚固.xml", "搭接设置.xml", "弯钩设置.xml",
                                   "箍筋设置.xml",     "计算设置.xml", "钢筋比重.xml"};
// 计算设置.xml is in the steel list too: the same name, but here in the project's 计算设置 folder.
const char* const kCivilFiles[] = {"计算设置.xml", "土建计算设置.xml", "土方基础数据.xml"};

std::string ReadText(const fs::path& File)
{
    // Read as binary, so that comparisons are byte for byte. A file that cannot be opened gives an
    // empty text.
    std::ifstream in(File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& File, const std::string& Text)
{
    // Creates the folders on the way, since SavedProject has removed the settings folders. The
    // stream closes at the end of its statement, so the text can be read back at once.
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Text;
}

// A saved project folder of the given file version, with its settings folders removed.
fs::path SavedProject(const TTempFolder& Temp, const std::string& FileVersion)
{
    const fs::path folder = Temp.Path() / "工程";
    TCaDocument document;
    document.SetFolder(folder.string());
    // Starts at -1, so a Save that sets no result is not taken for success, which is 0.
    int result = -1;
    document.Save(result);
    EXPECT_EQ(result, 0);
    const fs::path main = folder / kMainFileName;
    // Replaces the quoted value whatever version Save wrote, so the tests do not depend on the
    // current one.
    WriteText(main, std::regex_replace(ReadText(main), std::regex("FILEVER=\"[^\"]*\""),
                                       "FILEVER=\"" + FileVersion + "\""));
    // Removed so that each test starts with just the settings files it writes itself.
    fs::remove_all(folder / "钢筋计算规则");
    fs::remove_all(folder / "计算设置");
    return folder;
}

std::unique_ptr<TCaDocument> Open(const fs::path& Folder)
{
    auto document = std::make_unique<TCaDocument>();
    int result = -1;
    document->LoadFromFile(Folder / kMainFileName, result);
    // An EXPECT, because the ASSERT macros of gtest can be used only in functions that return
    // void.
    EXPECT_EQ(result, 0);
    return document;
}

TCaProjectSettingsMngrs& Settings(const TCaDocument& Document)
{
    return *Document.GetProject()->GetProjectSettingsMngrs();
}

// The project's own steel files, each marked by the text "自有".
void WriteOwnSteelFiles(const fs::path& Folder)
{
    // Each file holds a single row, so a count of 1 or an answer for 自有 tells the project's own
    // table from the shipped one. 钢筋比重.xml is not written here.
    const fs::path steel = Folder / "钢筋计算规则";
    WriteText(steel / "抗震等级设置.xml",
              R"(<AntiEearthquakeGradeList><AntiEearthquakeGrade Floor="全部楼层" DefaultFloor="全部楼层" CompSet="自有" )"
              R"(DefaultCompSet="自有" Grade="一级抗震" DefaultGrade="一级抗震" IsAnti="F" IC="F"/></AntiEearthquakeGradeList>)");
    // The columns CLC20 to CLC60 hold 1 to 9, so a value read from the wrong column is noticed:
    // C30 must give 3.
    WriteText(steel / "基础锚固.xml", R"(<BAList><BaseAnchoring SK="自有" SL="非抗震" CLC20="1" CLC25="2" CLC30="3" )"
                                      R"(CLC35="4" CLC40="5" CLC45="6" CLC50="7" CLC55="8" CLC60="9"/></BAList>)");
    WriteText(steel / "搭接设置.xml",
              R"(<ConnectSettingList><ConnectSetting Diameter="6~50" KJL="自有" Group="自有"/></ConnectSettingList>)");
    WriteText(steel / "弯钩设置.xml", R"(<BendHookSettingList><BendHookSetting Code="自有" NonAnti="1" Anti="2"/></BendHookSettingList>)");
    WriteText(steel / "箍筋设置.xml", R"(<HoopSteelSettingList><HoopSteelSetting Limbs="自有" Type="Pillar"/></HoopSteelSettingList>)");
    WriteText(steel / "计算设置.xml", R"(<SteelCalSettingList><SteelCalSetting Code="自有" Value="1" Group="全部" Type="" )"
                                      R"(IsEnable="T"/></SteelCalSettingList>)");
}

// Looks at the text on disk and says nothing about the lists loaded from it.
bool HoldsOwn(const fs::path& File) { return ReadText(File).find("自有") != std::string::npos; }

std::vector<kvld::TRecordingNotifier::TEntry>& Messages()
{
    // The cast to a reference throws std::bad_cast if another notifier is installed. The caller
    // gets the live list: clearing it before opening leaves only the messages of that opening.
    return dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
}

} // namespace

TEST(ShippedSettingTemplates, TheSteelTemplatesAnswerWhatTheSteelCalculationAsks)
{
    const fs::path steel = kvld::SteelSettingTemplateFolder();
    auto calc = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    // An ASSERT, since after a failed load the lookups below would tell nothing new.
    ASSERT_EQ(calc->LoadFromFile(steel / "计算设置.xml"), 0);
    for (const char* code :
         {"墙身钢筋搭接长度", "框架梁箍筋、拉筋根数计算方式", "桩承台纵筋根数计算方式", "填充墙圈梁端部连接构造",
          "顶层墙身垂直筋锚固计算起点", "分布钢筋配置", "筏基与基础梁平行重叠部位布置筏基底筋/板带受力钢筋",
          "端柱满足直锚时，水平筋伸入端柱内的长度", "相同类别条形基础相交时，受力筋的布置范围",
          "单边标注支座负筋标注长度位置", "单边标注支座非贯通筋标注长度位置", "板中间支座负筋标注是否含支座",
          "跨板受力筋标注长度位置", "跨筏板主筋标注长度位置", "起始受力钢筋、负筋距支座边距离",
          "L型相交时圈梁中部钢筋是否连续通过", "暗柱/端柱顶部锚固计算起点", "暗柱/端柱垂直钢筋搭接长度",
          "柱/墙柱纵筋搭接接头错开百分率", "圈梁箍筋根数计算方式", "桩承台基础边缘第一根钢筋距基础边的距离",
          "承台上部钢筋弯折长度", "承台下部钢筋弯折长度", "条形基础边缘第一根钢筋距基础边的距离",
          "条形基础受力筋、分布筋根数计算方式", "筏形基础边缘第一根钢筋距基础边/梁边的距离", "暗柱/端柱封顶按框架柱计算",
          "非贯通条基分布筋伸入贯通条基内的长度", "负筋/跨板受力筋在板内的弯折长度", "拐角墙中间层水平筋计算方式",
          "负筋(跨板受力筋)分布筋温度筋是否带弯勾", "分布钢筋与负筋(跨板受力筋)的搭接长度", "构造柱纵筋搭接接头错开百分率",
          "受力筋根数计算方式", "上部非通长筋与架立钢筋的搭接长度", "上部第一排非通长筋伸入跨内的长度",
          "圈梁侧面纵筋的锚固长度", "不变截面下柱多出的钢筋锚固", "不变截面上柱多出的钢筋锚固",
          "板受力筋/板带钢筋按平均长度计算", "筏基/板带钢筋按平均长度计算", "负筋根数计算方式", "分布钢筋根数计算方式",
          "连梁侧面纵筋距连梁纵筋的距离", "连梁侧面纵筋根数计算方式", "顶层连梁锚固区内箍筋间距",
          "楼层连梁两侧暗柱内是否布置连梁箍筋", "楼层双洞口连梁时，两洞口之间是否设置连梁箍筋",
          "暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式", "暗梁/边框梁在中间暗柱内是否布置箍筋",
          "暗梁/边框梁侧面纵筋距暗梁/边框梁纵筋的距离", "三、四级抗震及非抗震时竖向一级钢筋的端部做法",
          "承台钢筋按平均长度计算", "非贯通条基受力筋伸入贯通条基内的长度", "条形基础受力筋长度计算设定值",
          "条形基础宽度≥设定值时，受力筋的长度为", "L形相交时条基分布钢筋是否均不贯通", "筏基受力筋根数计算方式",
          "筏基与基础梁平行重叠部位是否布置筏基负筋", "筏基负筋根数计算方式", "圈梁箍筋弯勾角度", "圈梁箍筋距构造柱边缘的距离",
          "过梁箍筋/拉筋弯勾角度", "过梁箍筋根数计算方式", "过梁箍筋距构造柱边缘的距离", "箍筋加密长度",
          "层间变截面钢筋自动判断", "剪力墙纵筋露出长度", "植筋锚固深度", "使用预埋件时构造柱端部纵筋弯折长度",
          "柱/墙柱在基础插筋锚固区内的箍筋数量", "梁(板)上柱/墙柱在插筋锚固区内的箍筋数量", "矩形柱基础锚固区箍筋形式",
          // The wall bar analyses count and place their bars by these.
          "水平钢筋根数计算方式", "垂直钢筋根数计算方式", "起始水平分布钢筋距楼面的距离",
          "起始竖直分布钢筋距暗柱边的距离", "剪力墙钢筋同间距隔一布一布置时，间距表示",
          "墙在基础锚固区内左侧水平分布钢筋排数", "墙在基础锚固区内右侧水平分布钢筋排数",
          "暗梁/边框梁/梁纵筋与墙水平钢筋距离在数值范围内不计算水平钢筋", "墙体拉筋根数计算方式",
          // The walls' tied laps are staggered in this zone.
          "剪力墙底部加强部位"})
        EXPECT_NE(calc->GetValueByCode(code), "") << code;
    // These codes are asked together with a component type, and one code can need a row for
    // several types: 侧面构造筋的搭接长度 is needed for FKJL, JCCL and KJL.
    const std::pair<const char*, const char*> typed[] = {
        {"箍筋加密长度", "KJL"}, {"纵筋搭接接头错开百分率", "BAN"}, {"纵筋搭接接头错开百分率", "JC"},
        {"纵筋搭接接头错开百分率(不考虑架立筋)", "FKJL"}, {"纵筋搭接接头错开百分率(不考虑架立筋)", "JCZL"},
        {"纵筋搭接接头错开百分率(不考虑架立筋)", "JCCL"}, {"圈梁纵筋搭接接头错开百分率", "QTJG"},
        {"不伸入支座的下部钢筋距支座边的距离", "KJL"}, {"侧面构造筋的搭接长度", "FKJL"}, {"侧面构造筋的搭接长度", "JCCL"},
        // A frame beam's side bars read their own type's rows: without them its
        // steel stopped at the first side bar (a lap length that is no number).
        {"侧面构造筋的搭接长度", "KJL"}, {"侧面构造筋的锚固长度", "KJL"}, {"侧面构造筋的锚固长度", "FKJL"},
        {"非通长筋与架立钢筋的搭接长度", "FKJL"}, {"吊筋锚固长度", "KJL"}, {"吊筋锚固长度", "FKJL"}};
    for (const auto& [code, type] : typed)
        EXPECT_NE(calc->GetValueByCodeAndCalcType(code, type), "") << code << " " << type;
    // Asked by code, type and group together. 植筋锚固深度 and 圈梁侧面纵筋的锚固长度 are also in the first list,
    // so both ways of asking have to find them.
    for (const char* code : {"圈梁纵筋默认弯折长度", "使用预埋件时圈梁端部纵筋弯折长度", "植筋锚固深度",
                             "圈梁侧面纵筋的锚固长度", "圈梁L型相交斜加筋弯折长度", "预留钢筋锚固深度"})
        EXPECT_NE(calc->GetValueByCodeTypeGroup(code, "QTJG", "圈梁"), "") << code;
    // The factor depends on the seismic grade, while 500 is the least length for both. With h =
    // 600 the two formulas give 1200 and 900; with h = 200 both give 500.
    EXPECT_EQ(calc->GetHoopDenseLength("KJL", "一级抗震"), "max(2*h,500)");
    EXPECT_EQ(calc->GetHoopDenseLength("JCCL", "二级抗震"), "max(1.5*h,500)");
    EXPECT_EQ(calc->GetHangingBarBendAngle("KJL", 801), 60);
    EXPECT_EQ(calc->GetDistributionBars("120"), "A8@250");
    // The exposed lengths of pillar bars by their cases: at the embedded storey
    // Hn/3, elsewhere Hn/6, never below the longer side or 500; without seismic
    // grade a lapped bar from the floor, a welded or coupled one 500 above it.
    // End and hidden pillars follow the frame pillar's rule, Hn/3 on the
    // bottom storey; construction pillars always go by their joint.
    const std::tuple<const char*, const char*, const char*> exposed[] = {
        {"抗震柱纵筋露出长度", "嵌固部位", "_Max(Hn/3,HC(D),500)"},
        {"抗震柱纵筋露出长度", "非嵌固部位", "_Max(Hn/6,HC(D),500)"},
        {"非抗震柱纵筋露出长度", "绑扎", "0"},
        {"非抗震柱纵筋露出长度", "焊接或机械连接", "500"},
        {"抗震暗柱/端柱纵筋露出长度", "底层柱", "_Max(Hn/3,HC(D),500)"},
        {"抗震暗柱/端柱纵筋露出长度", "非底层柱", "_Max(Hn/6,HC(D),500)"},
        {"非抗震暗柱/端柱纵筋露出长度", "绑扎", "0"},
        {"非抗震暗柱/端柱纵筋露出长度", "焊接或机械连接", "500"},
        {"构造柱纵筋露出长度", "绑扎", "0"},
        {"构造柱纵筋露出长度", "焊接或机械连接", "500"}};
    for (const auto& [code, key, value] : exposed) {
        const TCaSteelCalcSettingParam* setting = calc->FindByCode(code);
        // Checked before use, because the setting is read through this pointer in the lines below.
        ASSERT_NE(setting, nullptr) << code;
        // The row's own value just says that the code rules apply; the formulas are kept case by
        // case, and SettingCaseValue picks the one for the key. With Hn = 3000 and HC(D) = 600,
        // Hn/3 gives max(1000, 600, 500) = 1000 and Hn/6 gives max(500, 600, 500) = 600.
        EXPECT_EQ(setting->GetValue(), "按规范计算") << code;
        EXPECT_EQ(kvld::SettingCaseValue(*setting, key), value) << code << " " << key;
    }
    // 22G101-3: dowels bend at the foundation's bottom by its depth hj, 6d and
    // at least 150 where hj > laE, 15d where the foundation is shallower.
    const std::tuple<const char*, const char*, const char*> bends[] = {
        {"柱基础插筋弯折长度", "hj>LaE", "max(6*d,150)"},      {"柱基础插筋弯折长度", "hj≤LaE", "15*d"},
        {"暗柱/端柱基础插筋弯折长度", "hj>LaE", "max(6*d,150)"}, {"暗柱/端柱基础插筋弯折长度", "hj≤LaE", "15*d"},
        {"剪力墙基础插筋弯折长度", "hj>LaE", "max(6*d,150)"},            {"剪力墙基础插筋弯折长度", "hj≤LaE", "15*d"}};
    for (const auto& [code, key, value] : bends) {
        const TCaSteelCalcSettingParam* setting = calc->FindByCode(code);
        ASSERT_NE(setting, nullptr) << code;
        // With d = 20 the deep foundation gives max(120, 150) = 150 and the shallow one 300; from
        // d = 25 on, 6*d reaches the 150.
        EXPECT_EQ(kvld::SettingCaseValue(*setting, key), value) << code << " " << key;
    }
    // The overhanging ends of foundation beams: the bottom non-through bars
    // reach ln/3 and at least the overhang into the span; the U-shaped edge bars.
    for (const char* type : {"JCZL", "JCCL"})
        EXPECT_EQ(calc->GetValueByCodeAndCalcType("U形构造封边筋", type), "C12@200") << type;
    // The two types use different codes for the same rule. With ln = 6000 the bars reach 2000 into
    // the span, or further if the overhang ln' is longer, say 2500.
    EXPECT_EQ(calc->GetValueByCodeAndCalcType("基础主梁外伸端下部非通长筋伸入跨内的长度", "JCZL"), "max(ln/3,ln')");
    EXPECT_EQ(calc->GetValueByCodeAndCalcType("外伸端下部非通长筋伸入跨内的长度", "JCCL"), "max(ln/3,ln')");

    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    ASSERT_EQ(grades->LoadFromFile(steel / "抗震等级设置.xml"), 0);
    EXPECT_EQ(grades->GetGrade("三级抗震", "框架梁", "3"), "三级抗震"); // follows the project
    // A non-frame beam does not follow the project: at 三级抗震 it still answers 非抗震.
    EXPECT_EQ(grades->GetGrade("三级抗震", "非框架梁", "3"), "非抗震");
    auto anchoring = kvld::MakeObject<TCaBaseAnchoringList>();
    ASSERT_EQ(anchoring->LoadFromFile(steel / "基础锚固.xml"), 0);
    // The steel text and the seismic grade pick the row, the concrete grade picks the column. The
    // answer is a text, not a number.
    EXPECT_EQ(anchoring->GetAnchorValue("HRB400(C) HRBF400(CF) RRB400(D)", "二级抗震", "C30"), "40");
    EXPECT_EQ(anchoring->GetAnchorValue("HPB235(A) HPB300(A)", "非抗震", "C80"), "21");

    auto connect = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(connect->LoadFromFile(steel / "搭接设置.xml"), 0);
    std::string kind;
    // The answer comes back through the last argument, which is cleared before the second question
    // so that the first answer cannot be mistaken for it.
    connect->GetConnectKind("C", "25", "框架梁", kind);
    EXPECT_EQ(kind, "直螺纹连接");
    kind.clear();
    connect->GetConnectKind("A", "8", "柱", kind);
    EXPECT_EQ(kind, "绑扎");
    auto hooks = kvld::MakeObject<TCaBendHookSettingList>();
    ASSERT_EQ(hooks->LoadFromFile(steel / "弯钩设置.xml"), 0);
    // The 135° hooks of hoops and ties hold the bend's 1.9d and the straight
    // end: 10d seismic, 5d otherwise.
    for (const char* prefix : {"箍筋", "拉筋"}) {
        // The sums are 1.9 + 10 = 11.9 and 1.9 + 5 = 6.9; for a bar of 10 mm that makes hooks of
        // 119 mm and 69 mm.
        EXPECT_EQ(hooks->GetHookLength("135°", true, prefix), "11.9*[gd]") << prefix;
        EXPECT_EQ(hooks->GetHookLength("135°", false, prefix), "6.9*[gd]") << prefix;
    }
    auto hoops = kvld::MakeObject<TCaHoopSettingList>();
    ASSERT_EQ(hoops->LoadFromFile(steel / "箍筋设置.xml"), 0);
    EXPECT_GT(hoops->GetCount(), 0);
}

// The grade list is asked by the kind a component's sub-class maps to, so a
// row the user changes applies only when it bears that very name.
TEST(ShippedSettingTemplates, TheSeismicGradesHoldARowForEveryConcreteKindTheBarsAskFor)
{
    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    ASSERT_EQ(grades->LoadFromFile(kvld::SteelSettingTemplateFolder() / "抗震等级设置.xml"), 0);
    const std::pair<const char*, const char*> kinds[] = {
        {"柱", "砼柱"},     {"柱", "构造柱"},         {"墙", "砼墙"},       {"墙", "暗柱"},
        {"墙", "端柱"},     {"墙", "暗梁"},           {"梁", "连梁"},       {"梁", "框架梁"},
        {"梁", "屋面框架梁"}, {"梁", "非框架梁"},     {"梁", "圈梁"},       {"梁", "过梁"},
        {"零星构件", "压顶"}, {"板", "现浇板"},       {"基础工程", "独立基础"}, {"基础工程", "基础梁"}};
    for (const auto& [category, subClass] : kinds) {
        // Goes through the same mapping from category and sub-class to row name, so a row renamed
        // in the template or a kind renamed in the mapping fails here.
        const std::string kind = kvld::SeismicKindOf(category, subClass);
        // A row of the kind answers; none leaves the text empty.
        EXPECT_NE(grades->GetGrade("项目等级", kind, "1"), "") << subClass << " as " << kind;
    }
    // The concrete pillars and walls follow the project's grade.
    EXPECT_EQ(grades->GetGrade("项目等级", "砼柱", "1"), "项目等级");
    // 项目等级 is passed as the project's grade and is no real grade, so it can come back only from a
    // row that hands the project's grade through.
    EXPECT_EQ(grades->GetGrade("项目等级", "砼墙", "1"), "项目等级");
}

// The shipped value of a choice is one of the choices the calculation tells
// apart or the settings page offers.
TEST(ShippedSettingTemplates, TheEndPillarExtensionIsOneOfItsChoices)
{
    auto calc = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_EQ(calc->LoadFromFile(kvld::SteelSettingTemplateFolder() / "计算设置.xml"), 0);
    const std::string value = calc->GetValueByCode("端柱满足直锚时，水平筋伸入端柱内的长度");
    // The texts are compared literally, case included, so a template value written as "LaE" would
    // not pass.
    EXPECT_TRUE(value == "lae" || value == "labe" || value == "伸至对边") << value;
}

TEST(ShippedSettingTemplates, TheCivilTemplatesAreCompleteSoOpeningKeepsThem)
{
    // An empty project folder: whatever is read below has to come from the templates.
    TTempFolder project;
    auto settings = kvld::MakeObject<TCaCalcSettingList>();
    auto params = kvld::MakeObject<TCaCalcSettingParamList>();
    auto earth = kvld::MakeObject<TCaEarthWorkBaseDataList>();
    // Each opening call gets the lists to fill, the project folder and the template folder to fall
    // back on.
    kvld::OpenCalcSettingFiles(*settings, *params, project.Path(), kvld::CivilSettingTemplateFolder());
    kvld::OpenEarthWorkBaseDataFile(*earth, project.Path(), kvld::CivilSettingTemplateFolder());
    EXPECT_GT(settings->GetBaseParamSettingList()->GetCount(), 0);
    EXPECT_GT(settings->GetTabWallSettingList()->GetCount(), 2);
    EXPECT_GT(settings->GetWallThickSettingList()->GetCount(), 0);
    EXPECT_EQ(params->GetValueByCode("墙与柱相交时墙扣柱"), "是");
    EXPECT_GT(earth->GetEarthCubageList()->GetCount(), 0);
    EXPECT_EQ(earth->GetSetSlopeList()->GetCount(), 4);
    EXPECT_GT(earth->GetBaseConstructList()->GetCount(), 0);
    EXPECT_GT(earth->GetSlotConstructList()->GetCount(), 0);
    // The project's copies must equal the templates byte for byte. If opening had to complete a
    // template and wrote the result back, the copy would differ here.
    for (const char* name : kCivilFiles)
        EXPECT_EQ(ReadText(project.Path() / "计算设置" / name),
                  ReadText(kvld::CivilSettingTemplateFolder() / name))
            << name;
}

TEST(ProjectSettingFiles, OpeningAProjectWithoutSettingsCopiesEveryTemplateAndReadsIt)
{
    TTempFolder temp;
    // At this version a project's own steel files are kept, as the next test shows, so the
    // templates are copied here because the files are missing and not because the project is old.
    const fs::path folder = SavedProject(temp, "1.00.0015");
    // Messages from saving are dropped, so that the check at the end sees just those of opening.
    Messages().clear();
    auto document = Open(folder);
    for (const char* name : kSteelFiles)
        EXPECT_EQ(ReadText(folder / "钢筋计算规则" / name), ReadText(kvld::SteelSettingTemplateFolder() / name)) << name;
    for (const char* name : kCivilFiles)
        EXPECT_TRUE(fs::exists(folder / "计算设置" / name)) << name;

    // The expected count is taken from a separately loaded template, so the test still holds when
    // rows are added to it.
    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    grades->LoadFromFile(kvld::SteelSettingTemplateFolder() / "抗震等级设置.xml");
    EXPECT_EQ(GlobalAntiEarthquakeGradeList()->GetCount(), grades->GetCount());
    EXPECT_GT(GlobalBaseAnchoringList()->GetCount(), 0);
    TCaProjectSettingsMngrs& settings = Settings(*document);
    EXPECT_NE(settings.GetSteelCalcSettingParamList()->GetValueByCode("箍筋加密长度"), "");
    EXPECT_GT(settings.GetConnectSettingList()->GetCount(), 0);
    EXPECT_GT(settings.GetBendHookSettingList()->GetCount(), 0);
    // A bar of 20 mm weighs 2.47 kg per metre: 0.02² * π / 4 * 7850 = 2.466.
    EXPECT_DOUBLE_EQ(settings.GetSteelProportionList()->GetProportion("20"), 2.47);
    EXPECT_GT(settings.GetHoopSettingList()->GetCount(), 0);
    EXPECT_GT(settings.GetCalcSettingList()->GetBaseParamSettingList()->GetCount(), 0);
    EXPECT_GT(settings.GetEarthWorkBaseDataList()->GetSetSlopeList()->GetCount(), 0);
    // Missing settings files are filled in silently, without bothering the user.
    EXPECT_TRUE(Messages().empty());
}

TEST(ProjectSettingFiles, AnOldProjectTakesTheNewSteelSettingsButKeepsItsGradesAndAnchorage)
{
    // Two neighbouring versions on either side of the limit: the first takes the new steel
    // settings, the second keeps its own.
    for (const char* version : {"1.00.0014", "1.00.0015"}) {
        TTempFolder temp;
        const fs::path folder = SavedProject(temp, version);
        WriteOwnSteelFiles(folder);
        auto document = Open(folder);
        // Compared as a string_view, because == on two char pointers would compare addresses.
        const bool old = std::string_view(version) == "1.00.0014";
        const fs::path steel = folder / "钢筋计算规则";
        EXPECT_TRUE(HoldsOwn(steel / "抗震等级设置.xml")) << version;
        EXPECT_TRUE(HoldsOwn(steel / "基础锚固.xml")) << version;
        // An old project has these four replaced by the templates, so the mark is gone from disk;
        // a newer one keeps it.
        for (const char* name : {"搭接设置.xml", "弯钩设置.xml", "箍筋设置.xml", "计算设置.xml"})
            EXPECT_EQ(HoldsOwn(steel / name), !old) << version << " " << name;
        // One row proves that the global list was filled from the project's file and not from the
        // template, even for the old version.
        ASSERT_EQ(GlobalAntiEarthquakeGradeList()->GetCount(), 1);
        // The own row carries a fixed grade, so it answers 一级抗震 although 二级抗震 is asked with.
        EXPECT_EQ(GlobalAntiEarthquakeGradeList()->GetGrade("二级抗震", "自有", ""), "一级抗震");
        EXPECT_EQ(GlobalBaseAnchoringList()->GetAnchorValue("自有", "非抗震", "C30"), "3");
        // For the old version the own row is gone and the lookup gives an empty text; otherwise
        // its value 1 is found.
        EXPECT_EQ(Settings(*document).GetSteelCalcSettingParamList()->GetValueByCode("自有"), old ? "" : "1");

        // Saving and opening again gives the same tables.
        const auto counts = [](const TCaDocument& Document) {
            const TCaProjectSettingsMngrs& s = Settings(Document);
            // The first two counts come from global lists and not from the document passed in, so
            // they are right only while that document is the last one opened.
            return std::vector<int>{GlobalAntiEarthquakeGradeList()->GetCount(), GlobalBaseAnchoringList()->GetCount(),
                                    s.GetConnectSettingList()->GetCount(),       s.GetBendHookSettingList()->GetCount(),
                                    s.GetHoopSettingList()->GetCount(),          s.GetSteelCalcSettingParamList()->GetCount()};
        };
        const std::vector<int> before = counts(*document);
        int result = -1;
        document->Save(result);
        ASSERT_EQ(result, 0);
        std::vector<std::string> files;
        // Read after saving, as the state that the second opening has to leave untouched.
        for (const char* name : kSteelFiles)
            files.push_back(ReadText(steel / name));
        // The global lists outlive the document. Without clearing them, rows left from the first
        // opening could hide that the second one read nothing.
        GlobalAntiEarthquakeGradeList()->Clear();
        GlobalBaseAnchoringList()->Clear();
        auto again = Open(folder);
        EXPECT_EQ(counts(*again), before) << version;
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(ReadText(steel / kSteelFiles[i]), files[i]) << kSteelFiles[i];
    }
}

TEST(ProjectSettingFiles, AnUnreadableFileIsNamedReplacedForTheSessionAndNotWrittenOver)
{
    TTempFolder temp;
    const fs::path folder = SavedProject(temp, "1.00.0015");
    // The version is recent enough for the project's own files to be kept, so a shipped table seen
    // below comes from the damage alone.
    WriteOwnSteelFiles(folder);
    const fs::path connect = folder / "钢筋计算规则" / "搭接设置.xml";
    const fs::path grades = folder / "钢筋计算规则" / "抗震等级设置.xml";
    const fs::path civil = folder / "计算设置" / "土建计算设置.xml";
    // The three files break off at different points: inside an attribute, inside a tag, and after
    // an opening element that is never closed.
    const std::string broken = "<ConnectSettingList><ConnectSetting Diameter=";
    WriteText(connect, broken);
    WriteText(grades, "<AntiEearthquakeGradeList><");
    WriteText(civil, "<CalSettingList>");
    Messages().clear();

    auto document = Open(folder);
    // One message for each damaged file, in the order grades, connections, civil settings. The
    // settings files that are merely missing cause none, so a count of three also covers them.
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[0].FText, kvld::UnreadableSettingsFileText(grades));
    EXPECT_NE(Messages()[1].FText.find(connect.string()), std::string::npos);
    EXPECT_EQ(Messages()[1].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(Messages()[2].FText, kvld::UnreadableSettingsFileText(civil));

    // The shipped defaults stand in; the other files are the project's own.
    auto shipped = kvld::MakeObject<TCaConnectSettingList>();
    shipped->LoadFromFile(kvld::SteelSettingTemplateFolder() / "搭接设置.xml");
    TCaProjectSettingsMngrs& settings = Settings(*document);
    EXPECT_EQ(settings.GetConnectSettingList()->GetCount(), shipped->GetCount());
    // The own file would have given a single row, so more than one means that the shipped table
    // was loaded.
    EXPECT_GT(GlobalAntiEarthquakeGradeList()->GetCount(), 1);
    EXPECT_EQ(settings.GetCalcSettingParamList()->GetValueByCode("墙与柱相交时墙扣柱"), "是");
    // This file is readable, so the project's own row still answers with its NonAnti value 1.
    EXPECT_EQ(settings.GetBendHookSettingList()->GetHookValue("自有", false, ""), "1");

    // The shipped tables now stand in memory for the damaged files. Saving must not write them
    // out, or the user's text would be lost, while the readable hook file keeps its own row.
    int result = -1;
    document->Save(result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(ReadText(connect), broken);
    EXPECT_EQ(ReadText(grades), "<AntiEearthquakeGradeList><");
    EXPECT_EQ(ReadText(civil), "<CalSettingList>");
    EXPECT_TRUE(HoldsOwn(folder / "钢筋计算规则" / "弯钩设置.xml"));
}

// A project saved while the first nodes' formulas named no variable ("Ln",
// "bhc"): opening it gives the nodes the calculation reads their shipped row,
// whatever construction was kept, and adds the one it lacks; a node whose
// formula the calculation reads, and any other node, keeps what was chosen.
TEST(ProjectSettingFiles, NodeRowsKeptFromBeforeTheCalculationReadThemTakeTheShippedRow)
{
    TTempFolder temp;
    const fs::path folder = SavedProject(temp, "1.00.0015");
    // Four kept rows for two outcomes. 框架梁端支座节点, whose formula has "Ln", and 墙身竖向钢筋顶部节点, with
    // "bhc", have to take the shipped row; 筏板端部节点 and 板端支座节点 have to stay as written here.
    WriteText(folder / "钢筋计算规则" / "节点设置.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NodeSettingList>"
              "<NodeSetting Node=\"框架梁端支座节点\" NodePicture=\"2\" DispName=\"端支座直锚节点\" DefValue=\"端支座弯锚节点\" "
              "NodeFormula=\"上部筋=Ln+max(Lae,0.5*hc+5*d){3011}\" NodeType=\"KJL\" IsAnchor=\"是\" IsBlended=\"否\" "
              "PicNo=\"3011\" IsEnable=\"T\"/>"
              "<NodeSetting Node=\"筏板端部节点\" NodePicture=\"2\" DispName=\"节点2\" DefValue=\"节点1\" "
              "NodeFormula=\"纵筋=(-[构件!保护层])+([构件!板厚]-2*[构件!保护层]+150)/2{6021}\" NodeType=\"JC\" "
              "IsAnchor=\"否\" IsBlended=\"否\" PicNo=\"6021\" IsEnable=\"T\"/>"
              "<NodeSetting Node=\"墙身竖向钢筋顶部节点\" NodePicture=\"1\" DispName=\"墙顶弯折节点\" DefValue=\"墙顶弯折节点\" "
              "NodeFormula=\"竖向筋=H-bhc+12*d{2021}\" NodeType=\"JLQ\" IsAnchor=\"否\" IsBlended=\"否\" PicNo=\"2021\" "
              "IsEnable=\"T\"/>"
              "<NodeSetting Node=\"板端支座节点\" NodePicture=\"2\" DispName=\"板端支座直锚节点\" DefValue=\"板端支座弯锚节点\" "
              "NodeFormula=\"底筋=L+2*max(5*d,b/2){5011}\" NodeType=\"BAN\" IsAnchor=\"是\" IsBlended=\"否\" PicNo=\"5011\" "
              "IsEnable=\"T\"/></NodeSettingList>");
    auto document = Open(folder);
    auto shipped = kvld::MakeObject<TCaNodeSettingList>();
    // Loaded apart from the project to serve as the expected rows.
    ASSERT_EQ(shipped->LoadFromFile(kvld::SteelSettingTemplateFolder() / "节点设置.xml"), 0);
    const TCaNodeSettingList& nodes = *Settings(*document).GetNodeSettingList();
    // Gives all fields of a node's row as texts. If the node has no row the loop ends at once and
    // the list stays empty, so two missing rows would compare as equal.
    const auto texts = [](const TCaNodeSettingList& List, const char* Node) {
        const TCaNodeSettingParam* row = List.FindByNode(Node);
        std::vector<std::string> fields;
        for (std::size_t i = 0; row && i < static_cast<std::size_t>(TNodeField::Count); ++i)
            fields.push_back(row->GetField(static_cast<TNodeField>(i)));
        return fields;
    };
    // The first two are in the file above with an outdated formula; the other three are absent
    // from it and have to be added.
    for (const char* node : {"框架梁端支座节点", "墙身竖向钢筋顶部节点", "基础次梁端部节点", "平板式筏形基础顶部高差节点",
                             "筏形基础底部高差节点"}) {
        // Makes sure the shipped row exists, since otherwise the comparison that follows could
        // pass on two empty lists.
        EXPECT_FALSE(texts(*shipped, node).empty()) << node;
        EXPECT_EQ(texts(nodes, node), texts(*shipped, node)) << node;
    }
    ASSERT_NE(nodes.FindByNode("筏板端部节点"), nullptr);
    // The kept choice is 节点2 while the row's default is 节点1, so this shows that the choice
    // survived and was not reset.
    EXPECT_EQ(nodes.FindByNode("筏板端部节点")->GetField(TNodeField::DispName), "节点2");
    ASSERT_NE(nodes.FindByNode("板端支座节点"), nullptr);
    // This formula counts as one the calculation reads, so opening must leave it as it was saved.
    EXPECT_EQ(nodes.FindByNode("板端支座节点")->GetField(TNodeField::NodeFormula), "底筋=L+2*max(5*d,b/2){5011}");
}

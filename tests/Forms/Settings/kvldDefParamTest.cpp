// The options dialog: a page per record set and the four fixed pages, range
// checks of the backup and undo options, the snap-angle master switch, the
// recalculation question, duplicate shortcuts and saving on OK.
#include "Forms/Settings/kvldDefParam.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds one record. A missing GridType becomes an empty attribute and not an absent one, which
// the dialog must read as its default style. The texts are inserted without escaping.
std::string Record(const char* Key, const char* Caption, const char* Value, const char* GridType = nullptr)
{
    std::string text = std::string("<数据 PropName=\"") + Key + "\" Caption=\"" + Caption + "\" Value=\"" + Value
                       + "\" Index=\"0\"";
    return text + " GridType=\"" + (GridType ? GridType : "") + "\"/>";
}

// The field list names the attributes that Record writes, so the two helpers have to be changed
// together. Only GridType is declared as allowing null.
std::string RecordSet(const char* Name, const char* Caption, bool Visible, const std::string& Records)
{
    return std::string("<") + Name + " CAPTION=\"" + Caption + "\" VISIBLE=\"" + (Visible ? "T" : "F")
           + "\" INVERTED=\"T\"><FIELD><字段 NAME=\"PropName\"/><字段 NAME=\"Caption\"/><字段 NAME=\"Value\"/>"
             "<字段 NAME=\"Index\"/><字段 NAME=\"GridType\" NULL=\"T\"/></FIELD><DATA>"
           + Records + "</DATA></" + Name + ">";
}

// Each test gets a fresh application context, a program data folder of its own and an options file
// with two visible record sets and one hidden one. The dialog is not set up here, because some
// tests prepare settings first or use a bad file.
struct DefParam : kvld::test::TFreshAppContext, ::testing::Test {
    DefParam() : FOld(kvld::SetNotifier(&Notifier))
    {
        const std::string sets
            = RecordSet("SYSDEF", "系统参数", true,
                        Record("AutoBackUpInterval", "备份间隔", "30") + Record("AutoBackUpCount", "备份数", "3") + Record("UndoRedoCount", "撤销步数", "5")
                            + Record("AutoCalc", "实时计算", "否", "4") + Record("OrthoLine", "正交", "是")
                            + Record("SnapAngleHorz", "水平", "是") + Record("SnapAngleVert", "垂直", "否")
                            + Record("SnapAngle45", "45度", "否") + Record("AutoBackUpDirectory", "备份目录", "工程备份\\", "3")
                            + Record("IsGoogleDrawCAD", "CAD模式", "否", "x") + Record("DefSavePath", "保存路径", "", "3"))
              + RecordSet("OTHER", "其他", true, Record("A", "甲", "1"))
              + RecordSet("HIDDEN", "隐藏", false, Record("B", "乙", "2"));
        // The text is converted to GBK to match the encoding its XML header declares; left in
        // UTF-8, the Chinese element names and captions would be misread.
        File = Folder.Write("系统数据/RUMBOX2009.stb",
                            kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009>" + sets
                                            + "</RUMBOX2009>"));
    }
    ~DefParam() override { kvld::SetNotifier(FOld); }

    // Rows are found by key, so tests do not depend on the order of the records. An unknown key
    // gives -1, which the callers pass on unchecked.
    int Row(const char* Key) const
    {
        for (int row = 0; row < Dialog.GetRowCount(0); ++row)
            if (Dialog.GetKey(0, row) == Key)
                return row;
        return -1;
    }
    // Column 2 holds the value; column 0 is the running number from 1 and column 1 the caption.
    std::string Value(const char* Key) const { return Dialog.GetCellText(0, Row(Key), 2); }

    kvld::TRecordingNotifier Notifier;
    kvld::INotifier* FOld;
    kvld::test::TTempFolder Folder;
    // Takes the folder's path, so it must be declared after Folder; it is also destroyed before
    // the folder is.
    kvld::test::TProgramDataScope Data{Folder.Path()};
    std::filesystem::path File;
    kvld::TDefParam Dialog;
};

TEST_F(DefParam, AMissingOrDamagedFileKeepsTheDialogClosed)
{
    TCaDrawSetting& setting = GetDrawSetting();
    EXPECT_FALSE(Dialog.Setup(Folder.Path() / "none.stb", setting));
    // The elements are never closed, so the file exists but cannot be parsed. That separates the
    // reading error from the message for a file that was not found.
    const auto damaged = Folder.Write("bad.stb", "<R><A CAPTION=\"a\">");
    EXPECT_FALSE(Dialog.Setup(damaged, setting));
    ASSERT_EQ(Notifier.FMessages.size(), 2u);
    EXPECT_EQ(Notifier.FMessages[0].FText, "找不到" + (Folder.Path() / "none.stb").string() + "文件！无法进入维护界面。");
    EXPECT_EQ(Notifier.FMessages[1].FText, "读取" + damaged.string() + "文件失败！无法进入维护界面。");
}

TEST_F(DefParam, ThreeRecordSetsGiveSevenPages)
{
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    EXPECT_EQ(Dialog.GetCaption(), "RUMBOX2009维护");
    // A hidden record set still takes a page and is only marked invisible, so page numbers follow
    // the file's order and the four fixed pages start at index 3.
    EXPECT_EQ(Dialog.GetPageCaptions(),
              (std::vector<std::string>{"系统参数", "其他", "隐藏", "快捷键", "图形", "自动捕捉", "轴网样式"}));
    EXPECT_FALSE(Dialog.GetPages()[2].FVisible);
    EXPECT_EQ(Dialog.GetCellText(0, 1, 0), "2");
    EXPECT_EQ(Dialog.GetCellText(0, 1, 1), "备份数");
    // The style is the number in GridType; an empty text or one that is no number, such as x,
    // falls back to 1.
    EXPECT_EQ(Dialog.GetButtonStyle(0, Row("AutoCalc")), 4);
    EXPECT_EQ(Dialog.GetButtonStyle(0, Row("OrthoLine")), 1);       // empty
    EXPECT_EQ(Dialog.GetButtonStyle(0, Row("IsGoogleDrawCAD")), 1); // no number
    EXPECT_TRUE(Dialog.IsReadOnly(0, Row("AutoBackUpDirectory")));
    EXPECT_NE(Value("AutoBackUpDirectory").find("工程备份"), std::string::npos);
    // The file holds a relative folder and the dialog shows a fuller path that still contains it.
    EXPECT_NE(Value("AutoBackUpDirectory"), "工程备份\\");
}

TEST_F(DefParam, RangesRefuseWithTheirWarnings)
{
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    struct TCase {
        const char* FKey;
        const char* FText;
        bool FStored;
        // The stored value, or the warning.
        const char* FResult;
    };
    // The limits are inclusive, spaces around a number are dropped, and a text that is no integer
    // gets a warning different from that of a number out of range. 10001 follows the accepted
    // 10000, so its refusal must leave 10000 in the cell.
    const TCase cases[] = {
        {"AutoBackUpInterval", "5", false, "自动备份时间间隔最少要10分钟且最多10000分钟。"},
        {"AutoBackUpInterval", "abc", false, "自动备份时间间隔必须为整数。"},
        {"AutoBackUpInterval", " 10 ", true, "10"},
        {"AutoBackUpInterval", "10000", true, "10000"},
        {"AutoBackUpInterval", "10001", false, "自动备份时间间隔最少要10分钟且最多10000分钟。"},
        {"AutoBackUpCount", "11", false, "自动备份副本数量在1-10之间。"},
        {"UndoRedoCount", "0", false, "撤销重做步数在1-50之间。"},
        {"UndoRedoCount", "50", true, "50"},
    };
    for (const TCase& c : cases) {
        Notifier.FMessages.clear();
        // Taken before each edit because the rows share one dialog: a refusal has to keep what the
        // previous row stored, not the value from the file.
        const std::string before = Value(c.FKey);
        EXPECT_EQ(Dialog.SetValue(0, Row(c.FKey), c.FText), c.FStored) << c.FText;
        if (c.FStored) {
            EXPECT_EQ(Value(c.FKey), c.FResult) << c.FText;
            EXPECT_TRUE(Notifier.FMessages.empty());
        } else {
            EXPECT_EQ(Value(c.FKey), before) << c.FText;
            ASSERT_EQ(Notifier.FMessages.size(), 1u) << c.FText;
            EXPECT_EQ(Notifier.FMessages[0].FText, c.FResult);
        }
    }
    // The directory cell refuses typed text; the same text is accepted when the fourth argument is
    // true.
    EXPECT_FALSE(Dialog.SetValue(0, Row("AutoBackUpDirectory"), "/tmp"));
    EXPECT_TRUE(Dialog.SetValue(0, Row("AutoBackUpDirectory"), "/tmp", true));
}

TEST_F(DefParam, OrthoLineFollowsTheSnapAngles)
{
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    // Writing the value the cell already has still makes the dialog work out OrthoLine anew from
    // the three angles.
    Dialog.SetValue(0, Row("SnapAngle45"), "否");
    EXPECT_EQ(Value("OrthoLine"), "是"); // "SnapAngleHorz" still on
    // This was the last angle switched on, so OrthoLine goes off with it, and it comes back as
    // soon as one angle is set again.
    Dialog.SetValue(0, Row("SnapAngleHorz"), "否");
    EXPECT_EQ(Value("OrthoLine"), "否");
    Dialog.SetValue(0, Row("SnapAngleVert"), "是");
    EXPECT_EQ(Value("OrthoLine"), "是");
    // The link also works the other way: switching OrthoLine off clears all three angles, among
    // them the vertical one set just before.
    Dialog.SetValue(0, Row("OrthoLine"), "否");
    for (const char* key : {"SnapAngleHorz", "SnapAngleVert", "SnapAngle45"})
        EXPECT_EQ(Value(key), "否") << key;
}

TEST_F(DefParam, AutoCalcAsksOnlyWithAProjectOpen)
{
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    Dialog.SetValue(0, Row("AutoCalc"), "是");
    EXPECT_TRUE(Notifier.FMessages.empty());
    EXPECT_FALSE(Dialog.NeedsRecalculation());
    Dialog.SetProjectOpen(true);
    // The cell already holds 是 from the call above, so the question depends on the value written
    // and on the open project, not on a difference to the old value.
    Dialog.SetValue(0, Row("AutoCalc"), "是");
    ASSERT_EQ(Notifier.FMessages.size(), 1u);
    EXPECT_EQ(Notifier.FMessages[0].FText, "切换为实时计算，是否要重新计算工程？");
    EXPECT_TRUE(Dialog.NeedsRecalculation());
    // Changing another option withdraws the earlier wish to recalculate, so NeedsRecalculation
    // speaks for the latest change and must be read before the next one.
    Dialog.SetValue(0, Row("UndoRedoCount"), "8");
    EXPECT_FALSE(Dialog.NeedsRecalculation());
    EXPECT_EQ(Notifier.FMessages.back().FText, "请在修改后重新打开工程，确保功能生效！");
    Dialog.SetValue(0, Row("IsGoogleDrawCAD"), "是");
    EXPECT_FALSE(Dialog.IsCadClarityEnabled());
    EXPECT_EQ(Dialog.Fixed().FCadZoomFactor, 20);
}

TEST_F(DefParam, AMissingSavePathIsOfferedForCreation)
{
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    const auto path = Folder.Path() / "工程" / "默认";
    // Answering no must leave the disk untouched. Two folder levels are missing, so the later yes
    // has to create the parent as well.
    Notifier.FAnswer = false;
    Dialog.SetValue(0, Row("DefSavePath"), path.string());
    EXPECT_FALSE(std::filesystem::exists(path));
    Notifier.FAnswer = true;
    Dialog.SetValue(0, Row("DefSavePath"), path.string());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Notifier.FMessages.back().FText, "目录创建成功");
    EXPECT_EQ(Value("DefSavePath"), path.string());
    // The parent of this path is a regular file, so no directory can be created below it. The path
    // is stored in the cell even though the creation failed.
    const auto blocked = Folder.Write("文件") / "下级";
    Dialog.SetValue(0, Row("DefSavePath"), blocked.string());
    EXPECT_EQ(Notifier.FMessages.back().FText, "目录创建失败！请检查目录格式和读写权限！");
    EXPECT_EQ(Value("DefSavePath"), blocked.string());
}

TEST_F(DefParam, OKAsksAboutDuplicateShortcutsThenSavesAndReloads)
{
    TCaDrawSetting& setting = GetDrawSetting();
    ASSERT_TRUE(Dialog.Setup(File, setting));
    auto& keys = Dialog.Fixed().FShortcuts;
    ASSERT_EQ(keys.size(), kvld::ShortcutBoxes().size());
    // Zero stands for no key and does not count as a duplicate; clearing all boxes leaves the two
    // set below as the only clash.
    std::fill(keys.begin(), keys.end(), 0);
    keys[3] = 65;
    keys[5] = 65;
    std::vector<std::string> texts(keys.size(), "");
    // The message takes the key's name from the text of the later box, index 5, so only that text
    // is filled in.
    texts[5] = "A";
    Notifier.FAnswer = false;
    // Starts at -1 so that the 2 checked below must have been written by Confirm.
    int show = -1;
    EXPECT_FALSE(Dialog.Confirm(setting, texts, show));
    EXPECT_EQ(show, 2);
    EXPECT_EQ(Notifier.FMessages.back().FText, "快捷键 A 重复，是否按当前设置保存吗？");

    Notifier.FAnswer = true;
    Dialog.SetValue(0, Row("AutoBackUpInterval"), "45");
    Dialog.Fixed().FAreaTransparency = 100;
    EXPECT_TRUE(Dialog.Confirm(setting, texts, show));
    EXPECT_EQ(setting.ShortKey.ScrollDown, 65);
    // The dialog keeps the transparency the other way round from the setting: 100 is stored as 255
    // - 100 = 155.
    EXPECT_EQ(setting.GraphicsSetting.AreaTransparency, 155);
    std::string value;
    // The option is asked for outside the dialog, which shows that OK wrote the new value and that
    // the program now reads it.
    ASSERT_TRUE(kvld::ProgramOptionValue("AutoBackUpInterval", value));
    EXPECT_EQ(value, "45");
}

TEST_F(DefParam, AxisNetDistancesFallBackToTheDrawingSettings)
{
    kvld::GetAxisNetDrawSetting().AxisMarkDistance = 800;
    ASSERT_TRUE(Dialog.Setup(File, GetDrawSetting()));
    EXPECT_EQ(Dialog.AxisNetFieldChanged(true, "1200"), "1200");
    EXPECT_EQ(Dialog.Fixed().FAxisMarkDistance, 1200);
    EXPECT_TRUE(Notifier.FMessages.empty());
    // A value that is not above 0 falls back to the drawing setting, 800, and not to the 1200
    // accepted before it. The answer is the text the field should show.
    EXPECT_EQ(Dialog.AxisNetFieldChanged(true, "-5"), "800");
    EXPECT_EQ(Notifier.FMessages.back().FText, "轴线与尺寸标注距离应大于0");
    EXPECT_EQ(Notifier.FMessages.back().FCaption, "提示");
    EXPECT_EQ(Dialog.Fixed().FAxisMarkDistance, 800);
    // A lone minus sign may be the start of a number, so it is returned unchanged instead of being
    // replaced while the user is typing.
    EXPECT_EQ(Dialog.AxisNetFieldChanged(true, "-"), "-");
    Dialog.Fixed().FShowNoSet = 0x05;
    Dialog.Fixed().FAxisLineStyle = "点划线";
    int show = -1;
    ASSERT_TRUE(Dialog.Confirm(GetDrawSetting(), {}, show));
    EXPECT_EQ(kvld::GetAxisNetDrawSetting().ShowNoSet, 0x05);
    EXPECT_EQ(kvld::GetAxisNetDrawSetting().AxisNetLineStyle, "点划线");
}

TEST_F(DefParam, TheDefaultLabelAndNoteStylesGoBackOnOK)
{
    TCaDrawSetting& setting = GetDrawSetting();
    setting.NoteSetting.Color = 0x0000FF;  // red as a platform colour
    setting.NoteSetting.SetCommaText("甲,乙");
    ASSERT_TRUE(Dialog.Setup(File, setting));
    kvld::TEditNote& label = Dialog.Fixed().FLabelStyle;
    kvld::TEditNote& note = Dialog.Fixed().FNoteStyle;
    // The label's template shows as its lines; the note's colour as the editor's.
    EXPECT_EQ(label.GetLines(), (std::vector<std::string>{"[名称]", "{数字化值}", "{单位}"}));
    EXPECT_TRUE(label.AutoCenter);
    // The platform colour has red in its lowest byte, the editor's has alpha on top and red below
    // it: 0x0000FF becomes 0xFFFF0000. On OK the conversion runs backwards, and the untouched
    // colour must come out as it went in.
    EXPECT_EQ(note.Color, 0xFFFF0000u);
    EXPECT_EQ(note.GetLines(), (std::vector<std::string>{"甲", "乙"}));

    label.FontSize = 20;
    // This text must not reach the setting. For the label only the style is written back, while
    // the note's lines are stored as comma text, so 丙 and 丁 on two lines become 丙,丁.
    label.SetText("不写回");
    note.FontColor = 0xFF00FF00u;
    note.Alignment = kvld::TEditNote::kRight;
    note.SetText("丙\r\n丁");
    int show = -1;
    ASSERT_TRUE(Dialog.Confirm(setting, {}, show));
    EXPECT_EQ(setting.LabelSetting.FontSize, 20);
    EXPECT_EQ(setting.LabelSetting.Text, "[名称] {数字化值} {单位}") << "a label's sample text is only shown";
    EXPECT_EQ(setting.LabelSetting.GetCommaText(), "");
    EXPECT_EQ(setting.NoteSetting.FontColor, 0x00FF00);
    EXPECT_EQ(setting.NoteSetting.Color, 0x0000FF);
    EXPECT_EQ(setting.NoteSetting.Alignment, kvld::TEditNote::kRight);
    EXPECT_EQ(setting.NoteSetting.GetCommaText(), "丙,丁");
    // New notes take the stored style.
    EXPECT_EQ(kvld::ShapeDrawSettings().NoteSetting.CommaText, "丙,丁");
}

TEST(DefParamPages, MemoryLabelDuplicatesAndAxisNumbers)
{
    // The shown amount is five times the argument with two decimals: 30 gives 150.00 and 100 gives
    // 500.00.
    EXPECT_EQ(kvld::MemoryLabelText(30), "当前内存值:150.00M");
    EXPECT_EQ(kvld::MemoryLabelText(100), "当前内存值:500.00M");
    std::vector<std::uint16_t> keys(kvld::ShortcutBoxes().size(), 0);
    EXPECT_FALSE(kvld::FindDuplicateShortcut(keys).has_value());
    keys[1] = 70;
    // The last box takes no part in the search, so sharing 70 with box 1 is no duplicate. Once box
    // 4 has the same key, the later of the two visible boxes is returned, index 4.
    keys.back() = 70; // the hidden box
    EXPECT_FALSE(kvld::FindDuplicateShortcut(keys).has_value());
    keys[4] = 70;
    EXPECT_EQ(kvld::FindDuplicateShortcut(keys), std::optional<std::size_t>(4));
    // An empty answer means the text is acceptable. The flag selects the field named in the
    // message, the mark distance for true and the arrow size for false.
    EXPECT_EQ(kvld::CheckAxisNetNumber("-", false), "");
    EXPECT_EQ(kvld::CheckAxisNetNumber("1.5", true), "");
    EXPECT_EQ(kvld::CheckAxisNetNumber("x", false), "轴网箭头大小应为数字");
    EXPECT_EQ(kvld::CheckAxisNetNumber("0", true), "轴线与尺寸标注距离应大于0");
}

} // namespace

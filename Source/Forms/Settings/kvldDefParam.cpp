/*
 * Runs a parameter maintenance form without its widgets: rows come from the record sets of a
 * parameter file, and four fixed pages are copied out of the draw settings. Setup must succeed
 * first, since it loads the file, builds the pages and fills the fixed-page copy. Edits pass
 * through SetValue, which checks, stores and then lets AfterValueChanged adjust dependent rows, so
 * changes stay in memory until Confirm. Confirm checks the shortcuts for duplicates, writes the
 * file, copies the fixed pages back into the draw settings and loads the program options again.
 */
#include "Forms/Settings/kvldDefParam.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldGroupedNumber.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldVariant.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace kvld {

namespace {

constexpr const char* kYes = "是";
constexpr const char* kNo = "否";
// Used when a row has no record, no matching grid type line, or a grid type that is not an
// integer.
constexpr int kDefaultButtonStyle = 1;
constexpr int kOpacityMax = 255;
// Compared as an exact string in GetCellText, trailing backslash included; a path spelled
// differently is shown as stored.
constexpr const char* kBackupFolderValue = "工程备份\\";

// An integer rule for one parameter key. Both limits are inclusive, so an interval of 10 or 10000
// passes while 9 is refused. Text that is no integer and a number outside the limits have separate
// messages.
struct TRange {
    const char* FKey;
    int FMin;
    int FMax;
    const char* FOutOfRange;
    const char* FNotInteger;
};

constexpr std::array<TRange, 3> kRanges{{
    {"AutoBackUpInterval", 10, 10000, "自动备份时间间隔最少要10分钟且最多10000分钟。", "自动备份时间间隔必须为整数。"},
    {"AutoBackUpCount", 1, 10, "自动备份副本数量在1-10之间。", "自动备份副本数量在1-10之间。"},
    {"UndoRedoCount", 1, 50, "撤销重做步数在1-50之间。", "撤销重做步数在1-50之间。"},
}};

// Keys whose drop-down list comes from the global option list.
constexpr std::array<std::pair<const char*, const char*>, 7> kPickLists{{
    {"DefArea", "地区编码"},
    {"DefImeName", "中文输入法"},
    {"DefBzType", "编制类型"},
    {"PrjType", "工程类别"},
    {"NWHType", "内外海工程"},
    {"Region", "地区"},
    {"Distance", "距离"},
}};

// SetValue on one of these rows or on "OrthoLine" updates the other side in AfterValueChanged; a
// key added here joins that coupling.
constexpr std::array<const char*, 3> kSnapAngleKeys{"SnapAngleHorz", "SnapAngleVert", "SnapAngle45"};

bool SameKey(std::string_view A, std::string_view B) { return A == B; }

// GetProp signals success with 0. A null record or a failed read gives an empty string, which lets
// GetKey and Value be called for a page that has no records.
std::string RecordProp(TCaStbRecord* Record, std::string_view Name)
{
    TVariant value;
    if (!Record || Record->GetProp(Name, value) != 0)
        return {};
    return value.AsString();
}

// The shortcut fields in the order of the boxes.
std::array<std::uint16_t TShortKey::*, 23> ShortcutFields()
{
    // The order is a contract with ShortcutBoxes and with the key vector: position i means the
    // same shortcut in all three. Inserting a field here without its box shifts every later
    // caption and the visibility test in FindDuplicateShortcut.
    return {&TShortKey::ZoomToFit,        &TShortKey::Zoom,           &TShortKey::ScrollUp,
            &TShortKey::ScrollDown,       &TShortKey::ScrollLeft,     &TShortKey::ScrollRight,
            &TShortKey::Magnification,    &TShortKey::CreateBookmark, &TShortKey::FindBookmark,
            &TShortKey::VerifyMiddlePoint, &TShortKey::EnAbleSnap,    &TShortKey::ZoomIn,
            &TShortKey::ZoomOut,          &TShortKey::DigitizerSnap,  &TShortKey::AngleSnap,
            &TShortKey::VerifyPoint,      &TShortKey::BaseLineLocationT, &TShortKey::PxSeting,
            &TShortKey::ToggleRecord,     &TShortKey::NewSection,     &TShortKey::ToggleImage,
            &TShortKey::NewNote,          &TShortKey::ContinueWith};
}

std::array<bool TAutoSnap::*, 9> SnapFields()
{
    // LoadFrom and StoreTo pair these fields with FSnaps by position, and SnapCaptions lists its
    // texts in the same order, so the two lists must change together.
    return {&TAutoSnap::SnapLine,       &TAutoSnap::SnapAxisNode,  &TAutoSnap::SnapIntersectNode,
            &TAutoSnap::SnapInterAxisNode, &TAutoSnap::SnapCompCenter, &TAutoSnap::SnapEndPoint,
            &TAutoSnap::SnapLineCenter, &TAutoSnap::SnapCompInsert, &TAutoSnap::SnapBasePoint};
}

} // namespace

const std::vector<TShortcutBox>& ShortcutBoxes()
{
    // The flag tells whether the box is shown. A hidden box keeps its key through load and store
    // but takes no part in the duplicate check.
    static const std::vector<TShortcutBox> kBoxes{
        {"适合画板：", true},       {"框选放大：", true},     {"向上移动：", true},       {"向下移动：", true},
        {"向左移动：", true},       {"向右移动：", true},     {"放大镜：", true},         {"创建书签：", true},
        {"查找书签：", true},       {"线段终点定位：", true}, {"取消吸附：", true},       {"放大：", true},
        {"缩小：", true},           {"切换顶点捕捉：", true}, {"切换自动取直：", true},   {"顶点定位：", true},
        {"切换绘图基线：", true},   {"偏心距：", true},       {"开始/停止：", true},      {"增加图形：", true},
        {"切换图板/构件表窗体：", true}, {"新注释：", true},  {"继续数字化：", false},
    };
    return kBoxes;
}

const std::vector<const char*>& SnapCaptions()
{
    static const std::vector<const char*> kCaptions{"边线上的点", "轴网交点", "构件相交边线交点",
                                                    "构件边线与轴网的交点", "构件中心", "构件端点",
                                                    "边线中点", "构件插入点", "构件基点"};
    return kCaptions;
}

// Fills the editing copy from the settings. The shortcut and snap lists are cleared before being
// appended to, so a second call replaces the values instead of doubling the lists.
void TDefParamFixedPages::LoadFrom(const TCaDrawSetting& Setting)
{
    FShortcuts.clear();
    for (auto field : ShortcutFields())
        FShortcuts.push_back(Setting.ShortKey.*field);
    const TGraphicSetting& g = Setting.GraphicsSetting;
    // The page holds the complement of the stored byte: a stored 200 becomes position 55, and
    // StoreTo turns 55 back into 200. Load and store must both invert, or each save would flip the
    // value.
    FAreaTransparency = kOpacityMax - g.AreaTransparency;
    FLineTransparency = kOpacityMax - g.LinearTransparency;
    FSegmentTransparency = kOpacityMax - g.SegmentTransparency;
    FPointTransparency = kOpacityMax - g.PointTransparency;
    FPointSize = g.PointSize;
    FIconZoomIn = g.IconZoomIn;
    FIconZoomOut = g.IconZoomOut;
    FNodeSize = g.NodeSize;
    FAutoLabelArea = g.AutoLabelArea;
    FMemoryPercent = g.ImageLoadMemoryPercent;
    FLineWidth = g.LineWidth;
    FWhiteBackground = g.GetWhiteBackground();
    FBlackWhiteMode = g.GetBlackWhiteMode();
    FCadScaleMax = g.CadScaleMax;
    FCadZoomFactor = g.CadZoomFactor;
    FWheelZoomPercent = g.ImageZoomSpeedPercent;
    FAutoTransCADSpecialChar = g.AutoTransCADSpecialChar;
    FLabelStyle.Load(Setting.LabelSetting);
    FNoteStyle.Load(Setting.NoteSetting);
    FSnaps.clear();
    for (auto field : SnapFields())
        FSnaps.push_back(Setting.AutoSnap.*field);
    const TCaAxisNetDrawSetting& axis = GetAxisNetDrawSetting();
    FShowNoSet = axis.ShowNoSet;
    FAxisLineStyle = axis.AxisNetLineStyle;
    FRemarkLineStyle = axis.RemarkLineStyle;
    FAxisColor = axis.AxisNetLineColor;
    FRemarkColor = axis.RemarkLineColor;
    FLockedColor = axis.AxisNetLockedColor;
    FArrowSize = axis.DiagonalLen;
    FAxisMarkDistance = axis.AxisMarkDistance;
}

void TDefParamFixedPages::StoreTo(TCaDrawSetting& Setting) const
{
    const auto fields = ShortcutFields();
    // Bounded by both sizes, so a shorter key list leaves the remaining shortcuts of the setting
    // as they were.
    for (std::size_t i = 0; i < fields.size() && i < FShortcuts.size(); ++i)
        Setting.ShortKey.*fields[i] = FShortcuts[i];
    TGraphicSetting& g = Setting.GraphicsSetting;
    // Clamps before inverting, so the result always fits the byte: position 300 counts as 255 and
    // stores 0, while -5 counts as 0 and stores 255.
    const auto opacity = [](int Position) { return static_cast<std::uint8_t>(kOpacityMax - std::clamp(Position, 0, kOpacityMax)); };
    g.AreaTransparency = opacity(FAreaTransparency);
    g.LinearTransparency = opacity(FLineTransparency);
    g.SegmentTransparency = opacity(FSegmentTransparency);
    g.PointTransparency = opacity(FPointTransparency);
    g.PointSize = FPointSize;
    g.IconZoomIn = FIconZoomIn;
    g.IconZoomOut = FIconZoomOut;
    g.NodeSize = static_cast<std::uint8_t>(FNodeSize);
    g.AutoLabelArea = FAutoLabelArea;
    g.ImageLoadMemoryPercent = FMemoryPercent;
    g.LineWidth = static_cast<std::uint8_t>(FLineWidth);
    g.SetWhiteBackground(FWhiteBackground);
    g.SetBlackWhiteMode(FBlackWhiteMode);
    g.CadScaleMax = FCadScaleMax;
    g.CadZoomFactor = FCadZoomFactor;
    g.ImageZoomSpeedPercent = FWheelZoomPercent;
    g.AutoTransCADSpecialChar = FAutoTransCADSpecialChar;
    FLabelStyle.ApplyTo(Setting.LabelSetting, false);
    FNoteStyle.ApplyTo(Setting.NoteSetting, true);
    const auto snaps = SnapFields();
    for (std::size_t i = 0; i < snaps.size() && i < FSnaps.size(); ++i)
        Setting.AutoSnap.*snaps[i] = FSnaps[i];
    TCaAxisNetDrawSetting& axis = Setting.AxisNetSetting();
    axis.ShowNoSet = FShowNoSet;
    axis.AxisNetLineStyle = FAxisLineStyle;
    axis.RemarkLineStyle = FRemarkLineStyle;
    axis.AxisNetLineColor = FAxisColor;
    axis.RemarkLineColor = FRemarkColor;
    axis.AxisNetLockedColor = FLockedColor;
    axis.DiagonalLen = FArrowSize;
    axis.AxisMarkDistance = FAxisMarkDistance;
}

std::string MemoryLabelText(int Position)
{
    // The position is a percentage of 500, worked out in floating point: position 40 gives 200.
    return "当前内存值:" + FormatGrouped(Position * 500.0 / 100.0) + "M";
}

// Returns the index of the later of two equal keys, or nothing. For the keys 65, 0, 0, 65 the
// answer is 3: zero means no key and never clashes, and index 3 is the first that finds an equal
// key before it. Both boxes must be visible; an index beyond the box list counts as visible.
std::optional<std::size_t> FindDuplicateShortcut(const std::vector<std::uint16_t>& Keys)
{
    const auto& boxes = ShortcutBoxes();
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == 0 || (i < boxes.size() && !boxes[i].FVisible))
            continue;
        for (std::size_t j = 0; j < i; ++j)
            if (Keys[j] == Keys[i] && (j >= boxes.size() || boxes[j].FVisible))
                return i;
    }
    return std::nullopt;
}

std::string CheckAxisNetNumber(std::string_view Text, bool Distance)
{
    // A lone minus sign passes although it is no number. An empty message therefore does not prove
    // that the text can be converted, and AxisNetFieldChanged converts it again for that reason.
    if (Text == "-")
        return {};
    double value = 0;
    if (!TryStrToFloat(Text, value))
        return Distance ? "轴线与尺寸标注距离应为数字" : "轴网箭头大小应为数字";
    if (value <= 0)
        return Distance ? "轴线与尺寸标注距离应大于0" : "轴网箭头大小应大于0";
    return {};
}

TDefParam::TDefParam() = default;
TDefParam::~TDefParam() = default;

const std::vector<const char*>& TDefParam::FixedPageCaptions()
{
    static const std::vector<const char*> kCaptions{"快捷键", "图形", "自动捕捉", "轴网样式"};
    return kCaptions;
}

// Loads the file and builds the pages. The new file is held locally until it has been read, so
// after a missing or unreadable file the previously loaded file, pages and fixed values are still
// in place.
bool TDefParam::Setup(const std::filesystem::path& FileName, const TCaDrawSetting& Setting)
{
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) {
        ShowError("找不到" + FileName.string() + "文件！无法进入维护界面。");
        return false;
    }
    auto file = std::make_unique<TCaStbFile>();
    if (file->LoadFromFile(FileName) != 0) {
        ShowError("读取" + FileName.string() + "文件失败！无法进入维护界面。");
        return false;
    }
    // Confirm asks the file object for this name when it saves, so it has to be set here.
    file->SetFileName(FileName.string());
    FFile = std::move(file);
    FCaption = FFile->GetName() + "维护";
    // The pages point at record sets obtained from FFile, so they must be rebuilt whenever FFile
    // is replaced.
    FPages.clear();
    for (int i = 0; i < FFile->GetRecordSetCount(); ++i) {
        TPage page;
        page.FSet = FFile->GetRecordSet(i);
        page.FCaption = page.FSet->GetCaption();
        page.FVisible = page.FSet->GetVisible();
        for (int row = 0; row < page.FSet->GetRecordCount(); ++row) {
            TCaStbRecord* record = page.FSet->GetRecord(row);
            // One "PropName=GridType" line per row, taken once at setup and searched by
            // GetButtonStyle.
            page.FGridTypes.push_back(RecordProp(record, "PropName") + "=" + RecordProp(record, "GridType"));
        }
        FPages.push_back(std::move(page));
    }
    FFixed.LoadFrom(Setting);
    // Kept as the values AxisNetFieldChanged falls back to when an entry is refused.
    FSetupArrowSize = FFixed.FArrowSize;
    FSetupAxisMarkDistance = FFixed.FAxisMarkDistance;
    FCadClarityEnabled = !Setting.IsGoogleDrawCAD;
    // With this option on, the factor is fixed at 20 whatever was loaded, and Confirm then stores
    // 20. AfterValueChanged applies the same rule when the option is switched on later.
    if (!FCadClarityEnabled)
        FFixed.FCadZoomFactor = 20;
    return true;
}

// File pages come first, hidden ones included, then the fixed pages. With five file pages the
// fixed ones have indexes 5 to 8, for which Record answers null and GetRowCount 0.
std::vector<std::string> TDefParam::GetPageCaptions() const
{
    std::vector<std::string> captions;
    for (const TPage& page : FPages)
        captions.push_back(page.FCaption);
    for (const char* caption : FixedPageCaptions())
        captions.emplace_back(caption);
    return captions;
}

// Only the page index is checked here; the row goes to the record set as given. Callers must
// handle null.
TCaStbRecord* TDefParam::Record(int Page, int Row) const
{
    if (Page < 0 || Page >= static_cast<int>(FPages.size()))
        return nullptr;
    return FPages[static_cast<std::size_t>(Page)].FSet->GetRecord(Row);
}

int TDefParam::GetRowCount(int Page) const
{
    if (Page < 0 || Page >= static_cast<int>(FPages.size()))
        return 0;
    return FPages[static_cast<std::size_t>(Page)].FSet->GetRecordCount();
}

std::string TDefParam::GetKey(int Page, int Row) const { return RecordProp(Record(Page, Row), "PropName"); }

std::string TDefParam::Value(int Page, int Row) const { return RecordProp(Record(Page, Row), "Value"); }

std::string TDefParam::GetCellText(int Page, int Row, int Column) const
{
    if (!Record(Page, Row))
        return {};
    switch (Column) {
    case 0:
        return IntToStr(Row + 1);
    case 1:
        return RecordProp(Record(Page, Row), "Caption");
    default: {
        const std::string value = Value(Page, Row);
        // Only the shown text becomes the full folder under the program folder; the record keeps
        // the relative value, which Value still returns.
        if (GetKey(Page, Row) == "AutoBackUpDirectory" && value == kBackupFolderValue)
            return (ProgramFolder() / "工程备份").string() + "/";
        return value;
    }
    }
}

int TDefParam::GetButtonStyle(int Page, int Row) const
{
    if (!Record(Page, Row))
        return kDefaultButtonStyle;
    // The equals sign belongs to the prefix: without it, "UndoRedo" would also match the line of
    // "UndoRedoCount". The first matching line wins, so "PrjType=3" gives style 3.
    const std::string prefix = GetKey(Page, Row) + "=";
    for (const std::string& line : FPages[static_cast<std::size_t>(Page)].FGridTypes)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return StrToIntDef(std::string_view(line).substr(prefix.size()), kDefaultButtonStyle);
    return kDefaultButtonStyle;
}

bool TDefParam::IsReadOnly(int Page, int Row) const { return GetKey(Page, Row) == "AutoBackUpDirectory"; }

std::vector<std::string> TDefParam::GetPickList(int Page, int Row) const
{
    std::vector<std::string> captions;
    const std::string key = GetKey(Page, Row);
    const TOptionList* options = GetGlobalOptionList();
    // A key outside the table, a missing option list or an option that is not found all leave the
    // list empty.
    for (const auto& [name, option] : kPickLists)
        if (key == name && options)
            if (const TOption* list = options->FindOption(option))
                list->GetCaptions(captions);
    return captions;
}

// Writes without checks or follow-up. AfterValueChanged uses it to set dependent rows, which keeps
// those writes from triggering further adjustments.
void TDefParam::StoreValue(int Page, int Row, std::string_view Text)
{
    if (TCaStbRecord* record = Record(Page, Row))
        record->SetProp("Value", TVariant(Text));
}

// Returns false and leaves the record unchanged when the row does not exist, the value breaks its
// range, or a read-only row is typed into. Chosen lets a value through for a read-only row.
bool TDefParam::SetValue(int Page, int Row, std::string_view Text, bool Chosen)
{
    if (!Record(Page, Row) || (IsReadOnly(Page, Row) && !Chosen))
        return false;
    const std::string key = GetKey(Page, Row);
    std::string value(Text);
    for (const TRange& range : kRanges) {
        if (key != range.FKey)
            continue;
        std::int32_t number = 0;
        if (!TryStrToInt(TrimText(Text), number)) {
            Notifier().ShowMessage(TMessageKind::Warning, range.FNotInteger, "警告！");
            return false;
        }
        if (number < range.FMin || number > range.FMax) {
            Notifier().ShowMessage(TMessageKind::Warning, range.FOutOfRange, "警告！");
            return false;
        }
        // Stores the parsed number rather than the typed text, so " 12 " is saved as "12".
        value = IntToStr(number);
    }
    StoreValue(Page, Row, value);
    // Must follow the store: the snap angle logic reads the rows back and expects the edited row
    // to hold its new value.
    AfterValueChanged(Page, Row, key, value);
    return true;
}

void TDefParam::AfterValueChanged(int Page, int Row, std::string_view Key, std::string_view Value)
{
    (void)Row;
    // Reset on each stored change, so the flag speaks only for the latest one. It becomes true
    // only when "AutoCalc" is switched on in an open project and the user agrees to recalculate.
    FNeedsRecalculation = false;
    if ((Key == "UndoRedo" || Key == "UndoRedoCount") && FProjectOpen)
        ShowInformation("请在修改后重新打开工程，确保功能生效！");
    if (Key == "IsGoogleDrawCAD") {
        FCadClarityEnabled = Value != kYes;
        if (!FCadClarityEnabled)
            FFixed.FCadZoomFactor = 20;
    }
    if (Key == "AutoCalc" && Value == kYes && FProjectOpen)
        FNeedsRecalculation
            = Notifier().ShowMessage(TMessageKind::Confirmation, "切换为实时计算，是否要重新计算工程？", "询问");
    // The path is already stored at this point, so declining or failing to create the folder does
    // not undo the value.
    if (Key == "DefSavePath" && !Value.empty()) {
        std::error_code ec;
        const std::filesystem::path path{std::string(Value)};
        if (!std::filesystem::exists(path, ec)
            && Notifier().ShowMessage(TMessageKind::Confirmation, "您选择的默认保存路径不存在！是否现在创建？", "询问")) {
            std::filesystem::create_directories(path, ec);
            // The folder itself is tested because create_directories also returns false when there
            // was nothing new to create.
            if (!ec && std::filesystem::is_directory(path, ec))
                ShowInformation("目录创建成功");
            else
                ShowError("目录创建失败！请检查目录格式和读写权限！");
        }
    }
    // The master switch of the three snap angles, and its answer to them.
    const auto rows = GetRowCount(Page);
    const auto isSnapAngle = [](std::string_view K) {
        return std::find_if(kSnapAngleKeys.begin(), kSnapAngleKeys.end(), [&](const char* S) { return SameKey(S, K); })
            != kSnapAngleKeys.end();
    };
    // The master row passes its value to all three angle rows, while an edited angle row sets the
    // master to yes if at least one angle is yes. With only "SnapAngle45" left on, switching off
    // "SnapAngleHorz" keeps "OrthoLine" on; switching off "SnapAngle45" as well turns it off.
    if (Key == "OrthoLine") {
        for (int row = 0; row < rows; ++row)
            if (isSnapAngle(GetKey(Page, row)))
                StoreValue(Page, row, Value);
    } else if (isSnapAngle(Key)) {
        bool anyYes = Value == kYes;
        // The parameter Value hides the method of that name, hence the explicit this.
        for (int row = 0; row < rows && !anyYes; ++row)
            anyYes = isSnapAngle(GetKey(Page, row)) && this->Value(Page, row) == kYes;
        for (int row = 0; row < rows; ++row)
            if (GetKey(Page, row) == "OrthoLine")
                StoreValue(Page, row, anyYes ? kYes : kNo);
    }
}

// Returns the text the field should show: the typed text when accepted, otherwise the restored
// number. A lone "-" is returned as typed and leaves the held number unchanged.
std::string TDefParam::AxisNetFieldChanged(bool Distance, std::string_view Text)
{
    const std::string message = CheckAxisNetNumber(Text, Distance);
    double& value = Distance ? FFixed.FAxisMarkDistance : FFixed.FArrowSize;
    if (message.empty()) {
        double number = 0;
        if (TryStrToFloat(Text, number))
            value = number;
        return std::string(Text);
    }
    ShowInformation(message);
    // Falls back to the value from Setup, not to the last accepted entry: with 3 at setup, typing
    // 5 and then 0 brings back 3.
    value = Distance ? FSetupAxisMarkDistance : FSetupArrowSize;
    return FloatToStr(value);
}

void TDefParam::SelectAllSnaps() { std::fill(FFixed.FSnaps.begin(), FFixed.FSnaps.end(), true); }

void TDefParam::InvertSnaps()
{
    // A forwarding reference also binds to the temporary proxies that a std::vector<bool> yields,
    // where a plain auto& would not compile.
    for (auto&& snap : FFixed.FSnaps)
        snap = !snap;
}

void TDefParam::ClearSnaps() { std::fill(FFixed.FSnaps.begin(), FFixed.FSnaps.end(), false); }

// Returns true once the save steps have run. IndexToShow is written only when the user declines to
// save with a duplicate shortcut; when no file is loaded the result is false and it keeps its old
// value.
bool TDefParam::Confirm(TCaDrawSetting& Setting, const std::vector<std::string>& ShortcutTexts, int& IndexToShow)
{
    if (const auto duplicate = FindDuplicateShortcut(FFixed.FShortcuts)) {
        // The caption texts may be fewer than the keys; the question then appears without a
        // shortcut name.
        const std::string text = *duplicate < ShortcutTexts.size() ? ShortcutTexts[*duplicate] : std::string();
        if (!Notifier().ShowMessage(TMessageKind::Confirmation, "快捷键 " + text + " 重复，是否按当前设置保存吗？",
                                    "询问")) {
            IndexToShow = 2;
            return false;
        }
    }
    if (!FFile)
        return false;
    const std::filesystem::path fileName = FFile->GetFileName();
    FFile->SaveToFile(fileName);
    FFixed.StoreTo(Setting);
    Setting.SaveSettings();
    // Comes after the file has been saved, so that the options are read following the write.
    LoadProgramOptionsFile(ProgramOptionsFilePath());
    return true;
}

} // namespace kvld

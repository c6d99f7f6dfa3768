#include "BusiModel/Render/unCaDrawSetting.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Render/unCaBaseSnapDrawing.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldVariant.h"

namespace kvld {
namespace {

bool TextToBool(std::string_view Text)
{
    if (SameText(Text, "True"))
        return true;
    if (SameText(Text, "False"))
        return false;
    return StrToInt(Text) != 0;
}

} // namespace

void ReadSettingEntries(TXmlNode& Root, const char* Element, const std::vector<TSettingEntry>& Entries)
{
    TXmlNode section = FindChildNode(&Root, Element);
    if (!section)
        return;
    for (const TSettingEntry& entry : Entries) {
        const TXmlNode child = FindChildNode(&section, entry.Name);
        if (!child)
            continue;
        const std::string text = child.Text();
        if (text.empty())
            continue;
        std::visit(
            [&](auto* Field) {
                using T = std::remove_pointer_t<decltype(Field)>;
                if constexpr (std::is_same_v<T, std::string>)
                    *Field = text;
                else if constexpr (std::is_same_v<T, bool>)
                    *Field = TextToBool(text);
                else
                    *Field = static_cast<T>(StrToInt(text));
            },
            entry.Field);
    }
}

void WriteSettingEntries(TXmlNode& Root, const char* Element, const std::vector<TSettingEntry>& Entries)
{
    TXmlNode section = FindChildNode(&Root, Element);
    if (!section)
        return;
    for (const TSettingEntry& entry : Entries) {
        TXmlNode child = FindChildNode(&section, entry.Name);
        if (!child)
            child = section.AddChild(entry.Name);
        std::visit(
            [&](auto* Field) {
                using T = std::remove_pointer_t<decltype(Field)>;
                if constexpr (std::is_same_v<T, std::string>)
                    child.SetText(*Field);
                else if constexpr (std::is_same_v<T, bool>)
                    child.SetText(*Field ? "True" : "False");
                else
                    child.SetText(std::to_string(static_cast<int>(*Field)));
            },
            entry.Field);
    }
}

} // namespace kvld

std::vector<kvld::TSettingEntry> TShortKey::Entries()
{
    return {{"Magnification", &Magnification}, {"ZoomToFit", &ZoomToFit},
            {"Zoom", &Zoom},                   {"ZoomIn", &ZoomIn},
            {"ZoomOut", &ZoomOut},             {"ScrollUp", &ScrollUp},
            {"ScrollDown", &ScrollDown},       {"ScrollLeft", &ScrollLeft},
            {"ScrollRight", &ScrollRight},     {"NewSection", &NewSection},
            {"ToggleRecord", &ToggleRecord},   {"DigitizerSnap", &DigitizerSnap},
            {"AngleSnap", &AngleSnap},         {"VerifyPoint", &VerifyPoint},
            {"VerifyMiddlePoint", &VerifyMiddlePoint}, {"ContinueWith", &ContinueWith},
            {"CreateBookmark", &CreateBookmark}, {"FindBookmark", &FindBookmark},
            {"ToggleImage", &ToggleImage},     {"NewNote", &NewNote},
            {"BaseLineLocationT", &BaseLineLocationT}, {"PxSeting", &PxSeting},
            {"EnAbleSnap", &EnAbleSnap}};
}

void TGraphicSetting::SetWhiteBackground(bool Value)
{
    if (FWhiteBackground == Value)
        return;
    FWhiteBackground = Value;
    if (OnWhiteBackgroundChanged)
        OnWhiteBackgroundChanged();
}

void TGraphicSetting::SetBlackWhiteMode(bool Value)
{
    if (FBlackWhiteMode == Value)
        return;
    FBlackWhiteMode = Value;
    if (OnBlackWhiteModeChanged)
        OnBlackWhiteModeChanged();
}

std::vector<kvld::TSettingEntry> TGraphicSetting::Entries()
{
    // The two colour switches are read and written as plain values; their
    // events are for changes made by the user.
    return {{"AreaTransparency", &AreaTransparency},
            {"LinearTransparency", &LinearTransparency},
            {"SegmentTransparency", &SegmentTransparency},
            {"PointTransparency", &PointTransparency},
            {"PointSize", &PointSize},
            {"IconZoomIn", &IconZoomIn},
            {"IconZoomOut", &IconZoomOut},
            {"NodeSize", &NodeSize},
            {"AutoLabelArea", &AutoLabelArea},
            {"ImageLoadTactic", &ImageLoadTactic},
            {"ImageLoadMemoryPercent", &ImageLoadMemoryPercent},
            {"LineWidth", &LineWidth},
            {"WhiteBackground", &FWhiteBackground},
            {"BlackWhiteMode", &FBlackWhiteMode},
            {"LoadBluePrint", &LoadBluePrint},
            {"CadScaleMax", &CadScaleMax},
            {"CadZoomFactor", &CadZoomFactor},
            {"ImageZoomSpeedPercent", &ImageZoomSpeedPercent},
            {"AutoTransCADSpecialChar", &AutoTransCADSpecialChar}};
}

void TNoteSetting::SetCommaText(const std::string& Value)
{
    FCommaText = Value;
    Text.clear();
}

std::vector<kvld::TSettingEntry> TNoteSetting::Entries()
{
    return {{"FontName", &FontName},   {"FontSize", &FontSize},       {"FontColor", &FontColor},
            {"Color", &Color},         {"BorderColor", &BorderColor}, {"Transparency", &Transparency},
            {"Alignment", &Alignment}, {"AutoSize", &AutoSize},       {"AutoCenter", &AutoCenter},
            {"Text", &Text},           {"CommaText", &FCommaText}};
}

void TNoteSetting::LoadFromXml(kvld::TXmlNode& Root)
{
    const std::string stored = FCommaText;
    FCommaText.clear();
    kvld::ReadSettingEntries(Root, ElementName(), Entries());
    kvld::TXmlNode section = FindChildNode(&Root, ElementName());
    if (!section) {
        FCommaText = stored;
        return;
    }
    if (FCommaText.empty())
        FCommaText = Text;
    Text.clear();
}

TLabelSetting::TLabelSetting()
{
    AutoCenter = true;
    Text = "[名称] {数字化值} {单位}";
}

bool TAutoSnap::AnyEnabled() const
{
    return SnapLine || SnapAxisNode || SnapIntersectNode || SnapInterAxisNode || SnapCompCenter || SnapEndPoint ||
           SnapLineCenter || SnapCompInsert || SnapBasePoint || SnapCADObj;
}

std::vector<kvld::TSettingEntry> TAutoSnap::Entries()
{
    return {{"SnapLine", &SnapLine},           {"SnapAxisNode", &SnapAxisNode},
            {"SnapIntersectNode", &SnapIntersectNode}, {"SnapInterAxisNode", &SnapInterAxisNode},
            {"SnapCompCenter", &SnapCompCenter}, {"SnapEndPoint", &SnapEndPoint},
            {"SnapLineCenter", &SnapLineCenter}, {"SnapCompInsert", &SnapCompInsert},
            {"SnapBasePoint", &SnapBasePoint},   {"SnapCADObj", &SnapCADObj}};
}

namespace {

constexpr const char* kSysDef = "SYSDEF";

// Booleans are "是"/"否" in the options file; only "是" is true.
bool ReadSysDefBool(TCaStbRecordSet& Set, std::string_view Name, bool Missing)
{
    kvld::TVariant value;
    if (Set.GetProp(Name, value) != 0)
        return Missing;
    return value.AsString() == "是";
}

double ReadSysDefFloat(TCaStbRecordSet& Set, std::string_view Name, double Missing)
{
    kvld::TVariant value;
    double number = Missing;
    if (Set.GetProp(Name, value) != 0 || !kvld::TryStrToFloat(value.AsString(), number))
        return Missing;
    return number;
}

// Sets the row of that name, adding it when the set has none, so that no
// switch is lost.
void WriteSysDef(TCaStbRecordSet& Set, const char* Name, const kvld::TVariant& Value)
{
    if (Set.SetProp(Name, Value) == 0)
        return;
    const int nameField = Set.IndexOfField("PropName");
    const int valueField = Set.IndexOfField("Value");
    if (nameField < 0 || valueField < 0)
        return;
    auto record = std::make_unique<TCaStbRecord>();
    record->SetOwner(&Set);
    // A record takes no empty value when it is added; emptied after.
    for (int i = 0; i < Set.GetFieldCount(); ++i) {
        record->AddValue("-");
        record->SetValue(i, "");
    }
    record->SetValue(nameField, Name);
    record->SetValue(valueField, Value.AsString());
    Set.Add(record.get());
    record.release();  // placed: the set owns it
}

} // namespace

TCaDrawSetting::TCaDrawSetting()
{
    LoadSettings(true);
    CreateImageLoadTactic();
}

void TCaDrawSetting::CreateImageLoadTactic()
{
    FImageLoadTctic.reset();
    FImageLoadTctic = GetImageLoadTacticFactory().CreateByName("TCaSimpleImageLoadTactic");
}

TCaAxisNetDrawSetting& TCaDrawSetting::AxisNetSetting() { return kvld::GetAxisNetDrawSetting(); }

void TCaDrawSetting::SetGridLineLength(double Value)
{
    if (Value == FGridLineLength)
        return;
    FGridLineLength = Value;
    if (OnGridLineLengthChanged)
        OnGridLineLengthChanged(Value);
}

std::filesystem::path TCaDrawSetting::GetSettingsFileName()
{
    return kvld::ProgramDataFolder() / "系统数据" / "DrawSetting.xml";
}

std::filesystem::path TCaDrawSetting::GetUserSettingsFileName()
{
    return kvld::UserProgramFolder() / "系统数据" / "DrawSetting.xml";
}

TCaStbFile* TCaDrawSetting::OptionsToRead() const
{
    return FOptions ? FOptions : kvld::StatisticsState().FOptionsFile.get();
}

void TCaDrawSetting::LoadSysDef()
{
    TCaStbFile* options = OptionsToRead();
    TCaStbRecordSet* set = options ? options->FindRecordSet(kSysDef) : nullptr;
    if (!set)
        return;
    VerifyPoint = ReadSysDefBool(*set, "VerifyPoint", false);
    VerifyMiddlePoint = ReadSysDefBool(*set, "VerifyMiddlePoint", false);
    ShowPxHint = ReadSysDefBool(*set, "IfShowPxHint", false);
    ShowFDBZHint = ReadSysDefBool(*set, "IfShowFDBZHint", false);
    OrthoLine = ReadSysDefBool(*set, "OrthoLine", true);
    OrthoAdjustAngle = ReadSysDefFloat(*set, "OrthoAdjustAngle", 5.0);
    GridLine = ReadSysDefBool(*set, "GridLine", true);
    SetGridLineLength(ReadSysDefFloat(*set, "GridLineLength", 10));
    SnapAngleHorz = ReadSysDefBool(*set, "SnapAngleHorz", true);
    SnapAngleVert = ReadSysDefBool(*set, "SnapAngleVert", true);
    SnapAngle45 = ReadSysDefBool(*set, "SnapAngle45", true);
    Zoom = ReadSysDefBool(*set, "Zoom", true);
    UndoRedo = ReadSysDefBool(*set, "UndoRedo", true);
    UndoRedoCount = static_cast<std::int32_t>(ReadSysDefFloat(*set, "UndoRedoCount", 5));
    LineHint = ReadSysDefBool(*set, "LineHint", true);
    IsGoogleDrawCAD = ReadSysDefBool(*set, "IsGoogleDrawCAD", true);
    FShowExcel = ReadSysDefBool(*set, "ShowExcel", true);
    CalcSteel = ReadSysDefBool(*set, "CalcSteel", true);
}

void TCaDrawSetting::SaveSysDef()
{
    // Only into a file handed to it: the program's own options file may be
    // the shipped one, which is never rewritten.
    TCaStbFile* options = FOptions;
    TCaStbRecordSet* set = options ? options->FindRecordSet(kSysDef) : nullptr;
    if (!set)
        return;
    const auto yesNo = [](bool Value) { return kvld::TVariant(std::string(Value ? "是" : "否")); };
    const std::pair<const char*, kvld::TVariant> fields[] = {
        {"VerifyPoint", yesNo(VerifyPoint)},
        {"VerifyMiddlePoint", yesNo(VerifyMiddlePoint)},
        {"OrthoLine", yesNo(OrthoLine)},
        {"OrthoAdjustAngle", kvld::TVariant(kvld::FloatToStr(OrthoAdjustAngle))},
        {"GridLine", yesNo(GridLine)},
        {"GridLineLength", kvld::TVariant(kvld::FloatToStr(FGridLineLength))},
        {"SnapAngleHorz", yesNo(SnapAngleHorz)},
        {"SnapAngleVert", yesNo(SnapAngleVert)},
        {"SnapAngle45", yesNo(SnapAngle45)},
        {"Zoom", yesNo(Zoom)},
        {"UndoRedo", yesNo(UndoRedo)},
        {"UndoRedoCount", kvld::TVariant(std::to_string(UndoRedoCount))},
        {"LineHint", yesNo(LineHint)},
        {"IfShowPxHint", yesNo(ShowPxHint)},
        {"IfShowFDBZHint", yesNo(ShowFDBZHint)},
        {"CalcSteel", yesNo(CalcSteel)},
    };
    for (const auto& [name, value] : fields)
        WriteSysDef(*set, name, value);
    options->SaveToFile();
}

namespace {

// The settings file parsed, the user's copy before the shipped one; false when
// there is neither. Unreadable XML raises.
bool OpenSettingsFile(kvld::TXmlDocument& Document)
{
    std::error_code error;
    std::filesystem::path file = TCaDrawSetting::GetUserSettingsFileName();
    if (!std::filesystem::is_regular_file(file, error))
        file = TCaDrawSetting::GetSettingsFileName();
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    if (!Document.LoadFromFile(file))
        throw kvld::EReadError("读取绘图设置文件失败！\r\n" + file.string());
    return true;
}

} // namespace

void TCaDrawSetting::LoadSettings(bool ReadFile)
{
    LoadSysDef();
    PublishShapeDrawSettings();
    kvld::TXmlDocument document;
    if (!ReadFile || !OpenSettingsFile(document))
        return;
    kvld::TXmlNode root = document.Root();
    ShortKey.LoadFromXml(root);
    GraphicsSetting.LoadFromXml(root);
    LabelSetting.LoadFromXml(root);
    NoteSetting.LoadFromXml(root);
    AxisNetSetting().LoadFromXml(&root);
    AutoSnap.LoadFromXml(root);
    PublishShapeDrawSettings();
}

void TCaDrawSetting::SaveSettings()
{
    PublishShapeDrawSettings();
    kvld::TXmlDocument document;
    if (!OpenSettingsFile(document))
        return;
    kvld::TXmlNode root = document.Root();
    ShortKey.SaveToXml(root);
    GraphicsSetting.SaveToXml(root);
    LabelSetting.SaveToXml(root);
    NoteSetting.SaveToXml(root);
    AxisNetSetting().SaveToXml(&root);
    AutoSnap.SaveToXml(root);
    const std::filesystem::path file = GetUserSettingsFileName();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    document.SaveToFile(file);
}

namespace kvld {

TRenderState::TRenderState() = default;
TRenderState::~TRenderState()
{
    if (!FCacheFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(FCacheFolder, ignored);
    }
}

} // namespace kvld

TCaImageLoadTacticFactory& GetImageLoadTacticFactory()
{
    auto& state = kvld::ContextCore().Part<kvld::TRenderState>();
    if (!state.FImageLoadTacticFactory)
        state.FImageLoadTacticFactory = std::make_unique<TCaImageLoadTacticFactory>();
    return *state.FImageLoadTacticFactory;
}

TCaDrawSetting& GetDrawSetting()
{
    auto& state = kvld::ContextCore().Part<kvld::TRenderState>();
    if (!state.FDrawSetting)
        state.FDrawSetting = std::make_unique<TCaDrawSetting>();
    return *state.FDrawSetting;
}

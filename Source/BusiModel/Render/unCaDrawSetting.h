#pragma once
// The user's settings of the drawing board and the workbench: how shapes, notes
// and labels look, how the pointer snaps, which keys call which commands, and
// the workbench switches. "DrawSetting.xml" in "系统数据" keeps the shortcut,
// graphic, label, note, axis-net and snap elements; the record set "SYSDEF" of
// the options file keeps the switches.
#include "BusiModel/Render/unCaBaseImageLoad.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class TCaStbFile;
class TCaSnapDrawFactory;
class TCaAxisNetDrawSetting;

namespace kvld {
class TXmlNode;

// One value of a settings element: the child element's name and the field.
struct TSettingEntry {
    const char* Name;
    std::variant<std::uint16_t*, std::uint8_t*, std::int32_t*, bool*, std::string*> Field;
};

// Reads the entries from Root's child Element: an entry whose child is missing
// or empty keeps its value; nothing without the element.
void ReadSettingEntries(TXmlNode& Root, const char* Element, const std::vector<TSettingEntry>& Entries);
// Writes them into the existing element (children added when missing); nothing
// without the element, which is never created.
void WriteSettingEntries(TXmlNode& Root, const char* Element, const std::vector<TSettingEntry>& Entries);
} // namespace kvld

// One shortcut code per drawing-board command: the key in the low byte, $2000
// Shift, $4000 Ctrl, $8000 Alt; 0 no key.
class TShortKey {
public:
    std::uint16_t Magnification = 77;
    std::uint16_t ZoomToFit = 118;
    std::uint16_t Zoom = 121;
    std::uint16_t ZoomIn = 0, ZoomOut = 0, ScrollUp = 0, ScrollDown = 0, ScrollLeft = 0, ScrollRight = 0;
    std::uint16_t NewSection = 0, ToggleRecord = 0, DigitizerSnap = 0, AngleSnap = 0, VerifyPoint = 0;
    std::uint16_t VerifyMiddlePoint = 0, ContinueWith = 0, CreateBookmark = 0, FindBookmark = 0;
    std::uint16_t ToggleImage = 0, NewNote = 0, BaseLineLocationT = 0, PxSeting = 0, EnAbleSnap = 0;

    std::vector<kvld::TSettingEntry> Entries();
    void LoadFromXml(kvld::TXmlNode& Root) { kvld::ReadSettingEntries(Root, "ShortCutKey", Entries()); }
    void SaveToXml(kvld::TXmlNode& Root) { kvld::WriteSettingEntries(Root, "ShortCutKey", Entries()); }
};

class TGraphicSetting {
public:
    std::uint8_t AreaTransparency = 128;
    std::uint8_t LinearTransparency = 128;
    std::uint8_t SegmentTransparency = 128;
    std::uint8_t PointTransparency = 128;
    std::int32_t PointSize = 4;
    std::int32_t IconZoomIn = 100;
    std::int32_t IconZoomOut = 8;
    std::uint8_t NodeSize = 4;
    bool AutoLabelArea = false;
    std::string ImageLoadTactic = "普通";
    std::int32_t ImageLoadMemoryPercent = 80;
    std::uint8_t LineWidth = 1;
    bool LoadBluePrint = false;
    std::int32_t CadScaleMax = 128;
    std::int32_t CadZoomFactor = 20;
    std::int32_t ImageZoomSpeedPercent = 110;
    bool AutoTransCADSpecialChar = true;
    // Not stored.
    std::int32_t Unstored = 2;

    bool GetWhiteBackground() const { return FWhiteBackground; }
    void SetWhiteBackground(bool Value);
    bool GetBlackWhiteMode() const { return FBlackWhiteMode; }
    void SetBlackWhiteMode(bool Value);
    std::function<void()> OnWhiteBackgroundChanged;
    std::function<void()> OnBlackWhiteModeChanged;

    std::vector<kvld::TSettingEntry> Entries();
    void LoadFromXml(kvld::TXmlNode& Root) { kvld::ReadSettingEntries(Root, "Graphic", Entries()); }
    void SaveToXml(kvld::TXmlNode& Root) { kvld::WriteSettingEntries(Root, "Graphic", Entries()); }

private:
    bool FWhiteBackground = true;
    bool FBlackWhiteMode = false;
};

// The text-box look of notes ("Note"); labels derive from it ("Label").
class TNoteSetting {
public:
    TNoteSetting() = default;
    virtual ~TNoteSetting() = default;

    std::string FontName = "tahoma";
    std::int32_t FontSize = 12;
    std::int32_t FontColor = 0;
    std::int32_t Color = 16777215;
    std::int32_t BorderColor = 0;
    std::uint8_t Transparency = 0;
    std::uint8_t Alignment = 2;
    bool AutoSize = true;
    bool AutoCenter = false;
    std::string Text;

    const std::string& GetCommaText() const { return FCommaText; }
    // Also empties the older single text.
    void SetCommaText(const std::string& Value);

    std::vector<kvld::TSettingEntry> Entries();
    // After the entries, the template in use is the stored CommaText, else the
    // (read or default) Text, which then becomes empty.
    void LoadFromXml(kvld::TXmlNode& Root);
    void SaveToXml(kvld::TXmlNode& Root) { kvld::WriteSettingEntries(Root, ElementName(), Entries()); }

protected:
    virtual const char* ElementName() const { return "Note"; }

private:
    std::string FCommaText;
};

class TLabelSetting : public TNoteSetting {
public:
    TLabelSetting();

protected:
    const char* ElementName() const override { return "Label"; }
};

// Object snap: the ten switches.
class TAutoSnap {
public:
    bool SnapLine = true, SnapAxisNode = true, SnapIntersectNode = true, SnapInterAxisNode = true;
    bool SnapCompCenter = true, SnapEndPoint = true, SnapLineCenter = true, SnapCompInsert = true;
    bool SnapBasePoint = true, SnapCADObj = false;

    bool AnyEnabled() const;
    std::vector<kvld::TSettingEntry> Entries();
    void LoadFromXml(kvld::TXmlNode& Root) { kvld::ReadSettingEntries(Root, "AutoSnap", Entries()); }
    void SaveToXml(kvld::TXmlNode& Root) { kvld::WriteSettingEntries(Root, "AutoSnap", Entries()); }
};

class TCaDrawSetting {
public:
    // The defaults, then the settings read (LoadSettings(true)).
    TCaDrawSetting();
    TCaDrawSetting(const TCaDrawSetting&) = delete;
    TCaDrawSetting& operator=(const TCaDrawSetting&) = delete;

    bool VerifyPoint = false;
    bool VerifyMiddlePoint = false;
    bool ShowPxHint = false;
    bool ShowFDBZHint = false;
    bool SnapPoint = true;
    bool OrthoLine = true;
    double OrthoAdjustAngle = 5.0;
    bool GridLine = true;
    bool SnapAngle45 = false;
    bool SnapAngleVert = true;
    bool SnapAngleHorz = true;
    bool LabelEnlargeNormal = false;
    bool Zoom = true;
    bool UndoRedo = false;
    std::int32_t UndoRedoCount = 5;
    bool LineHint = false;
    bool IsGoogleDrawCAD = true;
    bool CalcSteel = false;
    // A full calculation of the project leaves the sheets' plan-shape data as
    // it stands instead of bringing it up to date; not stored.
    bool SkipShapeDataUpdate = false;

    bool GetShowExcel() const { return FShowExcel; }
    double GetGridLineLength() const { return FGridLineLength; }
    // Calls OnGridLineLengthChanged only when the value changes.
    void SetGridLineLength(double Value);
    std::function<void(double)> OnGridLineLengthChanged;

    TShortKey ShortKey;
    TGraphicSetting GraphicsSetting;
    TLabelSetting LabelSetting;
    TNoteSetting NoteSetting;
    TCaAxisNetDrawSetting& AxisNetSetting();
    TAutoSnap AutoSnap;

    // 10 while IsGoogleDrawCAD is on, CadZoomFactor otherwise.
    std::int32_t GetEffectiveCadZoomFactor() const { return IsGoogleDrawCAD ? 10 : GraphicsSetting.CadZoomFactor; }

    // The program data folder + "系统数据" + "DrawSetting.xml".
    static std::filesystem::path GetSettingsFileName();
    // The user's own copy in the per-user program folder, which the settings
    // are read from first and written to; the shipped file is never rewritten.
    static std::filesystem::path GetUserSettingsFileName();

    // The options file whose "SYSDEF" holds the switches; none: they are
    // read from the program's options file once start-up has opened it, and
    // written nowhere.
    void SetOptionsFile(TCaStbFile* Options) { FOptions = Options; }
    void LoadSysDef();
    void SaveSysDef();
    void LoadSettings(bool ReadFile);
    void SaveSettings();
    // Hands the values the plan shapes draw with to their settings part.
    void PublishShapeDrawSettings() const;

    // The load tactic that picks the loader of an opened backdrop (not stored).
    TCaImageLoadTactic* GetImageLoadTctic() const { return FImageLoadTctic.get(); }
    // A fresh "TCaSimpleImageLoadTactic" from the tactic factory.
    void CreateImageLoadTactic();

private:
    TCaStbFile* OptionsToRead() const;

    std::unique_ptr<TCaImageLoadTactic> FImageLoadTctic;
    TCaStbFile* FOptions = nullptr;
    double FGridLineLength = 10.0;
    bool FShowExcel = false;
};

namespace kvld {

// The drawing settings and the snap-marker registry of the current application
// context, each made on first use.
struct TRenderState {
    TRenderState();
    ~TRenderState();
    TRenderState(const TRenderState&) = delete;
    TRenderState& operator=(const TRenderState&) = delete;

    std::unique_ptr<TCaImageLoadTacticFactory> FImageLoadTacticFactory;
    // The private folder of the proxies' saved render caches; removed with the state.
    std::filesystem::path FCacheFolder;
    std::unique_ptr<TCaDrawSetting> FDrawSetting;
    std::unique_ptr<TCaSnapDrawFactory> FSnapDrawFactory;
};

} // namespace kvld

TCaDrawSetting& GetDrawSetting();

#pragma once
// What the options dialog ("默认参数维护") does without its widgets: one grid
// page per record set of the options file with the rules of its special keys,
// the values of the fixed pages "快捷键", "图形" and "自动捕捉" taken from and
// given back to the drawing settings, and saving on OK.
#include "Forms/BoardDialogs/kvldEditNote.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaDrawSetting;
class TCaStbFile;
class TCaStbRecord;
class TCaStbRecordSet;

namespace kvld {

// The fixed pages' values as the controls show them.
struct TDefParamFixedPages {
    // One shortcut code per box of "快捷键", in control order (kShortcutBoxes).
    std::vector<std::uint16_t> FShortcuts;
    // "图形": slider positions (transparencies as 255 - opacity).
    int FAreaTransparency = 98;
    int FLineTransparency = 73;
    int FSegmentTransparency = 75;
    int FPointTransparency = 57;
    int FPointSize = 10;
    int FIconZoomIn = 160;
    int FIconZoomOut = 8;
    int FNodeSize = 5;
    bool FAutoLabelArea = false;
    int FMemoryPercent = 30;
    int FLineWidth = 10;
    bool FWhiteBackground = true;
    bool FBlackWhiteMode = false;
    int FCadScaleMax = 127;
    int FCadZoomFactor = 20;
    int FWheelZoomPercent = 110;
    bool FAutoTransCADSpecialChar = true;
    // "自动捕捉": the nine check boxes in their order.
    std::vector<bool> FSnaps;
    // "轴网样式": the label sides (bits 0 to 3), the line styles ("实线",
    // "虚线" or "点划线"), the colours and the two distances in mm.
    std::uint8_t FShowNoSet = 0x0F;
    std::string FAxisLineStyle;
    std::string FRemarkLineStyle;
    std::int32_t FAxisColor = 0;
    std::int32_t FRemarkColor = 0;
    std::int32_t FLockedColor = 0;
    double FArrowSize = 0;
    double FAxisMarkDistance = 0;
    // "默认标签设置" and "默认便签设置": the default styles of new labels and
    // notes as the note editor shows them.
    TEditNote FLabelStyle;
    TEditNote FNoteStyle;

    void LoadFrom(const TCaDrawSetting& Setting);
    void StoreTo(TCaDrawSetting& Setting) const;
};

// A shortcut box: its label and whether it shows.
struct TShortcutBox {
    const char* FLabel;
    bool FVisible;
};
const std::vector<TShortcutBox>& ShortcutBoxes();
// The captions of "自动捕捉" in order.
const std::vector<const char*>& SnapCaptions();

class TDefParam {
public:
    struct TPage {
        TCaStbRecordSet* FSet = nullptr;
        std::string FCaption;
        bool FVisible = true;
        // Key "=" GridType, one line per record.
        std::vector<std::string> FGridTypes;
    };

    TDefParam();
    ~TDefParam();

    // Loads the options file; false, with the error shown, when it is missing
    // or cannot be read.
    bool Setup(const std::filesystem::path& FileName, const TCaDrawSetting& Setting);
    const std::string& GetCaption() const { return FCaption; }
    const std::vector<TPage>& GetPages() const { return FPages; }
    // The grid pages' captions, then "快捷键", "图形", "自动捕捉", "轴网样式".
    std::vector<std::string> GetPageCaptions() const;
    static const std::vector<const char*>& FixedPageCaptions();

    int GetRowCount(int Page) const;
    std::string GetKey(int Page, int Row) const;
    // Columns "序号", "名称", "内容".
    std::string GetCellText(int Page, int Row, int Column) const;
    // The value cell's button style (0 none .. 5 date and time).
    int GetButtonStyle(int Page, int Row) const;
    bool IsReadOnly(int Page, int Row) const;
    // The drop-down list of the keys that have one; empty otherwise.
    std::vector<std::string> GetPickList(int Page, int Row) const;

    // Whether a project is open (the rules that touch it then apply).
    void SetProjectOpen(bool Value) { FProjectOpen = Value; }
    // Checks and stores a value, then applies the rules of its key; false, with
    // the warning shown, when the value is refused (the old value stays). A
    // read-only cell takes only a value Chosen with its button.
    bool SetValue(int Page, int Row, std::string_view Text, bool Chosen = false);
    bool NeedsRecalculation() const { return FNeedsRecalculation; }
    // "CAD图纸清晰度：" follows "IsGoogleDrawCAD".
    bool IsCadClarityEnabled() const { return FCadClarityEnabled; }

    TDefParamFixedPages& Fixed() { return FFixed; }
    // A typed arrow size (Distance false) or axis distance: the text stays when
    // it is accepted, else the message is shown ("提示") and the answer is the
    // value of the drawing settings.
    std::string AxisNetFieldChanged(bool Distance, std::string_view Text);

    // "全选", "反选", "全不选" of "自动捕捉".
    void SelectAllSnaps();
    void InvertSnaps();
    void ClearSnaps();

    // OK: asks about a duplicate shortcut (No keeps the dialog: false), saves the
    // options file, stores the fixed pages into Setting and saves it, and
    // reloads the program's options file. IndexToShow is the page to show on No.
    bool Confirm(TCaDrawSetting& Setting, const std::vector<std::string>& ShortcutTexts, int& IndexToShow);

private:
    TCaStbRecord* Record(int Page, int Row) const;
    std::string Value(int Page, int Row) const;
    void StoreValue(int Page, int Row, std::string_view Text);
    void AfterValueChanged(int Page, int Row, std::string_view Key, std::string_view Value);

    std::unique_ptr<TCaStbFile> FFile;
    std::string FCaption;
    std::vector<TPage> FPages;
    TDefParamFixedPages FFixed;
    bool FProjectOpen = false;
    bool FNeedsRecalculation = false;
    bool FCadClarityEnabled = true;
    // The distances as the drawing settings held them at set-up.
    double FSetupArrowSize = 0;
    double FSetupAxisMarkDistance = 0;
};

// "当前内存值:" + Position x 500 / 100 as "#,##0.00" + "M".
std::string MemoryLabelText(int Position);
// The index of the first visible box whose non-zero key an earlier visible box
// has; nothing when the keys are distinct.
std::optional<std::size_t> FindDuplicateShortcut(const std::vector<std::uint16_t>& Keys);
// The message for a typed arrow size (Distance false) or axis distance; empty
// when the text is accepted (a lone "-" included).
std::string CheckAxisNetNumber(std::string_view Text, bool Distance);

} // namespace kvld

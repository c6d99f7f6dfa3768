#pragma once
// What the owner-bound message dialog holds and where, without widgets: its
// types, the button table, the layout rules in the font's dialog units, the
// cancel and default buttons and the text copied by Ctrl+C.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
constexpr int kMsgDlgBtnCount = 12;

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> Buttons)
    {
        for (TMsgDlgBtn b : Buttons)
            FBits |= Bit(b);
    }
    constexpr bool Contains(TMsgDlgBtn B) const { return (FBits & Bit(B)) != 0; }

private:
    static constexpr std::uint16_t Bit(TMsgDlgBtn B) { return std::uint16_t(1u << static_cast<int>(B)); }
    std::uint16_t FBits = 0;
};

// Results of the buttons and of the modal loop.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
              mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

struct TMsgDlgButtonInfo {
    const char* FName;     // the button's component name
    const char* FCaption;  // "&" marks the accelerator
    int FResult;
};
const TMsgDlgButtonInfo& MsgDlgButtonInfo(TMsgDlgBtn Button);

// "Warning", "Error", "Information", "Confirm"; the application's title for custom.
std::string MsgDlgCaption(TMsgDlgType Type, std::string_view ApplicationTitle);

// Program-wide replacements of the standard texts, set once at start-up before
// any box is shown (the button widths are measured once): a button's caption,
// a type's caption (not of mtCustom). An empty text restores the standard one.
void SetMsgDlgButtonCaption(TMsgDlgBtn Button, std::string_view Caption);
void SetMsgDlgTypeCaption(TMsgDlgType Type, std::string_view Caption);
// Every standard text again.
void RestoreMsgDlgTexts();
bool MsgDlgHasIcon(TMsgDlgType Type);
// The caption without its accelerator marks.
std::string StripAccelerators(std::string_view Caption);

// Text measurement in the dialog's font.
class IMessageMeasure {
public:
    virtual ~IMessageMeasure() = default;
    virtual int TextWidth(std::string_view Text) const = 0;  // one line
    virtual int LineHeight() const = 0;
    // Width and height of the text wrapped at words (tabs expanded) within Width.
    virtual std::pair<int, int> WrappedSize(std::string_view Text, int Width) const = 0;
};

// Caption widths per button kind, measured once and kept (0 = not yet measured).
using TCaptionWidths = std::array<int, kMsgDlgBtnCount>;

// Rounded a * b / c, as dialog units are scaled.
int MulDiv(int A, int B, int C);

struct TPlanRect {
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool operator==(const TPlanRect&) const = default;
};

struct TMessageFormPlan {
    struct TButton {
        TMsgDlgBtn FKind;
        TPlanRect FRect;
    };
    std::string FCaption;
    bool FHasIcon = false;
    TPlanRect FIcon;  // 32 x 32 inside the margins
    TPlanRect FText;
    std::vector<TButton> FButtons;  // in kind order
    std::optional<TMsgDlgBtn> FDefaultButton;
    std::optional<TMsgDlgBtn> FCancelButton;  // answers Escape
    int FClientWidth = 0, FClientHeight = 0;
    int FLeft = 0, FTop = 0;  // centred on the screen
};

struct TMessageFormInput {
    std::string_view FMessage;
    TMsgDlgType FType = TMsgDlgType::mtInformation;
    TMsgDlgButtons FButtons;
    TMsgDlgBtn FDefaultButton = TMsgDlgBtn::mbOK;
    int FScreenWidth = 0, FScreenHeight = 0;
    std::string_view FApplicationTitle;
};

TMessageFormPlan PlanMessageForm(const TMessageFormInput& Input, const IMessageMeasure& Measure, TCaptionWidths& CaptionWidths);

// Dashed lines around the caption, the message and the button captions; every line ends with a line break.
std::string MessageCopyText(const TMessageFormPlan& Plan, std::string_view Message);

} // namespace kvld

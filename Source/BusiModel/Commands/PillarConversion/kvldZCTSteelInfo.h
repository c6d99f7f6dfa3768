#pragma once
// What the pile-cap recognition by point takes from the form "点选识别桩承台":
// the name, top elevation, height, steel layout and bar notations of the pile
// cap being recognised. The form is the program's (a Qt window); the command
// reaches it through IZCTSteelInfoForm, and the form reaches the command
// through IZCTSteelInfoCommand. Without an installed form the command works on
// one that only keeps the texts.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseParameterizeShape;
class TCaComponentSet;

namespace kvld {

inline constexpr std::string_view kBoardLayout = "板式配筋";
inline constexpr std::string_view kRingLayout = "环式配筋";
inline constexpr std::string_view kGirderLayout = "梁式配筋";

// The boxes' texts, as the form shows them.
struct TZCTSteelTexts {
    std::string Name;
    std::string Ding = "[项目!基础顶标高]";
    std::string Height = "1000";
    std::string Reinforcement = std::string(kBoardLayout);
    std::string SideBar;
    std::string Crosswise = "B12@200";
    std::string Lengthwise = "B12@200";
    std::string Top = "8B28";
    std::string Bottom = "16B32";
    std::string Hoop = "B12@100(6)";
    std::string TieBar;
    std::string Num = "6";
    // The number of the hoop layout chosen in the limb dialog.
    std::string HoopLayoutNo;
    // A layout was chosen since the form was last shown.
    bool HoopLayoutChosen = false;
    bool HoopEnabled = true;
};

// The recognition command as the form reaches it.
class IZCTSteelInfoCommand {
public:
    virtual ~IZCTSteelInfoCommand() = default;
    // "确定" after the form's own checks.
    virtual void FormConfirmed() = 0;
    // "取消".
    virtual void FormCancelled() = 0;
};

// The form as the command drives it.
class IZCTSteelInfoForm {
public:
    virtual ~IZCTSteelInfoForm() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The check of the box edited last and of the name, with their messages.
    virtual bool ValidateInput() = 0;
    virtual TZCTSteelTexts GetTexts() const = 0;
    virtual void SetTexts(const TZCTSteelTexts& Texts) = 0;
};

using TZCTSteelInfoFormFactory = std::function<std::unique_ptr<IZCTSteelInfoForm>(IZCTSteelInfoCommand&)>;
// The program installs its form; an empty factory restores the text-only one.
void SetZCTSteelInfoFormFactory(TZCTSteelInfoFormFactory Factory);
std::unique_ptr<IZCTSteelInfoForm> CreateZCTSteelInfoForm(IZCTSteelInfoCommand& Command);

// The boxes from a floor definition of the name, by the layout the texts
// select: top elevation, height and the bars of that layout (side bars are
// not read back).
void LoadZCTSteelTexts(const TCaComponentSet& Set, TZCTSteelTexts& Texts);
// The layout and its bars into the section's steel parameters; the limb
// count always, the hoop layout number only when one was chosen.
void StoreZCTSteelParams(const TZCTSteelTexts& Texts, TCaBaseParameterizeShape& Shape);

} // namespace kvld

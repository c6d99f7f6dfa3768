#include "Forms/DrawingBoard/kvldDistinguishZCTSteelInfo.h"

#include "BusiModel/Project/unCaParamValidCheck.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kvld {

namespace {

constexpr const char* kCategory = "基础工程";
constexpr const char* kSubClass = "桩承台";
constexpr double kMaxHeight = 200000;

bool HasBrackets(const std::string& Text)
{
    return Text.find('(') != std::string::npos && Text.find(')') != std::string::npos;
}

} // namespace

TDistinguishZCTSteelInfo::TDistinguishZCTSteelInfo()
{
    FItems[bxDing] = {kDingExpr};
    FItems[bxHeight] = {"800"};
    FItems[bxCrosswise] = {"B12@200"};
    FItems[bxLengthwise] = {"B12@200"};
    FItems[bxTop] = {"8B28"};
    FItems[bxBottom] = {"16B32"};
    FItems[bxHoop] = {"B12@100(6)"};
}

std::string& TDistinguishZCTSteelInfo::TextOf(TBox Box)
{
    switch (Box) {
    case bxDing:
        return Texts.Ding;
    case bxHeight:
        return Texts.Height;
    case bxSideBar:
        return Texts.SideBar;
    case bxCrosswise:
        return Texts.Crosswise;
    case bxLengthwise:
        return Texts.Lengthwise;
    case bxTop:
        return Texts.Top;
    case bxBottom:
        return Texts.Bottom;
    case bxHoop:
        return Texts.Hoop;
    case bxNum:
        return Texts.Num;
    default:
        return Texts.TieBar;
    }
}

std::string TDistinguishZCTSteelInfo::SteelNameOf(TBox Box) const
{
    const bool ring = Texts.Reinforcement == kRingLayout;
    switch (Box) {
    case bxSideBar:
        return "侧面受力筋";
    case bxCrosswise:
        return ring ? "环式横向受力筋" : "横向受力筋";
    case bxLengthwise:
        return ring ? "环式纵向受力筋" : "纵向受力筋";
    case bxTop:
        return "上部受力筋";
    case bxBottom:
        return "下部受力筋";
    case bxHoop:
        return "箍筋";
    case bxTieBar:
        return "拉筋";
    default:
        return {};
    }
}

void TDistinguishZCTSteelInfo::Remember(TBox Box)
{
    std::vector<std::string>& items = FItems[Box];
    const std::string& text = TextOf(Box);
    if (std::find(items.begin(), items.end(), text) == items.end())
        items.push_back(text);
}

void TDistinguishZCTSteelInfo::Reset(TBox Box)
{
    TextOf(Box) = FItems[Box].empty() ? std::string() : FItems[Box].front();
}

TDistinguishZCTSteelInfo::TOutcome TDistinguishZCTSteelInfo::CheckBar(TBox Box)
{
    std::string& text = TextOf(Box);
    if (text.empty())
        return {};
    text = UpperCase(text);
    std::replace(text.begin(), text.end(), '-', '@');
    std::string value = text;
    std::string message;
    if (GetParamValidCheck().CheckSteelParam(kCategory, kSubClass, SteelNameOf(Box), value, message))
        return {true, {}};
    // The four main bars say which box refused.
    static constexpr TBox kNamed[] = {bxCrosswise, bxLengthwise, bxTop, bxBottom};
    static constexpr const char* kNames[] = {"横向受力筋", "纵向受力筋", "上部受力筋", "下部受力筋"};
    for (std::size_t i = 0; i < std::size(kNamed); ++i)
        if (kNamed[i] == Box)
            message = std::string(kNames[i]) + message;
    return {false, message};
}

TDistinguishZCTSteelInfo::TOutcome TDistinguishZCTSteelInfo::Exit(TBox Box, bool OnCancel)
{
    const bool before = InputValid;
    InputValid = false;
    std::string& text = TextOf(Box);
    TOutcome outcome;
    double number = 0;
    std::int32_t count = 0;
    switch (Box) {
    case bxDing:
        outcome.Accepted = text == kDingExpr || TryStrToFloat(text, number);
        if (!outcome.Accepted)
            outcome.Message = kBadDing;
        else if (text != kDingExpr)
            Remember(Box);
        break;
    case bxHeight:
        outcome.Accepted = TryStrToFloat(text, number) && number > 0 && number <= kMaxHeight;
        if (!outcome.Accepted)
            outcome.Message = kBadHeight;
        else
            Remember(Box);
        break;
    case bxNum:
        outcome.Accepted = TryStrToInt(text, count) && count >= 1 && count <= 10;
        if (!outcome.Accepted) {
            outcome.Message = kBadNum;
            text = "6";
        } else if (!Texts.Hoop.empty() && HasBrackets(Texts.Hoop)) {
            Texts.Hoop = Texts.Hoop.substr(0, Texts.Hoop.find('(') + 1) + text + ")";
        }
        break;
    default: {
        if (text.empty()) {
            if (Box == bxSideBar)
                TieBarEnabled = false;
            // An empty bar box is not checked.
            InputValid = before;
            return {};
        }
        outcome = CheckBar(Box);
        if (outcome.Accepted) {
            Remember(Box);
            if (Box == bxHoop) {
                if (!HasBrackets(text))
                    text += "(" + Texts.Num + ")";
                else
                    Texts.Num = text.substr(text.find('(') + 1, text.find(')') - text.find('(') - 1);
            }
        }
        if (Box == bxSideBar)
            TieBarEnabled = outcome.Accepted;
        break;
    }
    }
    if (outcome.Accepted) {
        InputValid = true;
        return outcome;
    }
    if (Box != bxNum)
        Reset(Box);
    if (OnCancel)
        outcome.Message.clear();
    return outcome;
}

TDistinguishZCTSteelInfo::TOutcome TDistinguishZCTSteelInfo::ValidateInput(bool OnCancel, bool& NameMissing)
{
    NameMissing = false;
    InputValid = true;
    TOutcome outcome = Exit(LastEdited, OnCancel);
    if (!outcome.Accepted)
        return outcome;
    if (Texts.Name.empty()) {
        NameMissing = true;
        return {false, kNoName};
    }
    return outcome;
}

} // namespace kvld

#pragma once
// What the form "点选识别桩承台" decides: the check each box gets when the
// user leaves it, the texts it rewrites, the items it remembers, the reset
// after a refusal, and the check before the name is taken. The form
// (fmDistinguishZCTSteelInfo) shows it and tells where the pointer rests.
#include "BusiModel/Commands/PillarConversion/kvldZCTSteelInfo.h"

#include <array>
#include <string>
#include <vector>

namespace kvld {

class TDistinguishZCTSteelInfo {
public:
    // The boxes as LastEdited codes them.
    enum TBox : int {
        bxDing,
        bxHeight,
        bxSideBar,
        bxCrosswise,
        bxLengthwise,
        bxTop,
        bxBottom,
        bxHoop,
        bxNum,
        bxTieBar,
        bxCount
    };
    static constexpr const char* kDingExpr = "[项目!基础顶标高]";
    static constexpr const char* kBadDing = "标高值输入有误！";
    static constexpr const char* kBadHeight = "高度值输入有误(数值有效范围：(0, 200000])!";
    static constexpr const char* kBadNum = "肢数请输入[1, 10]之间的整数！";
    static constexpr const char* kNoName = "名称不能为空！";

    TDistinguishZCTSteelInfo();

    TZCTSteelTexts Texts;
    bool InputValid = false;
    TBox LastEdited = bxDing;
    bool TieBarEnabled = true;

    std::string& TextOf(TBox Box);
    const std::vector<std::string>& ItemsOf(TBox Box) const { return FItems[Box]; }
    // The steel parameter a bar box is checked as; empty for the others.
    std::string SteelNameOf(TBox Box) const;

    // What a check asks of the form: the message to show (empty: none) and
    // whether the box takes the focus again.
    struct TOutcome {
        bool Accepted = true;
        std::string Message;
    };
    // The exit check of the box; OnCancel (the pointer rests on "取消")
    // keeps the message back. A refused box falls back to its first item.
    TOutcome Exit(TBox Box, bool OnCancel);
    // The check of the box edited last, then of the name.
    TOutcome ValidateInput(bool OnCancel, bool& NameMissing);
    // Whether the beam-layout boxes are the ones shown.
    bool ShowsGirderBoxes() const { return Texts.Reinforcement == kGirderLayout; }

private:
    TOutcome CheckBar(TBox Box);
    void Remember(TBox Box);
    void Reset(TBox Box);

    std::array<std::vector<std::string>, bxCount> FItems;
};

} // namespace kvld

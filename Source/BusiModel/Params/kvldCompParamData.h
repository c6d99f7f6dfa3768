#pragma once
// What a component parameter is defined by, apart from its expression and
// calculation script: one struct, held by the parameter (texts in its pages) and
// by its memento (plain texts), so that copying a parameter and saving and
// restoring its undo state name every field once.
#include "BusiModel/Params/unCaParamTypes.h"

#include <cstdint>
#include <string_view>

namespace kvld {

template <class TText>
struct TCompParamData {
    TText FDisposeTypeParamExpr;
    TText FDefExpr;
    bool FIsSumItem = false;
    TCaDispExprType FDispExprType = deDefDisp;
    TText FAdjTag;
    TText FUnits;
    TText FNotes;
    std::uint8_t FErrorCode = 0;
    bool FISLock = false;
    std::int32_t FDigits = 2;
    TText FDigitizerCode;
    TText FGroup;
    TCaParamType FParamType = ptText;
    TCaParamEditType FParamEditType = etEditBox;
    TCaParamInputType FParamInputType = pitCommon;
    TCaSoftwareType FParamBelong = stCivilWork;
    bool FIsSumCharacter = false;
    TText FDropDownItem;
    bool FIsTransitValue = false;
    TCaParamReceiveType FParamReceiveType = rcManual;
    bool FIsAddUpItem = false;
    bool FIsSimpleItem = true;
    TSynType FSynType = stSetted;
    bool FIsDisplay = false;
    TText FPRI{std::string_view("3")};
    TText FCollectInfo;
    bool FIsCombinParam = false;
    bool FIsCompParamChanged = false;
    bool FIsChecked = true;

    template <class TOther>
    void CopyData(const TCompParamData<TOther>& From)
    {
        FDisposeTypeParamExpr = std::string_view(From.FDisposeTypeParamExpr);
        FDefExpr = std::string_view(From.FDefExpr);
        FIsSumItem = From.FIsSumItem;
        FDispExprType = From.FDispExprType;
        FAdjTag = std::string_view(From.FAdjTag);
        FUnits = std::string_view(From.FUnits);
        FNotes = std::string_view(From.FNotes);
        FErrorCode = From.FErrorCode;
        FISLock = From.FISLock;
        FDigits = From.FDigits;
        FDigitizerCode = std::string_view(From.FDigitizerCode);
        FGroup = std::string_view(From.FGroup);
        FParamType = From.FParamType;
        FParamEditType = From.FParamEditType;
        FParamInputType = From.FParamInputType;
        FParamBelong = From.FParamBelong;
        FIsSumCharacter = From.FIsSumCharacter;
        FDropDownItem = std::string_view(From.FDropDownItem);
        FIsTransitValue = From.FIsTransitValue;
        FParamReceiveType = From.FParamReceiveType;
        FIsAddUpItem = From.FIsAddUpItem;
        FIsSimpleItem = From.FIsSimpleItem;
        FSynType = From.FSynType;
        FIsDisplay = From.FIsDisplay;
        FPRI = std::string_view(From.FPRI);
        FCollectInfo = std::string_view(From.FCollectInfo);
        FIsCombinParam = From.FIsCombinParam;
        FIsCompParamChanged = From.FIsCompParamChanged;
        FIsChecked = From.FIsChecked;
    }
};

} // namespace kvld

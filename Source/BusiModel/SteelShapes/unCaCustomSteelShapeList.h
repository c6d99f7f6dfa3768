#pragma once
// The lists in which a section's steel shape manager keeps its long bars
// ("LSL") and steel lines ("SLL"), over a common base that stores section
// shapes, finds them by steel index and recalculates them in order. The long-bar
// list answers picking, overlap and edge questions, the steel-line list picking
// and sorting by length.
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaCustomSteelDigitizerShape;
class TCaSteelLineShape;

class TCaCustomSteelShapeList : public TCaDigitizerShapeList {
    KVLD_CLASS(TCaCustomSteelShapeList, TCaDigitizerShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaCustomSteelShapeList() = default;

    TCaCustomSteelDigitizerShape* GetSteelShape(int Index) const;
    // The first shape numbered SIX; nullptr.
    TCaCustomSteelDigitizerShape* FindBySIX(std::int32_t SIX) const;
    // Found: whether a shape has SIX; the answer is that shape's NeedsRecalc.
    bool ShapeNeedsRecalc(std::int32_t SIX, bool& Found) const;
    // Every shape that needs it, in list order; 0.
    int RecalculateAll();
    bool SetAllNeedReCalc(bool Value);

    // The parent's tag, else "LSL".
    std::string GetElementName() override { return ElementNameOr("LSL"); }
    // <TAG ID NM> then every shape as "Shape".
    int SaveToStream(kvld::TStream* Stream) override;
    // ID is required; each "Shape" child becomes a section shape of the list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};

class TCaLongSteelList : public TCaCustomSteelShapeList {
    KVLD_CLASS(TCaLongSteelList, TCaCustomSteelShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLongSteelList() = default;

    bool HasFormalCornerWithSIX(std::string_view Text) const;
    // A counted bar (valid, or a side or corner bar) other than SIX within
    // half the two diameters of (X, Y).
    bool OverlapsOtherBar(std::int32_t SIX, double X, double Y, double Diameter) const;
    bool HasOverlaps() const;
    // As OverlapsOtherBar over the valid bars only.
    bool OverlapsValidBar(std::int32_t SIX, double X, double Y, double Diameter) const;
    // 0 without valid bars.
    double GetMaxValidDiameter() const;
    TCaCustomSteelDigitizerShape* FindExtendCorner(std::int32_t S1, std::int32_t S2, std::int32_t E1,
                                                   std::int32_t E2) const;
    // The first valid bar whose circle holds (X, Y); its selection inverted
    // when Toggle. Scale is not used.
    TCaCustomSteelDigitizerShape* FindBarAt(bool Toggle, double X, double Y, double Scale);
    // The bars lying on the edge between the two bars.
    void SetValidOnEdge(std::int32_t StartSIX, std::int32_t EndSIX, bool Value);
    bool CollectOnEdge(std::int32_t StartSIX, std::int32_t EndSIX, std::vector<TCaCustomSteelDigitizerShape*>& List);

    int EndElement(std::string_view Name, int& Action) override;

private:
    bool Overlaps(std::int32_t SIX, double X, double Y, double Diameter, bool ValidOnly) const;
};

class TCaSteelLineList : public TCaCustomSteelShapeList {
    KVLD_CLASS(TCaSteelLineList, TCaCustomSteelShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelLineList() = default;

    // Longest first, equal lengths by increasing SIX.
    bool SortByLength();
    // Of the valid lines nearer than 12 to (X, Y), the longest (the first of
    // equal ones; never one of length 0); its selection inverted when Toggle.
    TCaCustomSteelDigitizerShape* FindSteelLineAt(bool Toggle, double X, double Y, double Scale);

    int EndElement(std::string_view Name, int& Action) override;
};

// The graphic of a line shape; nullptr for another graphic.
TCaSteelLineShape* SteelLineGraphicOf(TCaCustomSteelDigitizerShape* Shape);

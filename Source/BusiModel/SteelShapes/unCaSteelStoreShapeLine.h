#pragma once
// The line element of a bar figure: a bar drawn as a polyline whose middle
// points may be arc vertices, with a mark at each end (bend, hook or arrow)
// built from its end segments on every draw.
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <vector>

class TCaSteelStoreShapeEndpoint;

class TCaSteelStoreShapeLine : public TCaSteelStoreDigitShapeGraphic {
    KVLD_CLASS(TCaSteelStoreShapeLine, TCaSteelStoreDigitShapeGraphic)

public:
    TCaSteelStoreShapeLine();
    ~TCaSteelStoreShapeLine() override;

    virtual std::uint8_t GetTransparency() const { return 255; }
    // Pixels; the scale is not used.
    virtual int GetLineWidth(double Scale) const;
    virtual kvld::TColor32 GetLineColor() const;

    TCaSteelStoreShapeEndpoint* GetStartMark() const { return FStartMark.get(); }
    TCaSteelStoreShapeEndpoint* GetEndMark() const { return FEndMark.get(); }
    // "First" while the start mark is built, "Second" while the end mark is.
    std::string GetCurrentEnd() const { return FCurrentEnd.str(); }

    // Takes the group "线、弧".
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List) override;
    // A selected element first toggles a point under the position (phPoint);
    // else phShape within 12 pixels of its outline; the state is kept.
    TCaPointHitState HitTest(double X, double Y, double Scale) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;

    // The kind, pen and colour of the mark from the property its code names;
    // a kind of 0 changes nothing.
    void PrepareEndMark(TCaSteelStoreShapeEndpoint& Mark);
    // The mark's points at end E of the outline: arrow barbs, or E and the
    // bend (and the hook's arc and tail).
    void BuildEndMark(TCaSteelStoreShapeEndpoint& Mark, std::string_view Code, kvld::TGPointF E,
                      const std::vector<kvld::TGPointF>& Outline);
    // The start mark towards the mouse while only the first point is placed.
    void BuildRubberStartMark(double MouseX, double MouseY);
    // "终点大小" for the end mark, "起点大小" otherwise.
    int GetEndMarkSize() const;

private:
    // The points from a bend: a hook adds its arc before P1.
    void AddBendOrHook(TCaSteelStoreShapeEndpoint& Mark, double Dir, kvld::TGPointF E, kvld::TGPointF N, bool Tail);

    std::unique_ptr<TCaSteelStoreShapeEndpoint> FStartMark;
    std::unique_ptr<TCaSteelStoreShapeEndpoint> FEndMark;
    kvld::PageString FCurrentEnd;
};

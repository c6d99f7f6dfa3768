#pragma once
// A closed rectangular hoop around the bars of a section between a start bar
// and an end bar at opposite corners; a straight tie when the two bars lie on
// one horizontal or vertical line.
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"

#include <cstdint>

class TCaRectangleHoopSteelExtendShapeData : public TCaHoopSteelExtendShapeData {
    KVLD_CLASS(TCaRectangleHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaRectangleHoopSteelExtendShapeData() = default;

    std::int32_t GetStartBar() const { return FStartBar; }
    void SetStartBar(std::int32_t Value) { FStartBar = Value; }
    std::int32_t GetEndBar() const { return FEndBar; }
    void SetEndBar(std::int32_t Value) { FEndBar = Value; }

    void Assign(TObject* Source) override;
    // SLSI and ELSI are required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    bool RefersToSteel(std::int32_t Index) const override { return FStartBar == Index || FEndBar == Index; }

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    std::int32_t FStartBar = 0;
    std::int32_t FEndBar = 0;
};

class TCaRectangleHoopSteelShape : public kvld::THoopKind<TCaRectangleHoopSteelExtendShapeData> {
    KVLD_CLASS(TCaRectangleHoopSteelShape, TCaHoopSteelShape)

public:
    explicit TCaRectangleHoopSteelShape(TCaShapeData* Data) : kvld::THoopKind<TCaRectangleHoopSteelExtendShapeData>(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::SteelGraphicClassOf<TCaRectangleHoopSteelShape>();
    }

    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    bool NeedsRecalc() override;
    // The formula, the bar figure code and the drawn geometry from the two bars.
    int Recalculate() override;
    // Spans two formal corner bars of a rectangular section.
    bool IsOuterHoop() override;
};

namespace kvld {
// Moves the first body point by Left and the last by Right along their sides
// (outward for positive values).
void FlexBodyEnds(THoopPoints& Body, double Left, double Right);
// The four sides of the rectangle of the bar centres S and E, each moved off
// the bars by R: point pairs, corner 0 (S) first.
void RectangleBody(const GPointF& S, const GPointF& E, double R, THoopPoints& Body);
} // namespace kvld

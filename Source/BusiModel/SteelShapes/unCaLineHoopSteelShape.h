#pragma once
// A hoop drawn through an ordered list of bars: a straight tie when they lie on
// one line, a closed rectangle when the list walks round four corners and back
// to the first, else an open bent hoop through the listed bars.
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"

#include <string>
#include <vector>

class TCaLineHoopSteelExtendShapeData : public TCaHoopSteelExtendShapeData {
    KVLD_CLASS(TCaLineHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLineHoopSteelExtendShapeData() = default;

    // The bar numbers in drawing order, as texts.
    std::vector<std::string> GetBarNumbers() const;
    void SetBarNumbers(const std::vector<std::string>& Numbers);

    void Assign(TObject* Source) override;
    // RSlist: the comma text of the bar numbers.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // An entry that reads as that integer (others are skipped).
    bool RefersToSteel(std::int32_t Index) const override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    kvld::PageVector<kvld::PageString> FBarNumbers;
};

class TCaLineHoopSteelShape : public kvld::THoopKind<TCaLineHoopSteelExtendShapeData> {
    KVLD_CLASS(TCaLineHoopSteelShape, TCaHoopSteelShape)

public:
    explicit TCaLineHoopSteelShape(TCaShapeData* Data) : kvld::THoopKind<TCaLineHoopSteelExtendShapeData>(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::SteelGraphicClassOf<TCaLineHoopSteelShape>();
    }

    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    bool NeedsRecalc() override;
    int Recalculate() override;
    bool IsOuterHoop() override;

    // Fewer than three points, or every three in a row on one line.
    static bool IsCollinear(const std::vector<GPointF>& Points);
    // Five points, the last the first again, right angles at the three middle ones.
    static bool IsClosedRectangle(const std::vector<GPointF>& Points);
    // What a bend of Angle (radians) around a bar adds to the hoop's length.
    double BendAllowance(double DLong, double Angle) const;
    // The terms of the segments with their end allowances, the flex sum
    // always, and the hooks at both ends.
    std::string PolylineFormula(const std::vector<GPointF>& Points, double DLong);

private:
    void BuildBentBody(const std::vector<GPointF>& Points, double DLong);
};

#pragma once
// A hoop bent along the circle through three bars of a section: a start bar, a
// bar on the arc and an end bar.
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"

#include <cstdint>

class TCaArcHoopSteelExtendShapeData : public TCaHoopSteelExtendShapeData {
    KVLD_CLASS(TCaArcHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaArcHoopSteelExtendShapeData() = default;

    std::int32_t GetStartBar() const { return FStartBar; }
    void SetStartBar(std::int32_t Value) { FStartBar = Value; }
    std::int32_t GetArcBar() const { return FArcBar; }
    void SetArcBar(std::int32_t Value) { FArcBar = Value; }
    std::int32_t GetEndBar() const { return FEndBar; }
    void SetEndBar(std::int32_t Value) { FEndBar = Value; }

    void Assign(TObject* Source) override;
    // SLSI, ELSI and ALSI are required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    bool RefersToSteel(std::int32_t Index) const override
    {
        return FStartBar == Index || FArcBar == Index || FEndBar == Index;
    }

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    std::int32_t FStartBar = 0;
    std::int32_t FArcBar = 0;
    std::int32_t FEndBar = 0;
};

class TCaArcHoopSteelShape : public kvld::THoopKind<TCaArcHoopSteelExtendShapeData> {
    KVLD_CLASS(TCaArcHoopSteelShape, TCaHoopSteelShape)

public:
    explicit TCaArcHoopSteelShape(TCaShapeData* Data) : kvld::THoopKind<TCaArcHoopSteelExtendShapeData>(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::SteelGraphicClassOf<TCaArcHoopSteelShape>();
    }

    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    bool NeedsRecalc() override;
    // The arc through the three bars and its formula; the bar figure code stays.
    int Recalculate() override;
    void ClearGeometry() { FGeometry.Clear(); }
};

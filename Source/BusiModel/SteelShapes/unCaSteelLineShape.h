#pragma once
// A steel line of a section: the segment from the centre of one long bar to the
// centre of another, along which side bars are spread. It follows its two end
// bars when recalculated and can sort the bars lying on it along itself.
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"

#include <cstdint>
#include <string>
#include <utility>

class TCaLongSteelShape;

// SLSI and ELSI: the start and end bar; (SX, SY) to (EX, EY): the segment.
class TCaSteelLineExtendShapeData : public TCaBaseSteelExtendShapeData {
    KVLD_CLASS(TCaSteelLineExtendShapeData, TCaBaseSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelLineExtendShapeData() = default;

    std::int32_t GetSLSI() const { return FSLSI; }
    std::int32_t GetELSI() const { return FELSI; }
    void SetSLSI(std::int32_t Value) { FSLSI = Value; }
    void SetELSI(std::int32_t Value) { FELSI = Value; }
    void GetEndPoints(double& SX, double& SY, double& EX, double& EY) const;
    void SetEndPoints(double SX, double SY, double EX, double EY);

    void Assign(TObject* Source) override;
    // SLSI and ELSI are required; the four coordinates are read together and
    // are all 0 when one is missing or bad.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    std::int32_t FSLSI = 0;
    std::int32_t FELSI = 0;
    double FSX = 0;
    double FSY = 0;
    double FEX = 0;
    double FEY = 0;
};

class TCaSteelLineShape : public TCaCustomSteelShapeGraphic {
    KVLD_CLASS(TCaSteelLineShape, TCaCustomSteelShapeGraphic)

public:
    explicit TCaSteelLineShape(TCaShapeData* Data) : TCaCustomSteelShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::SteelGraphicClassOf<TCaSteelLineShape>();
    }
    std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() override;

    // True, with the stored segment (all 0 without steel-line data).
    bool GetEndPoints(double& SX, double& SY, double& EX, double& EY) const;
    double GetLength() override;
    std::int32_t GetSLSI() const;
    std::int32_t GetELSI() const;

    // The bars lying on the line, numbered as given; not stored, not copied.
    void AddBar(std::int32_t Number, TCaLongSteelShape* BarGraphic);
    const kvld::PageVector<std::pair<std::int32_t, TCaLongSteelShape*>>& GetBars() const { return FBars; }
    // In the order met from the start to the end (0.1 apart along the line
    // compare equal); true.
    bool SortBarsAlongLine();

    // Red when selected, else cyan.
    kvld::TColor32 GetDrawColor() override;
    bool NeedsRecalc() override;
    // The end points become the centres of the two end bars when both are found.
    int Recalculate() override;
    // Dashed, 4 pixels of the draw colour and 4 of black.
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    // The graphic base's copy only: the bars stay as they were.
    void Assign(TObject* Source) override { TCaCustomSteelShapeGraphic::Assign(Source); }

private:
    TCaSteelLineExtendShapeData* LineData() const { return ExtendDataAs<TCaSteelLineExtendShapeData>(); }

    // Scratch references to graphics of the same section, never owned; the
    // manager fills it just before sorting.
    kvld::PageVector<std::pair<std::int32_t, TCaLongSteelShape*>> FBars;
};

namespace kvld {
void RegisterSteelLineShapeClasses();
} // namespace kvld

#pragma once
// The kinds of long bar, each a graphic with an extended data of its own: the
// formal corner bar on a corner point, the extend corner bar where two bar lines
// cross, the side, scale, align, offset and shape-align bars placed from the
// bars they name, and the point and has-aligned bars that never move.
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kvld {

// Which bar numbers and reals a kind keeps after X and Y, in stored order.
struct TLongSteelLayout {
    std::array<std::string_view, 4> Refs{};
    int RefCount = 0;
    std::array<std::string_view, 2> Reals{};
    int RealCount = 0;
    // A missing or bad attribute fails the load; else it reads as 0.
    bool Required = true;
    // The bar refers to the bars it names (for pruning and dependants).
    bool Refers = true;
};

// The bar numbers and reals of a long-bar kind.
class TLongSteelRefsData : public TCaLongSteelExtendShapeData {
    KVLD_CLASS(kvld::TLongSteelRefsData, TCaLongSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    virtual const TLongSteelLayout& Layout() const = 0;

    std::int32_t GetRef(int Index) const { return FRefs.at(Index); }
    void SetRef(int Index, std::int32_t Value) { FRefs.at(Index) = Value; }
    double GetReal(int Index) const { return FReals.at(Index); }
    void SetReal(int Index, double Value) { FReals.at(Index) = Value; }

    // X and Y, and the own fields of data of the same class.
    void Assign(TObject* Source) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // One of its bar numbers is Index, for the kinds that refer to them.
    bool RefersToSteel(std::int32_t Index) const override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    std::array<std::int32_t, 4> FRefs{};
    std::array<double, 2> FReals{};
};

} // namespace kvld

#define KVLD_LONG_STEEL_DATA(Name)                                                                                    \
    class Name : public kvld::TLongSteelRefsData {                                                                     \
        KVLD_CLASS(Name, kvld::TLongSteelRefsData)                                                                     \
        KVLD_NEED_UNDO_REDO(true)                                                                                      \
                                                                                                                       \
    public:                                                                                                            \
        const kvld::TLongSteelLayout& Layout() const override;                                                        \
    };

// PSPI: the corner point (from 1) the bar sits on.
KVLD_LONG_STEEL_DATA(TCaFormalCornerSteelExtendShapeData)
// SSI, SEI: the bars of the first line; ESI, EEI: of the second.
KVLD_LONG_STEEL_DATA(TCaExtendCornerSteelExtendShapeData)
// SLSI, ELSI: start and end bar; Scale: the fraction of the way.
KVLD_LONG_STEEL_DATA(TCaSideSteelExtendShapeData)
// SLSI gives Y, ELSI gives X.
KVLD_LONG_STEEL_DATA(TCaAlignSteelExtendShapeData)
KVLD_LONG_STEEL_DATA(TCaPointSteelExtendShapeData)
KVLD_LONG_STEEL_DATA(TCaScaleSteelExtendShapeData)
// RI: the reference bar; DisWay: the distance from it; Radian: the direction.
KVLD_LONG_STEEL_DATA(TCaOffsetSteelExtendShapeData)
KVLD_LONG_STEEL_DATA(TCaHasAlignedSteelExtendShapeData)
// SLSI: the bar the guide line passes; ELSI: the bar projected onto it; LSI,
// LEI: the bars that give its direction.
KVLD_LONG_STEEL_DATA(TCaSteelAlignExtendShapeData)

#undef KVLD_LONG_STEEL_DATA

namespace kvld {
// A long-bar graphic whose extended data is TData.
template <class TData> class TLongSteelKind : public TCaLongSteelShape {
public:
    explicit TLongSteelKind(TCaShapeData* Data) : TCaLongSteelShape(Data) {}
    std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() override { return MakeObject<TData>(); }

protected:
    TData* KindData() const { return ExtendDataAs<TData>(); }
    std::int32_t Ref(int Index) const { return KindData() ? KindData()->GetRef(Index) : 0; }
    double Real(int Index) const { return KindData() ? KindData()->GetReal(Index) : 0; }
    // The centres of the bars of the first two numbers; false unless both are found.
    bool FirstTwoCentres(double& X1, double& Y1, double& X2, double& Y2)
    {
        return CentreOf(Ref(0), X1, Y1) && CentreOf(Ref(1), X2, Y2);
    }
    // Any of the first Count bars needs recalculation.
    bool AnyRefNeedsRecalc(int Count)
    {
        for (int i = 0; i < Count; ++i)
            if (ShapeNeedsRecalc(Ref(i)))
                return true;
        return false;
    }
};
} // namespace kvld

// What every kind declares over its extended data.
#define KVLD_LONG_STEEL_KIND(Name, Data)                                                                              \
    KVLD_CLASS(Name, TCaLongSteelShape)                                                                                \
                                                                                                                       \
public:                                                                                                                \
    explicit Name(TCaShapeData* ShapeData) : kvld::TLongSteelKind<Data>(ShapeData) {}                                 \
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::SteelGraphicClassOf<Name>(); }     \
    kvld::TColor32 GetDrawColor() override;                                                                           \
    kvld::TColor32 GetTextColor() override;                                                                           \
    bool NeedsRecalc() override;                                                                                       \
    int Recalculate() override;

// On corner point PSPI, which follows the bar's own number.
class TCaFormalCornerSteelShape : public kvld::TLongSteelKind<TCaFormalCornerSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaFormalCornerSteelShape, TCaFormalCornerSteelExtendShapeData)
    void SetSteelIndex(std::int32_t Index) override;
};

// Where the line through bars SSI and SEI crosses the line through ESI and EEI.
class TCaExtendCornerSteelShape : public kvld::TLongSteelKind<TCaExtendCornerSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaExtendCornerSteelShape, TCaExtendCornerSteelExtendShapeData)
    std::int32_t GetSSI() const { return Ref(0); }
    std::int32_t GetSEI() const { return Ref(1); }
    std::int32_t GetESI() const { return Ref(2); }
    std::int32_t GetEEI() const { return Ref(3); }
    // Built on the two lines (S1, S2) and (E1, E2), either line first.
    bool MatchesCorner(std::int32_t S1, std::int32_t S2, std::int32_t E1, std::int32_t E2) const;
};

// Scale of the way from bar SLSI to bar ELSI.
class TCaSideSteelShape : public kvld::TLongSteelKind<TCaSideSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaSideSteelShape, TCaSideSteelExtendShapeData)
    // SLSI and ELSI are the two bars, in either order.
    bool IsOnEdge(std::int32_t StartSIX, std::int32_t EndSIX) override;
};

// X of bar ELSI, Y of bar SLSI.
class TCaAlignSteelShape : public kvld::TLongSteelKind<TCaAlignSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaAlignSteelShape, TCaAlignSteelExtendShapeData)
};

// Stays where it was placed.
class TCaPointSteelShape : public kvld::TLongSteelKind<TCaPointSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaPointSteelShape, TCaPointSteelExtendShapeData)
};

// The side bar's point, by another formula.
class TCaScaleSteelShape : public kvld::TLongSteelKind<TCaScaleSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaScaleSteelShape, TCaScaleSteelExtendShapeData)
};

// DisWay from bar RI in the direction Radian (Y decreasing for positive
// angles); the centre is computed afresh on every call.
class TCaOffsetSteelShape : public kvld::TLongSteelKind<TCaOffsetSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaOffsetSteelShape, TCaOffsetSteelExtendShapeData)
    // The stored centre when the reference bar cannot be found.
    bool TryGetCenter(double& X, double& Y) override;
};

// Stays where it was placed, naming the bars it was aligned with.
class TCaHasAlignedSteelShape : public kvld::TLongSteelKind<TCaHasAlignedSteelExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaHasAlignedSteelShape, TCaHasAlignedSteelExtendShapeData)
};

// The foot of bar ELSI on the line through bar SLSI parallel to LSI-LEI.
class TCaSteelShapeAlign : public kvld::TLongSteelKind<TCaSteelAlignExtendShapeData> {
    KVLD_LONG_STEEL_KIND(TCaSteelShapeAlign, TCaSteelAlignExtendShapeData)
};

#undef KVLD_LONG_STEEL_KIND

namespace kvld {
// Enters the long-bar graphics and their extended data in the registries.
void RegisterLongSteelClasses();
} // namespace kvld

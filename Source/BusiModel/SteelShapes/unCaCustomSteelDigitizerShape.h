#pragma once
// One bar, steel line or hoop in a component's cross-section: a plan shape whose
// data carries the bar's diameter and grade letter and whose graphic says what
// kind of bar it is. Bars refer to each other by their steel index SIX, handed
// out by the steel shape manager whose lists hold them, and ask the manager for
// the positions they follow.
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class ICaSteelShapeManager;

// The nearest owner above Object that is a steel shape manager; the walk stops
// at an owner that is no model item. nullptr when none.
ICaSteelShapeManager* FindSteelShapeManagerAbove(const TObject* Object);

class TCaCustomSteelDigitizerShapeData : public TCaDigitizerShapeData {
    KVLD_CLASS(TCaCustomSteelDigitizerShapeData, TCaDigitizerShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaCustomSteelDigitizerShapeData() = default;

    double GetDiameter() const { return FDiameter; }
    void SetDiameter(double Value) { FDiameter = Value; }
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }

    // The plan-shape data's copy, and Diameter and SteelLevel of steel data.
    void Assign(TObject* Source) override;
    // <ShapeData ID Locked LockedPoint RA Diameter SteelLevel><PointList/><ExShapeData/></ShapeData>
    int SaveToStream(kvld::TStream* Stream) override;
    // Locked is required; LockedPoint, RA, Diameter and SteelLevel are read
    // together and all fall back (false, 0, 20, "B") when one is missing or bad.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    double FDiameter = 0;
    kvld::PageString FSteelLevel;
};

class TCaCustomSteelDigitizerShape : public TCaDigitizerShape {
    KVLD_CLASS(TCaCustomSteelDigitizerShape, TCaDigitizerShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaCustomSteelDigitizerShape();

    std::int32_t GetSIX() const { return FSIX; }
    // SIX, then the steel graphic's own index.
    void SetSteelIndex(std::int32_t Index);
    bool GetValid() const { return FValid; }
    void SetValid(bool Value) { FValid = Value; }
    bool GetNeedReCalc() const { return FNeedReCalc; }
    void SetNeedReCalc(bool Value) { FNeedReCalc = Value; }
    // A hoop drawn round the formal corner bars of a rectangular section.
    bool GetCornerHoop() const { return FCornerHoop; }
    void SetCornerHoop(bool Value) { FCornerHoop = Value; }

    // 20 and "B" when the data is of another class.
    double GetDiameter() const;
    void SetDiameter(double Value);
    std::string GetSteelLevel() const;
    void SetSteelLevel(std::string_view Value);
    TCaCustomSteelDigitizerShapeData* GetSteelData() const;

    ICaSteelShapeManager* FindSteelShapeManager() const { return FindSteelShapeManagerAbove(this); }
    // The manager's RecalcAll; false without a manager.
    bool ManagerNeedsRecalc() const;
    bool NeedsRecalc() const { return FNeedReCalc || ManagerNeedsRecalc(); }
    // When needed, the graphic recalculates and NeedReCalc stays set until the
    // manager's prune; the graphic's answer, else 0.
    int Recalculate();
    // False when SIX is below Index (unsigned); else the extended data's answer.
    bool RefersToSteel(std::int32_t Index);
    // The next number of the first owner that gives out numbers.
    void AssignSteelIndexFromOwner();
    // Set while the shape reads its graphic, so that the new graphic keeps the
    // extended data read before it.
    bool IsReadingGraphic() const { return FReadingGraphic; }

    void SetOwner(TObject* Owner) override;
    // Leaving a section list needs none of a plan shape's clean-up.
    void BeforeRemove(TObject*) override {}
    void Assign(TObject* Source) override;
    // Only a valid bar draws, and only its graphic.
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;

    // Nothing at all unless the list gave the element name.
    int SaveToStream(kvld::TStream* Stream) override;
    // ID, SIX and Valid are required; NeedReCalc is true when missing or bad.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::int32_t FSIX = 0;
    bool FValid = true;
    bool FNeedReCalc = true;
    bool FReadingGraphic = false;
    bool FCornerHoop = false;
};

// The base of the extended data of every bar, line and hoop kind. Stored as
// <ExShapeData ExtendType [own attributes]/>.
class TCaBaseSteelExtendShapeData : public TCaExtendShapeData {
    KVLD_CLASS(TCaBaseSteelExtendShapeData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseSteelExtendShapeData() = default;

    // Whether the bar refers to the bar numbered Index; false here.
    virtual bool RefersToSteel(std::int32_t) const { return false; }

    int SaveToStream(kvld::TStream* Stream) override;
};

// The base of the bar, line and hoop graphics.
class TCaCustomSteelShapeGraphic : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaCustomSteelShapeGraphic, TCaDigitizerShapeGraphic)

public:
    explicit TCaCustomSteelShapeGraphic(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    // Opaque blue when selected, else opaque white.
    virtual kvld::TColor32 GetDrawColor();
    // Opaque white.
    virtual kvld::TColor32 GetTextColor();
    virtual void SetSteelIndex(std::int32_t) {}
    // Whether a bar it follows needs recalculation; false here.
    virtual bool NeedsRecalc() { return false; }
    // 0, nothing moved here.
    virtual int Recalculate() { return 0; }
    // A new extended data of the graphic's kind.
    virtual std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() = 0;

    // The shape data gets a fresh extended data of the graphic's kind, unless
    // the shape is reading its graphic or the data already has that kind.
    void InstallExtendShapeData();
    // The manager on the owner chain, looked up on each call (the graphic
    // keeps no reference that could outlive the manager).
    ICaSteelShapeManager* GetSteelShapeManager() const { return FindSteelShapeManagerAbove(this); }
    // The shape data's extended data as its kind T; nullptr when it is another.
    template <class T> T* ExtendDataAs() const;
    double GetSteelDiameter() const;

    void Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) override {}
    std::uint8_t HitTestVertex(double, double, double) override { return 0; }
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
};

namespace kvld {
// The class record of a steel graphic: made over the shape data, then given
// its extended data.
template <class T> const TShapeGraphicClass* SteelGraphicClassOf()
{
    static const TShapeGraphicClass record{&T::StaticClassInfo(), [](TCaShapeData* Data) -> TCaShapeGraphic* {
                                               T* graphic = NewObject<T>(Data);
                                               graphic->InstallExtendShapeData();
                                               return graphic;
                                           }};
    return &record;
}
// Opaque colours of the section shapes.
inline constexpr TColor32 kSteelBlue = 0xFF0000FF;
inline constexpr TColor32 kSteelWhite = 0xFFFFFFFF;
inline constexpr TColor32 kSteelRed = 0xFFFF0000;
inline constexpr TColor32 kSteelCyan = 0xFF00FFFF;
inline constexpr TColor32 kSteelYellow = 0xFFFFFF00;
inline constexpr TColor32 kSteelMagenta = 0xFFFF00FF;
inline constexpr TColor32 kSteelBlack = 0xFF000000;
} // namespace kvld

template <class T> T* TCaCustomSteelShapeGraphic::ExtendDataAs() const
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    return data ? dynamic_cast<T*>(data->GetExtendShapeData()) : nullptr;
}

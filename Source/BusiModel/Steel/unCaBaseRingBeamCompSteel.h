#pragma once
// The straight longitudinal bars of ring beams and lintels (and the base of
// coping bars): the bar's run between two plan points, what each end meets (a
// support, a T junction or an L corner with other ring beams) and by how much
// it is extended there, and its place across the section. From these it
// computes its net length; most of its variables are ring-beam settings.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseRingBeamCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseRingBeamCompSteel, TCaBaseCompSteel)

public:
    // What an end meets.
    enum : std::int16_t { kFreeEnd = 0, kSupportEnd = 1, kTJunctionEnd = 2, kLCornerEnd = 3 };

    TCaBaseRingBeamCompSteel();

    TCaPoint& GetStartPoint() { return FStartPoint; }
    TCaPoint& GetEndPoint() { return FEndPoint; }
    // 0 none, 1 first edge bar, 2 second edge bar (or a single one), 3 middle bar.
    std::int16_t GetBarPosition() const { return FBarPosition; }
    void SetBarPosition(std::int16_t Value) { FBarPosition = Value; }
    std::int16_t GetStartEndType() const { return FStartEndType; }
    void SetStartEndType(std::int16_t Value) { FStartEndType = Value; }
    std::int16_t GetEndEndType() const { return FEndEndType; }
    void SetEndEndType(std::int16_t Value) { FEndEndType = Value; }
    double GetStartExtension() const { return FStartExtension; }
    void SetStartExtension(double Value) { FStartExtension = Value; }
    double GetEndExtension() const { return FEndExtension; }
    void SetEndExtension(double Value) { FEndExtension = Value; }
    double GetStartAngle() const { return FStartAngle; }
    void SetStartAngle(double Value) { FStartAngle = Value; }
    double GetEndAngle() const { return FEndAngle; }
    void SetEndAngle(double Value) { FEndAngle = Value; }
    double GetSlantAngle() const { return FSlantAngle; }
    void SetSlantAngle(double Value) { FSlantAngle = Value; }
    // The plan shapes met at the ends and crossed by a slant added bar; kept
    // by their ID paths, so a shape freed meanwhile is simply not found.
    TObject* GetStartNeighbour() const { return Resolve(FStartNeighbour); }
    void SetStartNeighbour(TObject* Shape) { FStartNeighbour = PathOf(Shape); }
    TObject* GetEndNeighbour() const { return Resolve(FEndNeighbour); }
    void SetEndNeighbour(TObject* Shape) { FEndNeighbour = PathOf(Shape); }
    TObject* GetSlantNeighbour() const { return Resolve(FSlantNeighbour); }
    void SetSlantNeighbour(TObject* Shape) { FSlantNeighbour = PathOf(Shape); }

    void SetCompSteelType(std::string_view Value) { TCaBaseCompSteel::SetCompSteelType(Value); }
    // Run, end kinds, extensions and neighbours of another ring beam bar.
    void CopyEndsFrom(TCaBaseRingBeamCompSteel* Bar);

    // The run with the adjustments at its ends, rounded to the project's
    // precision of lengths; 0 for kinds without a run.
    virtual double GetNetLength();
    // A number, a variable name, or a number times a variable name (either way round).
    bool EvaluateSettingFormula(std::string_view Text, double& Value);
    // The slant added bar ("斜加筋") across a corner; 0 for other bars.
    double GetSlantLength();
    std::string GetStartNeighbourCategory() const;
    std::string GetStartNeighbourSubClass() const;
    std::string GetEndNeighbourCategory() const;
    std::string GetEndNeighbourSubClass() const;
    bool IsStartAnchoring() const;
    bool IsEndAnchoring() const;
    // A component the ring beam calculation never takes as a support.
    static bool IsIgnoredSupport(std::string_view Category, std::string_view SubClass);

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // Numbered after the bars of the same code already in the list.
    void SetOwner(TObject* Owner) override;

private:
    double EndAdjust(std::int16_t EndType, double Extension);
    // The ring-beam setting of the code; empty when none.
    std::string Setting(std::string_view Code);
    // The ring-beam variable of the table; Known false for other names.
    bool RingBeamVariable(std::string_view Name, double& Value, std::string* Text, bool& Known);
    TObject* Resolve(const kvld::PageString& Path) const;
    static std::string PathOf(TObject* Shape);

    TCaPoint FStartPoint;
    TCaPoint FEndPoint;
    std::int16_t FBarPosition = 0;
    std::int16_t FStartEndType = kFreeEnd;
    std::int16_t FEndEndType = kFreeEnd;
    double FStartExtension = 0;
    double FEndExtension = 0;
    double FStartAngle = 0;
    double FEndAngle = 0;
    double FSlantAngle = 0;
    kvld::PageString FStartNeighbour;
    kvld::PageString FEndNeighbour;
    kvld::PageString FSlantNeighbour;
};

// The bar factory of ring beams and lintels, with a table of its own.
class TCaRingBeamCompSteelFactory : public TCaGirderCompSteelFactory {
    KVLD_CLASS(TCaRingBeamCompSteelFactory, TCaGirderCompSteelFactory)

public:
    static TCaRingBeamCompSteelFactory& GetInstance();

protected:
    TTable& Table() const override;
};

TCaRingBeamCompSteelFactory& GetRingBeamCompSteelFactory();

// The factory under "圈梁" and "过梁" and the ring beam bar kinds in it; the
// reverse, for shut-down.
void RegisterRingBeamSteelClasses();
void UnregisterRingBeamSteelClasses();

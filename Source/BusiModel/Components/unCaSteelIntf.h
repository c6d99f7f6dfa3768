#pragma once
// The steel face of a component: what its bars ask about its spans, supports,
// elevation steps, section and seismic grade while they compute their lengths.
// Span numbers are texts of 1-based numbers ("1" for the first span); lengths
// are in mm unless a unit is answered. The components that carry bars offer
// it (the project component answers it from its spans, supports and
// parameters); a bar whose component does not answers as if it had none.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class ICaSteel {
public:
    virtual std::string GetCompSubClass() = 0;
    // True unless the seismic grade is "非抗震".
    virtual bool IsSeismic() = 0;
    // The parameter "类别"; "基础主梁" without one.
    virtual std::string GetFoundationBeamKind() = 0;
    // The parameter "保护层厚度" as a number.
    virtual double GetCoverThickness() = 0;
    // The width b of the beam's section.
    virtual double GetBeamWidth() = 0;
    // The parameter "顶层连梁" is "是" (any case).
    virtual bool IsTopCouplingBeam() = 0;

    // ---- Drawn shape ----
    // The clear lengths (mm, whole numbers as texts) between the points where
    // the plan shape meets other components: Whole, the one length from the
    // first to the last such point when positive; otherwise one per piece
    // between two different components (or free ends), pieces of 0 left out.
    // The list is emptied first; nothing without a drawn shape.
    virtual void GetNetLengths(bool Whole, std::vector<std::string>& Lengths) = 0;
    // The start and the end of the plan shape on its floor lie in a hidden
    // pillar ("暗柱") that meets it; both false without a plan shape.
    virtual void GetHiddenPillarEnds(bool& AtStart, bool& AtEnd) = 0;
    // The first and the last point where the plan shape meets others belong
    // to another component (not a free end); both false without a shape.
    virtual void GetJoinedEnds(bool& AtStart, bool& AtEnd) = 0;

    // ---- Spans ----
    // The span component's "梁长" × 1000 in "mm"; false when it cannot answer.
    virtual bool GetBeamLength(std::string_view Span, double& Value, std::string& Unit) = 0;
    // The clear length of the span between its supports, 0 for a span its
    // floor does not have; false without a drawn shape or span number.
    virtual bool GetSpanNetLength(std::string_view Span, double& Value, std::string& Unit) = 0;
    // The length from span First to span Last (mm); false for an empty range.
    virtual bool GetSpansLength(int First, int Last, double& Value) = 0;
    // 0 both ends supported, 1 start unsupported, 2 end unsupported, 3 neither.
    virtual int GetSpanSupportKind(std::string_view Span) = 0;
    // The smaller of "起点高" and "终点高" of the span's section.
    virtual double GetPolygonMinEndHeight(std::string_view Span) = 0;
    // The span section's "h" (the smaller of two heights); 0 without a section.
    virtual double GetSpanSectionHeight(std::string_view Span) = 0;

    // ---- Supports ----
    // The component at the start or end support of the span; nullptr when none.
    virtual TObject* GetSpanStartSupport(std::string_view Span) = 0;
    virtual TObject* GetSpanEndSupport(std::string_view Span) = 0;
    // The code the support reports; 0 when the span or its support is missing.
    virtual int GetSpanStartSupportCode(std::string_view Span) = 0;
    virtual int GetSpanEndSupportCode(std::string_view Span) = 0;
    // The width of the support at the start or end of the span along the beam.
    virtual double GetSpanStartSupportWidth(int Span) = 0;
    virtual double GetSpanEndSupportWidth(int Span) = 0;
    // The width along the beam axis of a support drawn on a sheet; false when
    // Support is not a drawn component.
    virtual bool GetSupportWidthAlongBeam(TObject* Support, double& Width) = 0;
    // The length of a wall or wall beam along the beam at the span's start
    // (AtStart 1) or end (0); 0 when none.
    virtual double GetWallLengthAtSpanEnd(int AtStart, std::string_view Span) = 0;

    // ---- Elevation steps between neighbouring spans ----
    // |left's end top − right's start top|; 0 when the difference exceeds the
    // right span's tolerance, else 1.
    virtual int GetSpanTopStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                               bool& LeftIsHigher) = 0;
    virtual int GetSpanBottomStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                                  bool& Flag) = 0;
    // Bars pass the support between SpanA and SpanB: the tops (or the bottoms)
    // meeting there, SpanA's end (its start when that end hangs free) against
    // SpanB's start, differ by no more than |w − 50| / 6, w the width of SpanB's
    // start support. Offset is their difference; FirstIsBig tells that SpanA's
    // top is the higher (its bottom the lower).
    virtual bool CheckSpanContinuity(std::string_view SpanA, std::string_view SpanB, double& Offset,
                                     bool& FirstIsBig, bool Bottom) = 0;

    // ---- Walls and labels ----
    // The span's line meets, at its start (AtStart) or end, a concrete wall of
    // the floor linked to it that runs parallel to it.
    virtual bool IsSpanEndAlongWall(std::string_view Span, bool AtStart) = 0;
    // A label of the span, or else the collective label, holds torsion bars ("N").
    virtual bool HasTorsionBars(std::string_view Span) = 0;

protected:
    ~ICaSteel() = default;
};

namespace kvld {

// The steel face of a component; nullptr for none or one without it.
inline ICaSteel* SteelIntfOf(TObject* Component) { return dynamic_cast<ICaSteel*>(Component); }

} // namespace kvld

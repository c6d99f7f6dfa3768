#pragma once
// Recognises the main bars of slabs on a CAD slab-reinforcement drawing. The
// user picks one bar polyline and one bar label; every like entity of their
// layers joins. Bars are told apart by the support lines they cross at right
// angles: ordinary bars are grouped, each roughly horizontal bar with the
// roughly vertical bars crossing it, into one result per slab panel; a bar
// reaching more than 400 past its last support is a span bar with the two
// lengths written beside it. Drawing coordinates throughout; the engine makes
// no model object.
#include "BusiModel/CadRecognition/kvldBarPolylines.h"
#include "BusiModel/CadRecognition/kvldCadEntityList.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One bar of a recognition: the longest segment of its polyline.
class TCaSteelLine : public TObject {
    KVLD_CLASS(TCaSteelLine, TObject)

public:
    GPointF StartPoint;
    GPointF EndPoint;
    kvld::cad::TCadEntityHandle Polyline;
    // 0 for a bar of four vertices (a top bar with two hook legs), 1 otherwise.
    std::uint8_t HookKind = 0;
    std::string Label;
    // Put into a result as a crossing bar.
    bool Taken = false;
};

// A roughly horizontal bar with the bars crossing it; the three arrays are
// parallel.
class TCaDistinguishResult : public TObject {
    KVLD_CLASS(TCaDistinguishResult, TObject)

public:
    GLineEquation LineEquation;
    GLineSeg Segment;
    TArrayGLineSeg CrossSegments;
    std::uint8_t HookKind = 0;
    std::string Label;
    std::vector<std::string> CrossLabels;
    std::vector<std::uint8_t> CrossHookKinds;
};

// A span bar, its start the left end.
class TCaDistinguishResult_Span : public TObject {
    KVLD_CLASS(TCaDistinguishResult_Span, TObject)

public:
    GLineSeg Segment;
    std::string LeftLabel = "0";
    std::string RightLabel = "0";
    std::string Label;
};

class TCaBoardSupportSteelDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaBoardSupportSteelDistinguish, TCaCADDistinguishBase)

public:
    // What a polyline is to the recognition.
    enum TBarClass : int { kBarLine = 0, kSpanBarLine = 1, kNotBarLine = 2 };

    explicit TCaBoardSupportSteelDistinguish(TObject* Command = nullptr);

    // The text or bar polyline at the drawing point, after every like entity
    // of its layer joined; none when nothing suitable lies there.
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect&, std::string&) override {}

    void Clear();
    // -1 without a label, -2 with labels but no ordinary bar, 0 with both.
    int GetPickState() const;
    // True when a result or a span result exists afterwards.
    bool Recognize();

    // Whether a text is a code of the slab steel name table; false when unset.
    std::function<bool(std::string_view)> OnCheckCode;

    const std::vector<std::unique_ptr<TCaDistinguishResult>>& Results() const { return FResults; }
    const std::vector<std::unique_ptr<TCaDistinguishResult_Span>>& SpanResults() const { return FSpanResults; }
    const kvld::TCadEntityList& BarPolylines() const { return FBarPolylines; }
    const kvld::TCadEntityList& SpanPolylines() const { return FSpanPolylines; }
    const kvld::TCadEntityList& LabelTexts() const { return FLabelTexts; }

    TBarClass ClassifyBarPolyline(const kvld::cad::TCadEntity* Polyline) const;
    // The first label text within 400 of the segment, turned as the segment,
    // holding "@" or a table code; empty without one.
    std::string FindBarLabel(const GLineSeg& Segment, const kvld::TCadEntityList& Texts) const;

private:
    // The label texts with an index over their box centres, in the order of
    // the collected labels.
    struct TLabels {
        std::vector<const kvld::cad::TCadEntity*> Texts;
        kvld::TReachIndex Near;
    };
    TLabels LabelsOf(const kvld::TCadEntityList& Texts) const;
    std::string FindBarLabel(const GLineSeg& Segment, const TLabels& Labels) const;
    std::optional<kvld::cad::TCadEntityHandle> FindNearestEntity(double X, double Y) const;
    std::optional<kvld::bars::TSupportLines> SupportLines() const;
    TBarClass ClassifyBarPolyline(const kvld::cad::TCadEntity* Polyline, const kvld::bars::TSupportLines& Lines) const;
    TBarClass CheckBarPolyline(const kvld::cad::TCadEntity& Polyline, const kvld::bars::TSupportLines& Lines) const;
    static std::vector<GPointF> FindCrossingPoints(const GLineSeg& Segment, const kvld::bars::TSupportLines& Lines);
    void CollectLikeBarPolylines(const kvld::cad::TCadEntityHandle& Sample);
    bool IsCodeLabel(std::string_view Text) const { return OnCheckCode && OnCheckCode(Text); }
    void BuildSteelLines(const TLabels& Labels, std::vector<std::unique_ptr<TCaSteelLine>>& Horizontal,
                         std::vector<std::unique_ptr<TCaSteelLine>>& Vertical) const;
    std::unique_ptr<TCaDistinguishResult> BuildResult(const std::vector<TCaSteelLine*>& Group) const;
    void AddSpanResult(const kvld::cad::TCadEntityHandle& Polyline, const TLabels& Labels);
    void AssignSpanLengths(TCaDistinguishResult_Span& Span, const TLabels& Labels) const;

    std::vector<std::unique_ptr<TCaDistinguishResult_Span>> FSpanResults;
    std::vector<std::unique_ptr<TCaDistinguishResult>> FResults;
    kvld::TCadEntityList FBarPolylines;
    kvld::TCadEntityList FSpanPolylines;
    kvld::TCadEntityList FLabelTexts;
};

#pragma once
// Recognises slab negative bars on a CAD slab plan. A bar is a polyline of four
// vertices (the bar with a hook at each end) crossing the edge lines of a beam
// or a wall; its notation ("B12@250") and its lengths past the support are
// texts beside it. The user picks one sample of each: every entity of the
// sample's layer and class is collected, polylines are kept as bars by how they
// cross the support lines, texts are filed as notations or as lengths (all
// digits), and each bar is then paired with the texts near it. Coordinates are
// those of the drawing.
#include "BusiModel/CadRecognition/kvldBarPolylines.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// A collected text: a bar notation, or a length beside a bar.
class TCaBearingLabel : public TObject {
    KVLD_CLASS(TCaBearingLabel, TObject)

public:
    std::string Text;
    // The centre of the text's box.
    double X = 0;
    double Y = 0;
    // Degrees; kept for the command that places the bar.
    double Rotation = 0;
    kvld::cad::TCadEntityHandle TextEntity;
    // Given to a bar already: one text serves one bar.
    std::uint8_t Used = 0;
};

// A collected bar: its longest segment, the support it crosses and the side
// the slab lies on.
class TCaBearingLine : public TObject {
    KVLD_CLASS(TCaBearingLine, TObject)

public:
    // Two-sided: across its support; one-sided with the support at its end or
    // at its start.
    static constexpr std::uint8_t kTwoSided = 0;
    static constexpr std::uint8_t kSupportNearEnd = 1;
    static constexpr std::uint8_t kSupportNearStart = 2;

    // Horizontal bars run left to right, vertical bars top to bottom.
    GPointF Start;
    GPointF End;
    GLineSeg Support;
    kvld::cad::TCadEntityHandle Polyline;
    std::uint8_t Reserved = 0;
    std::uint8_t Side = kTwoSided;
};

// A bar with the texts paired to it; any label may be missing.
class TCaBearingObject : public TObject {
    KVLD_CLASS(TCaBearingObject, TObject)

public:
    const TCaBearingLine* Line = nullptr;
    const TCaBearingLabel* LeftLabel = nullptr;
    const TCaBearingLabel* RightLabel = nullptr;
    const TCaBearingLabel* NameLabel = nullptr;
};

// Owning lists, in the order of collection.
using TCaBearingLabelList = std::vector<std::unique_ptr<TCaBearingLabel>>;
using TCaBearingLineList = std::vector<std::unique_ptr<TCaBearingLine>>;
using TCaBearingObjectList = std::vector<std::unique_ptr<TCaBearingObject>>;

class TCaDistinguishBoardBearing : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaDistinguishBoardBearing, TCaCADDistinguishBase)

public:
    // What a polyline is to the recognition.
    enum TBarClass : int { kNotBar = 0, kOneSided = 1, kTwoSided = 2 };

    explicit TCaDistinguishBoardBearing(TObject* Command = nullptr);

    // The text or bar polyline at the drawing point, after every entity of its
    // layer and class is collected; none when nothing suitable lies there.
    std::optional<kvld::cad::TCadEntityHandle> PickEntity(double X, double Y);
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override { return PickEntity(X, Y); }
    // Reads no text.
    void GetTextInRect(const kvld::TCadRect&, std::string&) override {}

    void ClearCollection();
    // -1 without a notation, -2 with notations but no bar, 0 with both.
    int GetPickState() const;
    // Pairs every collected bar with its texts; true when a bar was paired.
    bool BuildBearings();

    const TCaBearingLabelList& GetNameLabels() const { return FNameLabels; }
    const TCaBearingLabelList& GetDimensionLabels() const { return FDimensionLabels; }
    const TCaBearingLineList& GetBearingLines() const { return FBearingLines; }
    // In the order of the bars.
    const TCaBearingObjectList& GetBearingObjects() const { return FBearingObjects; }

    // The crossings of a bar's longest segment with the support lines; for a
    // one-sided bar Crossing is where it meets its support.
    struct TClassification {
        TBarClass Class = kNotBar;
        std::size_t Segment = 0;
        GPointF Crossing;
        GLineSeg Support;
    };
    TClassification ClassifyBarPolyline(const kvld::cad::TCadEntity& Polyline) const;

    // Every character a digit; the empty text too.
    static bool IsDigitText(std::string_view Text);

private:
    std::optional<kvld::cad::TCadEntityHandle> FindEnclosingEntity(double X, double Y) const;
    void CollectSameKind(const kvld::cad::TCadEntityHandle& Sample);
    // The crossing points, 1 to 3 of them, or none when the bar crosses no
    // support or too many.
    static std::vector<GPointF> FindSupportCrossings(const GLineSeg& Bar, const kvld::bars::TSupportLines& Lines,
                                                     GLineSeg& Support);
    std::optional<kvld::bars::TSupportLines> SupportLines() const;
    static TClassification ClassifyBarPolyline(const kvld::cad::TCadEntity& Polyline,
                                               const kvld::bars::TSupportLines& Lines);
    void AddLabel(const kvld::cad::TCadEntityHandle& Handle, const kvld::cad::TCadEntity& Text);
    void AddBearingLine(const kvld::cad::TCadEntityHandle& Handle, const kvld::cad::TCadEntity& Polyline,
                        const TClassification& Class);
    void AssignNameLabel(TCaBearingObject& Object, const kvld::TReachIndex& Near);
    void AssignDimensionLabels(TCaBearingObject& Object, const kvld::TReachIndex& Near);
    // The entities collected as labels and as bars, so that a second pick of
    // the same layer adds none twice.
    using THandleKey = std::tuple<int, std::size_t, std::uint64_t>;
    static THandleKey KeyOf(const kvld::cad::TCadEntityHandle& Handle);
    std::set<THandleKey> FLabelKeys;
    std::set<THandleKey> FLineKeys;

    TCaBearingLabelList FNameLabels;
    TCaBearingLabelList FDimensionLabels;
    TCaBearingLineList FBearingLines;
    TCaBearingObjectList FBearingObjects;
};

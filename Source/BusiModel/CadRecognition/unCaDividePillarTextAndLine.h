#pragma once
// Closes the segments picked on a drawing (the outlines of irregular pillars,
// pile caps or footings) into outlines and hands every picked text to its
// outline: the one a leader joins it to, else the nearest within
// MaxTextDistance. On request it also hands the small round entities (circles,
// thin light polylines: piles) to the outline holding them, or removes the
// outlines that lie inside others. Drawing units throughout.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/unCaMatchedEntity.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <vector>

namespace kvld {
// Merges runs of parallel segments from the last towards the first: where
// segment k is parallel to k - 1 (within 0.01), k - 1 takes the end of k and k
// goes. The closing pair (last, first) is left alone.
void MergeParallelSegments(std::vector<GLineSeg>& Segments);
} // namespace kvld

class TCaDividePillarTextAndLine {
public:
    static constexpr unsigned char kModeNone = 0;
    static constexpr unsigned char kModeInner = 1;
    static constexpr unsigned char kModeNested = 2;
    // A light polyline wider than this is drawn, not a pile.
    static constexpr double kMaxInnerWidth = 5;
    static constexpr double kTextLineReach = 300;
    static constexpr double kLooseLeaderReach = 500;

    double MaxTextDistance = 3000;
    unsigned char Mode = kModeNone;

    // Loops := the closed loops of the segments, LooseSegments := the rest.
    void ClassifySegments(const std::vector<GLineSeg>& Segments);
    // Appends an outline per closed loop of Segments and hands out the texts
    // (and, by Mode, the extra entities). Lines (leaders) and Extras may be
    // missing. Nothing happens for fewer than three segments.
    void Divide(const std::vector<GLineSeg>& Segments, const std::vector<kvld::cad::TCadEntity>& Texts,
                const std::vector<kvld::cad::TCadEntity>* Lines,
                const std::vector<kvld::cad::TCadEntity>* Extras);
    // 0 inside or on the boundary (within 1e-4); else the distance to the
    // nearest edge, the closing one included.
    static double DistanceToPolygon(const TArrayGPointF& Polygon, const GPointF& Point);

    TCaMatchedEntityList& GetOutlines() { return FOutlines; }
    const TCaMatchedEntityList& GetOutlines() const { return FOutlines; }
    const TGCompLineSegList& GetLooseSegments() const { return FLooseSegments; }
    const TGCompLoopList& GetLoops() const { return FLoops; }

    // A leader of two lines: one meeting the outline, one near the text,
    // crossing each other.
    static bool IsTwoLineLeader(const TArrayGPointF& Outline, const GPointF& TextAt,
                                const std::vector<kvld::cad::TCadEntity>* Lines);
    // A loose segment with its near end within 500 of the outline and its far
    // end within 500 of the text's box.
    bool IsLooseSegmentLeader(const TArrayGPointF& Outline, const kvld::cad::TCadBox& TextBox) const;

private:
    // The outlines, lines and loose segments by their boxes, for one division.
    struct TReach;
    void MakeOutlines();
    void HandOutText(const kvld::cad::TCadEntity& Text, const TReach& Reach);
    bool IsLeader(std::size_t Outline, const GPointF& TextAt, const kvld::cad::TCadBox& TextBox, const TReach& Reach) const;
    void HandOutInnerEntities(const std::vector<kvld::cad::TCadEntity>& Extras, const TReach& Reach);
    void RemoveNestedOutlines(const TReach& Reach);

    TCaMatchedEntityList FOutlines;
    TGCompLineSegList FLooseSegments;
    TGCompLoopList FLoops;
};

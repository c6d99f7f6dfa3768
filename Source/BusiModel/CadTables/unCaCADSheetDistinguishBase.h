#pragma once
// Reads a table drawn as lines and texts inside the box the user framed: the
// ends of the ruling lines give the row and column lines, and every cell takes
// the texts that start inside it. The reader knows nothing of what the table
// means; captions and checks come later, in the confirm grid.
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Components/unCaCADSheetData.h"

#include <vector>

struct TCaSimplePoint {
    double X = 0;
    double Y = 0;
};

namespace kvld {
// One table line, in the order of the entity's ends.
struct TCadSheetSegment {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};
} // namespace kvld

class TCaCADSheetDistinguishBase : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaCADSheetDistinguishBase, TCaCADDistinguishBase)

public:
    explicit TCaCADSheetDistinguishBase(TObject* Command);

    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;

    // Box to zeros, tolerance to 10, every list emptied.
    void Reset();
    void SetBoxMin(TCaSimplePoint Point) { FBoxMin = Point; }
    void SetBoxMax(TCaSimplePoint Point) { FBoxMax = Point; }
    int GetLineTolerance() const { return FLineTolerance; }
    // Collects, builds the text records and fills the sheet; nothing without one.
    void Distinguish(TCaCADSheetData* Sheet);

    // Strictly inside on all four sides.
    bool IsInsideBox(double X, double Y) const;
    // Long enough and with an end inside the box.
    bool IsTableLine(const kvld::TCadSheetSegment& Segment) const;
    // Puts the text 10 units below the nearest ruling line above its centre.
    void SnapTextBelowLine(TCaCADSheetBaseText& Text) const;
    // Lines from coordinates sorted along the axis (X when ByX).
    static std::vector<double> BuildGridLines(const std::vector<TCaSimplePoint>& Sorted, bool ByX);
    // Removes, from the last point to the first, a point whose coordinate lies
    // within 0.1 of a point before it.
    static void RemoveDuplicateCoords(std::vector<TCaSimplePoint>& Points, bool ByX);

    const std::vector<kvld::TCadSheetSegment>& GetSegments() const { return FSegments; }
    const std::vector<TCaCADSheetBaseText>& GetTexts() const { return FTexts; }
    const std::vector<double>& GetColumnLines() const { return FColumnLines; }
    const std::vector<double>& GetRowLines() const { return FRowLines; }

private:
    void CollectEntities();
    void BuildTexts();
    void BuildSheet(TCaCADSheetData& Sheet);
    void AddSegment(const kvld::TCadSheetSegment& Segment);
    TCaCADSheetBaseText ReadTextEntity(const kvld::cad::TCadEntity& Entity) const;

    TCaSimplePoint FBoxMin;
    TCaSimplePoint FBoxMax;
    int FLineTolerance = 10;
    std::vector<const kvld::cad::TCadEntity*> FTextEntities;
    std::vector<TCaCADSheetBaseText> FTexts;
    std::vector<kvld::TCadSheetSegment> FSegments;
    std::vector<TCaSimplePoint> FEndPoints;
    std::vector<double> FColumnLines;
    std::vector<double> FRowLines;
    std::vector<std::vector<int>> FRowBands;
};

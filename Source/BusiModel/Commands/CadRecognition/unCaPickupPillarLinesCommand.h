#pragma once
// The extraction commands of the irregular-pillar panel. A left click picks
// an entity of the drawing and collects every like entity of its layer (whose
// layer is then hidden); the confirming right click hands the run's entities
// to the panel. The edge command also builds the panel's edge segments: cut
// at their crossings, pieces no longer than the mode's largest edge. Esc
// discards the run (and the edge command's piles) and shows the layers again.
#include "BusiModel/Commands/CadRecognition/kvldPillarExtraction.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include <string>

namespace kvld {

// What both extraction commands share: the panel's lists, the mode, the
// show-extracted flag, the run's entities and the confirming right click.
class TPillarPickupCommand : public TCaDistinguishBaseCommand {
public:
    static constexpr const char* kPickInWorkArea = "请在当前工作区域内拾取！";

    // The panel's lists, its mode and its "已提取CAD图层" check at start.
    void Bind(TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted);
    unsigned char GetMode() const { return FMode; }
    bool IsConfirmed() const { return FConfirmed; }
    const TCadEntityList& GetRunEntities() const { return FRun; }

    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    bool CanFinish() override { return true; }

protected:
    // The entity under the left click at the image point, or a warning:
    // Missing by mode for none or an entity Accept refuses, the work-area
    // warning outside it.
    const cad::TCadEntity* PickedEntity(TCaImagePoint ImagePoint, const char* const (&Missing)[3],
                                        cad::TCadEntityHandle& Handle) const;
    // Appends the entity, then every visible model-space entity of its layer
    // (without regard to case) and class inside the work area that Take
    // accepts, to List; Lines, when given, receives the visible lines of the
    // layer inside the work area.
    void CollectOnLayer(const cad::TCadEntityHandle& Handle, TCadEntityList& List, bool (*Take)(const cad::TCadEntity&),
                        TCadEntityList* Lines);
    void Confirm();
    virtual void ClearRun() { FRun.Clear(); }
    virtual void DiscardRun() {}

    TPillarExtraction* FExtraction = nullptr;
    unsigned char FMode = kExtractPillars;
    bool FShowExtracted = false;
    bool FConfirmed = false;
    TCadEntityList FRun;
};

} // namespace kvld

class TCaPickupPillarLinesCommand : public kvld::TPillarPickupCommand {
    KVLD_CLASS(TCaPickupPillarLinesCommand, TCaDistinguishBaseCommand)

public:
    static constexpr double kShortestPiece = 0.2;
    static constexpr double kShortestPolylineEdge = 2;
    static constexpr int kMaxSegments = 10000;

    // The mode and with it the largest edge length: mode 0 the option
    // CADPillarMaxLength of "柱" (0 when missing), 1 3000, 2 5000.
    void SetMode(unsigned char Mode);
    double GetMaxEdgeLength() const { return FMaxEdgeLength; }
    const std::vector<GLineSeg>& GetSegments() const { return FSegments; }

    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;

    // The entity and its like entities of the layer into the run's list; in
    // the pile-cap mode the piles among them (circles, light polylines of more
    // than 40 vertices) into the panel's pile list instead.
    void CollectLike(const kvld::cad::TCadEntityHandle& Entity);
    // The segments of the panel's edges, ordered, cut at their crossings and
    // freed of pieces too long or too short; none when the edges give more
    // than kMaxSegments segments (TooManySegments() tells that apart).
    void BuildSegments();
    bool TooManySegments() const { return FTooManySegments; }

protected:
    void DiscardRun() override;

private:
    double FMaxEdgeLength = 1500;
    std::vector<GLineSeg> FSegments;
    bool FTooManySegments = false;
    int FRightX = -1;
    int FRightY = -1;
};

class TCaPickupPillarTextCommand : public kvld::TPillarPickupCommand {
    KVLD_CLASS(TCaPickupPillarTextCommand, TCaDistinguishBaseCommand)

public:
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;

    // The text and the like texts of its layer that read as no number, and
    // the lines of that layer.
    void CollectLike(const kvld::cad::TCadEntityHandle& Entity);
    const kvld::TCadEntityList& GetRunLines() const { return FRunLines; }

protected:
    void ClearRun() override;

private:
    kvld::TCadEntityList FRunLines;
};

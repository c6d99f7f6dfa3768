#pragma once
// The engine that reads rectangular column details (柱大样). The user picks one
// section edge, one label and one bar line; the engine takes the whole layers
// of the edges, closes their lines into section outlines and, for every
// outline, finds the leader line that runs out of it, the label texts at the
// leader's end, the bar notations along the edges, the section size and the
// number of hoop legs, and produces one pillar record. Drawing units
// throughout; the two distances arrive converted.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguishInfo.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaImageProxy;

// The irregular-pillar engine has a section group of the same name; the
// unit's namespace keeps the two apart in one program.
namespace kvld::pillardetail {

// The entities of one section outline: one polyline, or closed chained lines
// in chain order with the point each line is entered at.
struct TCaGroupPillarLine {
    std::vector<kvld::cad::TCadEntityHandle> Entities;
    std::vector<kvld::cad::TCadPoint> ChainPoints;
};

} // namespace kvld::pillardetail

class TCaPillarSampleDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaPillarSampleDistinguish, TCaCADDistinguishBase)

public:
    using TOutline = kvld::pillardetail::TCaGroupPillarLine;

    static constexpr int kStageEdges = 0;
    static constexpr int kStageBarLines = 1;
    static constexpr int kStageLabels = 2;
    // Lines within this of a picked line's centre are searched for its rectangle.
    static constexpr double kOutlineSearchReach = 2000;
    static constexpr double kCornerTolerance = 1;
    // An edge text lies within this of its edge's midpoint.
    static constexpr double kEdgeTextReach = 500;
    // A hoop side counts as a leg above 85 degrees to the probe.
    static constexpr double kLegAngle = 1.4835298641951801;

    explicit TCaPillarSampleDistinguish(TObject* Command);
    ~TCaPillarSampleDistinguish() override;

    void SetStage(int Stage) { FStage = Stage; }
    int GetStage() const { return FStage; }
    void SetCentreDistance(int Value) { FCentreDistance = Value; }
    void SetLabelDistance(int Value) { FLabelDistance = Value; }
    int GetCentreDistance() const { return FCentreDistance; }
    int GetLabelDistance() const { return FLabelDistance; }
    // Binds the proxy's CAD image; none for another picture.
    void SetImageProxy(TCaImageProxy* Proxy);

    void Reset();
    // Reset, then the leader candidates: the lines and light polylines in the work area.
    void Prepare();
    // The entity under the drawing point as the stage takes it, or none.
    std::optional<kvld::cad::TCadEntityHandle> PickAt(double X, double Y);
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override { return PickAt(X, Y); }
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;
    // Like the base, with both text classes alike and visible entities only.
    void CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                             kvld::TCadEntityList* List) override;
    // The visible entities in the work area on the entity's layer (exact name).
    void CollectEdgeLayer(const kvld::cad::TCadEntityHandle& Entity);
    // The polylines of more than three vertices on the layer; recognition reads none of them.
    void CollectClosedPolylinesOfLayer(const kvld::cad::TCadEntityHandle& Entity);

    // Builds the results from the gathered entities.
    void Recognise();
    void BuildOutlines();

    // The picked line closes a rectangle with three neighbours of its layer.
    bool IsOutlineLine(const kvld::cad::TCadEntityHandle& Line) const;
    // The free ends of the second and third line, each of which meets the first.
    bool GetUOpenEnds(const kvld::cad::TCadEntity& First, const kvld::cad::TCadEntity& Second,
                      const kvld::cad::TCadEntity& Third, kvld::cad::TCadPoint& EndA, kvld::cad::TCadPoint& EndB) const;
    void GetOutlinePoints(const TOutline& Outline, TArrayGPointF& Points) const;
    kvld::cad::TCadBox GetGroupBox(const TOutline& Outline) const;
    std::optional<kvld::cad::TCadEntityHandle> FindLeader(const TOutline& Outline) const;
    std::vector<kvld::cad::TCadEntityHandle> CollectHoops(const kvld::cad::TCadBox& Box) const;
    // "B*H" from the hoop sides crossing the box's middle, else "2*2".
    std::string CountHoopLegs(const kvld::cad::TCadBox& Box, const std::vector<kvld::cad::TCadEntityHandle>& Hoops) const;
    bool IsEdgeText(const kvld::cad::TCadEntity& Text, const kvld::cad::TCadBox& Box) const;
    // The corner-bar filter: grade letters A to E (with BF, CF and EF whole), plus signs and digits.
    static std::string FilterBarText(std::string_view Text);
    // The part before "(" or after ")" when either comes after the first character.
    static std::string CutAtBracket(std::string_view Text);

    const kvld::TCadEntityList& GetEdgeEntities() const { return FEdgeEntities; }
    const kvld::TCadEntityList& GetLabels() const { return FLabels; }
    const kvld::TCadEntityList& GetBarLines() const { return FBarLines; }
    const std::vector<std::unique_ptr<TOutline>>& GetOutlines() const { return FOutlines; }
    TCaPrimaryPillarSteelInfoList& GetResults() const { return *FResults; }

private:
    struct TOutlineTexts {
        std::vector<kvld::cad::TCadEntityHandle> Labels;
        std::vector<kvld::cad::TCadEntityHandle> Edges;
    };
    void CollectTexts(const TOutline& Outline, const kvld::cad::TCadBox& Box,
                      const std::optional<kvld::cad::TCadEntityHandle>& Leader, TOutlineTexts& Texts) const;
    // Appends the pillar of the outline; none without a name or a size.
    void BuildPillar(const kvld::cad::TCadBox& Box, TOutlineTexts& Texts, const std::string& Legs);
    bool ReadSize(const kvld::cad::TCadBox& Box, std::vector<kvld::cad::TCadEntityHandle>& Labels,
                  TCaPrimaryPillarSteelInfo& Pillar) const;
    void ReadBars(TOutlineTexts& Texts, TCaPrimaryPillarSteelInfo& Pillar) const;
    // The model-space entities in the work area on the entity's layer (exact name) that Taken takes.
    void CollectOnLayer(const kvld::cad::TCadEntityHandle& Handle, kvld::TCadEntityList& List,
                        bool (*Taken)(const kvld::cad::TCadEntity&));
    std::string TextOf(const kvld::cad::TCadEntityHandle& Handle) const;
    bool IsPlainText(const kvld::cad::TCadEntityHandle& Handle) const;
    // While a recognition runs: the leader candidates by their segments'
    // boxes, the bar lines by their points' boxes, the labels by their
    // centres. Each answers a superset, in list order, of what its step takes.
    struct TNear {
        kvld::TReachIndex Leaders;
        kvld::TReachIndex BarLines;
        kvld::TReachIndex Labels;
    };
    // The positions in List of the items Index answers within Reach of Box;
    // all of them without an index.
    std::vector<int> NearItems(const kvld::TCadEntityList& List, const kvld::TReachIndex TNear::*Index,
                          const kvld::cad::TCadBox& Box, double Reach) const;
    // The segment a leader candidate is tested by.
    static GLineSeg LeaderSegment(const kvld::cad::TCadEntity& Entity);

    int FStage = kStageEdges;
    int FCentreDistance = 0;
    int FLabelDistance = 0;
    kvld::TCadEntityList FEdgeEntities;
    kvld::TCadEntityList FLabels;
    kvld::TCadEntityList FBarLines;
    kvld::TCadEntityList FLeaderCandidates;
    kvld::TCadEntityList FClosedPolylines;
    std::vector<std::unique_ptr<TOutline>> FOutlines;
    std::unique_ptr<TCaPrimaryPillarSteelInfoList> FResults;
    std::optional<TNear> FNear;
};

#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Components/unCaGirderLable.h"

#include <algorithm>
#include <cmath>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace kvld::girder {

TCaDistinguishList::~TCaDistinguishList() = default;

void TCaDistinguishList::Clear()
{
    FEdgeEntities.Clear();
    FLabelTexts.Clear();
    FTexts.clear();
    FTextPlaced.clear();
    FTextBoxes = {};
    FTextCentres = {};
    FLineGroups.Clear();
    FLeaderLines.clear();
    // Spans and beams point at the span lines: they go before the lines do.
    FGirders.clear();
    FSpanGroups.Clear();
    FUnpairedLines.clear();
    FSpanLines.clear();
}

void TCaDistinguishList::Run()
{
    FUnpairedLines.clear();
    FGirders.clear();
    SortEdgeLines();
    ClearAngleGroups();
    BuildSpanLines();
    PairSpanLines();
    PrepareLeaderLines();
    BuildGirderSets();
    AttachLeadersToSpans();
    AttachTextGroupsToSpans();
    BuildGirders();
    ExtendGirderEnds();
}

const TCadEntity* TCaDistinguishList::Resolve(const TCadEntityHandle& Handle) const
{
    return FEngine ? FEngine->Entity(Handle) : nullptr;
}

std::string TCaDistinguishList::TextOf(const TCadEntityHandle& Handle) const
{
    const TCadEntity* entity = Resolve(Handle);
    return entity ? kvld::cad::FirstTextLine(*entity) : std::string();
}

std::unique_ptr<TDirectLine> TCaDistinguishList::MakeLeader(const TCadEntityHandle& Entity) const
{
    auto leader = std::make_unique<TDirectLine>(FTranslation);
    leader->SetEntity(Entity);
    if (const TCadEntity* entity = Resolve(Entity))
        leader->SetFromEntity(*entity);
    return leader;
}

void TCaDistinguishList::AddLeaderLine(const TCadEntityHandle& Entity) { FLeaderLines.push_back(MakeLeader(Entity)); }

std::vector<TCadEntityHandle> TCaDistinguishList::GetRemainingTexts() const
{
    std::vector<TCadEntityHandle> left;
    for (std::size_t i = 0; i < FTexts.size(); ++i)
        if (IsTextLeft(i))
            left.push_back(FTexts[i]);
    return left;
}

void TCaDistinguishList::TakeLabelTexts()
{
    FTexts.assign(FLabelTexts.begin(), FLabelTexts.end());
    FTextPlaced.assign(FTexts.size(), 0);
    std::vector<kvld::cad::TCadBox> boxes;
    std::vector<GPointF> centres;
    for (const TCadEntityHandle& handle : FTexts) {
        const TCadEntity* text = Resolve(handle);
        GPointF polygon[4];
        // Texts that do not resolve are passed over by every step.
        if (!text || !BoxToPolygon(text->Extents, polygon, 4, FTranslation)) {
            boxes.emplace_back();
            centres.push_back({NAN, NAN});
            continue;
        }
        boxes.push_back(BoxAround({polygon[0], polygon[1], polygon[2], polygon[3]}));
        centres.push_back(kvld::cad::BoxCentre(text->Extents));
    }
    FTextBoxes = kvld::TReachIndex::OfBoxes(std::move(boxes));
    FTextCentres = kvld::TReachIndex::OfPoints(centres);
}

void TCaDistinguishList::RemoveText(std::size_t Index) { FTextPlaced[Index] = 1; }

} // namespace kvld::girder

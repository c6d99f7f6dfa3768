#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Components/unCaGirderLable.h"

#include <algorithm>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace kvld::girder {

TCaDistinguishList::~TCaDistinguishList() = default;

void TCaDistinguishList::Clear()
{
    FEdgeEntities.Clear();
    FLabelTexts.Clear();
    FTexts.clear();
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

void TCaDistinguishList::RemoveText(std::size_t Index)
{
    FTexts.erase(FTexts.begin() + static_cast<std::ptrdiff_t>(Index));
}

} // namespace kvld::girder

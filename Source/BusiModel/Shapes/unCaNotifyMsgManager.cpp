/*
 * Turns one change notice into the updates it calls for on the changed shape, its neighbours on
 * the sheet and, with automatic calculation on, shapes on related sheets. RegisterRecalcManager
 * hooks in two entries: HandleParamChange rewrites a parameter's notice as one from its shape and
 * passes it to HandleShapeChange. That one treats the shape itself through ApplyNeighbourChange,
 * then walks the neighbours, which pass the pair table and mostly an elevation test before getting
 * the same treatment. The kind in WParam decides which steps run, and the neighbour walks rely on
 * CalcInfo->Sender being the changed shape.
 */
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"

#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string_view>;

constexpr std::intptr_t kIgnoredKind = 53;
constexpr std::intptr_t kFloorHeightKind = 51;
constexpr std::intptr_t kParamRecalculatedKind = 3;
constexpr std::intptr_t kMaxPendingKind = 55;
// Added at both ends of a range by Within: 3.005 still lies in a range that ends at 3.0, 3.02 does
// not.
constexpr double kElevationTolerance = 0.01;

bool In(std::string_view Text, const TNames& Names)
{
    return std::find(Names.begin(), Names.end(), Text) != Names.end();
}

bool In(std::intptr_t Kind, std::initializer_list<std::intptr_t> Kinds)
{
    return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

// One row of the pair table: a change of a shape of one of Changed makes a
// neighbour stale whose sub-class is one of Affected or whose category is one of
// Categories; All makes every neighbour stale.
struct TPairRow {
    // The names are views, not copies, so a row must be built from text that outlives the table,
    // as string literals do.
    TNames Changed;
    TNames Affected;
    TNames Categories;
    // When set, the two lists above are not needed and stay empty.
    bool All = false;
};

// The relation is one-way. A changed "筏板" makes a "砼条基" stale, but the row of "砼条基" does not name
// "筏板", so the reverse change leaves the raft alone. A new pair that should work both ways needs
// an entry in both rows.
const std::vector<TPairRow>& PairTable()
{
    static const std::vector<TPairRow> table = {
        {{"砼柱"},
         {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "圈梁", "连梁", "现浇板", "砖墙", "填充墙", "砼墙", "电梯井墙",
          "暗梁", "基础梁", "砼条基", "过梁", "压顶", "坡道", "独立基础", "桩承台", "跨板受力筋", "板受力筋", "负筋",
          "止水素砼带", "砼柱", "雨篷"},
         {}},
        {{"构造柱"}, {"砖墙", "填充墙", "砼条基", "砖石条基", "基础梁", "过梁", "压顶", "圈梁"}, {}},
        {{"框架梁", "非框架梁", "屋面框架梁", "独立梁"},
         {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "连梁", "现浇板", "砖墙", "填充墙", "砼墙", "电梯井墙", "暗梁",
          "砼柱", "构造柱", "砖柱", "石柱", "端柱", "暗柱", "板受力筋", "板负筋", "跨板受力筋", "筏板负筋", "过梁",
          "坡道", "砖石条基", "圈梁", "雨篷"},
         {}},
        {{"圈梁"}, {"砖墙", "填充墙", "砼墙", "电梯井墙", "暗梁", "构造柱", "砖柱", "石柱", "砼柱", "砖石条基", "圈梁"}, {}},
        {{"过梁"}, {"砖墙", "填充墙", "砖石条基", "过梁"}, {}},
        {{"压顶"}, {"压顶", "砖墙", "填充墙", "电梯井墙", "砼墙"}, {}},
        {{"连梁"},
         {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "连梁", "现浇板", "砖墙", "填充墙", "砼墙", "电梯井墙", "暗梁",
          "砖柱", "石柱", "板受力筋", "板负筋", "跨板受力筋", "筏板负筋"},
         {}},
        {{"现浇板"},
         {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "连梁", "现浇板", "砖墙", "填充墙", "砼墙", "电梯井墙", "暗梁",
          "端柱", "暗柱", "砼柱", "砖柱", "石柱", "板受力筋", "板负筋", "跨板受力筋", "构造柱", "砖石条基"},
         {}},
        {{"板受力筋", "板负筋", "跨板受力筋"}, {"板受力筋", "板负筋", "跨板受力筋"}, {}},
        {{"砖墙", "填充墙"},
         {"砖墙", "填充墙", "砼墙", "电梯井墙", "暗梁", "端柱", "暗柱", "构造柱", "圈梁", "止水素砼带", "过梁", "压顶"},
         {"楼梯", "门窗洞口"}},
        {{"砼墙", "电梯井墙", "端柱", "暗柱", "暗梁"}, {}, {}, true},
        {{"垫层"}, {"垫层"}, {}},
        {{"基础梁"},
         {"基础梁", "筏板负筋", "砼墙", "构造柱", "筏板主筋", "砖石条基", "现浇板", "砼柱", "垫层", "圈梁", "跨筏板主筋"},
         {}},
        {{"砼条基"}, {"砼条基", "构造柱", "筏板主筋", "基础梁", "砼柱", "砖石条基", "跨筏板主筋"}, {}},
        {{"砖石条基"}, {"砖石条基", "构造柱", "筏板主筋", "砼柱", "跨筏板主筋"}, {}},
        {{"独立基础", "桩承台"},
         {"基础梁", "砼条基", "构造柱", "砖石条基", "砼柱", "筏板主筋", "垫层", "砼墙", "独立基础", "跨筏板主筋"},
         {}},
        {{"筏板"},
         {"基础梁", "砼条基", "砖石条基", "独立基础", "桩承台", "构造柱", "筏板", "筏板主筋", "筏板负筋", "跨筏板主筋",
          "砼柱"},
         {}},
        {{"门", "窗", "洞", "连窗门", "飘窗"}, {"砖墙", "填充墙", "砼墙", "电梯井墙"}, {}},
        {{"止水素砼带"}, {"止水素砼带", "砖墙"}, {}},
        {{"后浇带"}, {"后浇带"}, {}},
        {{"筏板主筋"}, {"筏板主筋"}, {}},
    };
    return table;
}

// These sub-classes are exempt from the elevation test on their own sheet and take no part in
// changes between floors; see NotifyIntersectingShapes and NotifyOtherFloorShapes.
const TNames& SlabSteelSubClasses()
{
    static const TNames names = {"板受力筋", "跨板受力筋", "板负筋", "筏板主筋", "筏板负筋", "跨筏板主筋"};
    return names;
}

ICaRecalcComponent* RecalcComponentOf(TCaDigitizerShape* Shape)
{
    // Null for a missing shape, a shape without a component, or a component that does not
    // implement the interface; callers need a single null check.
    return Shape ? dynamic_cast<ICaRecalcComponent*>(Shape->GetPrjComponent()) : nullptr;
}

ICaRecalcSheet* RecalcSheetOf(TCaDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<ICaRecalcSheet*>(Shape->GetBluePrint()) : nullptr;
}

TCaDigitizerShape* SenderShape(const TMessage& Message)
{
    return Message.CalcInfo ? dynamic_cast<TCaDigitizerShape*>(Message.CalcInfo->Sender) : nullptr;
}

// The floor-number text of a sheet's floor map; empty without.
std::string SheetFloorNoText(TObject* Sheet)
{
    auto* bluePrint = dynamic_cast<ICaBluePrint*>(Sheet);
    auto* map = bluePrint ? dynamic_cast<TCaBluePrintMapToFloor*>(bluePrint->GetMapToFloor()) : nullptr;
    return map ? map->GetFloorNo() : std::string();
}

// "B1" gives -1; a range gives the number of the text before its first "-".
bool SignedFloorNumber(std::string_view FloorNo, std::int32_t& Number)
{
    // The whole text is tried first, then the part before a dash: "B3-B1" is cut to "B3" and gives
    // -3. The dash is looked up in the original text, so the minus sign that "B1" gets on
    // conversion is not taken for a range.
    if (kvld::TryStrToInt(FloorNoToNumberText(FloorNo), Number))
        return true;
    const std::size_t dash = FloorNo.find('-');
    return dash != std::string_view::npos && kvld::TryStrToInt(FloorNoToNumberText(FloorNo.substr(0, dash)), Number);
}

// -2 gives "B2", 0 and positive numbers stay digits.
std::string FloorNoOfNumber(std::int32_t Number) { return NumberTextToFloorNo(std::to_string(Number)); }

bool Within(double Value, double Low, double High)
{
    return Value >= Low - kElevationTolerance && Value <= High + kElevationTolerance;
}

// The shape drawn for the component of a changed parameter; nullptr for any
// other source.
TCaDigitizerShape* OwnerShapeOfSource(TObject* Source)
{
    auto* param = dynamic_cast<ICaRecalcParam*>(Source);
    if (!param || param->GetRecalcRole() == ICaRecalcParam::rpOther)
        return nullptr;
    return param->GetOwnerDrawnShape();
}

bool FloorRangeHolds(std::string_view Range, std::string_view Other)
{
    try {
        // Floor text that cannot be read as a range may throw; it then counts as not containing
        // the other, so one odd sheet does not stop the notice for the remaining ones.
        return FloorRangeContains(Range, Other);
    } catch (const std::exception&) {
        return false;
    }
}

// The sheet's plan shapes, in list order, among them every one the filter
// accepts. A copy to other floors sends a notice for each pasted shape, and
// reading every shape's box of every other floor for each one grew with the
// square of the paste; the sheet's kept boxes hand out only those near.
std::vector<TCaDigitizerShape*> PlanShapesNear(ICaRecalcSheet& Sheet, TObject* SheetObject,
                                               const kvld::TTouchFilter& Filter)
{
    // The quick path, once a list is kept for this sheet. The result may hold shapes the filter
    // would reject, so the caller has to test each one again.
    if (TCaShapeList* kept = kvld::KeptShapeListOf(SheetObject))
        return kvld::TouchCandidatesIn(*kept, Filter);
    std::vector<TCaDigitizerShape*> shapes;
    Sheet.CollectPlanShapes(shapes);
    // The list the sheet holds them in, kept from now on.
    auto* list = shapes.empty() ? nullptr : dynamic_cast<TCaShapeList*>(shapes.front()->GetOwner());
    // Without shapes, or when their list does not belong directly to this sheet, the full
    // collection is returned unfiltered; that costs time but loses no neighbour.
    if (!list || list->GetOwner() != SheetObject)
        return shapes;
    return kvld::TouchCandidatesIn(*list, Filter);
}

} // namespace

bool IsAffectedBySubClass(std::string_view NeighbourSubClass, std::string_view NeighbourCategory,
                          std::string_view ChangedSubClass)
{
    // The first row whose Changed names the sub-class decides alone, so a second row for the same
    // name would never be read. A changed sub-class without a row affects nothing.
    for (const TPairRow& row : PairTable()) {
        if (!In(ChangedSubClass, row.Changed))
            continue;
        return row.All || In(NeighbourSubClass, row.Affected) || In(NeighbourCategory, row.Categories);
    }
    return false;
}

bool IsAffectedByChange(TCaDigitizerShape* N, TCaDigitizerShape* C)
{
    if (!N || !C)
        return false;
    // The order of the arguments matters: N is the shape that may become stale, C the one that
    // changed.
    return IsAffectedBySubClass(N->GetCompSubClass(), N->GetCompCategory(), C->GetCompSubClass());
}

void NotifyFloorComponentSteel(TCaDigitizerShape* Shape, TMessage& Message)
{
    ICaRecalcComponent* component = RecalcComponentOf(Shape);
    if (!component)
        return;
    TObject* source = Message.CalcInfo ? Message.CalcInfo->Source : nullptr;
    // Reaches the steel of every floor the component stands on, not just the floor of the sheet,
    // with Shape as sender and the kind unchanged.
    for (int i = 0; i < component->GetFloorInstanceCount(); ++i)
        ForwardChangeNotify(component->GetFloorInstanceSteel(i), Shape, cdDownward, source,
                            static_cast<int>(Message.WParam));
}

void ApplyNeighbourChange(TCaDigitizerShape* Shape, TMessage& Message)
{
    TCaDigitizerShape* sender = SenderShape(Message);
    const std::intptr_t kind = Message.WParam;
    // A shape that is not added is left alone, and a notice whose sender is no plan shape ends
    // here. Past this line CalcInfo is known to be set, since SenderShape returned a shape.
    if (!Shape || !Shape->GetIsAdded() || !sender || kind == kIgnoredKind)
        return;
    if (kvld::IsHostKind(kind)) {
        TCaDigitizerShape* host = Shape->GetHostShape();
        // Regenerates a hosted shape just when its own host changed; a wall's change must not
        // rebuild an opening that sits in another wall.
        if (host && host == sender) {
            if (ICaRecalcComponent* hosted = RecalcComponentOf(Shape))
                hosted->RegenerateShape(false);
            Shape->RefreshGraphic();
        }
    }
    ICaRecalcComponent* component = RecalcComponentOf(Shape);
    if (!component)
        return;
    if (kvld::IsFlagClearingKind(kind)) {
        Shape->SetIsCalculated(false);
        // The component's two flags are written only when they are set, so a component already
        // stale gets no further write.
        if (component->GetCompCalculated())
            component->SetCompCalculated(false);
        if (component->GetDeductCalculated())
            component->SetDeductCalculated(false);
    }
    // A new notice naming Shape as sender, for the steel and the section shape. The incoming
    // Message stays as it is because callers pass the same one to the next neighbour. Both
    // structures live on the stack, so receivers may use them only during the call.
    TCalcInfo info{Message.CalcInfo->Source, Shape, Message.CalcInfo->Direction, {}};
    TMessage forwarded{Message.Msg, kind, &info, 0};
    if (kvld::IsSteelKind(kind))
        NotifyFloorComponentSteel(Shape, forwarded);
    TCaDigitizerShape* owner = OwnerShapeOfSource(Message.CalcInfo->Source);
    // Skipped when the change came from one of this shape's own parameters, since the shape is
    // then the origin and not a bystander. For a neighbour the owner is another shape, so its
    // result is dropped and its section shape is told.
    if (!owner || owner != Shape) {
        Shape->SetIsCalculated(false);
        if (auto* section = dynamic_cast<ICaNotify*>(Shape->GetSectionShapeObject())) {
            // The section shape gets kind 0 going upward, whatever the original kind was. This
            // rewrites the notice shared with the steel step, so it has to come after it.
            forwarded.WParam = 0;
            info.Direction = cdUpward;
            section->Notify(forwarded);
        }
    }
    // Clears the calculated flag once more because kind 1 is not among the flag-clearing kinds: a
    // kind 1 change from the shape's own parameter gets past both places above with the flag still
    // set.
    if (kvld::IsSlopeKind(kind) && Shape->GetSlopeBoardData() && Shape->GetSlopeBoardData()->DA) {
        Shape->SetIsCalculated(false);
        Shape->ApplySlopeHeights();
        UpdateSlopeArrow(Shape);
    }
}

namespace kvld {

// The five sets overlap without being nested, so a new kind must be weighed for each. Kind 9, for
// example, clears flags and reaches the steel but is no recalculation kind, so it stops at the
// changed shape; kind 1 reaches the neighbours without clearing the component's flags.
bool IsRecalcKind(std::intptr_t Kind) { return In(Kind, {0, 1, 2, 4, 5, 6, 24, 46, 51}); }
bool IsFlagClearingKind(std::intptr_t Kind) { return In(Kind, {0, 2, 4, 5, 6, 9, 11, 12, 24, 46, 49, 51}); }
bool IsSteelKind(std::intptr_t Kind) { return In(Kind, {0, 2, 4, 5, 6, 9, 49, 51}); }
bool IsSlopeKind(std::intptr_t Kind) { return In(Kind, {0, 1, 5, 6, 24, 46}); }
bool IsHostKind(std::intptr_t Kind) { return In(Kind, {0, 5, 6}); }

bool IsNotSlabSteel(TCaDigitizerShape* Shape)
{
    // A null shape counts as not being slab steel.
    return !Shape || !In(Shape->GetCompSubClass(), SlabSteelSubClasses());
}

bool NeedsRebuild(TMessage& Message)
{
    const std::intptr_t kind = Message.WParam;
    // These kinds, and kind 51 below, also belong to IsRecalcKind; HandleShapeChange asks that
    // first, so a kind added here alone would never get this far.
    bool rebuild = In(kind, {0, 1, 5, 6});
    if (kind == kFloorHeightKind && Message.CalcInfo) {
        TObject* sender = Message.CalcInfo->Sender;
        // The sender may be the component itself or a shape drawn for it; for a shape the
        // component is looked up instead.
        auto* component = dynamic_cast<ICaRecalcComponent*>(sender);
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(sender))
            component = RecalcComponentOf(shape);
        rebuild = component && component->IsOnFirstTwoStoreys();
    }
    // Overrides the kind: a change that stems from a wall span section parameter does not rebuild
    // the shape, though its neighbours are still notified.
    if (rebuild && Message.CalcInfo)
        if (auto* param = dynamic_cast<ICaRecalcParam*>(Message.CalcInfo->Source); param && param->IsWallSpanSectionParam())
            rebuild = false;
    return rebuild;
}

TCaDigitizerShape* FindAddedSectionShape(TCaDigitizerShape* Shape)
{
    // Goes from the shape's section shape to the list that owns it and takes the first added entry
    // there. That entry decides even when its drawn shape is no plan shape, which gives null.
    auto* section = Shape ? dynamic_cast<TCaBaseItem*>(Shape->GetSectionShapeObject()) : nullptr;
    auto* list = section ? dynamic_cast<IList*>(section->GetOwner()) : nullptr;
    if (!list)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* other = dynamic_cast<ICaPlanSectionShape*>(list->GetItem(i)); other && other->GetIsAdded())
            return dynamic_cast<TCaDigitizerShape*>(other->GetDrawShape());
    return nullptr;
}

bool ElevationsOverlap(TCaDigitizerShape* A, TCaDigitizerShape* B)
{
    ICaRecalcComponent* first = RecalcComponentOf(A);
    ICaRecalcComponent* second = RecalcComponentOf(B);
    ICaBluePrint* sheet = A ? A->GetBluePrint() : nullptr;
    if (!first || !second || !sheet)
        return false;
    // With automatic calculation each floor of A's component is compared; otherwise just the floor
    // of the sheet A lies on, and the answer is false when the component has no instance there.
    const bool allFloors = AutoCalcEnabled();
    std::vector<int> passes;
    if (allFloors) {
        for (int i = 0; i < first->GetFloorInstanceCount(); ++i)
            passes.push_back(i);
    } else if (const int own = first->FindFloorInstance(SheetFloorNoText(dynamic_cast<TObject*>(sheet))); own >= 0) {
        passes.push_back(own);
    }
    for (const int index : passes) {
        std::string floorNo;
        double top = 0;
        double bottom = 0;
        if (!first->GetFloorInstance(index, floorNo, top, bottom))
            continue;
        std::int32_t number = 0;
        // An unreadable floor number ends the whole test with false, not just this pass.
        if (!SignedFloorNumber(floorNo, number))
            return false;
        std::vector<std::string> floors{floorNo};
        if (allFloors) {
            // The floors directly below and above count too, since a shape may reach into them:
            // floor "3" is also compared with "2" and "4", floor "B2" with "B3" and "B1".
            floors.push_back(FloorNoOfNumber(number - 1));
            floors.push_back(FloorNoOfNumber(number + 1));
        }
        for (const std::string& floor : floors) {
            const int other = second->FindFloorInstance(floor);
            std::string otherNo;
            double otherTop = 0;
            double otherBottom = 0;
            if (other < 0 || !second->GetFloorInstance(other, otherNo, otherTop, otherBottom))
                continue;
            // Testing the two tops is enough, because when two ranges meet, the lower top lies
            // inside the other range. With A from 0 to 3 and B from 3 to 6, A's top 3 is in B's
            // range, so touching counts as overlap; with B from 3.02 to 6 neither top fits and the
            // result is false.
            if (Within(top, otherBottom, otherTop) || Within(otherTop, bottom, top))
                return true;
        }
    }
    return false;
}

void NotifyIntersectingShapes(TMessage& Message)
{
    TCaDigitizerShape* changed = SenderShape(Message);
    if (!changed)
        return;
    TCaIntersectShapeList* list = changed->GetIntersectShapes();
    // A neighbour's reaction may send further changes; the count is read anew.
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaDigitizerShape* neighbour = list->GetShape(i);
        // The elevation test applies when neither shape is slab steel; if either one is, the pair
        // table alone decides. The table comes first as the cheaper question.
        if (neighbour && IsAffectedByChange(neighbour, changed)
            && (!IsNotSlabSteel(changed) || !IsNotSlabSteel(neighbour) || ElevationsOverlap(changed, neighbour)))
            ApplyNeighbourChange(neighbour, Message);
    }
    // A changed shape that is not added itself passes the change to the added shape drawn from the
    // same section list, without asking the pair table or the elevations.
    if (!changed->GetIsAdded())
        if (TCaDigitizerShape* added = FindAddedSectionShape(changed))
            ApplyNeighbourChange(added, Message);
}

void NotifyOtherFloorShapes(TMessage& Message)
{
    TCaDigitizerShape* changed = SenderShape(Message);
    ICaRecalcSheet* sheet = RecalcSheetOf(changed);
    // Slab bars never reach another floor: nothing there is asked about them.
    if (!sheet || !IsNotSlabSteel(changed))
        return;
    const std::string floors = SheetFloorNoText(dynamic_cast<TObject*>(sheet));
    std::vector<TObject*> related;
    sheet->CollectRelatedSheets(related);
    // Boxes first: a neighbour's kinds are looked up by ID path, which on a
    // large sheet costs far more than reading its box, and most shapes of
    // another floor lie nowhere near the changed one.
    const kvld::TTouchFilter filter(*changed);
    for (TObject* other : related) {
        auto* otherSheet = dynamic_cast<ICaRecalcSheet*>(other);
        const std::string otherFloors = SheetFloorNoText(other);
        // Leaves out sheets of the same floor and sheets whose range covers it, such as "3-5" for
        // floor "3". Two sheets without floor text compare equal and are left out as well.
        if (!otherSheet || SameText(otherFloors, floors) || FloorRangeHolds(otherFloors, floors))
            continue;
        // The box test is repeated because PlanShapesNear may hand back a whole sheet. Each
        // further condition runs only for shapes that passed the ones before it, with the
        // elevation comparison last. Unlike on the changed shape's own sheet, slab steel
        // neighbours are skipped here.
        for (TCaDigitizerShape* neighbour : PlanShapesNear(*otherSheet, other, filter))
            if (neighbour && filter.MayTouch(*neighbour) && IsAffectedByChange(neighbour, changed)
                && ShapesTouch(neighbour, changed) && IsNotSlabSteel(neighbour)
                && ElevationsOverlap(changed, neighbour))
                ApplyNeighbourChange(neighbour, Message);
    }
}

void HandleShapeChange(TMessage& Message)
{
    TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(info->Sender);
    // A component may send the notice too; its added shape then takes its place. Sender is
    // overwritten in the caller's structure because the later steps find the changed shape through
    // it.
    if (!shape) {
        auto* sheetComponent = dynamic_cast<ICaRecalcComponent*>(info->Sender);
        shape = sheetComponent ? dynamic_cast<TCaDigitizerShape*>(sheetComponent->GetAddedDigitizerShape()) : nullptr;
        if (!shape)
            return;
        info->Sender = shape;
    }
    ICaRecalcComponent* component = RecalcComponentOf(shape);
    if (!component)
        return;
    const std::intptr_t kind = Message.WParam;
    // The range is checked before the cast to eight bits; without it kind 256 would turn into 0
    // and remove a pending kind that was never handled.
    if (kind >= 0 && kind <= kMaxPendingKind && component->HasPendingChangeKind(static_cast<std::uint8_t>(kind)))
        component->ExcludePendingChangeKind(static_cast<std::uint8_t>(kind));
    // The changed shape gets the same treatment as a neighbour, with itself as sender. This comes
    // before the kind check, so kinds that do not recalculate still clear its flags and reach its
    // steel.
    ApplyNeighbourChange(shape, Message);
    if (!IsRecalcKind(kind))
        return;
    const auto notifyNeighbours = [&Message] {
        NotifyIntersectingShapes(Message);
        if (AutoCalcEnabled())
            NotifyOtherFloorShapes(Message);
    };
    if (NeedsRebuild(Message)) {
        // Runs before the rebuild, while the intersection list still holds the old neighbours; a
        // shape the changed one moves away from would otherwise never hear of it. The call at the
        // end serves the list made by the rebuild, so a neighbour present in both is notified
        // twice.
        notifyNeighbours();
        component->RecalcForRebuild();
        shape->RefreshGraphic();
        shape->RebuildPolygons();
        if (ICaRecalcSheet* sheet = RecalcSheetOf(shape)) {
            sheet->RecalcShapeIntersections(shape);
            TCaIntersectShapeList* list = shape->GetIntersectShapes();
            // Shapes that sit in a host, such as openings, have their own intersections renewed as
            // well, as these depend on where the rebuilt shape now lies.
            for (int i = 0; i < list->GetCount(); ++i)
                if (TCaDigitizerShape* hosted = list->GetShape(i); hosted && hosted->GetHostShape())
                    sheet->RecalcShapeIntersections(hosted);
        }
    }
    notifyNeighbours();
}

void HandleParamChange(TMessage& Message)
{
    TCalcInfo* info = Message.CalcInfo;
    auto* param = info ? dynamic_cast<ICaRecalcParam*>(info->Sender) : nullptr;
    // A parameter whose role is rpOther, or one without a drawn shape, yields null here and the
    // notice ends.
    TCaDigitizerShape* shape = OwnerShapeOfSource(info ? info->Sender : nullptr);
    if (!param || !shape)
        return;
    const std::intptr_t kind = Message.WParam;
    if (kind == 0 || kind == 6) {
        ICaRecalcComponent* component = RecalcComponentOf(shape);
        if (!component)
            return;
        const std::string subClass = shape->GetCompSubClass();
        // For kinds 0 and 6 a parametric shape is regenerated as a whole instead of being
        // recalculated. The two wall sub-classes are exempt and take the normal path below.
        if (component->HasParameterizeShape() && !SameText(subClass, "砖墙") && !SameText(subClass, "砼墙")) {
            // The regenerated shape announces its own change.
            component->RegenerateShape(true);
            return;
        }
    }
    // The parameter becomes the source and its shape the sender. ApplyNeighbourChange uses that
    // source to tell the shape's own change from that of a neighbour.
    TCalcInfo notice{dynamic_cast<TCaBaseItemNotify*>(info->Sender), shape, cdUpward, {}};
    // The parameter is first told with kind 3, which is in none of the kind sets above. The same
    // message then gets its original kind back, since HandleShapeChange would do no recalculation
    // for kind 3.
    TMessage message{CM_CHANGE, kParamRecalculatedKind, &notice, 0};
    if (auto* target = dynamic_cast<ICaNotify*>(info->Sender))
        target->Notify(message);
    message.WParam = kind;
    HandleShapeChange(message);
}

void RegisterRecalcManager()
{
    // Both handlers are plain functions without state of their own, so registering them again
    // changes nothing. They have to be in place before the first change that should reach the
    // neighbours.
    TCaNotifyMsgManager::GetInstance().SetShapeHandler(&HandleShapeChange);
    TCaNotifyMsgManager::GetInstance().SetParamHandler(&HandleParamChange);
}

} // namespace kvld

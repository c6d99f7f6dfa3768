/*
 * Counts the embedded parts of construction pillars and ring beams into a tree of floors, with one
 * row per sub-class under each floor and a grand total at the end. SetOwnerObject has to run
 * first, as it stores the project and turns two text settings into the factors. DataBind hands
 * each matching component to AddComponent, which adds to the row of its floor and returns a count
 * that DataBind sums for the total. The finished tree is then flattened into FRows.
 */
#include "BusiModel/Reports/unCaEmbeddedPartsReportView.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaEmbeddedPartsReportViewItem;

constexpr std::string_view kPillar = "构造柱";
constexpr std::string_view kRingBeam = "圈梁";
constexpr std::string_view kGrandTotal = "全部层汇总";

const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TItem::GetFloorName, &TItem::SetFloorName>("FloorName"),
    kvld::Prop<&TItem::GetCompName, &TItem::SetCompName>("CompName"),
    kvld::Prop<&TItem::GetPartsCount, &TItem::SetPartsCount>("PartsCount"),
    kvld::Prop<&TItem::GetFloorNo, &TItem::SetFloorNo>("FloorNo"),
};

// The unchecked cast relies on the view putting nothing but TItem objects into its top list.
TItem* TopItemAt(const TCaDefaultBaseItemList& List, int Index) { return static_cast<TItem*>(List.GetItem(Index)); }

} // namespace

KVLD_DEFINE_CLASS(TCaEmbeddedPartsReportViewItem, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaEmbeddedPartsReportViewItem>, kViewItemProps)
KVLD_DEFINE_CLASS(TCaEmbeddedPartsReportView, TBaseDataView, kvld::NewOnHeap<TCaEmbeddedPartsReportView>, {})

namespace kvld {

std::int32_t RingBeamRingCount(TCaBaseComponent& Component)
{
    auto* component = dynamic_cast<TCaComponent*>(&Component);
    if (!component || component->GetCompSubClass() != kRingBeam)
        return 0;
    const auto* steels = dynamic_cast<const IList*>(component->GetCompSteelList());
    // A missing steel list ends the loop at once and gives 0.
    for (int i = 0; steels && i < steels->GetCount(); ++i) {
        const auto* bar = dynamic_cast<const TCaBaseRingBeamCompSteel*>(steels->GetItem(i));
        if (!bar || (bar->GetCompSteelType() != "面筋" && bar->GetCompSteelType() != "底筋"))
            continue;
        std::int32_t rings = 0;
        // A formula "预留设定弯折+1200+预留设定弯折" splits into three parts, two of which hold the text, so
        // it gives 2. A part holding the text twice still counts once.
        for (const std::string& part : SplitDelimited(bar->GetSteelFormula(), '+', '"', false))
            if (part.find("预留设定弯折") != std::string::npos)
                ++rings;
        // The first top or bottom bar decides alone: even when it gives 0 rings, later bars are
        // not looked at.
        return rings;
    }
    return 0;
}

} // namespace kvld

TCaEmbeddedPartsReportViewItem& TCaEmbeddedPartsReportViewItem::Row(std::string_view CompName)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetChild(i)->GetCompName() == CompName)
            return *GetChild(i);
    auto row = kvld::MakeObject<TItem>();
    row->SetCompName(CompName);
    // The row copies the floor's name because it is listed as a leaf, apart from its parent; the
    // name must therefore be set on the floor before Row is called.
    row->SetFloorName(GetFloorName());
    row->SetOwner(this);
    // The smart pointer lets go only after Add has returned, so a row is not leaked if Add raises.
    Add(row.get());
    return *row.release();
}

TCaEmbeddedPartsReportView::TCaEmbeddedPartsReportView() : FTopItems(kvld::MakeObject<TCaDefaultBaseItemList>()) {}

TCaEmbeddedPartsReportView::~TCaEmbeddedPartsReportView() { ClearRows(); }

void TCaEmbeddedPartsReportView::SetOwnerObject(TObject* Object)
{
    ClearRows();
    auto* project = dynamic_cast<TCaProject*>(Object);
    FProject = project;
    // The factors keep their last values for a refused object, but DataBind still lists nothing
    // because FProject is null.
    if (!project)
        return;
    TBaseDataView::SetOwnerObject(project);
    FProject = project;
    const std::string pillar = kvld::ReadCalcSetting("填充墙构造柱做法");
    // The texts are compared exactly; any other wording gives 0, which switches that kind of
    // component off.
    FPillarFactor = pillar == "下部预留钢筋，上部预留埋件" ? 1 : (pillar == "上下部均预留埋件" ? 2 : 0);
    FRingBeamFactor = kvld::ReadCalcSetting("填充墙圈梁端部连接构造") == "预留埋件" ? 1 : 0;
}

std::int32_t TCaEmbeddedPartsReportView::AddComponent(TCaBaseComponent& Component)
{
    const std::string subClass = Component.GetCompSubClass();
    const bool pillar = subClass == kPillar;
    // Everything that is not a pillar is treated as a ring beam here, so the caller must pass only
    // these two sub-classes.
    if ((pillar && FPillarFactor == 0) || (!pillar && FRingBeamFactor == 0))
        return 0;
    const std::int32_t floors = Component.GetFloorNum();
    const std::string floorName = Component.GetFloorName();
    std::int32_t rings = 0;
    // Leaving before the floor lookup keeps a ring beam without rings from creating an empty
    // floor.
    if (!pillar && (rings = kvld::RingBeamRingCount(Component)) == 0)
        return 0;
    const std::string floorText = kvld::PlantingFloorText(floorName);
    TItem* floor = nullptr;
    for (int i = 0; i < FTopItems->GetCount() && !floor; ++i)
        if (TopItemAt(*FTopItems, i)->GetFloorName() == floorText)
            floor = TopItemAt(*FTopItems, i);
    if (!floor) {
        auto made = kvld::MakeObject<TItem>();
        made->SetFloorName(floorText);
        made->SetFloorNo(kvld::FloorNumberOf(kvld::ComponentFloorNo(&Component), floorName));
        int at = FTopItems->GetCount();
        // Keeps the floors in ascending order by inserting before the first number that is not
        // smaller. With floors 1 and 3, a new 2 goes to index 1, and a new 5 finds no such floor
        // and goes to the end.
        for (int i = 0; i < FTopItems->GetCount(); ++i)
            if (TopItemAt(*FTopItems, i)->GetFloorNo() >= made->GetFloorNo()) {
                at = i;
                break;
            }
        made->SetOwner(FTopItems.get());
        FTopItems->Insert(at, made.get());
        floor = made.release();
    }
    TItem& row = floor->Row(subClass);
    if (pillar) {
        // With 3 floors and a factor of 2 the row grows by 6 but 3 is returned, because DataBind
        // applies the factor again for the grand total.
        row.SetPartsCount(row.GetPartsCount() + floors * FPillarFactor);
        return floors;
    }
    // 2 rings over 3 floors make 6, which is also what is returned, again without the factor.
    rings *= floors;
    row.SetPartsCount(row.GetPartsCount() + rings * FRingBeamFactor);
    return rings;
}

int TCaEmbeddedPartsReportView::DataBind()
{
    // The row list was filled from the tree's leaves, so it is emptied before the tree itself.
    ClearRows();
    FTopItems->Clear();
    if ((FPillarFactor == 0 && FRingBeamFactor == 0) || !FProject || !kvld::CalcSteelWithModel())
        return 0;
    std::int32_t pillars = 0;
    std::int32_t rings = 0;
    if (const auto* components = FProject->GetComponentList())
        for (int i = 0; i < components->GetCount(); ++i) {
            auto* component = dynamic_cast<TCaBaseComponent*>(components->GetItem(i));
            // An entry that is no component gets an empty sub-class and so matches neither branch.
            const std::string subClass = component ? component->GetCompSubClass() : std::string();
            if (subClass == kPillar)
                pillars += AddComponent(*component) * FPillarFactor;
            else if (subClass == kRingBeam)
                rings += AddComponent(*component) * FRingBeamFactor;
        }
    // Tested before the total is made, so a project without parts shows no lone total.
    if (FTopItems->GetCount() == 0)
        return 0;
    auto total = kvld::MakeObject<TItem>();
    total->SetFloorName(kGrandTotal);
    // A kind with nothing counted gets no row under the total.
    for (const auto& [name, count] : {std::pair{kPillar, pillars}, std::pair{kRingBeam, rings}})
        if (count > 0)
            total->Row(name).SetPartsCount(count);
    total->SetOwner(FTopItems.get());
    // Appended rather than inserted by number: the total's floor number stays 0 and would not sort
    // it last.
    FTopItems->Add(total.release());
    kvld::FlattenLeaves(*FTopItems, FDescendGroups, OnFilterRow, FRows);
    // The result is 0 on every path, so it does not tell whether rows were built.
    return 0;
}

int TCaEmbeddedPartsReportView::GetViewName(std::string& Text)
{
    Text = kvld::ProjectNameOf(FProject);
    return 0;
}

double TCaEmbeddedPartsReportView::GetBzDate() const { return FProject ? kvld::ProjectBzDate(FProject) : 42025; }

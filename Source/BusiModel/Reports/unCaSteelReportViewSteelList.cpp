#include "BusiModel/Reports/unCaSteelReportViewSteelList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseIncorporatedSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/kvldUnitWeight.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using TShape = TCaSteelReportViewSteelShapeStatListItem;
using TListItem = TCaSteelReportViewSteelListItem;

constexpr std::string_view kFloorLevel = "楼层";
constexpr std::string_view kNameLevel = "构件名称";
constexpr std::string_view kBarLevel = "钢筋工程量";
constexpr std::string_view kOtherFloors = "其它楼层";

const kvld::TPropInfo kShapeProps[] = {
    kvld::Prop<&TShape::GetLevelText, &TShape::SetLevel>("Level"),
    kvld::Prop<&TShape::GetDiameter, &TShape::SetDiameter>("Diameter"),
    kvld::Prop<&TShape::GetSteelPic, &TShape::SetSteelPic>("SteelPic"),
    kvld::Prop<&TShape::GetTotalNum, &TShape::SetTotalNum>("TotalNum"),
    kvld::Prop<&TShape::GetSingleLength, &TShape::SetSingleLength>("SingleLength"),
    kvld::Prop<&TShape::GetTotalLength>("TotalLength"),
    kvld::Prop<&TShape::GetSingleWeight>("SingleWeight"),
    kvld::Prop<&TShape::GetTotalWeight>("TotalWeight"),
    kvld::Prop<&TShape::GetSteelNo>("SteelNo"),
};

const kvld::TPropInfo kListProps[] = {
    kvld::Prop<&TListItem::GetFloorName, &TListItem::SetFloorName>("FloorName"),
    kvld::Prop<&TListItem::GetCompName, &TListItem::SetCompName>("CompName"),
    kvld::Prop<&TListItem::GetCompPosition, &TListItem::SetCompPosition>("CompPosition"),
    kvld::Prop<&TListItem::GetCompNum, &TListItem::SetCompNum>("CompNum"),
    kvld::Prop<&TListItem::GetSteelCode, &TListItem::SetSteelCode>("SteelCode"),
    kvld::Prop<&TListItem::GetLevelText, &TListItem::SetLevel>("Level"),
    kvld::Prop<&TListItem::GetDiameter, &TListItem::SetDiameter>("Diameter"),
    kvld::Prop<&TListItem::GetSteelPic, &TListItem::SetSteelPic>("SteelPic"),
    kvld::Prop<&TListItem::GetCalFormula, &TListItem::SetCalFormula>("CalFormula"),
    kvld::Prop<&TListItem::GetNum, &TListItem::SetNum>("Num"),
    kvld::Prop<&TListItem::GetSingleLength, &TListItem::SetSingleLength>("SingleLength"),
    kvld::Prop<&TListItem::GetCompID>("CompID"),
    kvld::Prop<&TListItem::GetCompDispName>("CompDispName"),
    kvld::Prop<&TListItem::GetTotalNum>("TotalNum"),
    kvld::Prop<&TListItem::GetTotalLength>("TotalLength"),
    kvld::Prop<&TListItem::GetTotalWeight>("TotalWeight"),
    kvld::Prop<&TListItem::GetSteelNo>("SteelNo"),
    kvld::Prop<&TListItem::GetCompTotalWeight>("CompTotalWeight"),
    kvld::Prop<&TListItem::GetFloorTotalWeight>("FloorTotalWeight"),
};

double Round3(double Value) { return RoundToDigit(Value, -3); }
double MetresPerMillimetre() { return kvld::GetUnitExchanger().GetConversionFactor("mm", "m"); }

// The first child of Parent whose Name is Name, appended by Make when missing.
template <class TItem, class TMake> TItem& ChildNamed(TItem& Parent, std::string_view Name, TMake&& Make)
{
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (Parent.GetChild(i)->GetName() == Name)
            return *Parent.GetChild(i);
    auto child = kvld::MakeObject<TItem>();
    child->SetName(Name);
    Make(*child);
    child->SetOwner(&Parent);
    Parent.Add(child.get());
    return *child.release();
}

// The single-steel list of the component's bars; nullptr when it has none.
TCaBaseSingleSteelList* SteelsOf(TCaBaseComponent& Component)
{
    auto* component = dynamic_cast<TCaComponent*>(&Component);
    return component ? dynamic_cast<TCaBaseSingleSteelList*>(component->GetCompSteelList()) : nullptr;
}

template <class T> int Order(const T& A, const T& B) { return A < B ? -1 : (B < A ? 1 : 0); }

const TShape& ShapeOf(TObject* Object) { return *static_cast<const TShape*>(Object); }
double DiameterKey(const TShape& Item)
{
    double value = 0;
    return kvld::TryStrToFloat(Item.GetDiameter(), value) ? value : 0;
}
std::int32_t PicKey(const TShape& Item)
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(Item.GetSteelPic(), value) ? value : -1;
}
int ByLevel(TObject* A, TObject* B) { return Order(ShapeOf(A).GetLevelText(), ShapeOf(B).GetLevelText()); }
int ByDiameter(TObject* A, TObject* B) { return Order(DiameterKey(ShapeOf(A)), DiameterKey(ShapeOf(B))); }
int ByPic(TObject* A, TObject* B) { return Order(PicKey(ShapeOf(A)), PicKey(ShapeOf(B))); }
int BySingleLength(TObject* A, TObject* B) { return Order(ShapeOf(A).GetSingleLength(), ShapeOf(B).GetSingleLength()); }

} // namespace

KVLD_DEFINE_CLASS(TCaSteelReportViewSteelShapeStatListItem, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaSteelReportViewSteelShapeStatListItem>, kShapeProps)
KVLD_DEFINE_CLASS(TCaSteelReportViewSteelListItem, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaSteelReportViewSteelListItem>, kListProps)
KVLD_DEFINE_CLASS(TCaSteelReportViewSteelShapeStatList, TBaseDataView,
                  kvld::NewOnHeap<TCaSteelReportViewSteelShapeStatList>, {})
KVLD_DEFINE_CLASS(TCaSteelReportViewSteelList, TBaseDataView, kvld::NewOnHeap<TCaSteelReportViewSteelList>, {})

// ---- shape statistics items ---------------------------------------------------

double TShape::GetExactSingleLength() const { return FSingleLength * MetresPerMillimetre(); }
double TShape::GetSingleLength() const { return Round3(GetExactSingleLength()); }
double TShape::GetTotalLength() const { return Round3(FTotalNum * FSingleLength * MetresPerMillimetre()); }
double TShape::GetSingleWeight() const { return Round3(GetSingleLength() * kvld::UnitWeightOf(GetDiameter())); }
double TShape::GetTotalWeight() const { return Round3(GetTotalLength() * kvld::UnitWeightOf(GetDiameter())); }

void TShape::SortTree()
{
    const std::string code = GetCode();
    TListSortCompare order = nullptr;
    if (code.empty())
        order = &ByLevel;
    else if (code == "级别")
        order = &ByDiameter;
    else if (code == "直径")
        order = &ByPic;
    else if (code == "图号")
        order = &BySingleLength;
    if (!order)
        return;
    SortEntries(order);
    if (code != "图号")
        for (int i = 0; i < GetCount(); ++i)
            GetChild(i)->SortTree();
}

// ---- steel list items -----------------------------------------------------------

TListItem* TListItem::GetParentItem() const { return dynamic_cast<TListItem*>(GetOwner()); }

std::string TListItem::GetCompPosition() const
{
    const TListItem* parent = IsBarRow() ? GetParentItem() : nullptr;
    return parent ? parent->GetCompPosition() : FCompPosition.str();
}

std::int32_t TListItem::GetCompNum() const
{
    const TListItem* parent = IsBarRow() ? GetParentItem() : nullptr;
    return parent ? parent->FCompNum * FFloorCount : FCompNum;
}

std::int32_t TListItem::GetTotalNum() const
{
    const TListItem* parent = IsBarRow() ? GetParentItem() : nullptr;
    return parent ? parent->FCompNum * FNum * FFloorCount : 0;
}

double TListItem::GetExactSingleLength() const { return FSingleLength * MetresPerMillimetre(); }
double TListItem::GetSingleLength() const { return Round3(GetExactSingleLength()); }

double TListItem::GetTotalLength() const
{
    return IsBarRow() ? Round3(GetTotalNum() * FSingleLength * MetresPerMillimetre()) : 0;
}

double TListItem::GetTotalWeight() const
{
    return IsBarRow() ? Round3(GetTotalLength() * kvld::UnitWeightOf(GetDiameter())) : 0;
}

std::string TListItem::GetSteelNo() const
{
    return FSteelOwner == soUser ? GetSteelCode() : GetSteelCode() + std::to_string(FSteelIndex);
}

std::int32_t TListItem::GetCompID() const
{
    const TListItem* parent = IsBarRow() ? GetParentItem() : nullptr;
    const TListItem* above = parent ? parent->GetParentItem() : nullptr;
    return above ? above->IndexOf(const_cast<TListItem*>(parent)) + 1 : 0;
}

std::string TListItem::GetCompDispName() const { return GetCompName() + "[" + std::to_string(GetCompID()) + "]"; }

double TListItem::GetCompTotalWeight() const
{
    const TListItem* component = IsBarRow() ? GetParentItem() : (GetCode() == kNameLevel ? this : nullptr);
    double sum = 0;
    for (int i = 0; component && i < component->GetCount(); ++i)
        if (component->GetChild(i)->IsBarRow())
            sum += component->GetChild(i)->GetTotalWeight();
    return sum;
}

double TListItem::GetFloorTotalWeight() const
{
    const TListItem* parent = IsBarRow() ? GetParentItem() : nullptr;
    const TListItem* floor = parent ? parent->GetParentItem() : nullptr;
    if (!floor || floor->GetCode() != kFloorLevel)
        return 0;
    double sum = 0;
    for (int i = 0; i < floor->GetCount(); ++i)
        if (floor->GetChild(i)->GetCode() == kNameLevel)
            sum += floor->GetChild(i)->GetCompTotalWeight();
    return sum;
}

// ---- the shared binding -----------------------------------------------------------

template <class TItem>
int TCaSteelReportListView<TItem>::Bind(const std::function<void(TCaBaseComponent& Component)>& Collect,
                                        const std::function<void()>& Sort)
{
    this->FRoot->Clear();
    this->ClearRows();
    this->FProject = dynamic_cast<TCaProject*>(this->GetOwnerObject());
    TCaProject* project = this->FProject;
    if (!project)
        return 0;
    for (TCaComponentList* list :
         {project->GetComponentList(), static_cast<TCaComponentList*>(project->GetManualInputCompList())})
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBaseComponent*>(list->GetItem(i)); component && SteelsOf(*component))
                Collect(*component);
    this->FRoot->Expand(true);
    Sort();
    return kvld::TSteelTreeView<TItem, TBaseDataView>::DataBind();
}

template class TCaSteelReportListView<TShape>;
template class TCaSteelReportListView<TListItem>;

// ---- shape statistics -------------------------------------------------------------

int TCaSteelReportViewSteelShapeStatList::DataBind()
{
    return Bind([this](TCaBaseComponent& Component) { Collect(Component); }, [this] { FRoot->SortTree(); });
}

int TCaSteelReportViewSteelShapeStatList::GetViewName(std::string& Text)
{
    Text = "TCaSteelReportViewSteelShapeStatList";
    return 0;
}

void TCaSteelReportViewSteelShapeStatList::Collect(TCaBaseComponent& Component)
{
    TCaBaseSingleSteelList& steels = *SteelsOf(Component);
    const std::int32_t floors = Component.GetFloorNum();
    for (int s = 0; s < steels.GetCount(); ++s) {
        const TCaBaseCompSteel* steel = steels.EntryAt(s);
        std::int32_t count = 0;
        if (!steel || steel->GetSteelLength() <= 0 || !kvld::TryStrToInt(steel->GetSteelRadical(), count))
            continue;
        TShape* parent = FRoot.get();
        for (std::size_t l = 0; l < FLevelNames.size(); ++l) {
            const std::string& level = FLevelNames[l];
            if (level == "级别")
                parent = &ChildNamed(*parent, steel->GetSteelLevel(), [&](TShape& Item) {
                    Item.SetCode(level);
                    Item.SetLevel(steel->GetSteelLevel());
                });
            else if (level == "直径")
                parent = &ChildNamed(*parent, steel->GetSteelDiameter(), [&](TShape& Item) {
                    Item.SetCode(level);
                    Item.SetDiameter(steel->GetSteelDiameter());
                });
            else if (level == "图号")
                parent = &ChildNamed(*parent, steel->GetSteelPicNum(), [&](TShape& Item) {
                    Item.SetCode(level);
                    Item.SetSteelPic(steel->GetSteelPicNum());
                });
            else if (level == "单长") {
                bool made = false;
                TShape& leaf = ChildNamed(*parent, kvld::FloatToStr(steel->GetSteelLength()), [&](TShape& Item) {
                    made = true;
                    Item.SetCode(level);
                    Item.SetLevel(steel->GetSteelLevel());
                    Item.SetDiameter(steel->GetSteelDiameter());
                    Item.SetSteelPic(steel->GetSteelPicNum());
                    Item.SetSingleLength(steel->GetSteelLength());
                });
                leaf.SetTotalNum((made ? 0 : leaf.GetTotalNum()) + count * floors);
            }
            if (l == 0 && (level == "单长" || (level != "级别" && level != "直径" && level != "图号")))
                break;
        }
    }
}

// ---- steel list ---------------------------------------------------------------------

TCaSteelReportViewSteelList::TCaSteelReportViewSteelList() :
    FMergedSteels(kvld::MakeObject<TCaBaseIncorporatedSteelList>())
{
}

TCaSteelReportViewSteelList::~TCaSteelReportViewSteelList() = default;

int TCaSteelReportViewSteelList::DataBind()
{
    return Bind([this](TCaBaseComponent& Component) { Collect(Component); }, [this] { Sort(); });
}

namespace {

// Whether the component group holds exactly the merged bars of a component.
bool SameBars(const TListItem& Group, const TCaBaseIncorporatedSteelList& Merged)
{
    if (Group.GetCount() != Merged.GetCount())
        return false;
    for (int m = 0; m < Merged.GetCount(); ++m) {
        const TCaBaseIncorporatedSteel& entry = *Merged.Rows(m);
        bool found = false;
        for (int i = 0; i < Group.GetCount() && !found; ++i) {
            const TListItem& row = *Group.GetChild(i);
            found = row.GetSteelNo() == entry.GetDispCode() && row.GetSteelOwner() == entry.FSteelOwner
                    && row.GetNum() == entry.FSteelRadical && row.GetSteelIndex() == entry.FSteelIndex
                    && kvld::SameText(row.GetDiameter(), entry.FSteelDiameter)
                    && kvld::SameText(row.GetCalFormula(), entry.FSteelMathFormula)
                    && kvld::SameText(row.GetLevelText(), entry.FSteelLevel)
                    && kvld::SameText(row.GetSteelPic(), entry.FSteelPicNum);
        }
        if (!found)
            return false;
    }
    return true;
}

std::int32_t FloorKey(const TListItem& Item) { return GetFirstFloorNumber(FloorNameToFloorNo(Item.GetName())); }

} // namespace

void TCaSteelReportViewSteelList::Collect(TCaBaseComponent& Component)
{
    FMergedSteels->Build(SteelsOf(Component));
    const std::string floorName = Component.GetFloorName().empty() ? std::string(kOtherFloors) : Component.GetFloorName();
    const std::string name = Component.GetName();
    TListItem* parent = FRoot.get();
    bool newComponent = false;
    for (const std::string& level : FLevelNames) {
        if (!parent)
            break;
        if (level == kFloorLevel)
            parent = &ChildNamed(*parent, floorName, [&](TListItem& Item) {
                Item.SetCode(level);
                Item.SetFloorCount(1);
                Item.SetFloorName(floorName);
            });
        else if (level == kNameLevel) {
            TListItem* same = nullptr;
            for (int i = 0; i < parent->GetCount() && !same; ++i)
                if (TListItem& child = *parent->GetChild(i);
                    child.GetName() == name && SameBars(child, *FMergedSteels))
                    same = &child;
            if (same) {
                same->SetCompNum(same->GetCompNum() + 1);
                same->SetCompPosition(same->GetCompPosition() + ";" + Component.GetLocation());
                parent = same;
                continue;
            }
            auto made = kvld::MakeObject<TListItem>();
            made->SetName(name);
            made->SetCompName(name);
            made->SetCode(level);
            made->SetFloorCount(1);
            made->SetCompNum(1);
            made->SetCompPosition(Component.GetLocation());
            made->SetOwner(parent);
            parent->Add(made.get());
            parent = made.release();
            newComponent = true;
        } else if (level == kBarLevel && newComponent)
            for (int m = 0; m < FMergedSteels->GetCount(); ++m) {
                const TCaBaseIncorporatedSteel& entry = *FMergedSteels->Rows(m);
                auto row = kvld::MakeObject<TListItem>();
                row->SetName(entry.GetCode());
                row->SetCode(level);
                row->SetFloorCount(Component.GetFloorNum());
                row->SetNum(entry.FSteelRadical);
                row->SetSteelPic(entry.FSteelPicNum);
                row->SetCalFormula(entry.FSteelMathFormula);
                row->SetDiameter(entry.FSteelDiameter);
                row->SetSingleLength(entry.FSteelLength);
                row->SetLevel(entry.FSteelLevel);
                row->SetSteelCode(entry.GetCode());
                row->SetSteelIndex(entry.FSteelIndex);
                row->SetSteelOwner(entry.FSteelOwner);
                row->SetFloorName(floorName);
                row->SetCompName(name);
                row->SetOwner(parent);
                parent->Add(row.release());
            }
    }
}

void TCaSteelReportViewSteelList::Sort()
{
    TListItem& root = *FRoot;
    for (int i = 0; i + 1 < root.GetCount(); ++i)
        for (int j = i + 1; j < root.GetCount(); ++j)
            if (root.GetChild(i)->GetCode() == kFloorLevel && FloorKey(*root.GetChild(j)) < FloorKey(*root.GetChild(i))) {
                root.Move(j, i);
                root.Move(i + 1, j);
            }
    for (int i = 0; i < root.GetCount(); ++i)
        if (root.GetChild(i)->GetName() == "基础层") {
            root.Move(i, 0);
            break;
        }
}

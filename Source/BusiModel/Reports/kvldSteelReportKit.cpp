#include "BusiModel/Reports/kvldSteelReportKit.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"


namespace kvld {

namespace {

constexpr std::string_view kBasement = "基础层";

void PushChildren(const IList& List, std::vector<TObject*>& Stack)
{
    for (int i = List.GetCount() - 1; i >= 0; --i)
        Stack.push_back(List.GetItem(i));
}

} // namespace

void FlattenLeaves(const IList& Top, bool DescendGroups, const TBaseDataView::TFilterRowEvent& Filter,
                   std::vector<TObject*>& Rows)
{
    std::vector<TObject*> stack;
    PushChildren(Top, stack);
    while (!stack.empty()) {
        TObject* object = stack.back();
        stack.pop_back();
        bool accept = object != nullptr;
        if (Filter)
            Filter(object, accept);
        auto* item = dynamic_cast<IBaseItem*>(object);
        if (!item)
            continue;
        accept = accept && !item->HasChildren();
        const auto* children = dynamic_cast<const IList*>(object);
        if (children && ((accept && item->GetExpanded()) || (!accept && DescendGroups)))
            PushChildren(*children, stack);
        if (accept)
            Rows.push_back(object);
    }
}

void ForEachSummarySteel(TCaSteelSummaryList& List,
                         const std::function<void(TCaSteelSummary& Summary, TCaBaseCompSteel& Steel)>& Visit)
{
    std::vector<TCaBaseCompSteel*> steels;
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaSteelSummary& summary = *List.GetSummary(i);
        CollectSteels(summary, steels);
        for (TCaBaseCompSteel* steel : steels)
            Visit(summary, *steel);
    }
}

std::optional<TSteelCountAndDiameter> ReadCountAndDiameter(const TCaBaseCompSteel& Steel)
{
    TSteelCountAndDiameter read;
    if (!TryStrToInt(Steel.GetSteelRadical(), read.Count) || !TryStrToFloat(Steel.GetSteelDiameter(), read.Diameter))
        return std::nullopt;
    return read;
}

std::int32_t SteelFloorNum(const TCaBaseCompSteel& Steel)
{
    TCaBaseComponent* component = Steel.GetComponent();
    return component ? component->GetFloorNum() : 1;
}

std::string JointFloorText(std::string_view FloorName)
{
    if (FloorName == kBasement)
        return std::string(kBasement);
    return FloorName.empty() ? std::string("其它楼层") : "第" + std::string(FloorName);
}

std::string PlantingFloorText(std::string_view FloorName)
{
    return FloorName == kBasement ? std::string(kBasement) : "第" + std::string(FloorName);
}

std::int32_t FloorNumberOf(std::string_view FloorNoText, std::string_view FloorName)
{
    std::int32_t number = 0;
    if (TryStrToInt(FloorNoText, number))
        return number;
    if (FloorName == kBasement)
        return 0;
    if (const std::size_t at = FloorName.find("层"); at != std::string_view::npos)
        return TryStrToInt(FloorName.substr(0, at), number) ? number : 0;
    return 0;
}

std::string ComponentFloorNo(TCaBaseComponent* Component)
{
    auto* placed = dynamic_cast<TCaBasePrjComp*>(Component);
    return placed ? placed->GetFloorNo() : std::string();
}

std::string ComponentFloorName(TCaBaseComponent* Component)
{
    return Component ? Component->GetFloorName() : std::string();
}

std::string ProjectNameOf(const TCaProject* Project) { return Project ? Project->GetName() : std::string(); }

double ProjectBzDate(const TCaProject* Project)
{
    const TCaPrjSurvey* survey = Project ? Project->GetPrjSurvey() : nullptr;
    return survey ? survey->GetBzDate() : 0;
}

std::shared_ptr<TBitmap32> SteelFigurePicture(std::string_view Code, int Width, int Height, int Margin)
{
    TCaSysStoreSteel* figure = Code.empty() ? nullptr : GetSteelStore().FindByCode(Code);
    if (!figure || Width <= Margin || Height <= Margin)
        return nullptr;
    auto picture = std::make_shared<TBitmap32>(Width, Height);
    picture->Clear(0);
    figure->DrawTo(*picture, TRect{Margin, Margin, Width, Height});
    return picture;
}

} // namespace kvld

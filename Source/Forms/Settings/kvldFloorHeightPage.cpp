/*
 * Keeps the storey list consistent while storeys are added, inserted, edited and deleted. A cell
 * edit takes two steps: BeforeEdit refuses the text or returns the text to store, and AfterEdit,
 * called once it is stored, updates what depends on it. Adding, inserting and deleting recalculate
 * the bottom elevations before they call OnFloorsChanged, so a listener finds them up to date.
 */
#include "Forms/Settings/kvldFloorHeightPage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldMergeFloorChecks.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr std::string_view kFirstStorey = "首层";
constexpr std::string_view kFoundation = "基础层";

bool IsFirstOrFoundation(const TCaBaseFloor& Storey)
{
    // The first storey is known by its type and the foundation by its number "0", so renaming
    // either does not lift its protection.
    return Storey.GetFloorType() == kFirstStorey || Storey.GetFloorNo() == "0";
}

// A refusal carries a message and no text, the reverse of what an accepted edit returns.
TCellEdit Kept(std::string Message) { return {false, std::move(Message), {}}; }

} // namespace

std::string DefaultStoreyName(std::string_view FloorNo)
{
    // "0" gives "基础层" and "3" gives "3层".
    return FloorNo == "0" ? std::string(kFoundation) : std::string(FloorNo) + "层";
}

bool TFloorHeightPage::EnsureDefaultStoreys()
{
    // Existing storeys are left alone; true tells the caller that the two defaults were made.
    if (FStoreys.GetCount() > 0)
        return false;
    TCaBuildingFloor* foundation = AppendFloor("0");
    foundation->SetName(kFoundation);
    foundation->SetFloorType(kFoundation);
    TCaBuildingFloor* first = AppendFloor("1");
    // This type makes the storey the one whose bottom elevation can be typed; it starts at 0.
    first->SetFloorType(kFirstStorey);
    first->SetBotElevation(0);
    first->SetReinforce(true);
    return true;
}

bool TFloorHeightPage::CanEdit(const TCaBaseFloor& Storey, std::string_view Field)
{
    if (Field == "Num")
        return false;
    // The bottoms of the other storeys come from CalcBotElevations and would be overwritten.
    if (Field == "BotElevation")
        return Storey.GetFloorType() == kFirstStorey;
    // IsFirstOrFoundation relies on these two fields, so editing them on such a storey could take
    // away the mark it is recognised by.
    if (Field == "FloorNo" || Field == "FloorType")
        return !IsFirstOrFoundation(Storey);
    return true;
}

bool TFloorHeightPage::CanDelete(const TCaBaseFloor* Storey) { return Storey && !IsFirstOrFoundation(*Storey); }

std::vector<std::string> TFloorHeightPage::FloorTypes()
{
    std::vector<std::string> types;
    const TOptionList* options = GetGlobalOptionList();
    // A missing option list or option gives an empty list of types.
    if (const TOption* option = options ? options->FindOption("楼层性质列表") : nullptr)
        option->GetCodes(types);
    return types;
}

std::vector<std::string> TFloorHeightPage::DrawingFloors() const
{
    std::vector<std::string> floors;
    for (int i = 0; i < FDrawings.GetCount(); ++i)
        if (const TCaBluePrint* drawing = FDrawings.EntryAt(i))
            floors.push_back(drawing->GetFloorName());
    // One entry per drawing, so a floor with several drawings appears several times.
    return floors;
}

TCellEdit TFloorHeightPage::BeforeEdit(TCaBuildingFloor& Storey, std::string_view Field, std::string_view Text)
{
    if (Field == "FloorNo") {
        std::string text(Text);
        if (std::string refusal = CheckMergeFloorNoEdit(FStoreys, &Storey, text, DrawingFloors()); !refusal.empty())
            return Kept(std::move(refusal));
        // Returns the copy that went through the check, not the typed Text.
        return {true, {}, text};
    }
    if (Field == "Height")
        if (std::string refusal = CheckMergeFloorHeightEdit(Text); !refusal.empty())
            return Kept(std::move(refusal));
    if (Field == "BotElevation")
        if (std::string refusal = CheckStoreyBotElevationEdit(Text); !refusal.empty())
            return Kept(std::move(refusal));
    // Keeps the first storey unique: the present holder becomes "普通层" before this one takes the
    // type. Choosing the type again on the holder itself changes nothing.
    if (Field == "FloorType" && Text == kFirstStorey)
        if (TCaBuildingFloor* first = FStoreys.FindByFloorType(kFirstStorey); first && first != &Storey)
            first->SetFloorType("普通层");
    return {true, {}, std::string(Text)};
}

void TFloorHeightPage::AfterEdit(TCaBuildingFloor& Storey, std::string_view Field)
{
    if (Field == "FloorNo") {
        // The name follows the number until someone types a name: renumbering 3 to 4 turns "3层"
        // into "4层", but a typed name stays.
        if (!Storey.GetIsFloorNameChanged())
            Storey.SetName(DefaultStoreyName(Storey.GetFloorNo()));
        FStoreys.CalcBotElevations();
        FloorsChanged();
    } else if (Field == "Height" || Field == "BotElevation" || Field == "FloorType") {
        FStoreys.CalcBotElevations();
    } else if (Field == "Name") {
        // From now on a new floor number no longer replaces the name.
        Storey.SetIsFloorNameChanged(true);
    }
}

TCaBuildingFloor* TFloorHeightPage::AppendFloor(const std::string& FloorNo)
{
    auto storey = MakeObject<TCaBuildingFloor>();
    storey->SetOwner(&FStoreys);
    storey->SetFloorNo(FloorNo);
    storey->SetName(DefaultStoreyName(FloorNo));
    storey->SetHeight(3000);
    // The pointer is released only after Add has returned, so the storey is still freed if Add
    // throws; from then on the list holds it.
    FStoreys.Add(storey.get());
    return storey.release();
}

void TFloorHeightPage::FloorsChanged() const
{
    if (OnFloorsChanged)
        OnFloorsChanged();
}

TCaBuildingFloor* TFloorHeightPage::AddFloor()
{
    // An empty list starts with the foundation, "0"; otherwise the next number is worked out from
    // the storeys present.
    TCaBuildingFloor* storey = AppendFloor(FStoreys.GetCount() == 0 ? "0" : NextMergeFloorNo(FStoreys));
    FStoreys.CalcBotElevations();
    FloorsChanged();
    return storey;
}

TCaBuildingFloor* TFloorHeightPage::InsertFloor(const TCaBaseFloor* Selected)
{
    if (!Selected)
        return nullptr;
    std::string floorNo = InsertMergeFloorNo(FStoreys, *Selected);
    // A gap at the foundation floor is never filled by inserting.
    if (floorNo == "0") {
        TStringList numbers;
        FStoreys.CollectFloorNumbers(numbers);
        // Continues above the highest number instead: with 5 as the highest, 6 is used.
        floorNo = NumberTextToFloorNo(std::to_string(TCaBaseFloorList::GetMaxNumber(numbers) + 1));
    }
    TCaBuildingFloor* storey = AppendFloor(floorNo);
    FStoreys.CalcBotElevations();
    FloorsChanged();
    return storey;
}

bool TFloorHeightPage::DeleteFloor(TCaBuildingFloor* Selected)
{
    if (!Selected)
        return false;
    // The foundation is refused before the question is asked.
    if (Selected->GetFloorNo() == "0") {
        Notifier().ShowMessage(TMessageKind::Warning, Selected->GetFloorNo() + "层不能删除", "Quelto工程量计算");
        return false;
    }
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否刪除该楼层?", "提示"))
        return false;
    // Checked against the floors that drawings name, after the user agreed; a refusal leaves the
    // list as it was.
    if (std::string refusal = MergeFloorDeleteRefusal(*Selected, DrawingFloors()); !refusal.empty()) {
        ShowInformation(refusal);
        return false;
    }
    FStoreys.Remove(Selected);
    FStoreys.CalcBotElevations();
    FloorsChanged();
    return true;
}

} // namespace kvld

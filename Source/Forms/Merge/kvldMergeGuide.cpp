/*
 * Holds the merge guide's data apart from its widgets: sorted copies of both projects' floor
 * lists, the elevation boxes as text, and filtered views of both sheet lists. LoadProjects must
 * run first. Floor and box edits touch only these copies and set FModified; Finish writes them to
 * the open project and recalculates it, and does so only if that flag is set. Sheet relations do
 * not wait for Finish, they are set on the source rows at once.
 */
#include "Forms/Merge/kvldMergeGuide.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgressDisplay.h"


namespace kvld {

namespace {

constexpr const char* kFirstStorey = "首层";
// In millimetres, the unit in which the guide's floor grid shows heights.
constexpr double kNewFloorHeight = 3000;

// Floor "0" is recognised by its number, the first storey by its type; the two together are the
// floors whose number and type stay fixed and which cannot be deleted.
bool IsFloorZero(const TCaBaseFloor& Storey) { return Storey.GetFloorNo() == "0"; }
bool IsFirstStorey(const TCaBaseFloor& Storey) { return Storey.GetFloorType() == kFirstStorey; }

// A project without a floor list yields an empty copy, so the members never become null.
std::unique_ptr<TCaBuildingFloorList> CopyOf(TCaBuildingFloorList* Floors)
{
    auto copy = MakeObject<TCaBuildingFloorList>();
    if (Floors)
        copy->Assign(Floors);
    copy->SortByFloorNo();
    return copy;
}

std::string Trimmed(std::string_view Text) { return std::string(TrimText(Text)); }

} // namespace

TMergeGuide::TMergeGuide() : FTargetFloors(MakeObject<TCaBuildingFloorList>()), FSourceFloors(MakeObject<TCaBuildingFloorList>())
{
    // Whole CAD drawings are the engine's to copy without asking.
    const auto filter = [](TObject* Object, bool& Accept) {
        // The cast gives null for an object that is not a TCaBluePrint, and such rows are left out
        // as well.
        const auto* sheet = dynamic_cast<TCaBluePrint*>(Object);
        Accept = sheet && !IsWholeCadBluePrint(*sheet);
    };
    FTargetSheets.OnFilterRow = filter;
    FSourceSheets.OnFilterRow = filter;
}

TMergeGuide::~TMergeGuide() = default;

void TMergeGuide::LoadProjects(TCaProject* Target, TCaProject* Source)
{
    if (!Target || !Source)
        return;
    FTarget = Target;
    FSource = Source;
    // The guide edits copies, so leaving it with Cancel keeps the open project's floors as they
    // were.
    FTargetFloors = CopyOf(Target->GetBuildingFloorList());
    FSourceFloors = CopyOf(Source->GetBuildingFloorList());
    const TProjectOptions& options = Target->Options();
    // SetBox indexes FBoxes by the enum value, so these four must stand in the order of
    // TMergeElevationBox.
    FBoxes = {FloatToStr(options.DesignElevation), FloatToStr(options.EavesHeight),
              FloatToStr(options.NaturalElevation), FloatToStr(options.BaseTopElevation)};
    FTargetSheets.SetOwnerObject(Target->GetBluePrintList());
    FSourceSheets.SetOwnerObject(Source->GetBluePrintList());
    FTargetSheets.DataBind();
    FSourceSheets.DataBind();
    // Freshly loaded data counts as unmodified, so an untouched guide makes Finish skip the
    // recalculation.
    FModified = false;
}

void TMergeGuide::Changed() { FModified = true; }

// Takes the text as typed, even if it is not a number; CheckFloorPage judges it later.
void TMergeGuide::SetBox(TMergeElevationBox Box, std::string_view Text)
{
    FBoxes[static_cast<std::size_t>(Box)] = std::string(Text);
    Changed();
}

// Boxes are checked before floors and the first error ends the check. Failed may be null and is
// written only for a box error, so a caller that must tell the two apart has to preset it.
std::string TMergeGuide::CheckFloorPage(TMergeElevationBox* Failed) const
{
    for (TMergeElevationBox box : {TMergeElevationBox::DesignElevation, TMergeElevationBox::EavesHeight,
                                   TMergeElevationBox::NaturalElevation, TMergeElevationBox::BaseTopElevation})
        if (std::string error = CheckMergeElevationBox(box, GetBox(box)); !error.empty()) {
            if (Failed)
                *Failed = box;
            return error;
        }
    return CheckMergeFloors(*FTargetFloors, *FSourceFloors);
}

// Reads the project's sheet list directly and not the filtered view, so whole CAD drawings count
// too. Names are neither trimmed nor made unique, and without a loaded target the result is empty.
std::vector<std::string> TMergeGuide::SheetFloors() const
{
    std::vector<std::string> floors;
    auto* list = FTarget ? Supports<IList>(FTarget->GetBluePrintList()) : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i)))
            floors.push_back(sheet->GetFloorName());
    return floors;
}

// The height can be edited on each floor, the bottom elevation only on the first storey; those of
// the others come from CalcBotElevations.
bool TMergeGuide::CanEditFloor(const TCaBaseFloor& Storey, TMergeFloorColumn Column) const
{
    switch (Column) {
    case TMergeFloorColumn::BotElevation: return IsFirstStorey(Storey);
    case TMergeFloorColumn::FloorNo:
    case TMergeFloorColumn::FloorType: return !IsFloorZero(Storey) && !IsFirstStorey(Storey);
    case TMergeFloorColumn::Height: return true;
    default: return false;
    }
}

// Returns an error text or, on success, an empty string. The check runs before anything is stored,
// so a refused edit leaves the floor unchanged. A column that cannot be edited also returns empty,
// without marking a change.
std::string TMergeGuide::EditFloor(TCaBaseFloor& Storey, TMergeFloorColumn Column, std::string_view Text)
{
    std::string text(Text);
    std::string error;
    switch (Column) {
    case TMergeFloorColumn::FloorNo: error = CheckMergeFloorNoEdit(*FTargetFloors, &Storey, text, SheetFloors()); break;
    case TMergeFloorColumn::Height: error = CheckMergeFloorHeightEdit(text); break;
    case TMergeFloorColumn::BotElevation: error = CheckMergeBotElevationEdit(text); break;
    case TMergeFloorColumn::FloorType: break;
    default: return "";
    }
    if (!error.empty())
        return error;
    switch (Column) {
    case TMergeFloorColumn::FloorNo: {
        Storey.SetFloorNo(text);
        auto* storey = dynamic_cast<TCaBuildingFloor*>(&Storey);
        // The name follows the number, "5" giving "5层", unless the building floor reports that its
        // name was changed separately.
        if (!storey || !storey->GetIsFloorNameChanged())
            Storey.SetName(text + "层");
        FTargetFloors->SortByFloorNo();
        break;
    }
    case TMergeFloorColumn::Height: Storey.SetHeight(StrToFloatDef(Trimmed(text), 0)); break;
    case TMergeFloorColumn::BotElevation: Storey.SetBotElevation(StrToFloatDef(Trimmed(text), 0)); break;
    default: Storey.SetFloorType(text); break;
    }
    // A new height, number or bottom elevation can shift other floors, so the elevations are
    // worked out again for the list after each edit.
    FTargetFloors->CalcBotElevations();
    Changed();
    return "";
}

// Adds a floor to the working copy: number "6" gives the name "6层" and a height of 3000. The
// elevations are calculated last because they need the height. The returned floor belongs to the
// list.
TCaBaseFloor* TMergeGuide::NewFloor(const std::string& FloorNo)
{
    auto* floor = NewObject<TCaBuildingFloor>();
    floor->SetOwner(FTargetFloors.get());
    FTargetFloors->Add(floor);
    floor->SetFloorNo(FloorNo);
    floor->SetName(FloorNo + "层");
    floor->SetHeight(kNewFloorHeight);
    FTargetFloors->CalcBotElevations();
    Changed();
    return floor;
}

TCaBaseFloor* TMergeGuide::AddFloor() { return NewFloor(NextMergeFloorNo(*FTargetFloors)); }

TCaBaseFloor* TMergeGuide::InsertFloor(const TCaBaseFloor& Selected)
{
    return NewFloor(InsertMergeFloorNo(*FTargetFloors, Selected));
}

bool TMergeGuide::CanDeleteFloor(const TCaBaseFloor& Storey) { return !IsFirstStorey(Storey) && !IsFloorZero(Storey); }

std::string TMergeGuide::DeleteFloorRefusal(const TCaBaseFloor& Storey) const
{
    return MergeFloorDeleteRefusal(Storey, SheetFloors());
}

// A floor that is not in the working list is ignored and does not count as a change.
void TMergeGuide::DeleteFloor(TCaBaseFloor& Storey)
{
    const int index = FTargetFloors->IndexOf(&Storey);
    if (index < 0)
        return;
    FTargetFloors->Delete(index);
    FTargetFloors->CalcBotElevations();
    Changed();
}

// The first option is kNoSheet, and it is the only one when the row has no sheet. Floors are
// compared only if both sides name one: a source on "3" accepts a target with an empty floor but
// not one on "5". The axis placement must fit in either case.
std::vector<std::string> TMergeGuide::RelatedSheetOptions(const TCaBluePrintMergeItem& Row)
{
    std::vector<std::string> options{kNoSheet};
    TCaBluePrint* source = Row.GetBluePrint();
    for (int i = 0; source && i < FTargetSheets.GetRowCount(); ++i) {
        TCaBluePrintMergeItem* target = FTargetSheets.Row(i);
        TCaBluePrint* sheet = target ? target->GetBluePrint() : nullptr;
        if (!sheet)
            continue;
        const bool bothFloors = !Row.GetFloorNo().empty() && !target->GetFloorNo().empty();
        if ((!bothFloors || SameMergeFloors(Row.GetFloorNo(), target->GetFloorNo()))
            && MergeAxisPlacementFits(*sheet, *source))
            options.push_back(target->GetName());
    }
    return options;
}

bool TMergeGuide::ChooseRelatedSheet(TCaBluePrintMergeItem* Row, std::string_view Name)
{
    if (!Row)
        return false;
    std::string name = Trimmed(Name);
    if (name == kNoSheet)
        name.clear();
    // A blank name or kNoSheet clears the relation; any other name is looked up among the open
    // project's sheets.
    Row->SetRelation(name.empty() ? nullptr : FTargetSheets.FindByName(name));
    return true;
}

void TMergeGuide::ClearRelations()
{
    for (int i = 0; i < FSourceSheets.GetRowCount(); ++i)
        if (TCaBluePrintMergeItem* row = FSourceSheets.Row(i))
            row->SetRelation(nullptr);
}

// Checks the ticked rows first, so an invalid relation returns its message before the project is
// touched; rows that are not ticked are not checked.
std::string TMergeGuide::Finish()
{
    for (int i = 0; i < FSourceSheets.GetRowCount(); ++i)
        if (const TCaBluePrintMergeItem* row = FSourceSheets.Row(i); row && row->GetRelate() && !IsMergeRelationValid(row))
            return "待合并工程部分关联图纸有误(红色单元格)，请重新设置！";
    // Relations and ticks alone do not set FModified, so with unchanged floors and boxes the
    // project is neither written nor recalculated.
    if (!FModified || !FTarget)
        return "";
    TProjectOptions& options = FTarget->Options();
    // StrToFloatDef would turn unreadable text into 0, so CheckFloorPage has to pass before Finish
    // is called.
    options.DesignElevation = StrToFloatDef(Trimmed(GetBox(TMergeElevationBox::DesignElevation)), 0);
    options.NaturalElevation = StrToFloatDef(Trimmed(GetBox(TMergeElevationBox::NaturalElevation)), 0);
    options.EavesHeight = StrToFloatDef(Trimmed(GetBox(TMergeElevationBox::EavesHeight)), 0);
    options.BaseTopElevation = StrToFloatDef(Trimmed(GetBox(TMergeElevationBox::BaseTopElevation)), 0);
    if (TCaBuildingFloorList* floors = FTarget->GetBuildingFloorList())
        floors->Assign(FTargetFloors.get());
    // The destructor hides the progress display on each way out of the function, also when the
    // recalculation throws.
    struct TShown {
        TShown() { ShowProgress("打开工程有修改正在计算，请稍候....", false, false); }
        ~TShown() { HideProgress(false); }
    } shown;
    FTarget->RecalculateAll();
    // Observers are told after the recalculation, so they read the new results.
    FTarget->NotifyObservers(nullptr);
    return "";
}

} // namespace kvld

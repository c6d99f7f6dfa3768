/*
 * Holds a building's columns as a list of pillars, each with floor rows that carry an elevation
 * range and the floors in it. One class plays both parts, and IsPillar decides which. A value set
 * on a pillar runs down to the rows that have not overridden it. An elevation set on a row goes up
 * to its pillar, which keeps neighbouring rows joined and shifts floors between them with the help
 * of the global storey list. Copies and mementos write floors and elevations directly, past these
 * rules.
 */
#include "BusiModel/Project/unCaPillarItemList.h"

#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Names from this table, such as "Size", are also what the setters record in FOverrides and what
// is saved with it, so renaming a property touches the setters and stored data as well.
const kvld::TPropInfo kPillarItemProps[] = {
    kvld::Prop<&TCaPillarItem::GetFloor, &TCaPillarItem::SetFloor>("Floor"),
    kvld::Prop<&TCaPillarItem::GetCompFloorName, &TCaPillarItem::SetCompFloorName>("CompFloorName"),
    kvld::Prop<&TCaPillarItem::GetConcreteGrade, &TCaPillarItem::SetConcreteGrade>("ConcreteGrade"),
    kvld::Prop<&TCaPillarItem::GetPillarType, &TCaPillarItem::SetPillarType>("PillarType"),
    kvld::Prop<&TCaPillarItem::GetProtectiveThick, &TCaPillarItem::SetProtectiveThick>("ProtectiveThick"),
    kvld::Prop<&TCaPillarItem::GetDisplayFloorHeight, &TCaPillarItem::SetDisplayFloorHeight>("DisplayFloorHeight"),
    kvld::Prop<&TCaPillarItem::GetSize, &TCaPillarItem::SetSize>("Size"),
    kvld::Prop<&TCaPillarItem::GetCornerSteel, &TCaPillarItem::SetCornerSteel>("CornerSteel"),
    kvld::Prop<&TCaPillarItem::GetAllLongSteel, &TCaPillarItem::SetAllLongSteel>("AllLongSteel"),
    kvld::Prop<&TCaPillarItem::GetHLongSteel, &TCaPillarItem::SetHLongSteel>("HLongSteel"),
    kvld::Prop<&TCaPillarItem::GetBLongSteel, &TCaPillarItem::SetBLongSteel>("BLongSteel"),
    kvld::Prop<&TCaPillarItem::GetHoopSteel, &TCaPillarItem::SetHoopSteel>("HoopSteel"),
    kvld::Prop<&TCaPillarItem::GetHoopType, &TCaPillarItem::SetHoopType>("HoopType"),
    kvld::Prop<&TCaPillarItem::GetBSide, &TCaPillarItem::SetBSide>("BSide"),
    kvld::Prop<&TCaPillarItem::GetHSide, &TCaPillarItem::SetHSide>("HSide"),
};

// Given to the storey search: start goes with a row's lower elevation, end with its upper one.
constexpr int kModeStart = 1;
constexpr int kModeEnd = 2;

using TFloors = std::vector<std::string>;

// A floor text's single floors (comma text, "B"n for basements).
TFloors SplitFloors(std::string_view Text)
{
    // Empty pieces are dropped: "" gives no floors and "1,,2" gives 1 and 2.
    TFloors floors;
    for (std::string& floor : SplitText(Text, ","))
        if (!floor.empty())
            floors.push_back(std::move(floor));
    return floors;
}

std::string JoinFloors(const TFloors& Floors)
{
    std::string text;
    for (const std::string& floor : Floors)
        text += (text.empty() ? "" : ",") + floor;
    return text;
}

// Floors compare as whole numbers of the list: "1" is not found in "11".
std::ptrdiff_t FloorIndex(const TFloors& Floors, std::string_view Floor)
{
    const auto found = std::find(Floors.begin(), Floors.end(), Floor);
    return found == Floors.end() ? -1 : found - Floors.begin();
}

bool HasFloor(std::string_view Text, std::string_view Floor)
{
    // An empty floor is the sign that StoreyAt found no storey, and it must not count as a floor
    // of the row.
    return !Floor.empty() && FloorIndex(SplitFloors(Text), Floor) >= 0;
}

// A basement floor "B"n counts as -n.
double SignedFloor(std::string_view Floor)
{
    // "B2" gives -2 and so lies below "B1" and "1". Text that is no number gives 0.
    double value = 0;
    if (!Floor.empty() && (Floor[0] == 'B' || Floor[0] == 'b'))
        return kvld::TryStrToFloat(Floor.substr(1), value) ? -value : 0;
    return kvld::TryStrToFloat(Floor, value) ? value : 0;
}

std::string Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = Text.find_last_not_of(" \t\r\n");
    return std::string(Text.substr(first, last - first + 1));
}

bool IsNumber(std::string_view Text)
{
    // Needed beside StrToFloatDef, whose default 0 looks the same as an entered 0.
    double value = 0;
    return kvld::TryStrToFloat(Text, value);
}

TCaSingleFloorList& Storeys() { return GlobalSingleFloorList(); }

std::string StoreyAt(int Mode, double Elevation)
{
    std::string floorNo;
    Storeys().FindFloorAtElevation(Mode, floorNo, Elevation);
    return floorNo;
}

// The floor-row checks in order, with the texts the caller gives.
struct TFloorHeightTexts {
    // The fields follow the order of the checks in CheckFloorHeight, and the two tables below fill
    // them by position, so a new text has to go into the same place in all of them.
    const char* FEmpty;
    const char* FNoTilde;
    const char* FNoStart;
    const char* FNoEnd;
    const char* FBadStart;
    const char* FBadEnd;
    const char* FOrder;
    const char* FTooHigh;
    const char* FTooLow;
};

// SetDisplayFloorHeight shows these; the table after it supplies the message that
// ValidateDisplayFloorHeight hands back.
constexpr TFloorHeightTexts kShownTexts = {
    "楼层标高不可为空！", "楼层标高格式有误，正确格式如：3~6！", "起始楼层标高不可为空！", "终止楼层标高不可为空！",
    "起始楼层标高数值不合法！", "终止楼层标高数值不合法！", "起始楼层标高必须小于终止楼层标高！",
    "顶标高不能大于500.00！", "底标高不能小于-100.00！"};
constexpr TFloorHeightTexts kValidationTexts = {
    "楼层标高不可为空！", "楼层标高格式有误，正确格式如：3~6", "起始楼层标高不可为空！", "终止楼层标高不可为空！",
    "起始楼层标高数值不合法！", "终止楼层标高数值不合法！", "起始楼层标高必须小于终止楼层标高！",
    "顶标高不能大于500.00", "底标高不能小于-100.00"};

struct TFloorHeightParts {
    std::string FStart;
    std::string FEnd;
};

TFloorHeightParts SplitFloorHeight(std::string_view Value)
{
    const std::string text = Trimmed(Value);
    const auto tilde = text.find('~');
    // Without a tilde both halves are the whole text: "3" gives start 3 and end 3, which then also
    // fails the order check. With two tildes the first one splits: "3~6~9" gives the end "6~9",
    // which is no number.
    if (tilde == std::string::npos)
        return {text, text};
    return {Trimmed(std::string_view(text).substr(0, tilde)), Trimmed(std::string_view(text).substr(tilde + 1))};
}

// Calls Fail with the message of every failing check, in order; stops when Fail
// answers false.
template <class F> void CheckFloorHeight(std::string_view Value, const TFloorHeightTexts& Texts, F&& Fail)
{
    const std::string text = Trimmed(Value);
    const TFloorHeightParts parts = SplitFloorHeight(text);
    const bool startIsNumber = IsNumber(parts.FStart);
    const bool endIsNumber = IsNumber(parts.FEnd);
    const double start = kvld::StrToFloatDef(parts.FStart, 0);
    const double end = kvld::StrToFloatDef(parts.FEnd, 0);
    // One mistake can fail several checks: "3~" lacks an end and, with the end read as 0, fails
    // the order check too (3 >= 0). "-100~500" passes, since both limits are inclusive.
    const std::pair<bool, const char*> checks[] = {
        {text.empty(), Texts.FEmpty},
        {text.find('~') == std::string::npos, Texts.FNoTilde},
        {parts.FStart.empty(), Texts.FNoStart},
        {parts.FEnd.empty(), Texts.FNoEnd},
        {!startIsNumber, Texts.FBadStart},
        {!endIsNumber, Texts.FBadEnd},
        {start >= end, Texts.FOrder},
        {end > 500, Texts.FTooHigh},
        {start < -100, Texts.FTooLow},
    };
    for (const auto& [failed, message] : checks)
        if (failed && !Fail(message))
            return;
}

bool IsSizeInteger(std::string_view Text, int& Value)
{
    std::int32_t value = 0;
    // Value is 0 on failure, whatever the parser left in its own variable.
    const bool ok = kvld::TryStrToInt(Text, value);
    Value = ok ? value : 0;
    return ok;
}

bool SizeInRange(int Value) { return Value >= 100 && Value <= 50000; }

using kvld::TFlagScope;

TCaPillarItem* NewPillarItem() { return kvld::NewObject<TCaPillarItem>(); }

} // namespace

KVLD_DEFINE_CLASS(TCaPillarItem, TCaBaseItemList, kvld::NewModelObject<TCaPillarItem>, kPillarItemProps)
KVLD_DEFINE_CLASS(TCaPillarItemList, TCaBaseItemNotify, kvld::NewModelObject<TCaPillarItemList>, {})
KVLD_DEFINE_CLASS(TCaPillarItemMemenTo, TCaBaseItemMemoTo, nullptr, {})
KVLD_DEFINE_CLASS(TCaPillarItemListMemenTo, TCaMemenTo, nullptr, {})

// ---- TCaPillarItem: structure -------------------------------------------------

bool TCaPillarItem::IsPillar() const
{
    // A pillar that has no rows yet is recognised by its owner, so a new pillar gets its owner
    // before its other calls. An item with neither rows nor a list as owner is treated as a row.
    return GetCount() > 0 || dynamic_cast<TCaPillarItemList*>(GetOwner()) != nullptr;
}

TCaPillarItem* TCaPillarItem::GetPillar() const
{
    // Null for a pillar and for an item outside one; the setters take that as having no parent to
    // compare with or report to.
    return IsPillar() ? nullptr : dynamic_cast<TCaPillarItem*>(GetOwner());
}

// The floor code asks for the row after the last one and takes null as the answer that there is
// none.
TCaPillarItem* TCaPillarItem::RowAt(int Index) const { return dynamic_cast<TCaPillarItem*>(GetItem(Index)); }

std::string TCaPillarItem::GetPillarName() const
{
    const TCaPillarItem* pillar = GetPillar();
    return pillar ? pillar->GetName() : GetName();
}

TCaPillarItem* TCaPillarItem::FindRowForFloors(std::string_view FloorRange) const
{
    if (!IsPillar() || FloorRange.empty())
        return nullptr;
    // The first row with at least one floor in the range wins; a row without floors cannot match.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPillarItem* row = RowAt(i))
            for (const std::string& floor : SplitFloors(row->GetFloor()))
                if (FloorRangeContains(FloorRange, floor))
                    return row;
    return nullptr;
}

// ---- TCaPillarItem: values --------------------------------------------------------

int TCaPillarItem::GetSteelInputMode() const
{
    // Longitudinal steel is given either as one text (mode 1) or split into corner, H and B steel
    // (mode 2); mode 3 means that nothing is entered yet. The split form is tested first and wins
    // when both are filled.
    if (!FCornerSteel.empty() || !FHLongSteel.empty() || !FBLongSteel.empty())
        return 2;
    return FAllLongSteel.empty() ? 3 : 1;
}

bool TCaPillarItem::IsOverridden(std::string_view PropName) const
{
    // A pillar has no parent whose value it could override.
    if (IsPillar())
        return false;
    const auto names = kvld::SplitCommaText(FOverrides.view());
    return std::find(names.begin(), names.end(), PropName) != names.end();
}

void TCaPillarItem::AddOverride(std::string_view PropName)
{
    auto names = kvld::SplitCommaText(FOverrides.view());
    if (std::find(names.begin(), names.end(), PropName) != names.end())
        return;
    names.emplace_back(PropName);
    FOverrides = kvld::JoinCommaText(names);
}

void TCaPillarItem::RemoveOverride(std::string_view PropName)
{
    auto names = kvld::SplitCommaText(FOverrides.view());
    const auto kept = std::erase(names, std::string(PropName));
    // The text is rewritten after a real removal, and an emptied list is stored as an empty text.
    if (kept > 0)
        FOverrides = names.empty() ? std::string() : kvld::JoinCommaText(names);
}

void TCaPillarItem::SetValue(kvld::PageString TCaPillarItem::*Field, std::string_view PropName,
                             std::string_view Value, TTextSetter Setter)
{
    // The shared path of the text setters, which on a row also settles the override. With the
    // pillar at "4*4", a row set to "3*3" records HoopType as overridden; set back to "4*4", it
    // drops the mark and follows the pillar again.
    this->*Field = Value;
    // While the pillar hands its own value down, the row must not judge that value as an edit of
    // its own; the pillar's flag tells the two cases apart.
    if (TCaPillarItem* pillar = GetPillar(); pillar && !pillar->FPropagating) {
        if ((pillar->*Field).view() != Value)
            AddOverride(PropName);
        else
            RemoveOverride(PropName);
    }
    // An emptied value gives up the override even if the pillar has a text, so the pillar's next
    // change reaches the row again.
    if (Value.empty())
        RemoveOverride(PropName);
    TFlagScope propagating(FPropagating);
    // The row's setter is called instead of writing its field, so the row's own rules hold: a row
    // with corner steel ignores an AllLongSteel text from its pillar. A row has no rows itself,
    // which ends the descent.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPillarItem* row = RowAt(i); row && !row->IsOverridden(PropName))
            (row->*Setter)(Value);
}

void TCaPillarItem::SetSide(int TCaPillarItem::*Field, int Value, void (TCaPillarItem::*Setter)(int))
{
    // The sides go with the hoop type: a row with its own HoopType keeps its sides, and no
    // override is recorded for the sides themselves.
    this->*Field = Value;
    TFlagScope propagating(FPropagating);
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPillarItem* row = RowAt(i); row && !row->IsOverridden("HoopType"))
            (row->*Setter)(Value);
}

void TCaPillarItem::SetCornerSteel(std::string_view Value)
{
    // Refused without a message while AllLongSteel alone is filled. To change over, AllLongSteel
    // is cleared first: mode 1 becomes 3, and from then on corner, H and B steel are taken.
    if (GetSteelInputMode() != 1)
        SetValue(&TCaPillarItem::FCornerSteel, "CornerSteel", Value, &TCaPillarItem::SetCornerSteel);
}

void TCaPillarItem::SetAllLongSteel(std::string_view Value)
{
    // The mirror of the guard in SetCornerSteel: corner, H and B steel must all be empty before
    // this text is taken.
    if (GetSteelInputMode() != 2)
        SetValue(&TCaPillarItem::FAllLongSteel, "AllLongSteel", Value, &TCaPillarItem::SetAllLongSteel);
}

void TCaPillarItem::SetHLongSteel(std::string_view Value)
{
    if (GetSteelInputMode() != 1)
        SetValue(&TCaPillarItem::FHLongSteel, "HLongSteel", Value, &TCaPillarItem::SetHLongSteel);
}

void TCaPillarItem::SetBLongSteel(std::string_view Value)
{
    if (GetSteelInputMode() != 1)
        SetValue(&TCaPillarItem::FBLongSteel, "BLongSteel", Value, &TCaPillarItem::SetBLongSteel);
}

void TCaPillarItem::SetHoopSteel(std::string_view Value)
{
    SetValue(&TCaPillarItem::FHoopSteel, "HoopSteel", Value, &TCaPillarItem::SetHoopSteel);
}

void TCaPillarItem::SetHoopType(std::string_view Value)
{
    SetValue(&TCaPillarItem::FHoopType, "HoopType", Value, &TCaPillarItem::SetHoopType);
}

void TCaPillarItem::SetBSide(int Value) { SetSide(&TCaPillarItem::FBSide, Value, &TCaPillarItem::SetBSide); }

void TCaPillarItem::SetHSide(int Value) { SetSide(&TCaPillarItem::FHSide, Value, &TCaPillarItem::SetHSide); }

void TCaPillarItem::SetSize(std::string_view Value)
{
    const std::string text = Trimmed(Value);
    if (text.find('*') == std::string::npos) {
        int diameter = 0;
        // An empty size gives no message; it clears the value.
        if (!text.empty() && (!IsSizeInteger(text, diameter) || !SizeInRange(diameter)))
            kvld::ShowInformation("直径请输入[100, 50000]之间的整数！");
    } else {
        // "400*400" gives two numbers in range and no message. "50*400" gets the range message,
        // and "400*400*400" has three parts and gets the format message.
        const auto parts = SplitText(text, "*");
        int b = 0;
        int h = 0;
        if (parts.size() != 2)
            kvld::ShowInformation("输入格式非法，正确格式如：400*400或200！");
        else if (!IsSizeInteger(Trimmed(parts[0]), b) || !IsSizeInteger(Trimmed(parts[1]), h))
            kvld::ShowInformation("b、h边请输入[100, 50000]之间的整数！");
        else if (!SizeInRange(b) || !SizeInRange(h))
            kvld::ShowInformation("b、h边请输入[100, 50000]之间的整数！");
    }
    // The checks inform the user and do not stop the assignment. The trimmed text is passed on, so
    // that outer blanks do not make a row differ from its pillar.
    SetValue(&TCaPillarItem::FSize, "Size", text, &TCaPillarItem::SetSize);
}

void TCaPillarItem::CopyRowData(const TCaPillarItem& Source)
{
    // Written field by field, past the setters: no override is judged and no steel text is
    // refused. Name, elevations and floors are left to the caller, while the overrides come along.
    FSize = Source.FSize.view();
    FCornerSteel = Source.FCornerSteel.view();
    FAllLongSteel = Source.FAllLongSteel.view();
    FHLongSteel = Source.FHLongSteel.view();
    FBLongSteel = Source.FBLongSteel.view();
    FHoopSteel = Source.FHoopSteel.view();
    FHoopType = Source.FHoopType.view();
    FBSide = Source.FBSide;
    FHSide = Source.FHSide;
    FOverrides = Source.FOverrides.view();
}

void TCaPillarItem::AssignFromCADRow(const TCaCADPillarSheetSimpleObj& Row)
{
    // Goes through the setter, because a row's elevations also move its neighbours and their
    // floors; on a pillar this text is the name. The values after it are stored as read, without
    // override marks.
    SetDisplayFloorHeight(Row.GetElevation());
    FSize = Row.GetSize();
    FCornerSteel = Row.GetCornerSteel();
    FAllLongSteel = Row.GetAllLongSteel();
    FHLongSteel = Row.GetHLongSteel();
    FBLongSteel = Row.GetBLongSteel();
    FHoopSteel = Row.GetHoopSteel();
    FHoopType = Row.GetHoopType();
    FBSide = Row.GetBSide();
    FHSide = Row.GetHSide();
}

// ---- TCaPillarItem: elevations and floors ---------------------------------------

std::string TCaPillarItem::GetDisplayFloorHeight() const
{
    // One property serves both roles: a pillar shows its name, a row its range, such as "3~6".
    if (IsPillar())
        return GetName();
    return kvld::FloatToStr(FStartElevation) + "~" + kvld::FloatToStr(FEndElevation);
}

bool TCaPillarItem::ValidateDisplayFloorHeight(std::string_view Value, std::string& Message) const
{
    Message.clear();
    if (IsPillar()) {
        if (Trimmed(Value).empty())
            Message = "名称不可为空！";
    } else {
        CheckFloorHeight(Value, kValidationTexts, [&](const char* Text) {
            Message = Text;
            // False stops at the first failure, so Message holds the most basic one.
            // SetDisplayFloorHeight answers true instead and shows each failure in turn.
            return false;
        });
    }
    return Message.empty();
}

void TCaPillarItem::SetDisplayFloorHeight(std::string_view Value)
{
    if (IsPillar()) {
        if (Trimmed(Value).empty())
            kvld::ShowInformation("名称不可为空！");
        SetName(Value);
        return;
    }
    CheckFloorHeight(Value, kShownTexts, [](const char* Text) {
        kvld::ShowInformation(Text);
        return true;
    });
    const TFloorHeightParts parts = SplitFloorHeight(Value);
    // The end goes first. Moving a row from 3~6 to 7~10 sets 10, then 7, and the row before may
    // then end at 7, because 7 is below 10. With the start first, that row would be refused the 7
    // against the old end 6.
    SetEndElevation(kvld::StrToFloatDef(parts.FEnd, 0));
    SetStartElevation(kvld::StrToFloatDef(parts.FStart, 0));
}

void TCaPillarItem::SetStartElevation(double Value) { SetElevation(&TCaPillarItem::FStartElevation, Value, false); }

void TCaPillarItem::SetEndElevation(double Value) { SetElevation(&TCaPillarItem::FEndElevation, Value, true); }

void TCaPillarItem::SetElevation(double TCaPillarItem::*Field, double Value, bool EndChanged)
{
    if (this->*Field == Value)
        return;
    const double old = this->*Field;
    // The new value must be in the row before UpdateFloors runs, because the floor code reads it
    // from there. A refusal or an exception puts the old one back. A pillar or a loose item just
    // keeps the value.
    this->*Field = Value;
    TCaPillarItem* pillar = GetPillar();
    if (!pillar)
        return;
    try {
        if (!pillar->UpdateFloors(*this, EndChanged))
            this->*Field = old;
    } catch (...) {
        this->*Field = old;
        throw;
    }
}

bool TCaPillarItem::UpdateFloors(TCaPillarItem& Row, bool EndChanged)
{
    const int index = IndexOf(&Row);
    // The row has its owner but is not in the list yet: its value stands and no floors move.
    if (index < 0)
        return true;
    return EndChanged ? EndChangedOf(index) : StartChangedOf(index);
}

bool TCaPillarItem::EndChangedOf(int Index)
{
    TCaPillarItem& r = *RowAt(Index);
    TCaPillarItem* n = RowAt(Index + 1);
    // The last row has no neighbour to trade floors with, so its floors come from the storeys in
    // its range.
    if (!n) {
        RebuildFloorsOf(Index);
        return true;
    }
    // Otherwise the next row would be left without height. The false answer makes SetElevation
    // restore the old end.
    if (r.FEndElevation >= n->FEndElevation) {
        kvld::ShowInformation("当前柱层的截止标高必须小于下一个柱层的截止标高！");
        return false;
    }
    // Written directly, since the start setter would send the change back to this row.
    n->FStartElevation = r.FEndElevation;
    const std::string f = StoreyAt(kModeEnd, r.FEndElevation);
    TFloors rf = SplitFloors(r.GetFloor());
    TFloors nf = SplitFloors(n->GetFloor());
    const bool inR = !f.empty() && FloorIndex(rf, f) >= 0;
    if (!f.empty() && !inR) {
        // The row grew into the next one, which gives up its floors up to and including f: with
        // "1,2", "3,4,5" and f 4 the rows become "1,2,3,4" and "5".
        if (nf.size() > 1) {
            if (const auto at = FloorIndex(nf, f); at >= 0) {
                rf.insert(rf.end(), nf.begin(), nf.begin() + at + 1);
                nf.erase(nf.begin(), nf.begin() + at + 1);
            }
        } else {
            // Here the next row has at most one floor. If this row's first floor is not below f,
            // all its floors pass to the next row: "3", "4" and f 2 give "" and "3,4". Otherwise f
            // joins this row when it lies below the next row's floor: "1", "4" and f 3 give "1,3"
            // and "4".
            if (!rf.empty() && SignedFloor(rf.front()) >= SignedFloor(f) && n->GetFloor() != f) {
                nf.insert(nf.begin(), rf.begin(), rf.end());
                rf.clear();
            }
            // Without floors of N there is nothing to compare F with: R keeps its floors.
            if (!rf.empty() && !nf.empty() && SignedFloor(f) < SignedFloor(nf.front()))
                rf.push_back(f);
        }
    } else if (inR && FloorIndex(nf, f) < 0 && rf.size() > 1) {
        // The row shrank: its floors after f go to the front of the next row. With "1,2,3", "4"
        // and f 2 the result is "1,2" and "3,4".
        const auto at = FloorIndex(rf, f);
        nf.insert(nf.begin(), rf.begin() + at + 1, rf.end());
        rf.erase(rf.begin() + at + 1, rf.end());
    } else if (f.empty()) {
        // No storey was found for the new end, so this row's floors are rebuilt from its range and
        // the next row's are cleared. The early return keeps the outdated copies rf and nf from
        // being written back.
        RebuildFloorsOf(Index);
        n->FFloor = std::string();
        return true;
    }
    r.FFloor = JoinFloors(rf);
    n->FFloor = JoinFloors(nf);
    return true;
}

bool TCaPillarItem::StartChangedOf(int Index)
{
    TCaPillarItem& r = *RowAt(Index);
    if (Index == 0) {
        std::string s = StoreyAt(kModeStart, r.FStartElevation);
        // Keeps the request for the floors between s and e from starting with an empty floor.
        if (s.empty())
            s = "0";
        const std::string e = StoreyAt(kModeEnd, r.FEndElevation);
        TFloors rf = SplitFloors(r.GetFloor());
        if (const auto at = FloorIndex(rf, s); at < 0) {
            std::string floors;
            Storeys().FloorNosBetween(s, e, floors);
            r.FFloor = floors;
            if (TCaPillarItem* n = RowAt(1); n && HasFloor(n->GetFloor(), e)) {
                TFloors nf = SplitFloors(n->GetFloor());
                nf.pop_back();
                n->FFloor = JoinFloors(nf);
            }
        } else if (rf.size() > 1) {
            // The start moved up inside the row, so the floors before s are dropped: "1,2,3" with
            // s 2 becomes "2,3".
            rf.erase(rf.begin(), rf.begin() + at);
            r.FFloor = JoinFloors(rf);
        }
        // The boundary to the second row is settled last, and its answer also decides whether the
        // new start is accepted.
        return EndChangedOf(Index);
    }
    TCaPillarItem& v = *RowAt(Index - 1);
    if (r.FStartElevation > v.FStartElevation) {
        // A row's start is the end of the row before it, so the change is made there, and
        // EndChangedOf moves the floors. With 0~3 and 3~6, a start of 4 turns the first row into
        // 0~4.
        v.SetEndElevation(r.FStartElevation);
        return true;
    }
    kvld::ShowInformation("当前柱层的起始标高必须大于上一个柱层的起始标高！");
    return false;
}

// Derives the floors from the storey list: the start storey and those after it, cut behind the end
// storey. With start 2, end 4 and the storeys 3, 4 and 5 after the start, the list 2,3,4,5 is cut
// to 2,3,4.
void TCaPillarItem::RebuildFloorsOf(int Index)
{
    TCaPillarItem& r = *RowAt(Index);
    TCaPillarItem* v = Index > 0 ? RowAt(Index - 1) : nullptr;
    const std::string s = StoreyAt(kModeStart, r.FStartElevation);
    // Without a start storey the old floors stay as they are.
    if (s.empty())
        return;
    const std::string e = StoreyAt(kModeEnd, r.FEndElevation);
    TFloors floors;
    // The previous row may already hold the start storey, and a floor should not stand in two
    // rows.
    if (!(v && HasFloor(v->GetFloor(), s)))
        floors.push_back(s);
    TStringList after;
    Storeys().FloorNosAfter(s, after);
    for (int i = 0; i < after.Count(); ++i)
        floors.push_back(after.Get(i));
    if (!e.empty()) {
        const auto at = FloorIndex(floors, e);
        // An end storey that is not in the list leaves no floors, whereas an end without a storey
        // keeps all that follow the start.
        floors.resize(at < 0 ? 0 : static_cast<std::size_t>(at + 1));
    }
    r.FFloor = JoinFloors(floors);
    // The previous row is settled against the new floors. This can come back here for that row,
    // but the index falls each time, so the recursion ends at the first row at the latest.
    if (v && !v->FFloor.empty())
        EndChangedOf(Index - 1);
}

// ---- TCaPillarItem: rows ----------------------------------------------------------

void TCaPillarItem::Delete(int Index)
{
    TCaPillarItem* r = RowAt(Index);
    if (TCaPillarItem* n = RowAt(Index + 1); r && n) {
        // The next row takes over range and floors, so no gap is left: deleting 0~3 with "1"
        // before 3~6 with "2" leaves 0~6 with "1,2". This has to happen before the row is gone.
        // After the last row there is no heir, and the pillar just gets shorter.
        n->FStartElevation = r->FStartElevation;
        if (!r->FFloor.empty())
            n->FFloor = n->FFloor.empty() ? r->GetFloor() : r->GetFloor() + "," + n->GetFloor();
    }
    TCaBaseItemList::Delete(Index);
    MarkModified();
}

int TCaPillarItem::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Uses this class's own Delete, so the next row takes over here too. For an item that is not
    // in the list nothing is deleted and the negative index is returned.
    if (index >= 0)
        Delete(index);
    MarkModified();
    return index;
}

void TCaPillarItem::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaPillarItem*>(Source);
    if (!source || source == this)
        return;
    // Range and floors are taken as they stand, without the setters, so no floors are shared out
    // again. The name is not among the fields set here; CopyItem gives one after the call.
    FStartElevation = source->FStartElevation;
    FEndElevation = source->FEndElevation;
    FFloor = source->FFloor.view();
    CopyRowData(*source);
    kvld::CopyEntries(*this, this, *source, NewPillarItem);
}

bool TCaPillarItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPillarItem*>(Other);
    if (!other)
        return false;
    // Texts are compared without regard to case, elevations within 0.001.
    const auto same = [](const kvld::PageString& A, const kvld::PageString& B) { return kvld::SameText(A.view(), B.view()); };
    if (!kvld::SameText(GetName(), other->GetName()) || std::fabs(FStartElevation - other->FStartElevation) > 0.001 ||
        std::fabs(FEndElevation - other->FEndElevation) > 0.001 || !same(FFloor, other->FFloor) ||
        !same(FSize, other->FSize) || !same(FCornerSteel, other->FCornerSteel) ||
        !same(FAllLongSteel, other->FAllLongSteel) || !same(FHLongSteel, other->FHLongSteel) ||
        !same(FBLongSteel, other->FBLongSteel) || !same(FHoopSteel, other->FHoopSteel) ||
        !same(FHoopType, other->FHoopType) || FBSide != other->FBSide || FHSide != other->FHSide ||
        GetCount() != other->GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaPillarItem* row = RowAt(i);
        // Rows are paired by their floors, not by position, so their order does not matter. A row
        // without floors finds no partner, and the pillars then count as different.
        TCaPillarItem* counterpart = other->FindRowForFloors(row->GetFloor());
        if (!counterpart || !row->Equals(counterpart))
            return false;
    }
    return true;
}

// ---- TCaPillarItem: element PI / SubPI ------------------------------------------

std::span<const kvld::TAttribute<TCaPillarItem>> TCaPillarItem::Attributes()
{
    using kvld::Field;
    using kvld::TMissing;
    using P = TCaPillarItem;
    using TRow = kvld::TAttribute<P>;
    // One table serves reading and writing, so an attribute added here works both ways. A missing
    // attribute gets the default given in its entry, such as 1 for the two sides; FN is the one
    // entry marked as needed. MEP carries the overridden property names, so that rows still keep
    // their own values after loading.
    static constexpr TRow kTable[] = {
        {"FN", [](P& P) { return P.GetName(); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) { P.SetName(kvld::AttributeTextOr(A, Row)); },
         TMissing::Need()},
        Field<P, &P::FFloor>("FLR", TMissing::Or("")),
        Field<P, &P::FConcreteGrade>("CGD", TMissing::Or("")),
        Field<P, &P::FProtectiveThick>("SPT", TMissing::Or("")),
        Field<P, &P::FPillarType>("PT", TMissing::Or("")),
        Field<P, &P::FStartElevation>("SFH", TMissing::Or(0.0)),
        Field<P, &P::FEndElevation>("EFH", TMissing::Or(0.0)),
        Field<P, &P::FCornerSteel>("CS", TMissing::Or("")),
        Field<P, &P::FAllLongSteel>("ALS", TMissing::Or("")),
        Field<P, &P::FHLongSteel>("HLS", TMissing::Or("")),
        Field<P, &P::FBLongSteel>("BLS", TMissing::Or("")),
        Field<P, &P::FHoopSteel>("HS", TMissing::Or("")),
        Field<P, &P::FHoopType>("HT", TMissing::Or("")),
        Field<P, &P::FOverrides>("MEP", TMissing::Or("")),
        Field<P, &P::FBSide>("BSide", TMissing::Or(1)),
        Field<P, &P::FHSide>("HSide", TMissing::Or(1)),
        Field<P, &P::FSize>("Size", TMissing::Or("")),
    };
    return kTable;
}

std::string TCaPillarItem::GetXmlAttributes()
{
    std::string text;
    kvld::AppendAttributes(text, *this, Attributes(), &TCaPillarItem::AppendAttr);
    return text;
}

void TCaPillarItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadAttributeStep(*this, Attributes, TCaPillarItem::Attributes());
}

int TCaPillarItem::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [&] {
        // Rows go out as SubPI elements inside their pillar's element; a row has no entries, so
        // nesting stops there.
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), "SubPI");
    });
    return 0;
}

void TCaPillarItem::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    if (kvld::SameText(Name, "SubPI"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, NewPillarItem, &Code);
}

int TCaPillarItem::EndElement(std::string_view Name, int& Action)
{
    // One class reads both elements, so either closing tag ends the item being read.
    if (kvld::SameText(Name, "PI") || kvld::SameText(Name, "SubPI"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaPillarItemList ------------------------------------------------------

void TCaPillarItemList::CollectFloorNames(TStrings& Floors) const
{
    // Takes the pillars' own floor texts and does not look into their rows.
    for (int i = 0; i < GetCount(); ++i)
        if (const std::string floor = EntryAt(i)->GetFloor(); !floor.empty())
            Floors.Add(floor);
}

TCaPillarItem* TCaPillarItemList::FindPillarByName(std::string_view Name) const
{
    if (Name.empty())
        return nullptr;
    // The match is exact, case included, and the first of several wins.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPillarItem* pillar = EntryAt(i); pillar->GetName() == Name)
            return pillar;
    return nullptr;
}

TCaPillarItem* TCaPillarItemList::FindRowForFloors(std::string_view Name, std::string_view FloorRange) const
{
    if (Name.empty())
        return nullptr;
    // Searched from the end, so of several pillars with this name the last one answers, even when
    // it has no matching row; FindPillarByName gives the first.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaPillarItem* pillar = EntryAt(i); pillar->GetName() == Name)
            return pillar->FindRowForFloors(FloorRange);
    return nullptr;
}

std::string TCaPillarItemList::MakeUniqueName(std::string_view Name) const
{
    if (Name.empty())
        return "KZ-1";
    std::string name(Name);
    // Counts on until a free name comes up: with KZ-1 and KZ-2 in the list, KZ-1 gives KZ-3. The
    // loop relies on each step yielding a new name.
    while (FindPillarByName(name))
        name = IncrementTrailingNumber(name);
    return name;
}

int TCaPillarItemList::AddPillarNamed(std::string_view Name)
{
    std::unique_ptr<TCaPillarItem> pillar(NewPillarItem());
    // The owner makes the new item a pillar before it has rows. The pointer is released after Add,
    // so a throwing Add does not leak it.
    pillar->SetOwner(this);
    pillar->SetName(GetCount() == 0 ? std::string(Name) : MakeUniqueName(Name));
    pillar->FHoopType = "4*4";
    const int index = Add(pillar.get());
    pillar.release();
    return index;
}

int TCaPillarItemList::AddPillar()
{
    // A further pillar continues the numbering of the last one, because MakeUniqueName counts on
    // from its name.
    return AddPillarNamed(GetCount() == 0 ? std::string("KZ-1") : EntryAt(GetCount() - 1)->GetName());
}

namespace {

// The range after Previous: the next storey, or the gap below it, or 3 m more.
void RangeAfter(const TCaPillarItem& Previous, std::string& FloorNo, double& Start, double& End)
{
    const auto floors = SplitFloors(Previous.GetFloor());
    std::string last = floors.empty() ? std::string() : floors.back();
    // The storey at the end elevation decides over the floor text; last stays empty when no storey
    // is found there.
    if (const std::string atEnd = StoreyAt(kModeEnd, Previous.GetEndElevation()); last.empty() || last != atEnd)
        last = atEnd;
    // End goes in holding the previous row's top, from which the new range is worked out. The call
    // takes End before Start, the reverse of this function's own parameters.
    End = Previous.GetEndElevation();
    Storeys().NextFloorRange(last, FloorNo, End, Start);
}

} // namespace

int TCaPillarItemList::AddFloorRow(TCaPillarItem& Pillar)
{
    std::unique_ptr<TCaPillarItem> row(NewPillarItem());
    row->SetOwner(&Pillar);
    // Kept because the pillar takes the row over on the next line, and the index and all later
    // steps need it.
    TCaPillarItem* raw = row.get();
    Pillar.Add(row.release());
    const int index = Pillar.IndexOf(raw);
    if (index == 0) {
        // The first row starts from the pillar's values, a later one from the row before it; both
        // copies bring the overrides along.
        raw->CopyRowData(Pillar);
        std::string floorNo;
        double bottom = 0;
        double top = 0;
        if (Storeys().GetFirstFloorRange(floorNo, bottom, top)) {
            raw->SetStartElevation(bottom);
            raw->SetEndElevation(top);
            // Written last, because the elevation setters have already assigned floors of their
            // own and the storey list's answer replaces them.
            raw->FFloor = floorNo;
        }
    } else {
        const TCaPillarItem& previous = *Pillar.RowAt(index - 1);
        raw->CopyRowData(previous);
        std::string floorNo;
        double start = 0;
        double end = 0;
        RangeAfter(previous, floorNo, start, end);
        // End before start: a changed start is passed to the row before, which refuses an end that
        // reaches this row's end.
        raw->SetEndElevation(end);
        raw->SetStartElevation(start);
        raw->FFloor = floorNo;
    }
    return index;
}

int TCaPillarItemList::CopyItem(TCaPillarItem& Item, std::string_view Name)
{
    if (Item.IsPillar()) {
        std::unique_ptr<TCaPillarItem> pillar(NewPillarItem());
        pillar->SetOwner(this);
        // Needs the owner set above, and comes before the naming, so that the copy ends up with a
        // free name of its own.
        pillar->Assign(&Item);
        pillar->SetName(MakeUniqueName(Name));
        const int index = Add(pillar.get());
        pillar.release();
        return index;
    }
    // A row to be copied must belong to a pillar. Name is used for pillars alone.
    TCaPillarItem& owner = *Item.GetPillar();
    std::unique_ptr<TCaPillarItem> row(NewPillarItem());
    row->SetOwner(&owner);
    TCaPillarItem* raw = row.get();
    owner.Add(row.release());
    const int index = owner.IndexOf(raw);
    // Size, steel and overrides come from the copied row, but the range continues the row before
    // the new one instead of repeating the source's range.
    raw->CopyRowData(Item);
    if (index > 0) {
        std::string floorNo;
        double start = 0;
        double end = 0;
        RangeAfter(*owner.RowAt(index - 1), floorNo, start, end);
        raw->SetStartElevation(start);
        raw->SetEndElevation(end);
        raw->FFloor = floorNo;
    }
    return index;
}

void TCaPillarItemList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaPillarItemList*>(Source);
    if (source && source != this)
        CopyEntriesFrom(*source, this, NewPillarItem);
}

bool TCaPillarItemList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPillarItemList*>(Other);
    if (!other || other->GetCount() != GetCount())
        return false;
    // Pillars are compared by position, unlike the rows within a pillar.
    for (int i = 0; i < GetCount(); ++i)
        if (!EntryAt(i)->Equals(other->EntryAt(i)))
            return false;
    return true;
}

int TCaPillarItemList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    kvld::WriteFloorElement(*this, Stream, "PIList", attributes, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), "PI");
    });
    return 0;
}

int TCaPillarItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the list's own element, whose ID is required; the named ones are
    // its children.
    if (Name.empty()) {
        SetID(std::to_string(kvld::RequiredXmlID(Attributes)));
        return saxContinue;
    }
    if (kvld::SameText(Name, "PI"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, NewPillarItem);
    return saxContinue;
}

int TCaPillarItemList::EndElement(std::string_view Name, int& Action)
{
    // The comparison ignores case, so this matches the "PIList" that SaveToStream writes.
    if (kvld::SameText(Name, "PILIST"))
        Action = saxActionPop;
    return saxContinue;
}

void TCaPillarItemList::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    // Sorts the pillars in place; the rows inside each pillar keep their order.
    FEntries.Sort([&](TObject* A, TObject* B) { return kvld::CompareByProps(A, B, PropNames, Descending); });
}

// ---- Mementos ---------------------------------------------------------------------------

TCaPillarItemMemenTo::~TCaPillarItemMemenTo() = default;

void TCaPillarItemMemenTo::SaveState(TObject* Object)
{
    auto* item = dynamic_cast<TCaPillarItem*>(Object);
    if (!item)
        return;
    TCaBaseItemMemoTo::SaveState(item);
    FFloor = item->FFloor.view();
    FCompFloorName = item->FCompFloorName.view();
    FConcreteGrade = item->FConcreteGrade.view();
    FPillarType = item->FPillarType.view();
    FProtectiveThick = item->FProtectiveThick.view();
    FStartElevation = item->FStartElevation;
    FEndElevation = item->FEndElevation;
    FSize = item->FSize.view();
    FCornerSteel = item->FCornerSteel.view();
    FAllLongSteel = item->FAllLongSteel.view();
    FHLongSteel = item->FHLongSteel.view();
    FBLongSteel = item->FBLongSteel.view();
    FHoopSteel = item->FHoopSteel.view();
    FHoopType = item->FHoopType.view();
    FBSide = item->FBSide;
    FHSide = item->FHSide;
    FOverrides = item->FOverrides.view();
    // Cleared so that a memento used again holds the latest rows alone. Rows are saved by this
    // same method, one memento each.
    FRows.clear();
    for (int i = 0; i < item->GetCount(); ++i) {
        auto row = std::make_unique<TCaPillarItemMemenTo>();
        row->SaveState(item->RowAt(i));
        row->SetOwner(this);
        FRows.push_back(std::move(row));
    }
}

void TCaPillarItemMemenTo::RestoreState(TObject* Object)
{
    auto* item = dynamic_cast<TCaPillarItem*>(Object);
    if (!item)
        return;
    TCaBaseItemMemoTo::RestoreState(item);
    // Written directly, because the setters would judge overrides, refuse steel texts by the
    // item's current mode and share out floors again.
    item->FFloor = FFloor;
    item->FCompFloorName = FCompFloorName;
    item->FConcreteGrade = FConcreteGrade;
    item->FPillarType = FPillarType;
    item->FProtectiveThick = FProtectiveThick;
    item->FStartElevation = FStartElevation;
    item->FEndElevation = FEndElevation;
    item->FSize = FSize;
    item->FCornerSteel = FCornerSteel;
    item->FAllLongSteel = FAllLongSteel;
    item->FHLongSteel = FHLongSteel;
    item->FBLongSteel = FBLongSteel;
    item->FHoopSteel = FHoopSteel;
    item->FHoopType = FHoopType;
    item->SetBSide(FBSide);
    item->SetHSide(FHSide);
    // The saved overrides stand, whatever the side setters marked.
    item->FOverrides = FOverrides;
    // The old rows go after the side setters have run and before the saved rows come in; with a
    // later call the pillar's sides would be pushed into the restored rows. The rows are new
    // objects, so pointers to the old ones must not be kept across a restore.
    item->Clear();
    for (const auto& saved : FRows) {
        std::unique_ptr<TCaPillarItem> row(NewPillarItem());
        row->SetOwner(item);
        item->Add(row.get());
        // The row has belonged to the item since Add, so the local pointer lets go before
        // RestoreState can throw.
        saved->RestoreState(row.release());
    }
}

TCaPillarItemListMemenTo::~TCaPillarItemListMemenTo() = default;

void TCaPillarItemListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaPillarItemList*>(Object);
    if (!list)
        return;
    // A second save replaces the first. Each pillar is stored together with its rows.
    FPillars.clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto pillar = std::make_unique<TCaPillarItemMemenTo>();
        pillar->SaveState(list->EntryAt(i));
        pillar->SetOwner(this);
        FPillars.push_back(std::move(pillar));
    }
}

void TCaPillarItemListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaPillarItemList*>(Object);
    if (!list)
        return;
    // The pillars are rebuilt as new objects in the saved order. Owner and list are set before
    // RestoreState, so that each one already counts as a pillar.
    list->Clear();
    for (const auto& saved : FPillars) {
        std::unique_ptr<TCaPillarItem> pillar(NewPillarItem());
        pillar->SetOwner(list);
        list->Add(pillar.get());
        saved->RestoreState(pillar.release());
    }
}

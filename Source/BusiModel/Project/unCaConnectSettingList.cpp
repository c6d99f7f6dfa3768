/*
 * Holds the connection settings as rows of texts, one per steel grade group and diameter range,
 * moves them to and from XML, and looks up a column value by grade letter, diameter and component
 * name. Rows read from a file are filled before the list owns them; a later change of an owned
 * row's range re-arranges its group. That work alternates between SetDiameter and AdjustRanges,
 * and a flag on each row being set keeps nested calls away from it. Neighbouring diameters are
 * taken from the unit-weight table, not calculated. Lookups run from the last row to the first, so
 * a later row wins.
 */
#include "BusiModel/Project/unCaConnectSettingList.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <vector>

namespace {

using F = TConnectField;
using TRow = TCaConnectSettingParam;

template <F Field> constexpr kvld::TPropInfo FieldProp(const char* Name)
{
    // Both accessors go through GetField and SetField, so writing the Diameter property of a row
    // in a list re-arranges the group just as a direct call does.
    return kvld::Prop<&TRow::Get<Field>, &TRow::Set<Field>>(Name);
}

const kvld::TPropInfo kConnectSettingParamProps[] = {
    FieldProp<F::JC>("JC"), FieldProp<F::KJL>("KJL"), FieldProp<F::FKJL>("FKJL"), FieldProp<F::ZHU>("ZHU"),
    FieldProp<F::BAN>("BAN"), FieldProp<F::QSPJ>("QSPJ"), FieldProp<F::QCZJ>("QCZJ"), FieldProp<F::QT>("QT"),
    FieldProp<F::QZCZJDC>("QZCZJDC"), FieldProp<F::QYGJDC>("QYGJDC"), FieldProp<F::Group>("Group"),
    FieldProp<F::Diameter>("Diameter"), FieldProp<F::DefJC>("DefJC"), FieldProp<F::DefKJL>("DefKJL"),
    FieldProp<F::DefFKJL>("DefFKJL"), FieldProp<F::DefZHU>("DefZHU"), FieldProp<F::DefBAN>("DefBAN"),
    FieldProp<F::DefQSPJ>("DefQSPJ"), FieldProp<F::DefQCZJ>("DefQCZJ"), FieldProp<F::DefQT>("DefQT"),
    FieldProp<F::DefQZCZJDC>("DefQZCZJDC"), FieldProp<F::DefQYGJDC>("DefQYGJDC"),
    FieldProp<F::DefDiameter>("DefDiameter"),
};

// The file's attributes in written order; a shipped value names its plain field.
struct TConnectAttr {
    const char* FName;
    F FField;
    F FPlain; // the field a missing attribute falls back to, or Count for none
};

// Loading and saving both walk this table, so a new field needs an entry here or it is neither
// read nor written. The field QYGJDC is called "QTFJDC" in the file but keeps its own name as a
// property; changing either text breaks whatever already uses it.
constexpr TConnectAttr kConnectAttrs[] = {
    {"Diameter", F::Diameter, F::Count}, {"DefDiameter", F::DefDiameter, F::Diameter},
    {"JC", F::JC, F::Count},             {"DefJC", F::DefJC, F::JC},
    {"KJL", F::KJL, F::Count},           {"DefKJL", F::DefKJL, F::KJL},
    {"FKJL", F::FKJL, F::Count},         {"DefFKJL", F::DefFKJL, F::FKJL},
    {"ZHU", F::ZHU, F::Count},           {"DefZHU", F::DefZHU, F::ZHU},
    {"BAN", F::BAN, F::Count},           {"DefBAN", F::DefBAN, F::BAN},
    {"QSPJ", F::QSPJ, F::Count},         {"DefQSPJ", F::DefQSPJ, F::QSPJ},
    {"QCZJ", F::QCZJ, F::Count},         {"DefQCZJ", F::DefQCZJ, F::QCZJ},
    {"QT", F::QT, F::Count},             {"DefQT", F::DefQT, F::QT},
    {"QZCZJDC", F::QZCZJDC, F::Count},   {"DefQZCZJDC", F::DefQZCZJDC, F::QZCZJDC},
    {"QTFJDC", F::QYGJDC, F::Count},     {"DefQTFJDC", F::DefQYGJDC, F::QYGJDC},
    {"Group", F::Group, F::Count},
};

constexpr std::size_t At(F Field) { return static_cast<std::size_t>(Field); }

// The component column names and the field each reads; other names read QT.
struct TColumn {
    std::string_view FName;
    F FField;
};

constexpr TColumn kColumns[] = {
    {"基础", F::JC},          {"框架梁", F::KJL},   {"非框架梁", F::FKJL}, {"柱", F::ZHU},
    {"构造柱", F::ZHU},       {"现浇板", F::BAN},   {"墙水平筋", F::QSPJ}, {"暗梁", F::QSPJ},
    {"连梁", F::QSPJ},        {"墙垂直筋", F::QCZJ}, {"墙/柱垂直筋定尺长度", F::QZCZJDC},
    {"其余钢筋定尺长度", F::QYGJDC},
};

// Writes the form ParseRange reads back: 6 and 8 give "6~8".
std::string RangeText(double Min, double Max) { return kvld::FloatToStr(Min) + "~" + kvld::FloatToStr(Max); }

// A bar diameter as the steel rules write it: a prefix up to "-" is dropped,
// "菱" stands for 12.
double DiameterOfNotation(std::string_view Text)
{
    // Only the first "-" counts: "A-12" becomes "12", while a text without one, such as "20", is
    // taken whole.
    if (const auto dash = Text.find('-'); dash != std::string_view::npos)
        Text = Text.substr(dash + 1);
    return Text == "菱" ? 12 : kvld::StrToFloat(Text);
}

// The unit-weight entry Step places from the first entry of Kind and Diameter;
// nullptr when there is none.
const TCaSteelProportion* NeighbourEntry(const TCaSteelProportionList* Table, std::string_view Kind, double Diameter,
                                         int Step)
{
    if (!Table)
        return nullptr;
    // The table keeps diameters as text, so an entry is found only when it is spelled the way
    // FloatToStr spells the number.
    const std::string diameter = kvld::FloatToStr(Diameter);
    // The kind is compared for the entry found, not for the one Step away, which may belong to
    // another kind. NeighbourOfKind tests that afterwards; PrevDiameter and NextDiameter accept it
    // as it is.
    for (int i = 0; i < Table->GetCount(); ++i)
        if (const TCaSteelProportion* entry = Table->GetRow(i);
            entry && kvld::SameText(entry->GetSteelType(), Kind) && kvld::SameText(entry->GetDiameter(), diameter))
            return Table->GetRow(i + Step);
    return nullptr;
}

// The neighbour's diameter when it is of Kind; Fallback when it is no number.
double NeighbourOfKind(const TCaConnectSettingParam& Row, std::string_view Kind, double Diameter, int Step,
                       double Fallback)
{
    const TCaConnectSettingList* list = dynamic_cast<const TCaConnectSettingList*>(Row.GetOwner());
    const TCaSteelProportion* entry =
        NeighbourEntry(list ? list->GetSteelProportionList() : nullptr, Kind, Diameter, Step);
    // SetDiameter reads this 0 as "nothing of the kind lies further on", which is how it
    // recognises the smallest and the largest diameter. A diameter the table does not list, or a
    // row outside a connection list, gives 0 as well.
    if (!entry || !kvld::SameText(entry->GetSteelType(), Kind))
        return 0;
    double value = 0;
    return kvld::TryStrToFloat(entry->GetDiameter(), value) ? value : Fallback;
}

// The row takes part in a lookup of the grade group Key: its group holds the
// key and its range is two numbers around "~".
bool LookupRange(const TCaConnectSettingParam& Row, std::string_view Key, double& Lo, double& Hi)
{
    // The key has to occur in the group as one unbroken piece, commas included, so the group texts
    // must keep the grade order GradeGroupOfLetter uses.
    if (Row.GetField(F::Group).find(Key) == std::string::npos)
        return false;
    const std::string range = Row.GetField(F::Diameter);
    const auto tilde = range.find('~');
    // Unlike ParseRange this needs a real "~" and does not raise, so one malformed row cannot end
    // a whole lookup. Lo may already be written when Hi fails; both count only after true.
    return tilde != std::string::npos && kvld::TryStrToFloat(std::string_view(range).substr(0, tilde), Lo)
        && kvld::TryStrToFloat(std::string_view(range).substr(tilde + 1), Hi);
}

// Resets a flag when the scope ends.
class TFlagScope {
public:
    // Keeping the old value instead of assuming false lets scopes on one flag nest: the flag stays
    // set until the outermost scope ends, also when an exception ends it.
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    // Refers to the caller's variable, so the row holding the flag must outlive the scope;
    // deleting a row while its range is being set would leave the destructor writing into freed
    // memory.
    bool& FFlag;
    bool FOld;
};

} // namespace

KVLD_DEFINE_CLASS(TCaConnectSettingParam, TCaBaseItem, kvld::NewModelObject<TCaConnectSettingParam>,
                  kConnectSettingParamProps)
KVLD_DEFINE_CLASS(TCaConnectSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaConnectSettingList>, {})

void TCaConnectSettingParam::SetField(TConnectField Field, std::string_view Value)
{
    if (Field == F::Diameter) {
        SetDiameter(Value);
        return;
    }
    FFields[Index(Field)] = Value;
    // Relies on the enum order: JC to QYGJDC are 0 to 9 and Diameter is 10. The grade group and
    // the shipped values lie behind it and are stored without a report.
    if (Index(Field) < Index(F::Diameter))
        kvld::ReportSettingChanged(this, skConnectSetting);
}

// Take a kind with the diameters 6, 8, 10, 12 and 14 and a row "6~14". Setting "10~14" finds
// nothing before 6, so the diameters up to the one before 10 go to a new first row "6~8". Setting
// "6~10" finds nothing after 14, so a new last row "12~14" is added.
void TCaConnectSettingParam::SetDiameter(std::string_view Range)
{
    // The view may point into a text that changes while rows are re-arranged, so the range is
    // copied first.
    const std::string range(Range);
    TCaConnectSettingList* list = OwnerList();
    if (!list) {
        FFields[Index(F::Diameter)] = range;
        kvld::ReportSettingChanged(this, skConnectSetting);
        return;
    }
    // The rows re-arranged below may in turn re-arrange theirs; none of them may
    // re-arrange or remove this row meanwhile.
    const TFlagScope setting(FSettingDiameter);
    double newMin = 0, newMax = 0, oldMin = 0, oldMax = 0;
    // When either text is not a pair, for instance an empty old range, no row is split off and the
    // new text is still stored. A part that is no number raises here, before this row or the list
    // has changed.
    if (ParseRange(range, newMin, newMax) && ParseRange(GetField(F::Diameter), oldMin, oldMax)) {
        const std::string group = GetField(F::Group);
        const std::string kind = SteelKindOfGroup(group);
        double upper = oldMax;
        // Only a row that began at the smallest diameter leaves a front row. AdjustRanges never
        // widens a row, so diameters given up elsewhere are not handed to a neighbour.
        if (newMin > oldMin && PrevDiameterOfKind(kind, oldMin) == 0) {
            const double prev = PrevDiameterOfKind(kind, newMin);
            auto front = CopyWithRange(*list, RangeText(oldMin, prev));
            list->Insert(0, front.get());
            // Released only after Insert has returned, so the copy is still freed if Insert
            // raises. The back row below follows the same order.
            front.release();
            upper = prev;
        }
        // The plain bars end at 32, whatever the unit-weight table holds beyond.
        const double next = upper == 32 && group == "HPB235,HPB300" ? 0 : NextDiameterOfKind(kind, upper);
        if (newMax < upper && next == 0) {
            auto back = CopyWithRange(*list, RangeText(NextDiameterOfKind(kind, newMax), upper));
            list->Add(back.get());
            back.release();
        }
    }
    // Stored only now because the steps above still need the old range.
    FFields[Index(F::Diameter)] = range;
    list->AdjustRanges(GetField(F::Group), range);
    // Reported last, when the other rows have made room; rows shortened on the way have already
    // sent their own reports.
    kvld::ReportSettingChanged(this, skConnectSetting);
}

std::string TCaConnectSettingParam::GetColumnValue(std::string_view Column) const
{
    // Names must match exactly: "柱" with a trailing blank would already read QT.
    for (const TColumn& column : kColumns)
        if (column.FName == Column)
            return GetField(column.FField);
    return GetField(F::QT);
}

std::string TCaConnectSettingParam::SteelKindOfGroup(std::string_view Group)
{
    // The two letters may stand anywhere, so each group GradeGroupOfLetter gives for a known
    // letter counts as plain, "HRB335,HRBF335" as much as "HPB235,HPB300". The test is
    // case-sensitive.
    const bool plain = Group.find('H') != std::string_view::npos && Group.find('B') != std::string_view::npos;
    return plain ? std::string("普通钢筋") : std::string(Group);
}

bool TCaConnectSettingParam::ParseRange(std::string_view Text, double& Min, double& Max)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end to close the last part. Empty parts are dropped, so "6 ~ 8" gives
    // two parts, while "~8" gives one and "6~8~10" three; both of those answer false and leave Min
    // and Max untouched.
    for (std::size_t i = 0; i <= Text.size(); ++i)
        if (i == Text.size() || Text[i] == '~' || Text[i] == ' ') {
            if (i > start)
                parts.push_back(Text.substr(start, i - start));
            start = i + 1;
        }
    if (parts.size() != 2)
        return false;
    Min = kvld::StrToFloat(parts[0]);
    Max = kvld::StrToFloat(parts[1]);
    return true;
}

double TCaConnectSettingParam::PrevDiameterOfKind(std::string_view Kind, double Diameter) const
{
    return NeighbourOfKind(*this, Kind, Diameter, -1, 12);
}

double TCaConnectSettingParam::NextDiameterOfKind(std::string_view Kind, double Diameter) const
{
    return NeighbourOfKind(*this, Kind, Diameter, 1, 14);
}

TCaConnectSettingList* TCaConnectSettingParam::OwnerList() const
{
    return dynamic_cast<TCaConnectSettingList*>(GetOwner());
}

std::unique_ptr<TCaConnectSettingParam> TCaConnectSettingParam::CopyWithRange(TCaConnectSettingList& List,
                                                                              std::string_view Range)
{
    auto copy = kvld::MakeObject<TCaConnectSettingParam>();
    copy->Assign(this);
    // Written straight into the field, because SetField would report a change and could re-arrange
    // rows for a copy that is not in the list yet.
    copy->FFields[Index(F::Diameter)] = Range;
    copy->SetOwner(&List);
    return copy;
}

TCaConnectSettingParam* TCaConnectSettingList::AddRow(const TTexts& Texts)
{
    auto row = kvld::MakeObject<TCaConnectSettingParam>();
    // The row is filled before it joins the list, so its range is merely stored. Appending it
    // first would make every loaded row push aside those read before it.
    for (std::size_t i = 0; i < Texts.size(); ++i)
        row->SetField(static_cast<F>(i), Texts[i]);
    row->SetCode(Texts[At(F::Diameter)]);
    return AppendRow(std::move(row));
}

int TCaConnectSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::BeforeReading, [this](const kvld::TXmlNode& Node) {
        TTexts texts;
        // Plain attributes come before their shipped values, so a fallback reads
        // a text already filled.
        for (const TConnectAttr& attr : kConnectAttrs)
            texts[At(attr.FField)] = kvld::SettingAttr(Node, attr.FName, attr.FPlain == F::Count ? std::string_view()
                                                                                              : texts[At(attr.FPlain)]);
        AddRow(texts);
    });
}

int TCaConnectSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "ConnectSettingList", "ConnectSetting", [](const TRow& Row, kvld::TXmlNode& Node) {
        // Shipped values are written even when they equal the plain ones, so later edits of a
        // plain value do not alter them on the next load.
        for (const TConnectAttr& attr : kConnectAttrs)
            Node.SetAttribute(attr.FName, Row.GetField(attr.FField));
    });
}

void TCaConnectSettingList::GetConnectKind(std::string_view Letter, std::string_view Diameter,
                                           std::string_view Column, std::string& Output) const
{
    const double diameter = DiameterOfNotation(Diameter);
    const std::string key = GradeGroupOfLetter(Letter);
    // Both ends of a range belong to it. With rows "6~8" and "10~14", "A-10" takes the second, and
    // 9 falls between them and leaves Output alone.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const TCaConnectSettingParam* row = GetRow(i);
        double lo = 0, hi = 0;
        if (row && LookupRange(*row, key, lo, hi) && lo <= diameter && diameter <= hi) {
            Output = row->GetColumnValue(Column);
            return;
        }
    }
}

// With rows "6~10" and "14~20" in the group, 25 takes the value of the second and 4 that of the
// first, while 12 lies in a gap and gets nothing.
void TCaConnectSettingList::GetConnectKindClamped(std::string_view Letter, std::string_view Diameter,
                                                  std::string_view Column, std::string& Output) const
{
    const double diameter = DiameterOfNotation(Diameter);
    const std::string key = GradeGroupOfLetter(Letter);
    // Start values beyond any real diameter, so the first usable row sets both ends. If no row is
    // usable, upper and lower are still empty and so is the result.
    double largest = -2147483647.0, smallest = 2147483647.0;
    std::string upper, lower;
    for (int i = GetCount() - 1; i >= 0; --i) {
        const TCaConnectSettingParam* row = GetRow(i);
        double lo = 0, hi = 0;
        if (!row || !LookupRange(*row, key, lo, hi))
            continue;
        // Rows are visited backwards: of equal ends the one earlier in the list wins.
        largest = std::max(largest, hi);
        if (hi == largest)
            upper = row->GetColumnValue(Column);
        smallest = std::min(smallest, lo);
        if (lo == smallest)
            lower = row->GetColumnValue(Column);
        if (lo <= diameter && diameter <= hi) {
            Output = row->GetColumnValue(Column);
            // Stopping early leaves the ends of the remaining rows unseen. That does no harm: this
            // row's range already reaches the diameter, so neither comparison after the loop can
            // hold, even if its column is empty.
            break;
        }
    }
    // Output must come in empty for the clamping to work; a text left from an earlier call is
    // returned unchanged when no row holds the diameter.
    if (!Output.empty())
        return;
    if (diameter > largest)
        Output = upper;
    else if (diameter < smallest)
        Output = lower;
}

std::string TCaConnectSettingList::GradeGroupOfLetter(std::string_view Letter)
{
    // LookupRange searches for this text inside the rows' groups and SetDiameter compares a group
    // with the first of them, so the spellings have to stay in step. Letters are case-sensitive.
    if (Letter == "A")
        return "HPB235,HPB300";
    if (Letter == "B" || Letter == "BF")
        return "HRB335,HRBF335";
    if (Letter == "C" || Letter == "CF" || Letter == "D" || Letter == "E" || Letter == "EF")
        return "HRB400,HRBF400,RRB400,HRB500,HRBF500";
    return std::string(Letter);
}

double TCaConnectSettingList::PrevDiameter(std::string_view Kind, double Diameter) const
{
    const TCaSteelProportion* entry = NeighbourEntry(GetSteelProportionList(), Kind, Diameter, -1);
    return entry ? kvld::StrToFloat(entry->GetDiameter()) : 0;
}

double TCaConnectSettingList::NextDiameter(std::string_view Kind, double Diameter) const
{
    const TCaSteelProportion* entry = NeighbourEntry(GetSteelProportionList(), Kind, Diameter, 1);
    double value = 0;
    return !entry ? 0 : kvld::TryStrToFloat(entry->GetDiameter(), value) ? value : 14;
}

void TCaConnectSettingList::AdjustRanges(std::string_view Group, std::string_view Range)
{
    double nMin = 0, nMax = 0;
    if (!ParseRange(Range, nMin, nMax))
        return;
    const std::string kind = SteelKindOfGroup(Group);
    // Re-arranging a row may insert or remove others: the index is checked anew.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TCaConnectSettingParam* row = GetRow(i);
        double pMin = 0, pMax = 0;
        // The flag test ends the mutual recursion: a row whose SetDiameter is still running
        // further up the call chain is passed over. A text that is no pair is skipped too, but a
        // part that is no number raises.
        if (!row || row->FSettingDiameter || row->GetField(F::Group) != Group || row->GetField(F::Diameter) == Range
            || !ParseRange(row->GetField(F::Diameter), pMin, pMax))
            continue;
        // With the new range "10~14" and table steps of 2, a row "10~12" is deleted, "12~20"
        // becomes "16~20" and "6~12" becomes "6~8". Rows that do not touch the range stay as they
        // are.
        if (nMin <= pMin && nMax >= pMax)
            Delete(i);
        else if (nMin <= pMin && nMax < pMax && pMin <= nMax)
            row->SetDiameter(RangeText(NextDiameter(kind, nMax), pMax));
        else if (pMin < nMin && pMax < nMax && nMin <= pMax)
            row->SetDiameter(RangeText(pMin, PrevDiameter(kind, nMin)));
    }
}

const TCaSteelProportionList* TCaConnectSettingList::GetSteelProportionList() const
{
    // The owner comes first, so a list held by a manager other than the current project's works
    // with its own table.
    const auto* settings = dynamic_cast<const TCaProjectSettingsMngrs*>(GetOwner());
    if (!settings)
        settings = kvld::CurProjectSettingsMngrs();
    return settings ? settings->GetSteelProportionList() : nullptr;
}

TCaConnectSettingList* GetCurConnectSettingList()
{
    const TCaProjectSettingsMngrs* settings = kvld::CurProjectSettingsMngrs();
    return settings ? settings->GetConnectSettingList() : nullptr;
}

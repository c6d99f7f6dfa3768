/*
 * Turns a steel bar into an ordered list of name=value texts and compares, stores and restores
 * such lists. The base constructor sets up diameter bands for four grade groups. FillFromSteel
 * maps the bar's grade letter to a group text, under which GetRangeText looks for the band holding
 * the diameter. That text is the only link between grades and bands, so SteelGradeGroupText must
 * return exactly the text the bands were added under.
 */
#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <utility>

// The base has no factory because FillFromSteel is pure virtual; only a derived class can be made.
KVLD_DEFINE_CLASS(TCaBaseSteelSumCond, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaDefaultSteelSumCond, TCaBaseSteelSumCond, kvld::NewModelObject<TCaDefaultSteelSumCond>, {})

namespace {

constexpr std::string_view kGroupA = "HPB235(A) HPB300(A)";
constexpr std::string_view kGroupB = "HRB335(B) HRBF335(BF)";
constexpr std::string_view kGroupC = "HRB400(C) HRBF400(CF) RRB400(D)";
constexpr std::string_view kGroupE = "HRB500(E) HRBF500(EF)";

// Being noreturn, it lets GetFileName end without returning a string.
[[noreturn]] void NotImplemented() { throw kvld::Exception("方法未实现！"); }

const char* Flag(bool Value) { return Value ? "T" : "F"; }

} // namespace

std::string SteelGradeText(std::string_view Letter)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kGrades{{
        {"A", "HPB300(A)"}, {"B", "HRB335(B)"}, {"C", "HRB400(C)"}, {"D", "RRB400(D)"},
        {"E", "HRB500(E)"}, {"BF", "HRBF335(BF)"}, {"CF", "HRBF400(CF)"}, {"EF", "HRBF500(EF)"},
    }};
    // The whole letter text must match, case included, so "BF" is not taken for "B".
    for (const auto& [letter, text] : kGrades)
        if (letter == Letter)
            return std::string(text);
    return {};
}

std::string SteelGradeGroupText(std::string_view Letter)
{
    if (Letter == "A")
        return std::string(kGroupA);
    if (Letter == "B" || Letter == "BF")
        return std::string(kGroupB);
    if (Letter == "C" || Letter == "CF" || Letter == "D")
        return std::string(kGroupC);
    if (Letter == "E" || Letter == "EF")
        return std::string(kGroupE);
    return {};
}

TCaBaseSteelSumCond::TCaBaseSteelSumCond()
{
    // A High of 0 leaves a band open upwards. The upper bound belongs to the lower band: for group
    // A, 10 gives "10以内" and 10.5 gives "10以外". The other groups split at 20.
    AddRange(kGroupA, 0, 10);
    AddRange(kGroupA, 10, 0);
    for (std::string_view group : {kGroupB, kGroupC, kGroupE}) {
        AddRange(group, 0, 20);
        AddRange(group, 20, 0);
    }
}

void TCaBaseSteelSumCond::AddRange(std::string_view Group, int Low, int High)
{
    // FRangeGroups and FRanges are parallel, so both must grow together; GetRangeText uses one
    // index for the two.
    FRangeGroups.emplace_back(Group);
    FRanges.push_back({static_cast<double>(Low), static_cast<double>(High)});
}

std::string TCaBaseSteelSumCond::GetRangeText(std::string_view Group, double Diameter) const
{
    for (std::size_t i = 0; i < FRanges.size(); ++i) {
        const TCaDiameterRangeChecker& range = FRanges[i];
        if (FRangeGroups[i] != Group || !range.Contains(Diameter))
            continue;
        // Low is tested first, so a band with both bounds above 0 is named by its lower one.
        if (range.Low > 0)
            return kvld::FloatToStr(range.Low) + "以外";
        if (range.High > 0)
            return kvld::FloatToStr(range.High) + "以内";
        return {};
    }
    return {};
}

bool TCaBaseSteelSumCond::GetCondValue(int Index, std::string& Text) const
{
    // Index picks a name from kSteelSumCondNames, not a position in FConds: 0 means 钢筋级别, although
    // FillFromSteel puts 倾斜构件 first.
    if (Index < 0 || Index >= static_cast<int>(std::size(kSteelSumCondNames)))
        return false;
    Text = FConds.GetValue(kSteelSumCondNames[Index]);
    return true;
}

bool TCaBaseSteelSumCond::SameCondition(TCaBaseSteelSumCond* Other)
{
    if (!Other || Other->FConds.GetCount() != FConds.GetCount())
        return false;
    // Entries are compared by position, so the same entries in another order count as different.
    // The count check above keeps the index valid in both lists.
    for (int i = 0; i < FConds.GetCount(); ++i)
        if (FConds.Get(i) != Other->FConds.Get(i))
            return false;
    return true;
}

std::string TCaBaseSteelSumCond::GetFileName() const { NotImplemented(); }
void TCaBaseSteelSumCond::SaveToFolder(std::string_view) { NotImplemented(); }
void TCaBaseSteelSumCond::LoadFromFile(std::string_view) { NotImplemented(); }
void TCaBaseSteelSumCond::BackupFiles(std::string_view) { NotImplemented(); }

int TCaBaseSteelSumCond::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SC";
    // Only the entries and the class name are written; the diameter bands are not, as the
    // constructor sets up the built-in ones.
    AppendAttr(text, "CData", FConds.GetCommaText());
    AppendAttr(text, "SCType", ClassName());
    WriteText(Stream, text + "></SC>");
    return 0;
}

void TCaBaseSteelSumCond::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FConds.SetCommaText(Attributes.GetValueOr("CData", ""));
}

void TCaDefaultSteelSumCond::FillFromSteel(ICaSteelSummaryItem* Steel)
{
    TStringList& conds = GetCondList();
    // Cleared before the null check, so a missing bar leaves an empty key and not that of the
    // previous bar.
    conds.Clear();
    if (!Steel)
        return;
    const std::string letter = Steel->GetSteelLevel();
    conds.Add(std::string("倾斜构件=") + Flag(Steel->GetIsSlant()));
    conds.Add("钢筋级别=" + SteelGradeText(letter));
    std::string diameter = Steel->GetSteelDiameter();
    // Only the part after the first dash counts: "8-10" becomes "10", which for grade A gives
    // "10以内".
    if (const std::size_t dash = diameter.find('-'); dash != std::string::npos)
        diameter = diameter.substr(dash + 1);
    // This mark is treated as diameter 12, hence "10以外" for grade A and "20以内" for the other known
    // grades.
    if (diameter == "菱")
        diameter = "12";
    // A diameter that is no number falls in no band: such bars group by the
    // other entries.
    double value = 0;
    const bool numeric = kvld::TryStrToFloat(diameter, value);
    // The entry is added even without a band, so the later entry keeps its position. Grade "C"
    // with diameter 25 gives "钢筋直径=20以外".
    conds.Add("钢筋直径=" + (numeric ? GetRangeText(SteelGradeGroupText(letter), value) : std::string()));
    conds.Add(std::string("桩构件=") + Flag(Steel->GetIsPegSteel()));
}

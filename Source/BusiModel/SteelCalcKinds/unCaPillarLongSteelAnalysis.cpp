#include "BusiModel/SteelCalcKinds/unCaPillarLongSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/SteelCalcKinds/kvldPillarBarPlaces.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr std::string_view kOuter = "外侧钢筋";
constexpr std::string_view kInner = "内侧钢筋";
constexpr std::string_view kCornerDowel = "角部插筋";
constexpr std::string_view kLongFormula = "[构件!柱高]*1000-[bhc]";

using kvld::SetCornerPosition;
using kvld::SetSidePosition;
using kvld::TPillarFrame;

TPillarFrame FrameOf(TObject* Component)
{
    TPillarFrame frame;
    kvld::PillarInsertPoint(Component, frame.X0, frame.Y0);
    bool rectangle = false;
    kvld::PillarSectionSize(dynamic_cast<TCaComponent*>(Component), frame.B, frame.H, rectangle);
    frame.Type = kvld::PillarType(Component);
    return frame;
}

bool IsEdgePillarType(std::string_view Type) { return Type == "边柱-B" || Type == "边柱-H"; }

int CeilOf(double Value) { return static_cast<int>(std::ceil(Value)); }

// Outer with the reference count K: the flags of the bar's place among the
// outer bars are set, never cleared.
void MakeOuter(TCaPillarCompLongSteel& Bar, int Index, int K)
{
    Bar.SetPositionInSection(kOuter);
    if (Index < CeilOf(0.5 * K))
        Bar.SetOuterGroup50(true);
    if (Index < CeilOf(0.65 * K))
        Bar.SetOuterGroup65(true);
    if (Index < CeilOf(0.65 * 0.5 * K))
        Bar.SetOuterGroup65Half(true);
}

void MakeInner(TCaPillarCompLongSteel& Bar) { Bar.SetPositionInSection(kInner); }

// The side of a corner bar Index of Count by the pillar type.
void SetCornerSide(TCaPillarCompLongSteel& Bar, std::string_view Type, int Index, int Count)
{
    if (Type == "角柱") {
        const int k = Count / 2 + Count / 4;
        Index < k ? MakeOuter(Bar, Index, k) : MakeInner(Bar);
    } else if (Type == "中柱") {
        MakeInner(Bar);
    } else if (IsEdgePillarType(Type)) {
        Index < Count / 2 ? MakeOuter(Bar, Index, Count / 2) : MakeInner(Bar);
    }
}

bool CornerSecondBatch(int Index, int Count) { return Count % 2 ? Index < Count / 2 : Index >= Count / 2; }

// A main bar and its dowel of the class, both filled alike.
void AddPair(TCaBaseSingleSteelList& List, const kvld::TClassInfo& BarClass, std::string_view MainCode,
             std::string_view DowelCode, const std::function<void(TCaPillarCompLongSteel&)>& Fill)
{
    for (const bool dowel : {false, true}) {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(kvld::AddPillarBar(&List, BarClass));
        if (!bar)
            continue;
        bar->SetMadeByNotation(!dowel);
        const std::string mainCode = MainCode.empty() ? bar->GetCompSteelType() : std::string(MainCode);
        bar->SetCode(dowel ? std::string(DowelCode) : mainCode);
        Fill(*bar);
    }
}

// Every long bar of the list not yet generated that Take accepts gets the
// group's grade and diameter, one bar a piece, the joint kind, the figure and
// the formula; true when one did.
bool SetCommonFields(TCaBaseSingleSteelList& List, const std::function<bool(const TCaPillarCompLongSteel&)>& Take,
                     std::string_view Grade, std::string_view Diameter)
{
    bool set = false;
    const std::string joinType = TCaPillarSteelAnalysis1::GetJoinType(Grade, Diameter);
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(List.Items(i));
        if (!bar || bar->GetGened() || !Take(*bar))
            continue;
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelLevel(Grade);
        bar->SetSteelRadical("1");
        bar->SetSteelJoinType(joinType);
        if (bar->GetSteelPicNum().empty())
            bar->SetSteelPicNum("0001");
        bar->SetSteelFormula(kLongFormula);
        bar->SetGened(true);
        set = true;
    }
    return set;
}

std::string DiameterText(const TCaCompSteelInfo& Info) { return kvld::FloatToStr(Info.Diameter); }

std::function<bool(const TCaPillarCompLongSteel&)> OfClass(const kvld::TClassInfo& BarClass)
{
    return [&BarClass](const TCaPillarCompLongSteel& Bar) { return &Bar.ClassInfo() == &BarClass; };
}

// For each group of n, PerBar x n pairs filled by Fill (bar, group, i, n),
// then the common fields of the group; the groups' bars add up to Total.
using TGroupFill = std::function<void(TCaPillarCompLongSteel&, const TCaCompSteelInfo&, int, int)>;
bool AddGroups(TCaBaseSingleSteelList& List, const kvld::TClassInfo& BarClass, const TCaCompSteelInfoList& Groups,
               int PerBar, std::string_view MainCode, std::string_view DowelCode, const TGroupFill& Fill, int& Total)
{
    bool set = false;
    Total = 0;
    for (int g = 0; g < Groups.Count(); ++g) {
        const TCaCompSteelInfo& group = *Groups.Items(g);
        const int n = group.Count;
        Total += n;
        for (int i = 0; i < PerBar * n; ++i)
            AddPair(List, BarClass, MainCode, DowelCode,
                    [&](TCaPillarCompLongSteel& Bar) { Fill(Bar, group, i, n); });
        set = SetCommonFields(List, OfClass(BarClass), group.Grade, DiameterText(group)) || set;
    }
    return set;
}

double DiameterOf(const TCaBaseCompSteel& Bar)
{
    double d = 0;
    return kvld::TryStrToFloat(Bar.GetSteelDiameter(), d) ? d : 0;
}

} // namespace

// ---- Corner bars ------------------------------------------------------------------------------

TCaPillarCornerSteelAnalysis::TCaPillarCornerSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaPillarSteelAnalysis1(Category, SubClass, "角筋")
{
}

bool TCaPillarCornerSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                    const kvld::TClassInfo& BarClass, TObject* Steels,
                                                    std::string_view Text)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    TCaCompSteelInfoList groups;
    if (!list || std::string_view(BarClass.FName) != "TCaPillarCompCornerLongSteel"
        || !groups.Parse(Text, false, '+', true))
        return false;
    const TPillarFrame frame = FrameOf(Component);
    int total = 0;
    const bool set = AddGroups(
        *list, BarClass, groups, 1, {}, kCornerDowel,
        [&frame](TCaPillarCompLongSteel& Bar, const TCaCompSteelInfo& Group, int I, int N) {
            Bar.SetSteelIndex(I + 1);
            Bar.SetSteelSerialNo(Bar.GetCode() + std::to_string(I + 1));
            Bar.SetWithStar(Group.Starred);
            SetCornerPosition(Bar, frame, I, Group.Diameter);
            Bar.SetLowJoint(CornerSecondBatch(I, N));
            SetCornerSide(Bar, frame.Type, I, N);
        },
        total);
    if (total <= 0)
        return set;
    // The corners of all groups numbered through; a dowel shares its main
    // bar's number.
    int corner = 1;
    for (int j = 0; j < list->GetCount(); ++j) {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(list->Items(j));
        if (!bar || &bar->ClassInfo() != &BarClass)
            continue;
        const bool dowel = bar->GetCode() == kCornerDowel;
        if (dowel || bar->GetCode() == bar->GetCompSteelType()) {
            bar->SetSteelIndex(corner);
            bar->SetSteelSerialNo(bar->GetCode() + std::to_string(corner));
            SetCornerPosition(*bar, frame, corner - 1, DiameterOf(*bar));
            if (dowel)
                ++corner;
        }
        if (frame.Type == "角柱") {
            const int k = total / 2 + total;
            j < k ? MakeOuter(*bar, j, k) : MakeInner(*bar);
        } else if (IsEdgePillarType(frame.Type)) {
            if (j < total) {
                bar->SetPositionInSection(kOuter);
                if (j < CeilOf(0.5 * total))
                    bar->SetOuterGroup50(true);
                if (!dowel && j < CeilOf(0.65 * total))
                    bar->SetOuterGroup65(true);
                if (j < CeilOf(0.325 * total))
                    bar->SetOuterGroup65Half(true);
            } else {
                MakeInner(*bar);
            }
        }
    }
    return set;
}

// ---- B-side and H-side bars -------------------------------------------------------------------

TCaPillarSideSteelAnalysis::TCaPillarSideSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                                       std::string_view SteelKind, bool BSide) :
    TCaPillarSteelAnalysis1(Category, SubClass, SteelKind),
    FBSide(BSide)
{
}

TCaPillarBLongSteelAnalysis::TCaPillarBLongSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaPillarSideSteelAnalysis(Category, SubClass, "B边一侧中部筋", true)
{
}

TCaPillarHLongSteelAnalysis::TCaPillarHLongSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaPillarSideSteelAnalysis(Category, SubClass, "H边一侧中部筋", false)
{
}

namespace {

// The words of the B or H side bars.
struct TSideWords {
    std::string_view ClassName;
    std::string_view MainCode;
    std::string_view DowelCode;
    std::string_view OwnEdge;
};

TSideWords SideWords(bool BSide)
{
    return BSide ? TSideWords{"TCaPillarCompBLongSteel", "B边纵筋", "B边插筋", "边柱-B"}
                 : TSideWords{"TCaPillarCompHLongSteel", "H边纵筋", "H边插筋", "边柱-H"};
}

// The pillar type makes the bars of this side outer ones ("角柱" and the edge
// pillar whose outer face is this side), inner ones ("中柱" and the other
// edge pillar), or leaves their side.
enum class TSideRole { Outer, Inner, None };

TSideRole SideRole(std::string_view Type, const TSideWords& Words)
{
    if (Type == "角柱" || Type == Words.OwnEdge)
        return TSideRole::Outer;
    if (Type == "中柱" || IsEdgePillarType(Type))
        return TSideRole::Inner;
    return TSideRole::None;
}

void SetSideRole(TCaPillarCompLongSteel& Bar, TSideRole Role, int Index, int PerSide)
{
    if (Role == TSideRole::Outer)
        Index < PerSide ? MakeOuter(Bar, Index, PerSide) : MakeInner(Bar);
    else if (Role == TSideRole::Inner)
        MakeInner(Bar);
}

} // namespace

bool TCaPillarSideSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                  const kvld::TClassInfo& BarClass, TObject* Steels,
                                                  std::string_view Text)
{
    const TSideWords words = SideWords(FBSide);
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    TCaCompSteelInfoList groups;
    if (!list || std::string_view(BarClass.FName) != words.ClassName || !groups.Parse(Text, false, '+', true))
        return false;
    const TPillarFrame frame = FrameOf(Component);
    const TSideRole role = SideRole(frame.Type, words);
    int total = 0;
    const bool set = AddGroups(
        *list, BarClass, groups, 2, words.MainCode, words.DowelCode,
        [&](TCaPillarCompLongSteel& Bar, const TCaCompSteelInfo& Group, int I, int N) {
            Bar.SetSteelIndex(I + 1);
            Bar.SetWithStar(Group.Starred);
            SetSidePosition(Bar, frame, FBSide, N, I, Group.Diameter);
            Bar.SetLowJoint(I >= N);
            SetSideRole(Bar, role, I, N);
        },
        total);
    if (total <= 0)
        return set;
    // Both sides numbered through all groups; a dowel shares its main bar's number.
    std::vector<TCaPillarCompLongSteel*> bars;
    for (int j = 0; j < list->GetCount(); ++j)
        if (auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(list->Items(j)); bar && &bar->ClassInfo() == &BarClass)
            bars.push_back(bar);
    int number = 1;
    for (std::size_t j = 0; j < bars.size(); ++j) {
        TCaPillarCompLongSteel& bar = *bars[j];
        bar.SetSteelIndex(number);
        SetSidePosition(bar, frame, FBSide, total, number - 1, DiameterOf(bar));
        SetSerialNo(bar, 2 * total, number - 1, total);
        if (bar.GetCode() == words.DowelCode)
            ++number;
        if (role == TSideRole::Outer)
            bar.SetPositionInSection(static_cast<int>(j) < 2 * total ? kOuter : kInner);
    }
    return set;
}

// ---- All long bars ----------------------------------------------------------------------------

TCaPillarAllLongSteelAnalysis::TCaPillarAllLongSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaPillarSteelAnalysis1(Category, SubClass, "全部纵筋")
{
}

namespace {

bool AnyLong(const TCaPillarCompLongSteel&) { return true; }

// Count side bars from Start + 1 on, half of them on each of the two sides.
bool AddSideBars(TCaBaseSingleSteelList& List, const TPillarFrame& Frame, bool BSide,
                 const std::vector<const TCaCompSteelInfo*>& Items, int Start)
{
    const TSideWords words = SideWords(BSide);
    const kvld::TClassInfo& barClass =
        BSide ? TCaPillarCompBLongSteel::StaticClassInfo() : TCaPillarCompHLongSteel::StaticClassInfo();
    const TSideRole role = SideRole(Frame.Type, words);
    const int count = static_cast<int>(Items.size());
    const int half = (count + 1) / 2;
    bool set = false;
    for (int i = 0; i < count; ++i) {
        const TCaCompSteelInfo& item = *Items[static_cast<std::size_t>(i)];
        AddPair(List, barClass, words.MainCode, words.DowelCode, [&](TCaPillarCompLongSteel& Bar) {
            Bar.SetSteelIndex(Start + i + 1);
            SetSidePosition(Bar, Frame, BSide, half, i, item.Diameter);
            TCaPillarSteelAnalysis1::SetSerialNo(Bar, count, i, half);
            Bar.SetLowJoint(i >= half);
            SetSideRole(Bar, role, i, half);
        });
        set = SetCommonFields(List, AnyLong, item.Grade, DiameterText(item)) || set;
    }
    return set;
}

// The bars placed in a drawn section: every one a main bar, then every one a
// dowel ("插筋"), each pass numbered from 1.
void AddDrawnBars(TCaBaseSingleSteelList& List, TObject* Component)
{
    const std::vector<TDrawnSectionBar> drawn = kvld::DrawnLongBars(Component);
    for (const bool dowel : {false, true}) {
        int serial = 0;
        for (const TDrawnSectionBar& shape : drawn) {
            auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(
                kvld::AddPillarBar(&List, TCaPillarCompAllLongSteel::StaticClassInfo()));
            if (!bar)
                continue;
            const std::string diameter = kvld::FloatToStr(shape.Diameter);
            bar->SetMadeByNotation(!dowel);
            bar->SetCode(dowel ? std::string("插筋") : bar->GetCompSteelType());
            bar->SetSteelRadical("1");
            bar->SetSteelIndex(shape.Number);
            bar->SetSteelSerialNo(std::to_string(++serial));
            bar->SetSteelDiameter(diameter);
            bar->SetSteelLevel(shape.Grade);
            bar->SetSteelJoinType(TCaPillarSteelAnalysis1::GetJoinType(shape.Grade, diameter));
            MakeInner(*bar);
        }
    }
}

} // namespace

bool TCaPillarAllLongSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                     const kvld::TClassInfo& BarClass, TObject* Steels,
                                                     std::string_view Text)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    if (!list || std::string_view(BarClass.FName) != "TCaPillarCompAllLongSteel")
        return false;
    if (kvld::IsDrawnPillarSection(Component)) {
        AddDrawnBars(*list, Component);
        return true;
    }
    TCaCompSteelInfoList items;
    if (!items.Parse(Text, true, '+', true))
        return false;
    const TPillarFrame frame = FrameOf(Component);
    const int corners = std::min(4, items.Count());
    bool set = false;
    for (int i = 0; i < corners; ++i) {
        const TCaCompSteelInfo& item = *items.Items(i);
        AddPair(*list, TCaPillarCompCornerLongSteel::StaticClassInfo(), {}, kCornerDowel,
                [&](TCaPillarCompLongSteel& Bar) {
                    Bar.SetSteelIndex(i + 1);
                    Bar.SetSteelSerialNo(Bar.GetCode() + std::to_string(i + 1));
                    SetCornerPosition(Bar, frame, i, item.Diameter);
                    Bar.SetLowJoint(CornerSecondBatch(i, corners));
                    SetCornerSide(Bar, frame.Type, i, corners);
                    if (IsEdgePillarType(frame.Type))
                        Bar.SetLowJoint(i < corners / 2);
                });
        set = SetCommonFields(*list, AnyLong, item.Grade, DiameterText(item)) || set;
    }
    std::vector<const TCaCompSteelInfo*> rest;
    for (int i = corners; i < items.Count(); ++i)
        rest.push_back(items.Items(i));
    if (rest.empty())
        return set;
    std::stable_sort(rest.begin(), rest.end(),
                     [](const TCaCompSteelInfo* A, const TCaCompSteelInfo* B) { return A->Diameter > B->Diameter; });
    TArrayGPointF outline;
    auto* component = dynamic_cast<TCaComponent*>(Component);
    kvld::TSideShare share;
    if (!component || !component->GetSectionOutline(outline)
        || !kvld::ShareSideBars(outline, static_cast<int>(rest.size()), share))
        return false;
    const bool bFirst = share.BFirst;
    const int first = share.First;
    const std::vector<const TCaCompSteelInfo*> firstItems(rest.begin(), rest.begin() + first);
    const std::vector<const TCaCompSteelInfo*> secondItems(rest.begin() + first, rest.end());
    set = AddSideBars(*list, frame, bFirst, firstItems, 4) || set;
    set = AddSideBars(*list, frame, !bFirst, secondItems, 4 + first) || set;
    return set;
}

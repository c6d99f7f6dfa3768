/*
 * Turns the long-bar notations of construct pillars into single bar objects in a steel list. An
 * analyser first keeps the component and the current infill practice, then adds main bars with
 * their codes and positions, fills in grade, diameter, joint and length formula, and lastly adds
 * the practice bars. The generated flag ties these steps together: filling takes the unflagged
 * long bars, so bars must be filled before those of another grade or diameter are added. A table
 * of makers at the end puts the analysers into the factory and takes them out again.
 */
#include "BusiModel/SteelCalcKinds/unCaConstructPillarSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldPillarBarPlaces.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Serves both as the pillar kind handed to the base analyser and as the sub class AddBar gives its
// bars, so the two stay equal.
constexpr std::string_view kConstructPillar = "构造柱";

// The parsed group holds its diameter as a number while the bars take it as text; converting here
// keeps one spelling for main and practice bars.
std::string DiameterText(const TCaCompSteelInfo& Info) { return kvld::FloatToStr(Info.Diameter); }

// The section as the bars are placed: the centre of the placed outline's
// bounding box and the section's two dimensions.
kvld::TPillarFrame FrameOf(TCaComponent* Component)
{
    kvld::TPillarFrame frame;
    // Without a component, the frame keeps its default values, so callers may pass on a failed
    // cast.
    if (!Component)
        return frame;
    bool rectangle = false;
    kvld::PillarSectionSize(Component, frame.B, frame.H, rectangle);
    TArrayGPointF outline;
    if (Component->GetSectionOutline(outline) && !outline.empty()) {
        // The centre comes from the extremes and not from an average of the points, so extra
        // points along an edge don't shift it: X values from 100 to 340 give X0 = 220. An empty
        // outline never gets here, as its end iterators could not be dereferenced.
        const auto [minX, maxX] = std::minmax_element(outline.begin(), outline.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
        const auto [minY, maxY] = std::minmax_element(outline.begin(), outline.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
        frame.X0 = (minX->X + maxX->X) / 2;
        frame.Y0 = (minY->Y + maxY->Y) / 2;
    }
    return frame;
}

// Makes one bar of the given class in the list and gives it its identity; position, grade and
// diameter follow later. An empty Code means the bar's own kind word is used. Returns null when
// the new object is no pillar long bar, which callers have to check before placing it.
TCaPillarCompLongSteel* AddBar(TCaBaseSingleSteelList& List, const kvld::TClassInfo& BarClass, std::string_view Code,
                               int Index)
{
    auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(kvld::AddPillarBar(&List, BarClass));
    if (!bar)
        return nullptr;
    bar->SetCode(Code.empty() ? bar->GetCompSteelType() : std::string(Code));
    bar->SetCompSubClass(kConstructPillar);
    bar->SetSteelIndex(Index);
    return bar;
}

} // namespace

// ---- Shared part -----------------------------------------------------------------------------

kvld::TInfillPractice kvld::ReadInfillPractice()
{
    TInfillPractice practice;
    practice.Practice = ReadCalcSetting("填充墙构造柱做法");
    practice.AnchorNode = NodeSettingChoice("填充墙构造柱预留钢筋锚固节点");
    // The practice is compared as whole text, full-width comma included, so the two strings must
    // match the setting's choices to the letter. Any other choice leaves the flag false and the
    // pillar with the ordinary main-bar formula.
    practice.EmbeddedAtTop =
        practice.Practice == "上下部均预留埋件" || practice.Practice == "下部预留钢筋，上部预留埋件";
    return practice;
}

kvld::TConstructPillarLongAnalysis::TConstructPillarLongAnalysis(std::string_view SteelKind,
                                                                 std::string_view BarClassName) :
    TCaPillarSteelAnalysis1("柱", kConstructPillar, SteelKind), FBarClassName(BarClassName)
{
}

bool kvld::TConstructPillarLongAnalysis::ApplyToSteelList(std::string_view Code, std::string_view Text,
                                                          TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    // A text such as "4C12" gives count "4", grade "C" and diameter "12", which go to the
    // definition item of the code.
    const TGradeSplit split = SplitAtGrade(Text, "ABC");
    TCaBaseSteel* item = AddGirderDefinitionBars(Items, Code, {split.Count, split.Grade, split.Diameter}, "0001");
    if (!item)
        return false;
    item->SetSteelFormula("[构件!柱高]*1000-[bhc]");
    return true;
}

// The class is compared by name, and a mismatch returns before anything is stored, leaving
// component and practice from the previous call. A Component of another type is stored as null and
// still returns true, so users of FComponent must allow for null. Reading the practice here lets a
// changed setting take effect on the next call.
bool kvld::TConstructPillarLongAnalysis::Begin(TObject* Component, const kvld::TClassInfo& BarClass)
{
    if (!BarClass.FName || std::string_view(BarClass.FName) != FBarClassName)
        return false;
    FComponent = dynamic_cast<TCaComponent*>(Component);
    FPractice = ReadInfillPractice();
    return true;
}

// Passes over the whole list and not just the bars added last; the generated flag keeps earlier
// groups from being overwritten. A null BarClass accepts long bars of any class, otherwise the
// class must be exactly the given one, as the class info addresses are compared and a derived
// class doesn't match.
bool kvld::TConstructPillarLongAnalysis::FillNewBars(TCaBaseSingleSteelList& List, const kvld::TClassInfo* BarClass,
                                                     std::string_view Grade, std::string_view Diameter)
{
    const std::string joinType = GetJoinType(Grade, Diameter);
    const bool lowest = IsOnLowestStorey(FComponent);
    bool filled = false;
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(List.Items(i));
        if (!bar || bar->GetSteelType() != sstLong || bar->GetGened() || (BarClass && &bar->ClassInfo() != BarClass))
            continue;
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelRadical("1");
        bar->SetSteelLevel(Grade);
        bar->SetSteelJoinType(joinType);
        bar->SetGened(true);
        // A picture number the bar already has is kept here, but the embedded-top case below
        // replaces it in any case.
        if (bar->GetSteelPicNum().empty())
            bar->SetSteelPicNum("0001");
        // With a pillar height of 3000, a node height of 400 and an exposed length of 500, this
        // gives 3000 - 400 - 2 * 500 = 1600. With embedded parts at the top, one exposed length
        // drops out and the bend is added: for a bend of 150, 3000 - 500 - 400 + 150 = 2250.
        std::string formula = "[构件!柱高]-[单筋!节点高]-2*[单筋!本层露出长度]";
        if (FPractice.EmbeddedAtTop) {
            formula = "[构件!柱高]-[单筋!本层露出长度]-[单筋!节点高]+[单筋!弯折长度]";
            bar->SetSteelPicNum("1001");
        }
        // Appended after the choice above, so it applies to both formulas; a foundation thickness
        // of 500 would turn the 1600 into 1100.
        if (lowest)
            formula += "-[基础构件!基础厚度]";
        bar->SetSteelFormula(formula);
        filled = true;
    }
    return filled;
}

void kvld::TConstructPillarLongAnalysis::AddPracticeBars(TCaBaseSingleSteelList& List, std::string_view Count,
                                                         std::string_view Grade, std::string_view Diameter)
{
    // The count before the call marks where the practice bars begin. This relies on their being
    // appended at the end of the list.
    const int before = List.GetCount();
    AddConstructPillarBars(FComponent, FPractice.AnchorNode, FPractice.Practice, Count, Grade, Diameter, &List);
    // They come complete: the main-bar filling of a later group passes them by.
    for (int i = before; i < List.GetCount(); ++i)
        List.Items(i)->SetGened(true);
}

// Handles the "+" groups one after another, each completely. For "2C12+1C10" and PerBar 2, the
// first group makes four bars with j from 0 to 3 and the second makes two with j from 0 to 1, so
// steel indexes start again at 1 in each group.
bool kvld::TConstructPillarLongAnalysis::AddGroups(TObject* Component, const kvld::TClassInfo& BarClass,
                                                   TObject* Steels, std::string_view Text, int PerBar,
                                                   std::string_view Code, const TPlace& Place)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    if (!list || !Begin(Component, BarClass))
        return false;
    TCaCompSteelInfoList groups;
    groups.Parse(Text, false, '+', true);
    bool filled = false;
    for (int g = 0; g < groups.Count(); ++g) {
        const TCaCompSteelInfo& group = *groups.Items(g);
        const int n = group.Count;
        for (int j = 0; j < PerBar * n; ++j)
            if (TCaPillarCompLongSteel* bar = AddBar(*list, BarClass, Code, j + 1))
                Place(*bar, group, j, n);
        // Filling has to happen inside the loop: if all groups were added first, the first group's
        // grade and diameter would go to every new bar. The call stands left of "||" because the
        // other order would skip it once an earlier group had been filled.
        filled = FillNewBars(*list, &BarClass, group.Grade, DiameterText(group)) || filled;
        // The practice bars are asked for by the group's total, so "2C12" on two sides passes "4".
        AddPracticeBars(*list, std::to_string(PerBar * n), group.Grade, DiameterText(group));
    }
    return filled;
}

// ---- Corner and side bars --------------------------------------------------------------------

TCaConstructPillarCornerSteelAnalysis::TCaConstructPillarCornerSteelAnalysis() :
    TConstructPillarLongAnalysis("角筋", "TCaPillarCompCornerLongSteel")
{
}

bool TCaConstructPillarCornerSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                             const kvld::TClassInfo& BarClass, TObject* Steels,
                                                             std::string_view Text)
{
    const kvld::TPillarFrame frame = FrameOf(dynamic_cast<TCaComponent*>(Component));
    // One bar per counted bar, and an empty code so that AddBar uses the kind word; the serial
    // number is that word followed by 1, 2 and so on.
    return AddGroups(Component, BarClass, Steels, Text, 1, {},
                     [&](TCaPillarCompLongSteel& Bar, const TCaCompSteelInfo& Group, int J, int) {
                         Bar.SetSteelSerialNo(Bar.GetCode() + std::to_string(J + 1));
                         kvld::SetCornerPosition(Bar, frame, J, Group.Diameter);
                     });
}

TCaConstructPillarSideSteelAnalysis::TCaConstructPillarSideSteelAnalysis(std::string_view SteelKind,
                                                                         std::string_view BarClassName, bool BSide) :
    TConstructPillarLongAnalysis(SteelKind, BarClassName), FBSide(BSide)
{
}

TCaConstructPillarHLongSteelAnalysis::TCaConstructPillarHLongSteelAnalysis() :
    TCaConstructPillarSideSteelAnalysis("H边一侧中部筋", "TCaPillarCompHLongSteel", false)
{
}

TCaConstructPillarBLongSteelAnalysis::TCaConstructPillarBLongSteelAnalysis() :
    TCaConstructPillarSideSteelAnalysis("B边一侧中部筋", "TCaPillarCompBLongSteel", true)
{
}

bool TCaConstructPillarSideSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                           const kvld::TClassInfo& BarClass, TObject* Steels,
                                                           std::string_view Text)
{
    const kvld::TPillarFrame frame = FrameOf(dynamic_cast<TCaComponent*>(Component));
    // PerBar is 2 because the notation names the bars of one side and the opposite side gets the
    // same. For "2C12", N is 2 and J runs from 0 to 3, so the serial number is formed from a total
    // of 4 with 2 per side.
    return AddGroups(Component, BarClass, Steels, Text, 2, FBSide ? "B边纵筋" : "H边纵筋",
                     [&](TCaPillarCompLongSteel& Bar, const TCaCompSteelInfo& Group, int J, int N) {
                         kvld::SetSidePosition(Bar, frame, FBSide, N, J, Group.Diameter);
                         SetSerialNo(Bar, 2 * N, J, N);
                     });
}

// ---- All long bars ---------------------------------------------------------------------------

TCaConstructPillarAllLongSteelAnalysis::TCaConstructPillarAllLongSteelAnalysis() :
    TConstructPillarLongAnalysis("纵筋", "TCaPillarCompAllLongSteel")
{
}

// Handles a notation that doesn't say which bars go where. In a drawn section the placed bars
// decide and Text isn't read. Otherwise the first four items become corner bars and the rest are
// sorted by diameter and split between the B and H sides, each bar being filled and given its
// practice bars before the next is added.
bool TCaConstructPillarAllLongSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                              const kvld::TClassInfo& BarClass, TObject* Steels,
                                                              std::string_view Text)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    if (!list || !Begin(Component, BarClass))
        return false;
    if (kvld::IsDrawnPillarSection(Component)) {
        AddBarsFromSection(*list);
        return true;
    }
    TCaCompSteelInfoList items;
    items.Parse(Text, true, '+', true);
    // Each bar is filled and brings its own practice bars.
    const auto finish = [&](const TCaCompSteelInfo& Item) {
        // No class is given because corner, B and H bars all come through here; the generated flag
        // alone picks out the bar just added.
        FillNewBars(*list, nullptr, Item.Grade, DiameterText(Item));
        AddPracticeBars(*list, "1", Item.Grade, DiameterText(Item));
    };
    const int corners = std::min(4, items.Count());
    // Ends up as the diameter of the last corner bar, which is later used to place the side bars
    // in place of their own diameters.
    double d = 0;
    for (int i = 0; i < corners; ++i) {
        const TCaCompSteelInfo& item = *items.Items(i);
        if (TCaPillarCompLongSteel* bar = AddBar(*list, TCaPillarCompCornerLongSteel::StaticClassInfo(), {}, i + 1))
            bar->SetSteelSerialNo(bar->GetCode() + std::to_string(i + 1));
        finish(item);
        d = item.Diameter;
    }
    // Points into items, so items must stay alive and unchanged until the sides are done.
    std::vector<const TCaCompSteelInfo*> rest;
    for (int i = corners; i < items.Count(); ++i)
        rest.push_back(items.Items(i));
    if (rest.empty())
        return true;
    // Thickest first, so the side served first gets the thicker bars; diameters 12, 16, 12, 14
    // become 16, 14, 12, 12. The stable sort keeps equal diameters in the order of the notation.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const TCaCompSteelInfo* A, const TCaCompSteelInfo* B) { return A->Diameter > B->Diameter; });
    TArrayGPointF outline;
    kvld::TSideShare share;
    // The corner bars are already in the list at this point, so false doesn't mean that nothing
    // was added.
    if (!FComponent || !FComponent->GetSectionOutline(outline)
        || !kvld::ShareSideBars(outline, static_cast<int>(rest.size()), share))
        return false;
    const kvld::TPillarFrame frame = FrameOf(FComponent);
    const auto addSide = [&](bool BSide, std::size_t From, std::size_t To, int FirstIndex) {
        const int count = static_cast<int>(To - From);
        // Rounded up for an odd count: five bars give perSide = 3, leaving two for the opposite
        // side.
        const int perSide = (count + 1) / 2;
        const kvld::TClassInfo& barClass =
            BSide ? TCaPillarCompBLongSteel::StaticClassInfo() : TCaPillarCompHLongSteel::StaticClassInfo();
        for (int i = 0; i < count; ++i) {
            if (TCaPillarCompLongSteel* bar = AddBar(*list, barClass, BSide ? "B边纵筋" : "H边纵筋", FirstIndex + i)) {
                kvld::SetSidePosition(*bar, frame, BSide, perSide, i, d);
                SetSerialNo(*bar, count, i, perSide);
            }
            finish(*rest[From + static_cast<std::size_t>(i)]);
        }
    };
    const auto first = static_cast<std::size_t>(share.First);
    // Side bars are numbered on from the four corners. With six bars left and share.First = 4, the
    // first pair of sides gets indexes 5 to 8 and the other pair starts at 4 + 5 = 9.
    addSide(share.BFirst, 0, first, 5);
    addSide(!share.BFirst, first, rest.size(), share.First + 5);
    return true;
}

// The steel index is the shape's own number, while the serial number counts the bars actually
// made, so a skipped shape leaves no gap in it. Filling follows each bar directly because the next
// shape may have another grade or diameter.
void TCaConstructPillarAllLongSteelAnalysis::AddBarsFromSection(TCaBaseSingleSteelList& List)
{
    int serial = 0;
    for (const TDrawnSectionBar& shape : kvld::DrawnLongBars(FComponent)) {
        TCaPillarCompLongSteel* bar = AddBar(List, TCaPillarCompAllLongSteel::StaticClassInfo(), {}, shape.Number);
        if (!bar)
            continue;
        const std::string diameter = kvld::FloatToStr(shape.Diameter);
        bar->SetSteelSerialNo(std::to_string(++serial));
        bar->SetPositionInSection("内侧钢筋");
        bar->SetMadeByNotation(true);
        FillNewBars(List, &TCaPillarCompAllLongSteel::StaticClassInfo(), shape.Grade, diameter);
        AddPracticeBars(List, "1", shape.Grade, diameter);
    }
}

// ---- Registration ----------------------------------------------------------------------------

namespace {

// A plain function per analyser, so that its address fits the factory's maker type and can stand
// in a constant table.
template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> MakeAnalysis()
{
    return std::make_unique<TAnalysis>();
}

struct TAnalysisName {
    std::string_view FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

// Registering and unregistering both walk this table, so a new analyser needs just one entry. The
// names are the keys in the factory and must be unique.
constexpr TAnalysisName kAnalyses[] = {
    {"TCaConstructPillarAllLongSteelAnalysis", &MakeAnalysis<TCaConstructPillarAllLongSteelAnalysis>},
    {"TCaConstructPillarBLongSteelAnalysis", &MakeAnalysis<TCaConstructPillarBLongSteelAnalysis>},
    {"TCaConstructPillarCornerSteelAnalysis", &MakeAnalysis<TCaConstructPillarCornerSteelAnalysis>},
    {"TCaConstructPillarHLongSteelAnalysis", &MakeAnalysis<TCaConstructPillarHLongSteelAnalysis>},
};

} // namespace

void RegisterConstructPillarSteelAnalysisClasses()
{
    for (const TAnalysisName& analysis : kAnalyses)
        GetSteelAnalysisFactory().RegisterClass(analysis.FName, analysis.FMaker);
    // Refilled once after the loop, when all the analysers of the table are in the factory.
    kvld::RefillSteelAnalysisList();
    RegisterConstructPillarCompSteelDataClasses();
}

void UnregisterConstructPillarSteelAnalysisClasses()
{
    for (const TAnalysisName& analysis : kAnalyses)
        GetSteelAnalysisFactory().UnregisterClass(analysis.FName);
    // Has to follow the loop too, so that the refill runs with these analysers already gone.
    kvld::RefillSteelAnalysisList();
    UnregisterConstructPillarCompSteelDataClasses();
}

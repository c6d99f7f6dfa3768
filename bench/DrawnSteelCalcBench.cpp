// The steel calculation of drawn, recalculated floors: each floor is a grid of
// K x K bays of 3000 on a sheet of its own, with a pillar (600 x 600, corners
// "4C25", "3C22" in the middle of each side, hoops "A10@100/200") on every
// crossing, a frame beam (a band 300 wide on a girder section, "上部通长筋"
// "2C25", "下部通长筋" "4C22", hoops "A8@100/200(2)") on every axis between
// the pillar faces and a cast slab over every second bay, each drawn instance
// a sheet component of its own. At K = 31 a floor holds 1,024 pillars, 1,984
// beams and 481 slabs. The building is drawn and recalculated ("重新计算")
// first, not timed; it gives each beam its labels from the spans found (the
// collective label, read from the section's notations, and one in-situ
// label), for a beam's bars come from its labels. Timed: the project's
// component list brings the steel of every instance up to date
// (TCaComponentList::RefreshSteel with the drawing setting that calculates
// steel on). Reported: the instances and the bars made of each kind,
// s_per_floor.
//
// Each pillar lays 38 bars, each beam 7 (2 top and 4 bottom through bars, one
// hoop item). A beam's hoop notation needs its legs, "(2)": without them the
// beam lays no hoops. Slabs lay bars only from drawn slab bars, which this
// floor has none of; their share is the steel road's own cost.
//
// Every run prints the bars of each kind with a digest of their texts, count,
// length and weight; a size in kReference fails when they differ from the
// bars there: those of K = 4, 8 and 16 were laid before the two roads below
// were made faster, the others since (K = 12 also on the stacked pillars; 10
// floors of K = 31 and 30 of K = 16 only once the summaries merged their new
// bar paths; 3 floors of K = 16 before the drawing's shape boxes were kept).
// The pillars' digests were taken again once the pillar rules changed their
// bars (the top-storey nodes, the bend of the 135° hooks); 10 floors of K = 31
// last, once the run fitted in 5.3 GB.
//
// Each pillar's shape gets its insert point on the pillar's centre before its
// section: a section is laid at the insert point, and without one every pillar
// of the building stood at the origin. Then each pillar found every pillar of
// the floors next to it over or under it (81 at K = 8, 1,024 at K = 31), and
// every question about the pillar below resolved all of them by ID path: the
// cost of a floor grew with the square of its pillars as soon as it had a
// floor next to it. The bars are the same either way (all pillars alike).
//
// Measured (ci preset, one run each, processor time, on a shared machine of 15
// cores at a load of 17 to 30):
//                        first mends,      pillars at their
//                        pillars stacked   places
//   K = 4, one floor       0.12 s            0.11 s
//   K = 8, one floor       0.46 s            0.38 s
//   K = 12, one floor      1.24 s            0.87 s
//   K = 16, one floor      2.9 s             1.56 s
//   K = 31, one floor      28.8 s            9.2 s
//   3 floors of K = 8      6.5 s (2.2/floor) 2.09 s (0.70/floor)
//   3 floors of K = 12     26.0 s (8.7/fl.)  5.07 s (1.69/floor)
//   10 floors of K = 8     31.1 s (3.1/fl.)  10.7 s (1.07/floor)
//   10 floors of K = 12    not run           24.5 s (2.45/floor)
//   30 floors of K = 8     109 s (3.6/floor) 45.3 s (1.51/floor)
//   3 floors of K = 31     1,065 s (355/fl.) 62.1 s (20.7/floor)
// With a long list's searches for an entry answered from a table of first
// indexes (TLinkedList::IndexOf): 10 floors of K = 12 22.8 s (2.28/floor), 3
// floors of K = 31 54.0 s (18.0/floor), 10 floors of K = 31 470 s (47/floor:
// a floor still costs more the more bars the building has, most likely the
// steel summaries' sorted lists of bar paths named below).
// With a summary's new bar paths kept aside and merged into its sorted list
// when the list is next read (TCaSteelSummary::AddSteel): K = 31, one floor
// 9.2 -> 5.1 s, 3 floors 54.9 -> 26.2 s (8.7/floor), 10 floors 470 -> 100 s
// (10.0/floor): a floor no longer costs more the more bars the building
// has; 30 floors of K = 8 45.3 -> 25.8 s (0.86/floor); 30 floors of K = 16
// 90.5 s (3.0/floor, not run before). 30 floors of K = 31 were not run: 10
// floors already hold 3 GB.
// The untimed drawing and recalculation are reported too (s_draw, s_recalc,
// processor time of the whole process). Drawing grew with the square of the
// shapes of a floor: each placed shape refreshed its links against every shape
// of the floor's sheets, and each component drawn made the long lists it
// joined take their tables of places anew (an append forgot them) and the
// component list walk its links to place the instance among its floor's.
// Drawing, before -> with each sheet's shape boxes kept in a grid between
// refreshes (TouchCandidatesIn) -> with the tables kept through appends and
// moves at the tail and the placing read by index:
//   K = 16, one floor    0.89 s -> 0.71 s -> 0.69 s
//   3 floors of K = 16   3.08 s -> 2.50 s -> 2.06 s
//   K = 31, one floor    7.69 s -> 3.74 s -> 2.89 s
//   3 floors of K = 31   32.9 s -> 16.8 s -> 8.78 s (now three times a floor)
// The timed pass and the recalculation are unchanged (3 floors of K = 16
// 2.39 -> 2.35 s a floor, 3 floors of K = 31 8.44 s a floor before and after;
// recalculation 0.40, 1.19, 1.51 and 4.7 s), the bars the same. What drawing
// costs now is each component's own section and parameters; the refresh of
// links is a twentieth of it.
// (before the first mends, which made the gathering of related shapes and
// the ID-path walks faster: K = 8 0.58 s, K = 16 3.9 s, 3 floors of K = 8
// 9.2 s, 10 floors 79 s, 30 floors not finished.) A floor with floors above
// and below costs about three times a lone floor: its pillars ask about the
// pillar below and above and lay their bars through the floor joints.
//
// Where the time went before the first mends (perf): on one floor of K = 16,
// 41% of the pass was the gathering of each pillar's related shapes
// (TCaPillarCompSteelData::GenerateSteel -> TCaComponent::RefreshPillarRelations
// -> TCaBluePrint::CollectOverlappingOnFloor), which read every shape's box of
// the floor for each pillar; the pass now keeps each sheet's plan shapes in a
// grid (kvld::TPlanShapeIndexScope) for all its pillars. On 10 floors, 79% was
// resolving ID paths (TCaPillarSteelCond::WalkTree ->
// TCaComponent::FindBelowCompByCategory, and the category of every component
// found, through TCaComponent::GetOwnBluePrintComponentObj): reading the
// registry's index of the sheet component list walked its links from the last
// node reached, across floors. Long linked lists read out of order now keep a
// table of their places until their links change (TLinkedList::NodeAt), and
// an item asks whether it is a list only when its ID heads the path.
//
// What remained (10 floors of K = 12, with the pillars placed): the steel
// summaries' sorted lists of bar ID paths (TCaSteelSummary::AddSteel, a
// fifth; on 3 floors of K = 31 half the pass, every path placed on its way in
// through TStringList::InsertItem, which moved half the summary's paths, so
// this part grew with the square of the bars of a summary, and one summary
// gathers the thick bars of every floor), the rule questions of pillars and
// girders (casts a third), and, before the table of first indexes, the first
// check of an entry in its owning list (TLinkedList::IndexOf under
// kvld::ListHolds, a twentieth), which searched the list whenever the entry's
// remembered place was given up.
//
// The casts of the rule questions (perf, 3 floors of K = 16: dynamic_cast and
// its type-name comparisons half of the whole run): every bar asks for its
// component (kvld::OwningComponent, a cast on each owner up the chain), the
// pillar-below question compares each bar with every bar of the pillar below
// (TCaPillarCompLongSteel::IsSameBar, two components and shapes cast a pair),
// and the girders' status questions cast their bars and components again.
// These casts now go through kvld::FastCast, and the search for the same bar
// below asks once whether its own section is custom. Processor time of the timed pass
// (ci preset, one run each, before and after in turn, load about 30 on 15
// cores; the same digests): one floor of K = 16 1.31 -> 0.76 s; 3 floors of
// K = 16 2.25 -> 1.24 s a floor (medians of three); one floor of K = 31
// 4.75 -> 2.72 s; 3 floors of K = 31 8.16 -> 4.49 s a floor.
//
// A floor among floors still cost about 1.6 times a lone floor (perf, 3
// floors of K = 16): a third of the pass walked the project's lists for the
// same ID paths, as each rule question found its instance's sheet component
// (TCaComponent::GetOwnBluePrintComponentObj, behind the category, the sub
// class and the section), its floor (GetFloor) and the pillars below and
// above (ResolveComps) anew, and a floor with floors around it asks many
// more of them. What such a walk answered is now kept with the chain of its
// owners and their IDs (kvld::FindByIDPathKept), checked at each use and let
// go when an item of the chain goes or undo writes pages back. Besides: the
// search for the same bar below asks the other pillar's section once per bar
// list instead of once per bar; a pillar bar's question finds the pillar
// above, the pillar below and the foundation only when it needs them; a bar
// filed into the steel summaries has its condition made once, not once per
// summary compared (the summaries grow with the floors); the section and
// steel-summary casts go through kvld::FastCast. Processor time of the timed
// pass, before -> after (ci preset, before and after in turn, load 13 to 24
// on 15 cores; the same digests; s_draw and s_recalc about the same):
//   one floor of K = 16    0.76 -> 0.50 s (two runs each)
//   3 floors of K = 16     1.21 -> 0.65 s a floor (two runs each)
//   one floor of K = 31    2.79 -> 1.82 s
//   3 floors of K = 31     4.22 -> 2.32 s a floor
// A floor among floors now costs 1.27 to 1.29 times a lone floor (was 1.51
// to 1.59). What is left of the difference is the questions about the
// pillars below and above themselves (each bar's conditions look up the
// matching bar of the other pillar, its section and joints), the pillars'
// relations searching the next floors' sheets, and the memory of more bars.
//
// Memory (peak of the whole process, ci preset, old and new in turn, load 10
// to 13): a bar kind took about 10 KB with what it owns, of which its own
// object is about 2 KB, 26 texts of 40 bytes each. Once the 17 of them that
// hold one of a few values (grade, diameter, units, joint and anchorage
// kinds, figure numbers, category) shared one kept copy of each value among
// all bars, and the ID-path table and the object pool had been trimmed (see
// BayFloorBench): 3 floors of K = 16 537 -> 494 MB, 3 floors of K = 31
// 1,756 -> 1,618 MB (timed pass 5.8 / 6.0 s -> 6.4 / 5.6 s: within the
// noise), the bars the same; 10 floors of K = 31 5,307 MB, 61 s in all.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "Platform/Core/kvldNumText.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kvld::bench::Define;

constexpr double kBay = 3000;

using TNotations = std::initializer_list<std::pair<const char*, const char*>>;

// The section and its notations belong to the sheet component, which its
// floor instance reads them from.
void GiveSteel(TCaBluePrintComponent& Component, std::unique_ptr<TCaBaseParameterizeShape> Section,
               TNotations Notations)
{
    Component.SetParameterizeShape(std::move(Section));
    if (TCaCompSteelParamList* steel = PillarSteelParams(Component.GetFloorComponent(0)))
        for (const auto& [code, text] : Notations)
            steel->SetParamExprByCode(code, text);
}

void GivePillarSteel(TCaBluePrintComponent& Pillar)
{
    GiveSteel(Pillar, kvld::bench::RectangleSection(600, 600),
              {{"角筋", "4C25"}, {"B边一侧中部筋", "3C22"}, {"H边一侧中部筋", "3C22"}, {"箍筋", "A10@100/200"}});
}

void GiveBeamSteel(TCaBluePrintComponent& Beam)
{
    std::unique_ptr<TCaBaseParameterizeShape> section =
        GetParameterizeShapeFactory().CreateShape("TCaRectangleGirderParameterizeShape");
    if (auto* girder = dynamic_cast<TCaListParameterizeShape*>(section.get()))
        girder->InitNewShape();
    GiveSteel(Beam, std::move(section),
              {{"上部通长筋", "2C25"}, {"下部通长筋", "4C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}});
}

class TSteelFloors {
public:
    explicit TSteelFloors(TCaProject& Project)
        : FProject(Project), FPillar(Define(Project, kvld::bench::kDrawnPillar)), FBeam(Define(Project, kvld::bench::kDrawnBeam)),
          FSlab(Define(Project, kvld::bench::kDrawnSlab))
    {
    }

    void DrawFloor(TCaBaseFloor& Floor, int K)
    {
        FFloor = &Floor;
        FSheet = &kvld::bench::NewFloorSheet(FProject, Floor);
        // A pillar's section is laid at its shape's insert point once given,
        // so each insert point is set on the pillar's centre first.
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j <= K; ++j) {
                TCaBluePrintComponent& pillar =
                    *Draw(*FPillar, Box(i * kBay - 300, j * kBay - 300, i * kBay + 300, j * kBay + 300));
                if (auto* shape = dynamic_cast<TCaDigitizerShape*>(pillar.GetAddedDigitizerShape()))
                    shape->SetInsertPoint(i * kBay, j * kBay);
                GivePillarSteel(pillar);
            }
        // A beam on each axis between the faces of the pillars at its ends.
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j < K; ++j) {
                const double from = j * kBay + 300;
                const double to = (j + 1) * kBay - 300;
                GiveBeamSteel(*Draw(*FBeam, {{from, i * kBay}, {to, i * kBay}}, 300));
                GiveBeamSteel(*Draw(*FBeam, {{i * kBay, from}, {i * kBay, to}}, 300));
            }
        for (int i = 0; i < K; ++i)
            for (int j = i % 2; j < K; j += 2)
                Draw(*FSlab, Box(j * kBay, i * kBay, (j + 1) * kBay, (i + 1) * kBay));
    }

private:
    static std::vector<GPointF> Box(double X1, double Y1, double X2, double Y2)
    {
        return {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
    }

    // A new sheet component of the definition with its instance on the floor,
    // drawn: a band of the width on its centre line, an area without one.
    TCaBluePrintComponent* Draw(TCaComponentSet& Definition, const std::vector<GPointF>& Points, double Width = 0)
    {
        const kvld::TShapeGraphicClass* graphic = Width > 0 ? kvld::GraphicClassOf<TCaShapeLineArea>()
                                                            : kvld::GraphicClassOf<TCaShapeArea>();
        auto component = kvld::MakeObject<TCaBluePrintComponent>();
        component->InitFromTemplate(Definition.GetCurrentTemplate());
        component->SetComponentSet(&Definition);
        component->SetName(Definition.GetName());
        TCaBluePrintComponentList* list = FProject.GetBluePrintComponentList();
        component->SetOwner(list);
        list->Add(component.get());
        component->SetFloorCount(1);
        TCaComponent* instance = component->GetFloorComponent(0);
        instance->SetCompFloorIDPath(FFloor->GetIDPath());
        kvld::bench::DrawShape(*FSheet, *component, graphic, Points, Width);
        return component.release();
    }

    TCaProject& FProject;
    TCaComponentSet* FPillar;
    TCaComponentSet* FBeam;
    TCaComponentSet* FSlab;
    TCaBaseFloor* FFloor = nullptr;
    TCaBluePrint* FSheet = nullptr;
};

// The bars one kind of instance laid: how many, and a digest of what each
// bar is (its texts, count, length and weight), in the order laid.
struct TBars {
    double FCount = 0;
    std::uint64_t FDigest = 14695981039346656037ull;
    bool operator==(const TBars&) const = default;
};

void Digest(std::uint64_t& Hash, std::string_view Text)
{
    for (const char c : Text)
        Hash = (Hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Hash = (Hash ^ 0x1F) * 1099511628211ull;
}

void AddBarsOf(TCaComponent& Component, TBars& Bars)
{
    auto* steel = Component.GetCaSteel() ? dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem()) : nullptr;
    TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const TCaBaseCompSteel& bar = *list->Items(i);
        Bars.FCount += 1;
        for (const std::string& text :
             {bar.GetSteelSerialNo(), bar.GetSteelDiameter(), bar.GetSteelLevel(), bar.GetSteelRadical(),
              bar.GetSteelFormula(), bar.GetSteelMathFormula(), bar.GetMathExprWithoutNote(), bar.GetSteelPicNum(),
              bar.GetSteelJoin(), bar.GetSteelJoinType(), bar.GetSteelAnchorType(), bar.GetSteelSidePositon(),
              std::to_string(static_cast<int>(bar.GetSteelType())), std::to_string(bar.GetSteelIndex()),
              kvld::FloatToStr(bar.GetSteelLength()), kvld::FloatToStr(bar.GetSteelWeight())})
            Digest(Bars.FDigest, text);
    }
}

// Pillars, beams and slabs of each size as the tree laid them (see above):
// a faster road must lay the very same bars.
struct TReference {
    int FFloors;
    int FBays;
    TBars FKinds[3];
};
constexpr TReference kReference[] = {
    {1, 4, {{950, 0x3285df23084ea1aaull}, {280, 0x17139519f2885f25ull}, {0, 0xcbf29ce484222325ull}}},
    {1, 8, {{3078, 0x908be536806dbbf2ull}, {1008, 0x5b8814915d727b25ull}, {0, 0xcbf29ce484222325ull}}},
    {3, 8, {{9234, 0x497aa8e0d4285b94ull}, {3024, 0xdbc64372e3752b25ull}, {0, 0xcbf29ce484222325ull}}},
    {10, 8, {{30780, 0x0aeb45c7f7ee768full}, {10080, 0x85c0b39855839325ull}, {0, 0xcbf29ce484222325ull}}},
    {1, 16, {{10982, 0x47a0b87443b4db82ull}, {3808, 0x1b13fca029825325ull}, {0, 0xcbf29ce484222325ull}}},
    {1, 12, {{6422, 0x40b178f8bbbc8ebaull}, {2184, 0x0473e3e52c447725ull}, {0, 0xcbf29ce484222325ull}}},
    {3, 12, {{19266, 0xafed9d4604efc72cull}, {6552, 0x8a005ccc07719f25ull}, {0, 0xcbf29ce484222325ull}}},
    {10, 12, {{64220, 0x4122959da81bc63full}, {21840, 0x20d548b08ce8eb25ull}, {0, 0xcbf29ce484222325ull}}},
    {30, 8, {{92340, 0xb17e00eda96ba013ull}, {30240, 0xcd95f5e8828e7325ull}, {0, 0xcbf29ce484222325ull}}},
    {1, 31, {{38912, 0x66d11384f5aa4725ull}, {13888, 0x7859b75b03dbc325ull}, {0, 0xcbf29ce484222325ull}}},
    {3, 31, {{116736, 0x94b957d77e7a8f25ull}, {41664, 0xa9870ca4876f0325ull}, {0, 0xcbf29ce484222325ull}}},
    {30, 16, {{329460, 0xa2e245f9b4bfe5f3ull}, {114240, 0x61a72d6a29efc325ull}, {0, 0xcbf29ce484222325ull}}},
    {10, 31, {{389120, 0x7307cdd5a9b38b25ull}, {138880, 0x81772255df426325ull}, {0, 0xcbf29ce484222325ull}}},
    {3, 16, {{32946, 0xa855814ab00d2244ull}, {11424, 0x9aae96f5b04ab325ull}, {0, 0xcbf29ce484222325ull}}},
};

// The processor time of the whole process: the untimed drawing and
// recalculation are reported beside the timed pass.
double ProcessSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_SteelCalculationOfDrawnFloors(benchmark::State& State)
{
    const int floors = static_cast<int>(State.range(0));
    const int bays = static_cast<int>(State.range(1));
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    kvld::bench::AddStoreys(*project, floors);
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    project->GetAxisNetList()->Add(net);
    TCaSteelProportionList* weights = project->GetProjectSettingsMngrs()->GetSteelProportionList();
    for (const char* diameter : {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28"})
        weights->AddProportion(diameter, "1", "1", "普通钢筋");
    const double drawStart = ProcessSeconds();
    {
        kvld::TUndoSuspendScope suspended;
        TSteelFloors drawn(*project);
        for (int i = 1; i <= floors; ++i)
            drawn.DrawFloor(*project->GetFloorList()->FloorAt(i), bays);
    }
    const double recalcStart = ProcessSeconds();
    kvld::SetAutoCalcEnabled(true);
    project->RecalculateAll();
    State.counters["s_draw"] = recalcStart - drawStart;
    State.counters["s_recalc"] = ProcessSeconds() - recalcStart;
    GetDrawSetting().CalcSteel = true;
    for (auto _ : State)
        project->GetComponentList()->RefreshSteel();
    TBars bars[3];
    double counts[3] = {0, 0, 0};
    TCaBluePrintComponentList& list = *project->GetBluePrintComponentList();
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(list.EntryAt(i));
        TCaComponent* instance = component ? component->GetFloorComponent(0) : nullptr;
        if (!instance)
            continue;
        const std::string category = instance->GetCompCategory();
        const int kind = category == "柱" ? 0 : category == "梁" ? 1 : 2;
        AddBarsOf(*instance, bars[kind]);
        counts[kind] += 1;
    }
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = kind == 0 ? "pillar" : kind == 1 ? "beam" : "slab";
        State.counters[name + "s"] = counts[kind];
        State.counters[name + "_bars"] = bars[kind].FCount;
        std::printf("%d floors, K = %d, %ss: %.0f bars, digest 0x%016llxull\n", floors, bays, name.c_str(),
                    bars[kind].FCount, static_cast<unsigned long long>(bars[kind].FDigest));
    }
    for (const TReference& reference : kReference)
        if (reference.FFloors == floors && reference.FBays == bays
            && !std::equal(bars, bars + 3, reference.FKinds))
            State.SkipWithError("the bars differ from the reference");
    State.counters["s_per_floor"] =
        benchmark::Counter(floors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    GetDrawSetting().CalcSteel = false;
    kvld::SetAutoCalcEnabled(false);
    kvld::bench::AtContextEnd([p = project.release()] { delete p; });
}
// Floors, bays a side.
BENCHMARK(BM_SteelCalculationOfDrawnFloors)
    ->Args({1, 4})
    ->Args({1, 8})
    ->Args({3, 8})
    ->Args({10, 8})
    ->Args({30, 8})
    ->Args({1, 12})
    ->Args({3, 12})
    ->Args({10, 12})
    ->Args({1, 16})
    ->Args({3, 16})
    ->Args({30, 16})
    ->Args({1, 31})
    ->Args({3, 31})
    ->Args({10, 31})
    ->Args({30, 31})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

// Cost of "复制到其他图纸": the board's selection of N elements on the sheet
// of storey 1 copied by the command's own path (kvld::TCopyToOtherFloor:
// targets prepared, copied once, pasted and bound on each sheet) onto the
// sheets of storeys 2, 3 and 4 at once.
//
// The selection is N / 4 units in rows of 25, one unit 4000 apart: a brick
// wall 3000 long (band 240 wide) with a door 900 wide hung in its middle, a
// beam 3000 long (band 300 wide) beside it, and a slab 3000 x 2000 between
// them, each element its own sheet component of a shared definition.
//
// Counters: copied_per_sheet is the least number of shapes a target sheet
// holds after the copy (N when every element arrived), doors_hosted the
// least number of copied doors of a sheet whose first vertex is hung on a
// wall vertex of that same sheet (N / 4 when every door stayed in its wall);
// the run fails when either falls short or the copy reports no success.
//
// Measured with the ci preset (-O2; processor time of one copy, one run each,
// shared machine under a load of about 27 on 15 cores), every element copied
// to each of the three sheets and every door hosted there:
//   N =   248 (62 units):     883 ms  (3.6 ms an element, 1.2 ms a copy)
//   N = 1,000 (250 units): 11,271 ms  (11.3 ms an element, 3.8 ms a copy)
// The copy grows worse than linearly: 4.0 times the elements take 12.8 times
// the time (about N^1.8).
//
// Each pasted shape's change notice walks every plan shape of every sheet of
// another floor (kvld::NotifyOtherFloorShapes), n shapes against 3n, and
// asked each one its kinds first, looked up by ID path. With the box test
// first (kvld::TTouchFilter), same machine under a load of about 20:
//   N =   248:    920 ms
//   N = 1,000:  9,703 ms
// Still about n^1.7: the box test asked each apart opening for its host by ID
// path (OpeningHostOf), and each pasted element finds its sheet component by
// ID path too (TCaImageMediator::GetSheetComponent), a walk of the lists.
//
// With an apart opening's stored host path compared with the changed shape's
// vertex paths instead of resolved, same machine under a load of about 32
// (processor time; the old code measured beside it gave 881 and 9,114 ms):
//   N =   248:    758 ms
//   N = 1,000:  6,740 ms
// About n^1.6 now. Left: reading every other-floor shape's box for each
// notice (a fifth of the time), and the first lookup of each pasted shape's
// section by ID path, whose check that the owning list holds the entry walks
// that list from its head: the list's table of places is forgotten on every
// link change, and each pasted element adds entries. (Looking back from the
// list's end first was tried and took nearly twice as long: reading by index
// walks the nodes.)
//
// With the check that a list still holds a registered entry answered from the
// entry's mark where its list marks its entries (kvld::RegisteredEntry), same
// machine under a load of about 11 (the old code measured beside it gave 719
// and 6,236 ms):
//   N =   248:    698 ms
//   N = 1,000:  5,286 ms
// About n^1.5. Left (perf at 1,000): each notice reading the box of every
// shape of every other-floor sheet (a quarter of the copy), the host search
// of each pasted door over every shape of its sheet (TCaImageMediator::
// FindHostShape, a sixth) and the sheet's intersection refresh (a fifth).
//
// With each notice asking only the other-floor shapes that the sheets' kept
// boxes hand out near the changed one (kvld::TouchCandidatesIn), same machine
// under a load of about 17 (the old code measured beside it gave 644 and
// 4,791 ms):
//   N =   248:    575 ms
//   N = 1,000:  3,686 ms
// About n^1.3. Left (perf at 1,000): the host search of each pasted door over
// every shape of its sheet (TCaImageMediator::FindHostShape, now a quarter of
// the copy: each shape's visibility and kinds are read before its geometry).
//
// Since a copied door joins its source's definition, the copy of the
// definition the paste made for it is deleted again; the paste's table of
// copies still handed it (and its templates) to the next door of that
// definition, and this benchmark crashed on the freed definition. With those
// copies forgotten when deleted, same machine under a load of about 11:
//   N =   248:    223 to 237 ms
//   N = 1,000:  1,454 to 1,547 ms
// About n^1.34. Answering the table of copies through hash tables instead of
// searching it from its head changed nothing measurable (1,517 to 1,589 ms
// at a load of 15) and was left out: the table lies in the project, in the
// undo store's pages, where an undo would put back stale hash buckets. Left
// (perf at 1,000): the host search of each pasted door over every shape of
// its sheet (TCaImageMediator::FindHostShape, a fifth), the change notices
// and the recalculation at the end.
//
// Measured again beside the old tree under a load of about 17: 222 / 1,575 ms
// (n^1.40), no change. What grows (perf at 62 and 250 units): the host search
// of each pasted door (TCaImageMediator::FindHostShape) takes four times its
// share at four times the elements; it reads every shape's visibility and
// kinds before asking AttachToHost, whose reach is the band or 16 pixels over
// the scale, wider than the kept boxes' margin.
// With the host kind asked before the visibility (most shapes are of no
// host kind), load about 12, the old tree beside it: 220-253 / 1,394-1,415 ms
// (217-252 / 1,531-1,542 ms): a tenth off at 1,000, the growth unchanged.
//
// With the host search asking only the shapes whose kept boxes, widened by
// their band (line width and band offset), meet the point widened by the 16
// pixels over the scale (kvld::HostCandidatesIn), load about 5, the old tree
// beside it in alternate runs: 172-178 / 1,004-1,073 ms (old 185-234 /
// 1,105-1,280 ms), about n^1.27 both. The search no longer shows in the
// profile; it still asks every hung opening and point shape of the sheet
// (their boxes follow their hosts and are not kept), a quarter of the shapes
// here, each rejected by its kind.
//
// With a hung opening's box kept as any other's and read again when its
// host moves it (an opening hung on a shape is found by the path of the host
// vertex it names, wherever it lies), each notice and each host search no
// longer reads every door of the sheets (at 4,000 elements the notices to
// other floors fell from a fifth of the copy's samples to a twelfth). With a
// long list answering at once that it lacks an entry once its table of
// places is taken, appends keeping the count of long searches that takes it,
// and the tail taken out keeping that table: the old tree and this one run
// alternately, twice, under a load of 26 to 28 on 15 cores (processor time;
// 4,000 elements take 1 GB):
//   N =   248:  old 205-336 ms, new 220-226 ms
//   N = 1,000:  old 1,087-1,224 ms, new 957-1,145 ms
//   N = 4,000:  old 6,495-6,820 ms, new 5,921-6,550 ms
// On the fastest runs old n^1.20 then n^1.29, new n^1.05 then n^1.31 (n log n
// is n^1.13 from 1,000 to 4,000): still short of it. What grows (perf at
// 1,000 and 4,000 elements, 5.5 times the time at 4 times the elements):
// each pasted door makes a copy of its definition again (TCaComponentSet::
// CreateCopyFor assigns every instance of the source definition to the copy
// and clears them at once; the copy is deleted when the door joins its
// source's definition), the ID-path lookups of the sections freed with the
// clipboard (TCaSectionShape::GetDrawnShape) and of the kept-entry table, and
// the sheet's membership check before each intersection refresh.
//
// With the definition copy made for each pasted door taking everything but
// the instance list (it no longer copies the source's n instances only to
// clear them): the old tree and this one run alternately, four times each,
// under a load of 16 to 20 on 15 cores (processor time):
//   N =   248:  old 181-279 ms, new 185-205 ms
//   N = 1,000:  old 852-1,228 ms, new 866-1,244 ms
//   N = 4,000:  old 5,672-6,349 ms, new 5,230-6,035 ms
// On the fastest runs old n^1.11 then n^1.37, new n^1.11 then n^1.30: about
// 8 % less at 4,000, still short of n log n (n^1.13). The profile at 4,000
// is flat now (no user function above 3 % of the samples); the kernel's
// zeroing of newly touched pages takes a quarter.
//
// Counted per element (uprobes, the scene's set-up included) at 1,000 and
// 4,000 elements: 477 and 489 questions by ID path, 31 walks of the lists
// behind them, 33 list searches, 13.5 pairs and 25 look-ups in the paste's
// table of copies, 21 and 18 page faults; 314 MB and 1,022 MB at the most.
// None rises with n: the memory is about 50 KB for each element made (the
// source, the clipboard's copy and three pasted ones; most of it section
// parameters), linear, and its zeroing by the kernel grows as n. What grew
// was the cost of single questions: when the clipboard is cleared, each
// section sent its removal notice after its shape had left the sheet, and
// the section asked for that shape by a path that no longer resolved, a
// walk of the whole sheet (now asked only when the notice's sender could be
// the shape); and the table of copies was searched from its head for each
// pair (now answered from tables beside it, taken again when the pairs were
// changed otherwise). The old tree (the library before these changes, run
// through LD_LIBRARY_PATH) and this one alternately, five times each, under
// a load of 17 to 23 on 15 cores (processor time):
//   N =   248:  old 153-307 ms, new 160-225 ms
//   N = 1,000:  old 834-1,301 ms, new 797-938 ms
//   N = 4,000:  old 5,420-6,171 ms, new 4,716-5,843 ms
// On the fastest runs old n^1.22 then n^1.35, new n^1.15 then n^1.28 (n log n
// is n^1.13 from 1,000 to 4,000): about 13 % less at 4,000, still short.
// Left (perf at 4,000): the growth is spread over allocation and hash look-ups
// whose tables grow with the project (kept ID paths, page heap), each a few
// per cent and growing about 1.5 times faster than n; the other-floor notices
// (a sheet's loose boxes, up to an eighth of its shapes, compared one by one
// on each question, 2 %).
//
// Profiled again (perf, 1,000 against 4,000 elements, samples inside the
// copy): the parts still growing with the square were the table of copies
// (a removed definition copy's pairs sought over the whole table, the copy's
// source sought from the table's head), the loose boxes compared one by one
// and the clipboard's clearing (below). Now the pairs of a removed copy are
// sought from the table's end and the source answered from a table beside
// it; the loose boxes are filed by the cells of a grid as fine as the built
// one (one compared too many cells: all compared, as before); and a sheet
// component carrying its list's mark is not sought in the list before it is
// taken out. Samples inside the copy at 4,000 elements, old and new in one
// sitting: removing pairs 78 -> 1, the source's lookup 59 -> 32, loose-box
// comparisons 47 -> 8; the copy 12,518 -> 11,574 samples. The old tree (the
// libraries before these changes, run through LD_LIBRARY_PATH) and this one
// alternately, twelve times each, under a load of 12.6 to 15.7 on 15 cores
// (processor time):
//   N =   248:  old 206-373 ms (median 242), new 211-290 ms (median 237)
//   N = 1,000:  old 976-1,295 ms (median 1,139), new 919-1,445 ms (median 1,122)
//   N = 4,000:  old 5,211-6,166 ms (median 5,690), new 4,792-5,993 ms (median 5,520)
// Medians old n^1.16, new n^1.15 from 1,000 to 4,000 (fastest runs n^1.21 and
// n^1.19; run by run new n^0.94 to n^1.35): n log n is n^1.13, so under this
// load the target is not met with margin; single runs vary by a quarter. Left
// (each a few per cent at 4,000): clearing the clipboard takes out every
// component of a definition in turn, its instances from the end, and the
// components of the definitions lie interleaved in the clipboard's lists, so
// each removal walks them (the list forgets its table of places at every
// link change in its middle); the kept ID paths' tables, which grow with the
// project (cache misses, not more questions); and the kernel's zeroing of
// fresh pages, linear but a quarter of the time, and slower under load.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/Sheets/kvldCopyToOtherFloor.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using kvld::bench::TKind;

const TKind kWall{"Q1", "墙", "砖墙", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.24*2.4",
                  {{"线宽", "240"}, {"墙体厚度", "240"}, {"顶标高", "2400"}, {"底标高", "0"}}};
const TKind kDoor{"M1", "门窗洞口", "门", "线", "总线长", "LinearTotal", "[总线长]/1000*2.1*0.24",
                  {{"顶标高", "2100"}, {"底标高", "0"}}};

constexpr int kTargets = 3;
constexpr int kUnitsInRow = 25;
constexpr double kPitch = 4000;

// The project of storeys 1 to 4, each with a ready sheet; the units drawn
// and selected on storey 1's sheet, which the mediator shows.
struct TCopyScene {
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    std::vector<TCaBluePrint*> FSheets;
    TCaImageMediator FMediator;

    explicit TCopyScene(int Units)
    {
        FProject.CreateDefaultFloors();
        kvld::bench::AddStoreys(FProject, kTargets + 1);
        auto* net = kvld::NewObject<TCaAssistantAxisNet>();
        net->SetOwner(FProject.GetAxisNetList());
        FProject.GetAxisNetList()->Add(net);
        TCaFloorList* floors = FProject.GetFloorList();
        for (int i = 1; i <= kTargets + 1; ++i) {
            TCaBluePrint& sheet = kvld::bench::NewFloorSheet(FProject, *floors->FloorAt(i));
            sheet.SetHorzScale(1.0);
            FSheets.push_back(&sheet);
        }
        const std::array<TCaComponentSet*, 4> kinds{
            kvld::bench::Define(FProject, kWall), kvld::bench::Define(FProject, kvld::bench::kDrawnBeam),
            kvld::bench::Define(FProject, kvld::bench::kDrawnSlab), kvld::bench::Define(FProject, kDoor)};
        TCaBluePrint& source = *FSheets[0];
        TCaBaseFloor& floor = *floors->FloorAt(1);
        const auto place = [&](std::size_t Kind) -> TCaBluePrintComponent& {
            return *kvld::bench::PlaceOnFloor(FProject, *kinds[Kind], floor);
        };
        const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
        for (int u = 0; u < Units; ++u) {
            const double x = (u % kUnitsInRow) * kPitch;
            const double y = (u / kUnitsInRow) * kPitch;
            TCaDigitizerShape* wall =
                kvld::bench::DrawShape(source, place(0), band, {{x, y}, {x + 3000, y}}, 240);
            kvld::bench::DrawShape(source, place(1), band, {{x, y + 3000}, {x + 3000, y + 3000}}, 300);
            kvld::bench::DrawShape(source, place(2), kvld::GraphicClassOf<TCaShapeArea>(),
                                   {{x, y + 500}, {x + 3000, y + 500}, {x + 3000, y + 2500}, {x, y + 2500}});
            // The door is hosted by brick walls, as the shipped door kinds are
            // (the drawn kinds name no discipline).
            TCaBluePrintComponent& door = place(3);
            door.SetIsParasitic(true);
            for (const char* kind : {"", kWall.Category, kWall.SubClass})
                door.GetHostSubClassList().emplace_back(kind);
            kvld::bench::HangDoor(source, door, *wall, x + 1500, y);
        }
        FProject.GetBluePrintList()->SetCurrentBluePrintID(source.GetID());
        FMediator.SetBluePrint(&source);
        for (int i = 0; i < source.GetShapeList()->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(source.GetShapeList()->GetItem(i)))
                shape->SetSelected(true);
    }
    TCopyScene(const TCopyScene&) = delete;
    TCopyScene& operator=(const TCopyScene&) = delete;
    ~TCopyScene()
    {
        FMediator.SetBluePrint(nullptr);
        kvld::AppContext()->CloseDocument();
    }

    std::vector<TCaBluePrint*> Targets() const { return {FSheets.begin() + 1, FSheets.end()}; }
};

// The copied doors of the sheet whose first vertex hangs on a vertex of a
// shape of the same sheet.
int HostedDoors(TCaBluePrint& Sheet)
{
    int hosted = 0;
    TCaShapeList& shapes = *Sheet.GetShapeList();
    for (int i = 0; i < shapes.GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i));
        auto* foot = shape && shape->GetPointList()->GetCount() > 0
                         ? dynamic_cast<TCaBaseParasiticPoint*>(shape->GetPointList()->GetPoint(0))
                         : nullptr;
        TCaDigitizerPoint* anchor = foot ? foot->GetFirstPoint() : nullptr;
        if (!anchor)
            continue;
        for (int j = 0; j < shapes.GetCount(); ++j) {
            auto* wall = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(j));
            if (wall && wall != shape && wall->GetPointList()->IndexOf(anchor) >= 0) {
                ++hosted;
                break;
            }
        }
    }
    return hosted;
}

void BM_CopyToThreeSheets(benchmark::State& State)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    kvld::SetAutoCalcEnabled(true);
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    const int units = static_cast<int>(State.range(0));
    int copied = 0;
    int hosted = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TCopyScene scene(units);
        kvld::TCopyToOtherFloor copy;
        State.ResumeTiming();
        const bool prepared = copy.PrepareTargets(&scene.FMediator);
        const bool ran = prepared && copy.Run(scene.Targets());
        State.PauseTiming();
        if (!ran || !copy.GetAnyPlaced())
            State.SkipWithError("the copy placed nothing");
        copied = 4 * units;
        hosted = units;
        for (TCaBluePrint* target : scene.Targets()) {
            copied = std::min(copied, target->GetShapeList()->GetCount());
            hosted = std::min(hosted, HostedDoors(*target));
        }
        State.ResumeTiming();
    }
    kvld::SetNotifier(nullptr);
    State.counters["elements"] = 4 * units;
    State.counters["copied_per_sheet"] = copied;
    State.counters["doors_hosted"] = hosted;
    if (copied != 4 * units || hosted != units)
        State.SkipWithError("a target sheet lacks copied elements or hosted doors");
}
BENCHMARK(BM_CopyToThreeSheets)->Arg(62)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

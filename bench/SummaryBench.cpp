// Calculating and summarising the components of a generated project: each
// component's parameter list is calculated, then the component joins its
// component summary, which the secondary summaries regroup (the rule and
// parameter files group frame beams by concrete grade and section). The
// project has 30 storeys in its type list; its components are frame beams of
// 40 names, 3 concrete grades and 2 sections, so there are at most 240
// component summaries and 6 secondary summaries whatever the count. Sizes:
// 2,000 and 20,000 components, in a named project and in one without a name;
// the civil subtotal tree over them is measured below.
// A component's regrouping scans the summaries that exist, so the cost per
// component grows with the number of summaries and not with the number of
// components: the total grows linearly in the count.
//
// Measured (ci preset, CPU time of one run, on a shared machine under a load
// of about 16 on 15 cores), before and after the casts were remembered
// (kvldFastCast), a number parameter was read once per quantity text and the
// ID-path check remembered list places (kvldListMembership):
//   BM_CalculateAndSummarise 2,000 named      203 ms ->    64 ms
//   BM_CalculateAndSummarise 20,000 named   7,370 ms -> 1,569 ms
//   BM_CalculateAndSummarise 2,000 unnamed  5,084 ms ->   554 ms (walks its lists)
//   BM_SubtotalTree 2,000 single            5,672 ms ->   669 ms
//   BM_SubtotalTree 20,000 single          77,904 ms -> 6,902 ms
//   BM_SubtotalTree 2,000 dynamic           6,399 ms ->   657 ms
//   BM_SubtotalTree 20,000 dynamic         87,171 ms -> 6,909 ms
// with the same digests of the texts read before and after.
// Before and after each list of a project's walk asked only the entry its
// registry names (kvldRegisteredEntry; ci preset, one run, load about 25 to
// 38 on 15 cores, the same summary counts):
//   BM_CalculateAndSummarise 2,000 unnamed        285 ms ->    48 ms
//   BM_CalculateAndSummarise 20,000 unnamed   401,220 ms -> 1,059 ms (368 s of CPU before)
//   named: 2,000 46 -> 52 ms, 20,000 920 -> 1,097 ms (unchanged, within the load's spread)
// Filing is still quadratic in lookups (every add collects the template GUIDs
// of the summary's components while no system summary is found); each lookup
// now costs the depth of the path instead of the length of the lists.
// Before and after the search for a summary's library summary read its
// components' template GUIDs only when some library summary lists a GUID
// (none does here; ci preset, processor time, one run, load about 33, the
// same subtotal digests): named 2,000 58 -> 48 ms, 20,000 1,130 -> 474 ms;
// unnamed 2,000 63 -> 51 ms, 20,000 1,289 -> 495 ms; 200,000 (added then,
// 1.9 GB resident) named 5,218 ms, unnamed 5,368 ms: linear. With a library
// whose summaries list GUIDs, a summary that finds none still reads every
// component's GUID at each add, except inside a filing pass (the project's
// calculation), where the GUIDs that matched nothing are remembered and a join
// reads only the joining component's (BM_FilingBesideUnmatchedLibrary, ci
// preset, processor time, one run, load about 30 on 15 cores, the same
// counters bare and in a pass): 2,000 63 -> 53 ms, 20,000 1,138 -> 518 ms,
// 60,000 12,499 -> 1,615 ms.
// Before and after the subtotal tree kept what its rows read of the summaries'
// components and quantities until its next bind (kvldSubTotalReads), found its
// expanded records through an index and named each summary once per bind
// (ci preset, wall time, load about 20 on 15 cores, the same digests):
//   BM_SubtotalTree 2,000 single      518 ms ->  38 ms
//   BM_SubtotalTree 20,000 single   5,690 ms -> 282 ms
//   BM_SubtotalTree 2,000 dynamic     675 ms ->  57 ms
//   BM_SubtotalTree 20,000 dynamic  5,836 ms -> 283 ms
// Every size has 7,471 rows (31 floors × 240 summaries and the floors), so the
// rows' own cost stays; the reads grow with the components. The model's reads
// alone (BM_QuantityReads, a quantity text and expression of each component):
// 2,000 5.9 -> 4.7 ms, 20,000 68 -> 61 ms (a formula's display text finds its
// script scope through kvldFastCast), about 2.5 µs a component at both sizes.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kStoreys = 30;
constexpr int kNames = 40;
constexpr std::array kGrades{"C25", "C30", "C35"};
constexpr std::array kSections{"300*600", "250*500"};

void LoadGrouping()
{
    TCaFartherSummaryRuleList& rules = kvld::FarSummaryRuleList();
    rules.Clear();
    auto rule = std::make_unique<TCaFartherSummaryRule>("框架梁", "框架梁");
    rule->AddBranch("属性", "名称")->SetValue("框架梁[砼强度等级][截面尺寸]");
    rule->AddBranch("属性", "参数列表")->SetValue("砼强度等级,截面尺寸");
    rules.Add(std::move(rule));
    TCaComponentFartherSummaryParamList& params = kvld::FarSummaryParamList();
    params.Reset();
    TCaComponentRuleParam* entry = params.AddEntry();
    entry->GetCategoryList().FindOrAddCategory("梁")->FindOrAddSubClass("框架梁");
    for (const char* code : {"构件小类", "砼强度等级", "截面尺寸"}) {
        TCaFartherSummaryParamItem* item = entry->GetParamList().AddParamItem();
        item->SetCode(code);
        item->SetIsBranchCond(std::string_view(code) == "构件小类");
    }
}

void AddStoreys(TCaProject& Project)
{
    TCaCompBusiType& types = Project.GetCompTypeList();
    for (int i = 1; i <= kStoreys; ++i) {
        const std::string no = std::to_string(i);
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&types.GetBuildingFloorList());
        storey->SetFloorNo(no);
        storey->SetName(no + "层");
        storey->SetHeight(3000);
        types.GetBuildingFloorList().Add(storey.release());
        types.GetFloorList().AddNewFloor()->SetFloorNo(no);
    }
}

TCaComponent* AddBeam(TCaDefaultBaseItemList& List, int Index)
{
    auto* beam = kvld::NewObject<TCaComponent>();
    beam->SetOwner(&List);
    List.Add(beam);
    const char* grade = kGrades[static_cast<std::size_t>(Index / kNames) % kGrades.size()];
    const char* section = kSections[static_cast<std::size_t>(Index / (kNames * 3)) % kSections.size()];
    // A component summary holds components of one name: the name carries the
    // grade and section, as a drawing's beam marks do.
    beam->SetName("KL" + std::to_string(Index % kNames) + "-" + grade + "-" + section);
    beam->SetCompCategory("梁");
    beam->SetCompSubClass("框架梁");
    TCaCompParamList* params = beam->GetParamList();
    for (auto [code, expr] : {std::pair{"砼强度等级", grade}, {"截面尺寸", section}})
        params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptText, "属性", false, expr))
            ->SetIsDisplay(true);
    TCaCompParam* volume = params->Items(
        params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "0.3*0.6*6"));
    volume->SetUnits("m3");
    volume->SetIsChecked(true);
    volume->SetIsDisplay(true);
    return beam;
}

// A project of Count beams, not yet calculated nor filed, in Beams. The
// components live in a plain list of the project: the project's component
// list keeps itself sorted by floor on every insertion, which is not what is
// measured here.
std::unique_ptr<TCaProject> ProjectOfBeams(int Count, bool Named, std::vector<TCaComponent*>& Beams)
{
    auto project = kvld::MakeObject<TCaProject>();
    if (Named)
        project->SetName("汇总");
    AddStoreys(*project);
    Beams.clear();
    Beams.reserve(static_cast<std::size_t>(Count));
    kvld::TUndoSuspendScope suspended;
    auto* list = static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
    for (int i = 0; i < Count; ++i)
        Beams.push_back(AddBeam(*list, i));
    return project;
}

void BM_CalculateAndSummarise(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const bool named = State.range(1) != 0;
    LoadGrouping();
    for (auto _ : State) {
        State.PauseTiming();
        std::vector<TCaComponent*> beams;
        auto project = ProjectOfBeams(count, named, beams);
        State.ResumeTiming();
        {
            kvld::TUndoSuspendScope suspended;
            for (TCaComponent* beam : beams) {
                beam->GetParamList()->CalculateParamList();
                project->AddComponentToSummary(beam);
            }
            project->RemoveEmptySummaries();
        }
        State.PauseTiming();
        State.counters["component_summaries"] = project->GetCompSummaryList()->GetCount();
        State.counters["secondary_summaries"] = project->GetFarCompSummaryList()->GetCount();
        project.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * count);
    State.SetComplexityN(count);
}

// A project saved under a name finds components through its ID-path cache; one
// not yet saved walks its lists, but reaches an entry its registry names
// without asking the entries before it.
BENCHMARK(BM_CalculateAndSummarise)
    ->ArgsProduct({{2000, 20000, 200000}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_CalculateAndSummarise)
    ->ArgsProduct({{2000, 20000, 200000}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Filing beside a library whose summaries list template GUIDs: 24 library
// summaries of 4 GUIDs each, none with the beams' conditions. A beam carries
// the template GUID of its name and grade; only the beams of one name and
// grade, from the 50th component of their summaries on, carry a GUID the
// library lists, so every other summary searches the library at each join
// and finds nothing. Filed bare (range(1) == 0) every search reads all the
// summary's components; filed inside a pass (kvld::TDeferredFilingScope, as
// the project's calculation files its components) a search that found nothing
// is remembered and the next join reads only the joining beam. The counters
// (summaries that found a library summary, and a digest of which they found)
// must not differ between the two.
void BM_FilingBesideUnmatchedLibrary(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const bool inPass = State.range(1) != 0;
    LoadGrouping();
    auto library = kvld::MakeObject<TCaDefaultBaseItemList>();
    std::string lateGUID;
    for (int s = 0; s < 24; ++s) {
        auto* sys = kvld::NewObject<TCaSysCompSummary>();
        sys->SetOwner(library.get());
        sys->SetName("库" + std::to_string(s));
        library->Add(sys);
        for (int g = 0; g < 4; ++g) {
            // A library component makes its GUID when first asked.
            auto listed = kvld::MakeObject<TCaSysComponent>();
            sys->AddSysComp(listed.get());
            if (s == 17 && g == 2)
                lateGUID = listed->GetGUID();
        }
    }
    kvld::StatisticsState().FSysSummaries = [&library](bool) -> IList* { return library.get(); };
    for (auto _ : State) {
        State.PauseTiming();
        std::vector<TCaComponent*> beams;
        auto project = ProjectOfBeams(count, true, beams);
        {
            kvld::TUndoSuspendScope suspended;
            for (int i = 0; i < count; ++i) {
                TCaComponent* beam = beams[static_cast<std::size_t>(i)];
                const int name = i % kNames;
                const int grade = (i / kNames) % static_cast<int>(kGrades.size());
                const bool late = name == 7 && grade == 1 && i >= 50 * kNames * static_cast<int>(kGrades.size());
                beam->SetTemplateGUID(late ? lateGUID
                                           : "{BEAM-" + std::to_string(name) + "-" + std::to_string(grade) + "}");
            }
        }
        State.ResumeTiming();
        {
            kvld::TUndoSuspendScope suspended;
            std::unique_ptr<kvld::TDeferredFilingScope> pass;
            if (inPass)
                pass = std::make_unique<kvld::TDeferredFilingScope>();
            for (TCaComponent* beam : beams) {
                beam->GetParamList()->CalculateParamList();
                project->AddComponentToSummary(beam);
            }
        }
        State.PauseTiming();
        TCaCompSummaryList& summaries = *project->GetCompSummaryList();
        int found = 0;
        std::uint64_t digest = 0;
        for (int i = 0; i < summaries.GetCount(); ++i)
            if (TCaSysCompSummary* sys = summaries.EntryAt(i)->GetSysCompSummary()) {
                ++found;
                digest = digest * 31 + static_cast<std::uint64_t>(i) * 1000 +
                         static_cast<std::uint64_t>(library->IndexOf(sys));
            }
        State.counters["component_summaries"] = summaries.GetCount();
        State.counters["with_library_summary"] = found;
        State.counters["library_digest"] = static_cast<double>(digest % 1000000007u);
        project.reset();
        State.ResumeTiming();
    }
    kvld::StatisticsState().FSysSummaries = nullptr;
    State.SetItemsProcessed(State.iterations() * count);
    State.SetComplexityN(count);
}

BENCHMARK(BM_FilingBesideUnmatchedLibrary)
    ->ArgsProduct({{2000, 20000, 60000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A named project of Count calculated beams, each in its summaries.
std::unique_ptr<TCaProject> SummarisedProject(int Count, const char* Name)
{
    LoadGrouping();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName(Name);
    AddStoreys(*project);
    kvld::TUndoSuspendScope suspended;
    auto* list = static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
    for (int i = 0; i < Count; ++i) {
        TCaComponent* beam = AddBeam(*list, i);
        beam->GetParamList()->CalculateParamList();
        project->AddComponentToSummary(beam);
    }
    project->RemoveEmptySummaries();
    return project;
}

// Folds texts into a digest (FNV-1a), so that runs of one size can be
// compared: a faster read must give the same texts.
class TTextDigest {
public:
    std::size_t Fold(const std::string& Text)
    {
        for (const char c : Text)
            FValue = (FValue ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        FValue = (FValue ^ 0xFFu) * 0x100000001b3ull;
        return Text.size();
    }
    std::uint64_t Value() const { return FValue; }

private:
    std::uint64_t FValue = 0xcbf29ce484222325ull;
};

// The civil subtotal tree over the summaries of the same project: bound with
// the levels "楼层,构件名称" (31 floor nodes, each over every summary), its rows
// listed and TotalQty, Qty and CalcExpr of every row read, in the
// single-quantity layout (range 1 = 0) and the dynamic-column one (1). Every
// summary node walks its summary's components per value, so the cost grows
// with floors × components.
void BM_SubtotalTree(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const bool dynamic = State.range(1) != 0;
    auto project = SummarisedProject(count, "小计");
    TCaSubTotalTreeView single;
    single.QtyName = "体积";
    TCaSubTotalTreeCustomView custom;
    TCaSubTotalBaseView& view = dynamic ? static_cast<TCaSubTotalBaseView&>(custom) : single;
    // Every text read is folded into a digest (FNV-1a), printed and compared
    // between the runs of one size and layout: a faster read must give the
    // same texts.
    TTextDigest digest;
    const auto fold = [&](const std::string& Text) { return digest.Fold(Text); };
    std::size_t read = 0;
    for (auto _ : State) {
        digest = {};
        view.SetLevels({"楼层", "构件名称"});
        view.SetOwnerObject(project->GetCompSummaryList());
        view.DataBind();
        for (int i = 0; i < view.GetRowCount(); ++i) {
            if (dynamic) {
                auto* row = static_cast<TCaSubTotalTreeCustomViewItem*>(view.GetRowObject(i));
                kvld::TVariant value;
                row->GetProp("体积", value);
                read += fold(value.AsString());
                row->GetProp("体积表达式", value);
                read += fold(value.AsString());
                if (TCaBaseItem* result = row->GetResults().FindResult("体积"))
                    read += fold(static_cast<TCaclResultItem*>(result)->GetQty());
            } else {
                auto* row = static_cast<TCaSubTotalViewItem*>(view.GetRowObject(i));
                read += fold(row->GetTotalQty()) + fold(row->GetQty()) + fold(row->GetCalcExpr());
            }
        }
    }
    benchmark::DoNotOptimize(read);
    static std::map<std::pair<int, bool>, std::uint64_t> reference;
    const auto [at, first] = reference.emplace(std::pair{count, dynamic}, digest.Value());
    std::printf("subtotal %d %s: %zu characters read, digest %016llx\n", count, dynamic ? "dynamic" : "single",
                read / static_cast<std::size_t>(State.iterations()), static_cast<unsigned long long>(digest.Value()));
    if (!first && at->second != digest.Value())
        State.SkipWithError("the texts differ from the first run");
    State.counters["rows"] = view.GetRowCount();
    State.SetItemsProcessed(State.iterations() * count);
    State.SetComplexityN(count);
}

BENCHMARK(BM_SubtotalTree)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The civil summary list over the same project: the secondary summaries' tree
// built and bound (6 groups over at most 240 member rows whatever the count),
// FilterQty read on every row, then the detail view of the component summary
// with the most components bound and each row's DisPlayTotalQty read. The
// tree's cost follows the number of summaries; the detail view's grows with
// the components of that summary (Count / 240).
// Measured (ci preset, one run, shared machine): 2,000 components 19.9 ms
// (246 tree rows, 9 detail rows), 20,000 components 238 ms (246 tree rows,
// 84 detail rows): the totals each FilterQty reads walk the members'
// components, so the tree grows with the count although its rows do not.
void BM_FarCompSummaryList(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    auto project = SummarisedProject(count, "汇总");
    TCaCompSummary* largest = nullptr;
    TCaCompSummaryList& summaries = *project->GetCompSummaryList();
    for (int i = 0; i < summaries.GetCount(); ++i)
        if (TCaCompSummary* summary = summaries.EntryAt(i);
            summary && (!largest || summary->CountRelatedComps() > largest->CountRelatedComps()))
            largest = summary;
    TTextDigest digest;
    std::size_t read = 0;
    int treeRows = 0;
    int detailRows = 0;
    for (auto _ : State) {
        digest = {};
        TCaFarCompSummaryView tree;
        tree.SetOwnerObject(project->GetFarCompSummaryList());
        tree.BuildTree();
        tree.DataBind();
        treeRows = tree.GetRowCount();
        for (int i = 0; i < treeRows; ++i)
            read += digest.Fold(tree.RowItem(i)->GetFilterQty());
        TCaFarCompSummaryDetailView detail;
        detail.SetOwnerObject(largest);
        detail.DataBind();
        detailRows = detail.GetRowCount();
        for (int i = 0; i < detailRows; ++i)
            read += digest.Fold(detail.RowItem(i)->GetDisPlayTotalQty());
    }
    benchmark::DoNotOptimize(read);
    std::printf("summary list %d: %zu characters read, digest %016llx\n", count,
                read / static_cast<std::size_t>(State.iterations()), static_cast<unsigned long long>(digest.Value()));
    State.counters["tree_rows"] = treeRows;
    State.counters["detail_rows"] = detailRows;
    State.SetItemsProcessed(State.iterations() * count);
    State.SetComplexityN(count);
}

// The model's own reads that every quantity view makes of a component: its
// quantity text and its expression with the adjustment, once for each
// component, without any view keeping them. The cost per component stays the
// same as the count grows: the total grows linearly.
void BM_QuantityReads(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("读数");
    AddStoreys(*project);
    std::vector<TCaComponent*> beams;
    {
        kvld::TUndoSuspendScope suspended;
        auto* list =
            static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
        for (int i = 0; i < count; ++i) {
            beams.push_back(AddBeam(*list, i));
            beams.back()->GetParamList()->CalculateParamList();
        }
    }
    TTextDigest digest;
    const auto fold = [&](const std::string& Text) { digest.Fold(Text); };
    for (auto _ : State) {
        digest = {};
        for (TCaComponent* beam : beams) {
            std::int32_t precision = 0;
            std::string text;
            beam->GetQtyText("体积", precision, text);
            fold(text);
            fold(beam->GetQtyExprWithAdjust("体积"));
        }
    }
    static std::map<int, std::uint64_t> reference;
    const auto [at, first] = reference.emplace(count, digest.Value());
    std::printf("quantity reads %d: digest %016llx\n", count, static_cast<unsigned long long>(digest.Value()));
    if (!first && at->second != digest.Value())
        State.SkipWithError("the texts differ from the first run");
    State.SetItemsProcessed(State.iterations() * count);
    State.SetComplexityN(count);
}

BENCHMARK(BM_FarCompSummaryList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_QuantityReads)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

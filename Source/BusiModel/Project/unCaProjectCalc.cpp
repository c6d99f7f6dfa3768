// The project's answers to formulas (variables, rules, scopes), its calculation
// as a whole and its overlap check.
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/kvldFiguresUpToDate.h"

#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"
#include "BusiModel/BluePrint/kvldFoundationLinksPass.h"
#include "BusiModel/BluePrint/kvldSheetTouches.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldProjectCalculation.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Rules/unCaResvLenRulesIntf.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldFastCast.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

using kvld::SameText;

namespace {

// The base parameters of the quantity calculation settings that formulas read
// as project variables.
constexpr std::array<std::string_view, 5> kBaseParamVariables = {
    "超高模板起算高度", "脚手架起算高度", "砌筑单排脚手架起算高度", "独立柱双排脚手架起算高度", "布过梁条件"};

// The value of the first base parameter named Name, in any ASCII case; false
// without one.
bool FindBaseParam(const TCaBaseParamSettingList& Params, std::string_view Name, double& Value)
{
    for (int i = 0; i < Params.GetCount(); ++i)
        if (const TCaBaseParamSettingItem* row = Params.GetRow(i); row && SameText(row->GetBaseParamName(), Name)) {
            Value = kvld::StrToFloat(row->GetBaseParamValue());
            return true;
        }
    return false;
}

// The extra-high formwork's start, which the settings of projects made before
// named "超高起算高度": read under that name when the settings lack the row.
constexpr std::string_view kExtraHighStart = "超高模板起算高度";
constexpr std::string_view kExtraHighStartEarlierName = "超高起算高度";

struct TPaperSize {
    std::string_view FName;
    int FWidth;
    int FHeight;
};

constexpr std::array<TPaperSize, 9> kPaperSizes = {{
    {"A0+", 9933, 7022},
    {"A0", 4967, 7022},
    {"A1", 3508, 4967},
    {"A2", 2480, 3508},
    {"A3", 1754, 2480},
    {"A4", 1240, 1754},
    {"A5", 874, 1240},
    {"B0", 5906, 8350},
    {"C0", 5415, 7553},
}};

// Each entry of a list that offers the list interface, in order.
template <class Visit> void ForEachEntry(TObject* List, Visit&& Run)
{
    auto* entries = dynamic_cast<IList*>(List);
    if (!entries)
        return;
    for (int i = 0; i < entries->GetCount(); ++i)
        if (TObject* entry = entries->GetItem(i))
            Run(entry);
}

void CalculateIfNeeded(TObject* Object)
{
    auto* calculable = dynamic_cast<ICaCalculable*>(Object);
    if (!Object)
        return;
    if (!calculable)
        kvld::AddCalcWarning(Object, kvld::kNoCalculationStep);
    else if (!calculable->GetIsCalculated())
        calculable->Calculate();
}

void NotifyDown(TObject* Object, int Kind)
{
    if (auto* item = dynamic_cast<TCaBaseItemNotify*>(Object))
        SendChangeNotify(item, cdDownward, Kind);
}

// The steps of the calculation over the project's lists. Lists whose entries
// cannot calculate yet are passed over.
class TProjectListSteps : public kvld::IProjectCalcSteps {
public:
    explicit TProjectListSteps(TCaProject& Project) : FProject(Project) {}

    void CalculateComponentSets(bool Full) override
    {
        ForEachEntry(FProject.GetComponentSetList(), [&](TObject* Definition) {
            if (!Full) {
                CalculateIfNeeded(Definition);
                return;
            }
            auto* component = dynamic_cast<TCaBaseComponent*>(Definition);
            const bool hiddenBeam = component && component->GetCompSubClass() == "暗梁";
            for (int pass = 0; pass < (hiddenBeam ? 2 : 1); ++pass) {
                NotifyDown(Definition, 3);
                CalculateIfNeeded(Definition);
            }
        });
    }
    void UpdateShapeData() override
    {
        if (GetDrawSetting().SkipShapeDataUpdate)
            return;
        ForEachSheet([](ICaBluePrintCalc& Sheet) { Sheet.UpdateShapeData(); });
    }
    void RecalculateAllBluePrints() override
    {
        // The floors' touches are worked out on all processors first; the
        // sheets then link their shapes in their order here.
        std::vector<TCaBluePrint*> sheets;
        ForEachEntry(FProject.GetBluePrintList(), [&](TObject* Sheet) {
            if (auto* sheet = kvld::FastCast<TCaBluePrint>(Sheet))
                sheets.push_back(sheet);
        });
        const kvld::TWorkedOutSheetTouches touches(sheets, kvld::RecalculationThreads(),
                                                   [](std::size_t, std::size_t) { kvld::Progress().StepProgress(1); });
        kvld::TFoundationLinksPass foundationLinks;
        ForEachSheet([](ICaBluePrintCalc& Sheet) { Sheet.Recalculate(); });
    }
    void RecalculateCurrentBluePrint() override
    {
        if (auto* sheet = dynamic_cast<ICaBluePrintCalc*>(FProject.GetCurBluePrint()))
            sheet->Recalculate();
    }
    void CalculateBluePrintDeductions() override
    {
        UpdatePillarHeights();
        if (TCaBluePrintComponentList* placed = FProject.GetBluePrintComponentList()) {
            FollowHosts(*placed);
            placed->RefreshSpanShapes();
            placed->CalculateDeductions();
        }
    }
    void FinishComponents(bool Full) override
    {
        UpdatePillarHeights();
        if (TCaBluePrintComponentList* placed = FProject.GetBluePrintComponentList()) {
            if (Full) {
                // The bar of the whole recalculation's progress form counts a
                // step for every ten placed components calculated.
                struct TSteps {
                    TCaBluePrintComponentList& FPlaced;
                    TCaBluePrintComponentList::TListEvent FFormer;
                    ~TSteps() { FPlaced.OnCalcStep = std::move(FFormer); }
                } steps{*placed, placed->OnCalcStep};
                if (FProject.GetRecalculatingAll() && !placed->OnCalcStep)
                    placed->OnCalcStep = [](TCaBluePrintComponentList*, int) { kvld::Progress().StepProgress(1); };
                // The second quantity pass answers at once unless a change
                // notice made the list stale again.
                placed->Calculate();
                placed->Calculate();
            } else {
                placed->RefreshSpanShapes();
                placed->RecalcFloorInstances();
                placed->JoinWallsAndCouplingBeams();
                placed->FinishCalculation();
            }
            FileFloorInstances(*placed);
        }
        CalculateIfNeeded(FProject.GetComponentList());
    }
    void AfterBluePrintCalc() override
    {
        if (FProject.OnAfterBluePrintCalc)
            FProject.OnAfterBluePrintCalc(&FProject);
    }
    // The floors stand in storey order with bottoms that follow from the
    // first storey and the heights.
    // A project without floors is left without them (asking for its floor
    // list would make the type list).
    void RefreshFloors() override
    {
        if (FProject.GetFloorCount() > 0)
            FProject.GetFloorList()->CalcBotElevations();
    }
    void CalculateComponents() override
    {
        CalculateIfNeeded(FProject.GetComponentList());
        TCaManualInputCompList* manual = FProject.GetManualInputCompList();
        if (manual && manual->GetCount() > 0) {
            NotifyDown(manual, 0);
            manual->Calculate();
        }
    }
    void RebuildListingCompareItems() override
    {
        kvld::TUndoSuspendScope suspended;
        FProject.GetQDDEItemList()->RebuildListingCompareItems();
    }
    // What changed in the settings has been calculated once everything is
    // recalculated; an automatic or incremental calculation keeps the record,
    // so that the settings' question still comes and the parameters that
    // follow the settings are brought up to date first.
    void RefreshSettings() override
    {
        TCaProjectSettingsMngrs* settings = FProject.GetProjectSettingsMngrs();
        if (settings && FProject.GetRecalculatingAll())
            settings->ClearChangedKinds();
    }
    void DropInvalidSummaries() override { FProject.RemoveEmptySummaries(); }

private:
    // The pillars keep the beam height at their top and their clear height
    // ("柱净高"), which the deductions and their quantities read, also when
    // no steel is calculated; once a run, after the drawings are up to date.
    void UpdatePillarHeights()
    {
        TCaComponentList* components = FProject.GetComponentList();
        if (std::exchange(FPillarHeightsUpdated, true) || !components)
            return;
        bool changed = false;
        // The drawings stand still meanwhile: each sheet's shapes are indexed
        // once for all its pillars.
        const kvld::TPlanShapeIndexScope shapesIndexed;
        kvld::ForEachStillListed(*components, [&](TObject* Entry) {
            if (auto* pillar = dynamic_cast<TCaComponent*>(Entry); pillar && pillar->IsPillarLike())
                changed = pillar->UpdatePillarHeights() || changed;
        });
        // A pillar whose clear height changed is calculated again in this run.
        if (changed)
            components->SetCalculated(false);
    }

    // What hangs in a host reads the host's figures ("[宿主!墙体厚度]") as
    // they were when it was last worked out, and no change of the host tells
    // it: before the deductions take them, each hung floor instance works its
    // parameters out again from its host's present ones. A host whose hung
    // component came out different has its lines for it filled again in this
    // run (an edited wall would keep the openings' old side formwork and the
    // old thickness in its deductions until "重新计算").
    static void FollowHosts(TCaBluePrintComponentList& Placed)
    {
        bool hostsStale = false;
        ForEachFloorInstance(Placed, [&hostsStale](TCaComponent& Instance) {
            auto* host = dynamic_cast<TCaComponent*>(Instance.GetHostComponent());
            if (!host)
                return;
            host->CalculateAllParams();
            const std::vector<kvld::TVariant> before = ParamValues(Instance);
            Instance.RecalculateAllParams();
            if (ParamValues(Instance) == before)
                return;
            if (auto* sheetComponent = dynamic_cast<ICaBluePrintComponent*>(host->GetBluePrintComponentObj())) {
                sheetComponent->SetCalculated(false);
                hostsStale = true;
            }
        });
        if (hostsStale)
            Placed.SetCalculated(false);
    }

    static std::vector<kvld::TVariant> ParamValues(TCaComponent& Instance)
    {
        std::vector<kvld::TVariant> values;
        if (TCaCompParamList* params = Instance.GetParamList())
            for (int i = 0; i < params->GetCount(); ++i)
                if (TCaCompParam* param = params->Items(i))
                    values.push_back(param->GetParamValue());
        return values;
    }

    // The floor instances' quantities reach the summaries: each instance
    // whose quantities the calculation made stale is filed again.
    static void FileFloorInstances(TCaBluePrintComponentList& Placed)
    {
        ForEachFloorInstance(Placed, [](TCaComponent& Instance) { Instance.UpdateQty(); });
    }

    template <class Visit> static void ForEachFloorInstance(TCaBluePrintComponentList& Placed, Visit&& Run)
    {
        ForEachEntry(&Placed, [&](TObject* Entry) {
            if (auto* placed = kvld::FastCast<ICaBluePrintComponent>(Entry))
                for (int i = 0; i < placed->GetFloorComponentCount(); ++i)
                    if (TCaComponent* instance = placed->GetFloorComponent(i))
                        Run(*instance);
        });
    }

    template <class Visit> void ForEachSheet(Visit&& Run)
    {
        ForEachEntry(FProject.GetBluePrintList(), [&](TObject* Sheet) {
            if (auto* calc = dynamic_cast<ICaBluePrintCalc*>(Sheet))
                Run(*calc);
            else
                kvld::AddCalcWarning(Sheet, kvld::kNoCalculationStep);
        });
    }

    TCaProject& FProject;
    bool FPillarHeightsUpdated = false;
};

ICaResvLenRules* RulesOf(TCaBaseItem* List) { return dynamic_cast<ICaResvLenRules*>(List); }

} // namespace

// ---- variables and rules -------------------------------------------------------

bool TCaProject::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    const kvld::TProjectOptions& options = FOptions;
    const std::array<std::pair<std::string_view, double>, 4> elevations = {{
        {"室外设计地坪标高", options.DesignElevation},
        {"自然地坪标高", options.NaturalElevation},
        {"基础顶标高", options.BaseTopElevation},
        {"檐高", options.EavesHeight},
    }};
    for (const auto& [name, metres] : elevations)
        if (SameText(Name, name)) {
            Value = metres * 1000;
            return true;
        }
    if (SameText(Name, "承台桩总数")) {
        Value = GetTotalPegCount();
        return true;
    }
    for (std::string_view name : kBaseParamVariables)
        if (SameText(Name, name)) {
            const TCaCalcSettingList* settings = GetCurCalcSettingList();
            const TCaBaseParamSettingList* params = settings ? settings->GetBaseParamSettingList() : nullptr;
            Value = 0;
            if (params && !FindBaseParam(*params, name, Value) && name == kExtraHighStart)
                FindBaseParam(*params, kExtraHighStartEarlierName, Value);
            return true;
        }
    return false;
}

bool TCaProject::GetRuleText(std::string_view Name, std::string& Text)
{
    ICaResvLenRules* quota = RulesOf(GetResvLenRuleList());
    ICaResvLenRules* bill = RulesOf(GetResvLenQDRuleList());
    // While a rule list is not there, the rules answer what formulas without a
    // project are given: main beams counted alone, the plain thickness and
    // section height.
    if (SameText(Name, "主梁单计")) {
        Text = !quota || quota->GetMainBeamSeparate() ? "是" : "否";
        return true;
    }
    const bool billWall = SameText(Name, "清单墙厚规则");
    if (billWall || SameText(Name, "定额墙厚规则")) {
        ICaResvLenRules* rules = billWall ? bill : quota;
        Text = !rules || rules->GetWallThickRule() == "墙厚" ? "墙厚" : "折算厚度";
        return true;
    }
    const bool billPillar = SameText(Name, "清单构造柱截面高规则");
    if (billPillar || SameText(Name, "定额构造柱截面高规则")) {
        ICaResvLenRules* rules = billPillar ? bill : quota;
        Text = !rules || rules->GetPillarSectionHeightRule() == "柱截面高" ? "柱截面高" : "折算柱截面高";
        return true;
    }
    return false;
}

ICaScript* TCaProject::GetNamespaceObject(std::string_view Name)
{
    return SameText(Name, "xm") || Name == "项目" ? this : nullptr;
}

void TCaProject::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string&, bool,
                              std::string_view, bool)
{
    if (Kind != 3) {
        Text = Name;
        return;
    }
    double value = 0;
    std::string unit;
    Text = GetVarValue(Name, value, unit) ? kvld::FloatToStr(value) : "[" + std::string(Name) + "]";
}

void TCaProject::MakePaperSize(std::string_view PaperName, int& Width, int& Height)
{
    for (const TPaperSize& size : kPaperSizes)
        if (PaperName == size.FName) {
            Width = size.FWidth;
            Height = size.FHeight;
            return;
        }
}

double TCaProject::GetTotalPegCount() const { return FComponentList ? FComponentList->GetTotalPileCount() : 0; }

int TCaProject::CountSkewedWorkAreas() const { return FBluePrintList ? kvld::CountSkewedWorkAreas(*FBluePrintList) : 0; }

// ---- calculation -----------------------------------------------------------------

int TCaProject::Calculate()
{
    if (!FOptions.Calculated)
        kvld::CalcWarnings().Clear();
    const bool runs = !FOptions.Calculated;
    TProjectListSteps steps(*this);
    kvld::TProjectCalcFlags flags{FOptions.Calculated, FBeingCalced, FChangedWhileRecalculating};
    flags.RecalculatingAll = FRecalculatingAll;
    flags.BluePrintRecalculating = FBluePrintRecalculating;
    // A calculation run as the full recalculation (which works the rule
    // results out) takes the full passes as automatic calculation does.
    flags.AutoCalc = kvld::AutomaticCalculationOn();
    kvld::RunProjectCalculation(steps, flags);
    // A calculation in full works the deductions out: the figures follow the
    // model again.
    if (runs && (flags.AutoCalc || flags.RecalculatingAll))
        kvld::SetFiguresOutOfDate(*this, false);
    // While the program calculates as the user draws, the steel of what the
    // edit changed is calculated with the model, so that the steel windows
    // show the new weights; the full recalculation's caller does its own.
    // With the steel switched off nothing is cleared here: that is the
    // recalculation's to do. The bars are written only inside the step of the
    // edit (a calculation outside any step, as after loading, leaves them to
    // the next one), so that "撤消" takes them back with the edit.
    if (runs && kvld::AutoCalcEnabled() && !FRecalculatingAll && kvld::CalcSteelWithModel() && FComponentList
        && TCaUndoRedoManager::GetInstance().IsRecording())
        FComponentList->RefreshSteel();
    return 0;
}

void TCaProject::RecalculateCurrentBluePrint(bool Force)
{
    if (!Force && !kvld::AutoCalcEnabled())
        return;
    if (TCaBluePrint* sheet = GetCurBluePrint())
        RecalculateBluePrint(sheet);
}

void TCaProject::RecalculateBluePrint(TCaBluePrint* BluePrint)
{
    auto* calc = dynamic_cast<ICaBluePrintCalc*>(BluePrint);
    std::vector<TCaBaseItem*> related;
    if (calc)
        calc->CollectRelatedComponents(related);
    FRecalcBluePrintComps.assign(related.begin(), related.end());
    TCalcInfo info{nullptr, this, cdUpward, {}};
    if (calc)
        calc->Recalculate();
    for (TCaBaseItem* item : related) {
        if (auto* component = dynamic_cast<ICaBluePrintComponent*>(item))
            component->SetCalculated(false);
        if (auto* notified = dynamic_cast<TCaBaseItemNotify*>(item)) {
            TMessage message{CM_CHANGE, 6, &info, 0};
            notified->Notify(message);
        }
    }
    SetCalculated(false);
    FBluePrintRecalculating = true;
    struct TDone {
        TCaProject& FProject;
        ~TDone()
        {
            FProject.FBluePrintRecalculating = false;
            FProject.FRecalcBluePrintComps.clear();
        }
    } done{*this};
    DoCalculate();
}

// ---- overlaps --------------------------------------------------------------------

void TCaProject::CheckOverlaps()
{
    FOverlapList->Clear();
    ForEachEntry(FBluePrintComponentList, [&](TObject* Entry) {
        auto* first = dynamic_cast<ICaBluePrintComponent*>(Entry);
        auto* firstItem = kvld::BaseItemOf(Entry);
        if (!first || !firstItem)
            return;
        std::vector<TCaBaseItem*> overlapping;
        first->CollectOverlapping(overlapping);
        for (TCaBaseItem* second : overlapping) {
            auto finding = kvld::MakeObject<TCaOverlapItem>();
            finding->SetProbDesc(firstItem->GetName() + "与" + second->GetName() + "重叠");
            finding->SetConvLocate(firstItem->GetIDPath());
            finding->SetAIDPath(firstItem->GetIDPath());
            finding->SetBIDPath(second->GetIDPath());
            finding->SetBluePrintName(first->GetBluePrintName());
            finding->SetFloorName(first->GetFloorName());
            finding->SetOwner(FOverlapList.get());
            if (FOverlapList->Add(finding.get()) >= 0)
                finding.release();
        }
    });
    if (FOverlapList->GetCount() > 1)
        FOverlapList->RemoveDuplicatePairs();
}

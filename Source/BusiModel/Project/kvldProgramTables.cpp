/*
 * Brings the program's global tables and factories into a usable state in one straight pass. Class
 * registrations and installed hooks come first, then empty global lists, then tables filled from
 * shipped files, and last the component stores with two lookup functions that other code calls
 * later. The steps pass nothing to each other by return value: each one writes to a global object
 * reached through an accessor, so the order of the statements is what links them. Two small
 * helpers turn a failed read into a warning and let the remaining steps run; which one fits
 * depends on whether the loader throws or returns a code.
 */
#include "BusiModel/Project/kvldProgramTables.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/AxisNet/unCaShapeOrthogonalAxis.h"
#include "BusiModel/AxisNet/unCaShapePosition.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Foundation/kvldSystemOptionLists.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "BusiModel/Project/kvldModelClasses.h"
#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/kvldStandardVersionFile.h"
#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
#include "BusiModel/FoundationShapes/kvldFoundationShapeClasses.h"
#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutClasses.h"
#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaGirderDefinitionAnalysisClasses.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"
#include "BusiModel/SteelCalc/unCaHangSteelAnalysisClasses.h"
#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/kvldWallSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/unCaJCLSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"
#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelCalc/kvldBeamBarItems.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "BusiModel/SteelCalcKinds/kvldInfillSteelClasses.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Expression/kvldRuleLineEvaluator.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"
#include "BusiModel/Shapes/unCaShapeFactory.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Project/kvldSteelRuleSettings.h"
#include "BusiModel/Project/unCaProjectDataUpdaters.h"
#include "BusiModel/Render/kvldCalcSteelSetting.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaSteelLineData.h"
#include "BusiModel/Steel/unCaEndSupportSteelPoint.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelShapes/kvldSteelShapeClasses.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"
#include "BusiModel/SteelCalc/unCaGirderSteelCond.h"
#include "BusiModel/SteelCalcKinds/kvldNodeInterpretClasses.h"
#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCalc.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompSteelOper.h"
#include "BusiModel/SteelCalcKinds/unCaBaseBoardSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaBaseConstructPillarSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaBaseDLJCSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaTTJCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaJCLSteelCond.h"
#include "BusiModel/SteelCalcKinds/unCaPillarSteelCond.h"
#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaWallSteelCond.h"
#include "BusiModel/SteelCalcKinds/kvldStairSteelClasses.h"
#include "BusiModel/Steel/unCaAtlasCalc.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelCalc.h"
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// Calls one registration function per family of classes, then registers several single classes
// directly, because the code that creates them lies in a lower layer and can reach them by name
// alone. Nothing here checks for completeness: a family whose call is left out raises no error at
// this point, so a new family that is created by name needs its call added to this list.
void RegisterClasses()
{
    RegisterPointClasses();
    RegisterParamDrawingClasses();
    RegisterCustomParamPointClasses();
    RegisterDigitizerPointClasses();
    RegisterShapeGraphicClasses();
    RegisterSheetShapeClasses();
    RegisterPositionClasses();
    RegisterAxisNetGraphicClasses();
    RegisterExtendShapeDataClasses();
    RegisterLineAreaClasses();
    RegisterParasiticPointClasses();
    RegisterRecalcManager();
    RegisterCompParamClasses();
    RegisterAtlasClasses();
    RegisterManualInputCompClasses();
    RegisterStatItemClasses();
    RegisterAnalyzeOperateTypes();
    RegisterPillarSteelClasses();
    RegisterSectionShapeParamClasses();
    RegisterDigitizerParamClasses();
    RegisterParameterizeShapeParamClasses();
    RegisterBoardSteelComponentClasses();
    RegisterEndSupportPointClasses();
    RegisterCompSteelParamClasses();
    RegisterSteelItemClasses();
    RegisterGirderSteelClasses();
    RegisterGirderSteelAnalysisClasses();
    RegisterHangSteelAnalysisClasses();
    RegisterGirderDefinitionAnalysisClasses();
    RegisterLGirderSteelAnalysisClasses();
    RegisterQuanGirderSteelAnalysisClasses();
    RegisterJCLSteelAnalysisClasses();
    RegisterPillarNotationClasses();
    RegisterBoardCompSteelClasses();
    RegisterBoardDistributeSteelClasses();
    RegisterJCLCompSteelClasses();
    RegisterBeamBarItemClasses();
    RegisterLGirderCompSteelClasses();
    RegisterJCLBarItemClasses();
    RegisterSteelLineDataClasses();
    RegisterWallSteelClasses();
    RegisterSteelCalcClasses();
    RegisterLGirderSteelCalcClasses();
    RegisterAGirderSteelCalcClasses();
    RegisterBoardSteelCalcClasses();
    RegisterPillarSteelCalcClasses();
    RegisterWallSteelCalcClasses();
    RegisterWallSteelAnalysisClasses();
    RegisterRingBeamSteelCalcClasses();
    RegisterLintelSteelCalcClasses();
    RegisterConstructPillarSteelCalcClasses();
    RegisterDLJCCompSteelClasses();
    RegisterDLJCCompSteelDataClasses();
    RegisterDLJCSteelCalcClasses();
    RegisterDLJCSteelAnalysisClasses();
    RegisterZCTSteelClasses();
    RegisterTTJSteelCalcClasses();
    RegisterSteelShapeClasses();
    RegisterSheetSteelShapeClasses();
    // Unqualified names in this function are looked up in kvld first and in the global namespace
    // after that, so qualified and plain calls can stand side by side. The qualifier pins the call
    // to the kvld function.
    kvld::RegisterResvLenRuleListClasses();
    kvld::RegisterCadTransClasses();
    RegisterSectionShapeClasses();
    RegisterFoundationShapeClasses();
    RegisterFurtherShapeClasses();
    RegisterBoardSteelDataClasses();
    kvld::RegisterHoopLayoutClasses();
    kvld::RegisterSteelFigureClasses();
    RegisterNodeInterpretClasses();
    RegisterGirderSteelCondClasses();
    RegisterHangSteelShapeClasses();
    RegisterPillarSteelCondClasses();
    RegisterJCLSteelCondClasses();
    RegisterRaftBoardSteelClasses();
    RegisterRaftBoardSteelCalcClasses();
    RegisterJCLSteelCalcClasses();
    RegisterWallSteelCondClasses();
    RegisterStairSteelClasses();
    InstallCalcSteelSetting();
    InstallCompKindTexts();
    InstallCoverEnvironmentReader();
    RegisterInfillSteelClasses();
    // Every component makes its pictures by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaComponentImage::StaticClassInfo());
    // The libraries make their kind trees by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaSimpleCompBusiType::StaticClassInfo());
    // The sheet component list, which lies below the components, makes them by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaBluePrintComponent::StaticClassInfo());
    // A sheet component owns lists outside the undo pages: undoing its
    // creation must run its destructor.
    TCaUndoRedoManager::GetInstance().RegisterTrackedClass(TCaBluePrintComponent::StaticClassInfo());
    // Sheets, which lie below the axis nets, make their axis-net link by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaAxisNetListLink::StaticClassInfo());
    // ... and their list of placed shapes.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaDigitizerShapeList::StaticClassInfo());
    // Plan shapes, which lie below the components, make their per-floor polygons by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaFloorMultiPolygonList::StaticClassInfo());
    RegisterProjectDataUpdateClasses();
    RegisterModelClasses();
}

// Reads a shipped file; one that cannot be read is named and skipped.
void ReadShipped(const fs::path& File, const std::function<void(const fs::path&)>& Read)
{
    // Just EReadError is handled. Any other exception passes through to the caller of
    // StartProgramTables, and the steps after the failed one do not run.
    try {
        // The callback runs before this function returns, so callers may capture their locals by
        // reference. The path is handed on unchanged, but a callback is free to ignore it; then it
        // serves solely to name the file or folder in the warning.
        Read(File);
    } catch (const EReadError&) {
        // Nothing is cleared or retried here: what the table holds after a failed read is whatever
        // the reader left in it.
        Notifier().ShowMessage(TMessageKind::Warning, UnreadableSettingsFileText(File), "提示");
    }
}

// Reads a table that answers -1 for a missing or broken file and is then
// empty; only a file that exists and cannot be read is named.
void ReadOptional(const fs::path& File, const std::function<int(const fs::path&)>& Load)
{
    // The load is tried first and the disk is asked only after a nonzero answer. A result of 0
    // ends here; -1 with no such file stays silent; -1 with the file present gives the warning. A
    // loader that throws instead of returning a code belongs in ReadShipped, since no exception is
    // caught here.
    if (Load(File) != 0 && fs::exists(File))
        Notifier().ShowMessage(TMessageKind::Warning, UnreadableSettingsFileText(File), "提示");
}

} // namespace

// Runs in four stages whose order matters: registrations and hooks, global lists and steel
// settings, data files, then component stores and the statistics lookups. A step added here should
// stand below whatever it reads through an accessor. A file that cannot be read does not stop the
// sequence as long as its loader fails in the way its helper expects, so later steps cannot assume
// that an earlier table has entries.
void StartProgramTables()
{
    // Kept ahead of the loads because the factory creates objects by class name: anything read
    // below that names a class can be built only if that class is already known.
    RegisterClasses();
    // Beams divide into their spans rather than into plain polygons.
    RegisterGirderBreakDeductionCalc(GetDeductionCalcFactory());
    kvld::InstallRuleLineEvaluator();
    kvld::InstallAtlasSteelCalculator();
    // This list and the three after it are created without reading a file in this function. Each
    // new object goes straight into its setter, so no local handle to it remains here. They are in
    // place before the steel settings and rule files are loaded.
    SetGlobalAntiEarthquakeGradeList(MakeObject<TCaAntiEarthquakeGradeList>());
    SetGlobalBaseAnchoringList(MakeObject<TCaBaseAnchoringList>());
    SetGlobalProtectiveThickList(MakeObject<TCaProtectiveThickList>());
    SetGlobalOverlapList(MakeObject<TCaOverlapList>());

    auto steel = MakeObject<TCaSteelCalcSettingParamList>();
    // The list supplies its own file name and only the folder is added here, so the name is kept
    // in one place. Capturing steel by reference works because the read is finished before steel
    // is moved away below.
    ReadShipped(SteelSettingTemplateFolder() / steel->GetFileName(),
                [&](const fs::path& File) { steel->LoadFromFile(File); });
    // Installed whether or not the read succeeded, so the global is set in both cases. The move
    // gives up the local steel, which must not be used after this line.
    SetGlobalSteelCalcSettingParamList(std::move(steel));
    // This line and the next store bare addresses, not copies, so the two objects have to live as
    // long as SteelState() and SteelRulesState() may be asked for them.
    SteelState().FCalcSettings = &CurrentSteelCalcSettingQuery();
    SteelRulesState().FSettings = &CurrentSteelRuleSettings();
    // Stays below the assignments above, so that rule loading which consults the settings finds
    // them already set.
    LoadSteelRuleFiles();

    // Base folder for most of the reads below. The Chinese names are narrow string literals, which
    // std::filesystem takes in the platform's native encoding, so the encoding of this source has
    // to match that of the file names on disk.
    const fs::path data = ProgramDataFolder() / "系统数据";
    // Reload takes no path and the callback drops the one it gets; the path given here merely
    // names the file in the warning. If the file is renamed, changing this line alone does not
    // change what Reload reads.
    ReadShipped(data / "构件默认颜色系.xml", [](const fs::path&) { GJDefaultColorList().Reload(); });
    // The colour list reports a file it cannot read itself; without one the
    // grids keep their own colours.
    if (fs::exists(data / "ColorDefine.xml"))
        GlobalColorList().LoadFromFile(data / "ColorDefine.xml");
    // The pick lists of parameters and component properties; missing tables leave them empty.
    kvld::LoadOptionLists(*GetGlobalOptionList(), data);
    kvld::LoadCompPropOptionLists(*GetGlobalCompPropOptionList(), data);
    // The unit conversions; a missing file or table leaves none.
    if (TCaStbFile tables; tables.LoadFromFile(data / "SysData.stb") == 0)
        GetUnitExchanger().LoadFromStbFile(&tables);
    ReadShipped(data / GetComponentDeductionCalcParamList().GetFileName(),
                [](const fs::path& File) { GetComponentDeductionCalcParamList().LoadFromFile(File); });
    // Without the parameter-picture code table no code is answered by the shapes.
    ReadOptional(data / GetOldParameterizeShapeParamList().GetFileName(),
                 [](const fs::path& File) { return GetOldParameterizeShapeParamList().LoadFromFile(File); });
    // The standard detail atlases of hand-entered components.
    ReadOptional(data / "图集" / "图集.xml", [](const fs::path& File) { return GetAtlasStore().LoadFromFile(File); });
    // The default quantity indicators and the parameters their formulas read.
    ReadShipped(data / "工程量指标.xml",
                [](const fs::path& File) { TCaStorageOper(&DefaultIndicatorList()).LoadFromFile(File); });
    // The temporary TCaStorageOper lasts for this one load, while the list passed to it by address
    // is the global one and keeps the result.
    ReadShipped(data / "指标参数.xml",
                [](const fs::path& File) { TCaStorageOper(&DefaultIndicatorParamList()).LoadFromFile(File); });

    // The first use of a component store in this function follows directly after this call; keep
    // that order when moving steps.
    StartComponentStores();
    // The system store's file is the one of the standard year (no project: 2008).
    TObject* store = &SystemComponentStore();
    // The separator is added by hand because path::string() does not append one to a plain folder
    // name. The loader receives this text and not a path object.
    const std::string storeFiles = SystemComponentStore().GetFileFolder().string() + "/";
    // The folder, not a single file, is what a warning would name here, because the file is chosen
    // inside LoadStandardVersionFile.
    ReadShipped(SystemComponentStore().GetFileFolder(),
                [&](const fs::path&) { LoadStandardVersionFile(2, storeFiles, store); });

    // The secondary summaries group by the rule and parameter files of the
    // standard year; the options table decides their automatic bill filling.
    const std::string farFiles = (data / "二次汇总").string() + "/";
    // Both lists are handed over as plain TObject pointers, so the compiler cannot tell them
    // apart. The number in each call below has to go with its own list: 3 with the rules, 4 with
    // the parameters.
    TObject* rules = &FarSummaryRuleList();
    TObject* params = &FarSummaryParamList();
    // One guard covers both loads: if the first throws EReadError, the second is skipped and a
    // single warning names the folder.
    ReadShipped(data / "二次汇总", [&](const fs::path&) {
        LoadStandardVersionFile(3, farFiles, rules);
        LoadStandardVersionFile(4, farFiles, params);
    });
    LoadProgramOptionsFile(ProgramOptionsFilePath());
    // Looks up a summary by its exact name in the system store; the custom store is not searched.
    // The lambda captures nothing, so it stays valid after this function has returned.
    StatisticsState().FFindSysSummary = [](std::string_view Name) -> TCaSysCompSummary* {
        // Fetched anew on each call, so a search sees the entries the store holds at that moment.
        TCaSysCompSummaryList& summaries = SystemComponentStore().GetSummaryList();
        // Null entries are skipped and the first match wins: with the names A, B, B a search for B
        // returns the entry at index 1. The result points to the list's own entry, not to a copy.
        for (int i = 0; i < summaries.GetCount(); ++i)
            if (TCaSysCompSummary* summary = summaries.EntryAt(i); summary && summary->GetName() == Name)
                return summary;
        // An unknown name or an empty list ends here, so callers have to expect null.
        return nullptr;
    };
    // True selects the custom store, false the system store. The address is that of the store's
    // own list, so changes made through it affect the store.
    StatisticsState().FSysSummaries = [](bool CustomStore) -> IList* {
        return &(CustomStore ? CustomComponentStore() : SystemComponentStore()).GetSummaryList();
    };
}

} // namespace kvld

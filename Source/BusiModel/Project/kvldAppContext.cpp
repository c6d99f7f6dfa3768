#include "BusiModel/Project/kvldAppContext.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/AxisNet/unCaShapePosition.h"
#include "BusiModel/BluePrint/kvldComponentIconCache.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Expression/kvldExpressionState.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUnrecordedClose.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Geometry/kvldGeometryState.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Project/kvldProgramTables.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/kvldStoreyComponentFollow.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaShapeFactory.h"
#include "BusiModel/Shapes/unCaShapePositionIntf.h"
#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Library/Database/unDBFactory.h"
#include "Platform/Core/PageMemory/kvldWriteFault.h"
// Section parameter input check
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"

namespace kvld {

namespace {

// The ADO factory never holds more databases open than this.
constexpr int kADOMaxCount = 50;

} // namespace

void StartModel(TContextCore& Context)
{
    // Before the undo store: its pages fault on their first write.
    InstallWriteFaultHandler();
    Context.AddPart<TFoundationState>();
    Context.AddPart<TGeometryState>();
    Context.AddPart<TShapesState>();
    Context.AddPart<TShapeDrawSettings>();
    Context.AddPart<TCaShapeFactory>();
    Context.AddPart<TShapePositionService>();
    Context.AddPart<TRulesState>();
    Context.AddPart<TComponentsState>();
    // References the program builds and ships separate their scopes with
    // kCalcScopeSeparator; the name-value evaluator keeps its ".".
    Context.AddPart<TExpressionState>().FSharedCalcObj->SetScopeSeparator(kCalcScopeSeparator);
    Context.AddPart<TStatisticsState>();
    Context.AddPart<TSteelState>();
    Context.AddPart<TSteelRulesState>();
    Context.AddPart<TCaSteelShapeGraphicFactory>();
    Context.AddPart<TParamsState>();
    Context.Part<TFoundationState>().FUndoStore->SetHooks(
        Context.AddPart<TProjectState>().FStoreyComponentFollow.get());
    Context.AddPart<TComponentStoresState>();
    Context.AddPart<TAxisNetState>();
    Context.AddPart<TCaPositionFactory>();
    Context.AddPart<TRenderState>();
    // The 3D view's render classes; the render list is made on first use.
    Context.AddPart<TView3DState>();
    Context.AddPart<TComponentIconCache>();
    StartGlobalCompPropOptionList(Context);
    // Section parameter input check
    StartShapeParamValidCheck(Context);
    StartProgramTables();
    // Picture sets: the catalogue store of the run, loaded by start-up.
    Context.AddPart<TPictureSetState>();
    // The parameterized section shapes, read on first use.
    Context.AddPart<TParameterizeShapeStoreState>();
    // The recognition options, read once for the run.
    Context.AddPart<TCADSettingState>();
    // The standard steel store, read once its figure classes are registered.
    StartSteelStore(Context);
}

TAppContext::TAppContext(const std::filesystem::path& ProgramDataFolder)
{
    SetProgramDataFolder(ProgramDataFolder);
    StartModel(*this);
    FADOFactory = std::make_unique<TADOFactory>(kADOMaxCount);
}

TAppContext::~TAppContext()
{
    CloseDocument();
    FADOFactory.reset();
}

ICaProject* TAppContext::GetCurrentProject() const
{
    const TCaDocument* document = GetDocument();
    return document ? document->GetProject() : nullptr;
}

TCaDocument* TAppContext::LendDocument(TCaDocument* Document)
{
    TCaDocument* previous = FLentDocument;
    FLentDocument = Document;
    return previous;
}

TCurrentDocumentScope::TCurrentDocumentScope(TCaDocument& Document) : FContext(AppContext())
{
    if (FContext)
        FPrevious = FContext->LendDocument(&Document);
}

TCurrentDocumentScope::~TCurrentDocumentScope()
{
    if (FContext)
        FContext->LendDocument(FPrevious);
}

TCaDocument& TAppContext::NewDocument()
{
    // The old document goes first, so that two never exist side by side.
    CloseDocument();
    FDocument = std::make_unique<TCaDocument>();
    return *FDocument;
}

void TAppContext::CloseDocument()
{
    if (!FDocument)
        return;
    const TUnrecordedClose unrecorded;
    FDocument.reset();
}

const std::string& TAppContext::GetStandardVersionFile(std::uint8_t Kind) const
{
    static const std::string kNone;
    const auto it = FStandardVersionFiles.find(Kind);
    return it == FStandardVersionFiles.end() ? kNone : it->second;
}

void TAppContext::SetStandardVersionFile(std::uint8_t Kind, std::string_view Name)
{
    FStandardVersionFiles[Kind] = Name;
}

TAppContext* AppContext() { return dynamic_cast<TAppContext*>(CurrentContextCore()); }

} // namespace kvld

/*
 * Starting the command does the whole job: DoStart asks the dialogs, fills FSheets and calls
 * Execute itself, so no click on the board is needed. DoExecute then goes from sheets to frame
 * beams to crossings, and recalculates once after all of them. At a crossing the symbol is drawn
 * before the label entry is written, because the entry stores the symbol's ID path. FProject and
 * FSheets carry the start's answers into the execution, and FGenerated gathers over all crossings
 * whether a success message is due.
 */
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Girders/kvldHangSteelBeams.h"
#include "BusiModel/Commands/Girders/unCaHangSteelDialogsIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/SteelCalc/kvldHangSteelLabelEntry.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"

#include <cstdint>

KVLD_DEFINE_CLASS(TCaGirderHangSteelDisposeCommand, TCaBaseDisposeCommand,
                  kvld::NewCommandObject<TCaGirderHangSteelDisposeCommand>, {})

namespace {

using kvld::THangEntryKind;

// Gives nullptr when the context, the document or its project is absent, which DoStart takes as
// nothing to do.
TCaProject* OpenProject()
{
    kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    return document ? document->GetProject() : nullptr;
}

// A new steel shape on the sheet with a graphic of the class; nullptr when
// the sheet keeps no steel shapes.
template <class TGraphic> TCaSteelDigitizerShape* CreateSteelShape(TCaBluePrint& Sheet)
{
    TCaBaseItemList* list = Sheet.GetSteelShapeList();
    if (!list)
        return nullptr;
    auto* shape = kvld::NewObject<TCaSteelDigitizerShape>();
    shape->SetOwner(list);
    list->Add(shape);
    shape->SetGraphicClass(kvld::GraphicClassOf<TGraphic>());
    return shape;
}

// Every span label of every floor instance of the beam gives up its
// hanging bars and additional hoops, symbols and texts.
void ClearBeamSymbols(TCaDigitizerShape& Main)
{
    kvld::ForEachFloorLableList(Main.GetPrjComponent(), [](TCaComponent&, TCaGirderLableList& Lables) {
        for (int i = 0; i < Lables.GetCount(); ++i)
            if (TCaGirderLable* lable = Lables.GetLable(i))
                lable->ClearAdditionalSteel();
    });
}

// The crossing's entry of the kind in the span label of every floor instance
// that has the span; those instances calculate their steel again.
void AddLabelEntry(TCaDigitizerShape& Main, const std::string& Span, THangEntryKind Kind, const std::string& Width,
                   const kvld::THangSteelNotations& Notations, const std::string& SymbolIDPath)
{
    kvld::ForEachFloorLableList(Main.GetPrjComponent(), [&](TCaComponent& Floor, TCaGirderLableList& Lables) {
        // Only a floor instance that took the entry is marked, so floors without this span keep
        // their calculated steel.
        if (kvld::AddLabelEntry(Lables, Span, Kind, Width, Notations, SymbolIDPath))
            kvld::MarkSteelNotCalculated(Floor);
    });
}

} // namespace

bool TCaGirderHangSteelDisposeCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    FProject = OpenProject();
    // Sheets and result of an earlier run are dropped here, or a second start would place on the
    // old sheets again.
    FSheets.clear();
    FGenerated = false;
    if (!FProject)
        return started;
    bool allSheets = false;
    // The test for FDialogs comes first, so a command without dialogs ends the same way as a
    // cancelled one.
    if (!FDialogs || !FDialogs->AskPlacement(*FProject, allSheets)) {
        SetState(3);
        return started;
    }
    if (allSheets) {
        if (!FDialogs->ChooseSheets(*FProject, FSheets)) {
            SetState(3);
            return started;
        }
    } else if (TCaBluePrint* current = FProject->GetBluePrintList()->GetCurrentBluePrint()) {
        FSheets.push_back(current);
    }
    // FSheets can still be empty here, for example when there is no current sheet; DoExecute then
    // ends the command.
    Execute();
    return started;
}

bool TCaGirderHangSteelDisposeCommand::DoExecute()
{
    const bool executed = TCaBaseDisposeCommand::DoExecute();
    // With no sheet to work on the command still ends: the board waits for
    // nothing more from it.
    if (FSheets.empty() || !FProject) {
        SetState(3);
        return executed;
    }
    kvld::IProgress& progress = kvld::Progress();
    progress.ShowProgressMessage("正在自动生成吊筋信息，请稍候....", 0, 5);
    progress.StepProgress(1);
    for (TCaBluePrint* sheet : FSheets) {
        // The symbols are switched on for the sheet even when the project's option below keeps new
        // ones from being placed.
        sheet->ShowHangSteel = true;
        if (FProject->GetGenFrameAndNotFrameHangSteel())
            PlaceOnSheet(*sheet);
    }
    // One sheet is recalculated alone; with several, the project is told to recalculate and is
    // calculated once, after the last sheet has its entries.
    if (FSheets.size() == 1) {
        FProject->RecalculateBluePrint(FSheets.front());
    } else {
        FProject->NotifyRecalc();
        FProject->Calculate();
    }
    FProject->NotifyObservers(nullptr);
    progress.HideProgressMessage(true);
    if (FGenerated)
        kvld::ShowInformation("自动生成吊筋（附加箍筋）成功！");
    SetState(3);
    return executed;
}

bool TCaGirderHangSteelDisposeCommand::DoFinish()
{
    const bool finished = TCaBaseDisposeCommand::DoFinish();
    FProject = nullptr;
    return finished;
}

// Beams without secondary beams are skipped before the clearing, so they keep the symbols and
// texts they have.
void TCaGirderHangSteelDisposeCommand::PlaceOnSheet(TCaBluePrint& Sheet)
{
    for (TCaDigitizerShape* main : kvld::GetFrameBeamShapes(Sheet)) {
        std::vector<TCaDigitizerShape*> secondaries;
        main->CollectSecondaryBeams(secondaries);
        if (secondaries.empty())
            continue;
        // Cleared once for the beam, ahead of its crossings. Inside the loop below it would wipe
        // the entries that the earlier crossings of the same beam had just written.
        ClearBeamSymbols(*main);
        for (TCaDigitizerShape* secondary : secondaries) {
            std::int32_t span = -1;
            double width = 0;
            int spanID = -1;
            GPointF at{};
            // IsJoinedTo counts spans from 0, while the labels number them from 1: span 0 is
            // looked up as "1".
            if (main->IsJoinedTo(secondary, span, width, spanID, at))
                PlaceAtCrossing(Sheet, *main, std::to_string(span + 1), width, at.X, at.Y);
        }
    }
}

// Handles both kinds in the same two steps, symbol then label entry. The entry is written even
// when the notation is empty or the sheet keeps no steel shapes; its symbol path is then an empty
// string.
void TCaGirderHangSteelDisposeCommand::PlaceAtCrossing(TCaBluePrint& Sheet, TCaDigitizerShape& Main,
                                                       const std::string& Span, double Width, double X, double Y)
{
    const kvld::THangSteelNotations notations{FProject->GetHangSteelInfo(), FProject->GetAdditionalHoopSteelCount()};
    const std::string width = kvld::FloatToStr(Width);
    TObject* component = Main.GetPrjComponent();
    auto* item = dynamic_cast<TCaBaseItem*>(component);
    // A component that is not a TCaBaseItem gives an empty path instead of stopping the placement.
    const std::string componentPath = item ? item->GetIDPath() : std::string();
    // Each kind's symbol, when its notation is given, names the beam and the span.
    const auto symbol = [&](TCaSteelDigitizerShape* Shape) -> std::string {
        // CreateSteelShape may return nullptr, and the empty path returned here tells the label
        // entry that no symbol exists.
        if (!Shape)
            return {};
        if (auto* graphic = dynamic_cast<TCaSteelDigitShapeGraphic*>(Shape->GetGraphic()))
            graphic->SetSpanText(Span);
        Shape->SetBPCompIDPath(componentPath);
        return Shape->GetIDPath();
    };

    std::string hanging;
    if (!notations.HangSteelInfo.empty()) {
        TCaSteelDigitizerShape* shape = CreateSteelShape<TCaHangingSteelShape>(Sheet);
        if (shape)
            shape->LayoutHangingBar(X, Y, Main.GetSlope(), Main.GetLineWidth());
        hanging = symbol(shape);
    }
    AddLabelEntry(Main, Span, THangEntryKind::Hanging, width, notations, hanging);

    std::string hoops;
    if (!notations.AdditionalHoopSteelCount.empty()) {
        TCaSteelDigitizerShape* shape = CreateSteelShape<TCaAdditionalSteelShape>(Sheet);
        // The number of hoop symbols drawn is worked out from the notation text by
        // AdditionalHoopSymbolCount.
        if (shape)
            shape->LayoutAdditionalHoops(X, Y, kvld::AdditionalHoopSymbolCount(notations.AdditionalHoopSteelCount),
                                             Main.GetSlope(), Main.GetLineWidth());
        hoops = symbol(shape);
    }
    AddLabelEntry(Main, Span, THangEntryKind::AdditionalHoop, width, notations, hoops);
    FGenerated = true;
}

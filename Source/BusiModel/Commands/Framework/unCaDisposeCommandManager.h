#pragma once
// Where the drawing board's actions and the main window's placement actions
// turn into a running command. Each start checks what the action needs, takes
// the command of a fixed class from the command cache, hands it the view, the
// image mediator and the image proxy, wires its events, resets it, makes it
// the mediator's current command and starts it. Through the event handlers
// every execution becomes exactly one undo transaction captioned from the
// undo caption table; a few commands instead run as non-undoable changes that
// clear the undo history. The manager owns nothing and keeps no state between
// starts.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IImageForm;
struct TCaMatchedEntity;
namespace kvld {
struct TPillarExtraction;
}
namespace kvld::cad {
struct TCadEntity;
}
class TCaBaseCommand;
class TCaCopyContinuouslyCommand;
class TCaImageMediator;
class TCaImageProxy;

class TCaDisposeCommandManager : public TObject {
    KVLD_CLASS(TCaDisposeCommandManager, TObject)

public:
    using TBeforeDisposeStartEvent = std::function<bool()>;
    using TNotifyEvent = std::function<void(TObject* Sender)>;

    // The view is the board's own; the manager only borrows it for a start.
    TCaDisposeCommandManager(std::weak_ptr<IImageForm> View, TCaImageMediator* Mediator, TCaImageProxy* Proxy);
    ~TCaDisposeCommandManager() override;
    TCaDisposeCommandManager(const TCaDisposeCommandManager&) = delete;
    TCaDisposeCommandManager& operator=(const TCaDisposeCommandManager&) = delete;

    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }

    // Asked before a remembered placement starts; the board ends any drawing
    // in progress.
    TBeforeDisposeStartEvent OnBeforeDisposeStart;
    // After a placement command started, and after StopDispose.
    TNotifyEvent OnDisposeStateChanged;
    // After an execution or a finish was bracketed.
    TNotifyEvent OnCommandDone;
    // Before the show-all-layers command executes.
    TNotifyEvent OnShowAllLayers;
    // A start of a command class the program does not have yet: the text
    // that says which feature is missing (the start then answers false).
    std::function<void(std::string_view Text)> OnCommandWaiting;
    // The continuous copy started with its angle set to 0 (the rotation
    // window binds it and shows) or ended (nullptr: the window hides).
    std::function<void(TCaCopyContinuouslyCommand* Command)> OnRotateAngleCommand;
    // The start hook of the continuous copy's row: wires the two calls above.
    static void WireRotateAngleWindow(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command);

    // The starts of the board's actions; each answers whether its command
    // started (false when a check refused it or the class is unknown).
    bool StartCADEntityExtend();
    bool StartDisplayAllLayers();
    bool StartDisplaySelectedLayers();
    bool StartHideAllLayers();
    bool StartHideCADEntity();
    bool StartHideSelectedLayers();
    bool StartCADTextTrans();
    bool StartBoardBearingRecognition();
    bool StartBoardSupportSteelRecognition();
    bool StartByThreePoints();
    bool StartByUpliftPoint();
    bool StartSlopeBoardByQuotiety();
    bool StartBatchSlopeBoardByBG();
    bool StartBatchSlopeBoardBySlope();
    bool StartFlipCopy();
    bool StartCopyCADEntity();
    bool StartModifyCADEntityLayer();
    bool StartMoveCADEntity();
    bool StartMoveShapes();
    bool StartDragShapeLine();
    bool StartDragShapePoint();
    bool StartLineCutBoard();
    bool StartAddCADLine();
    bool StartAlignBySingleSide();
    bool StartDeleteCADEntity();
    bool StartDeleteHangSteel();
    bool StartBreakGirder();
    bool StartGirderLabelInput();
    bool StartLintelDisposition();
    bool StartDisposeByBoard();
    bool StartDisposeByGirder();
    bool StartDisposeByLine();
    bool StartAutoDisposeHangSteel();
    bool StartMergeGirders();
    bool StartCADAGirderSheet();
    bool StartAxisNetRecognition();
    bool StartPillarRecognition();
    bool StartAbnormityPillarSample();
    bool StartCADPillarSheet();
    bool StartGirderRecognition();
    bool StartCADLGirderSheet();
    // The irregular-pillar recognitions, on the divider's matched outlines
    // (by point: the picked labels and the closed areas); the lists stay the caller's.
    bool StartPillarByName(const std::vector<TCaMatchedEntity>* Entities);
    bool StartAbnormityPillarByPoint(const std::vector<kvld::cad::TCadEntity>* Labels,
                                     const std::vector<TArrayGPointF>* Areas);
    bool StartPillarByRect(const std::vector<TCaMatchedEntity>* Entities);
    bool StartPillarByAuto(const std::vector<TCaMatchedEntity>* Entities);
    // A recognition of the irregular-pillar panel by its class name, on the
    // divider's matched outlines (pile caps and foundations).
    bool StartMatchedRecognition(std::string_view ClassName, const std::vector<TCaMatchedEntity>* Entities);
    // "框选识别独立基础" on the raw extraction: the outline segments (copied),
    // the name texts and the outline entities (the caller's).
    bool StartDLJCByRect(const std::vector<GLineSeg>& Segments, const std::vector<kvld::cad::TCadEntity>* Texts,
                         const std::vector<kvld::cad::TCadEntity>* Entities);
    // The panel's extraction of edges and of labels into its lists.
    bool StartPickupPillarLines(kvld::TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted);
    bool StartPickupPillarText(kvld::TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted);
    bool StartCADDLJCSheet();
    bool StartChangeLeftRightLabel();
    bool StartChangeSpanBoardSteelLeftRightLabel();
    bool StartWinDoorRecognition();
    bool StartWallRecognition();
    bool StartCADWallSheet();
    bool StartPruneCADEntity();

    // ---- Dragging the sheet's axis nets (unCaDragAxisNetListCommand.cpp) ----
    // Selects the sheet's axis-net list with all its nets and starts the drag.
    bool StartLockAxisNetList();
    // The project's axis-net drag flag goes up once the drag has started.
    void RaiseAxisNetDragFlag(TCaBaseCommand* Command);

    // The main window's placement and generation actions, by the command's
    // class name: only placement commands start. Remember keeps the name as
    // the current definitions' command and asks OnBeforeDisposeStart first.
    bool StartDisposeCommand(std::string_view ClassName, bool Remember);
    // Finishes the current command, forgets the definitions' command and
    // tells OnDisposeStateChanged.
    void StopDispose(TObject* Sender);
    // Name becomes the command of the project's current definition and of
    // every definition with the same current template that agrees with it in
    // having a parameterized section shape.
    void SetCurCommandName(std::string_view Name);

    // The undo brackets the starts wire into the commands' events.
    void BeginCommandTransaction(TCaBaseCommand* Command);
    void EndCommandTransaction(TCaBaseCommand* Command);
    void CommandFinished(TCaBaseCommand* Command);
    // A move begun but never completed leaves no change.
    void RollbackOpenTransaction(TCaBaseCommand* Command);
    void BeginDisposeTransaction(TCaBaseCommand* Command);
    void EndDisposeTransaction(TCaBaseCommand* Command);
    void DisposeFinished(TCaBaseCommand* Command);
    // The commands whose executions cannot be undone: they clear the history.
    static bool IsNonUndoableCommand(TCaBaseCommand& Command);

    void FireDisposeStateChanged(TCaBaseCommand* Command);
    void FireShowAllLayers(TCaBaseCommand* Command);

    // The event profiles a start wires (events outside a profile keep their
    // handler: the command object is reused).
    enum class TProfile : std::uint8_t {
        Transaction,            // T: begin, end and finish of a command transaction
        TransactionKeepFinish,  // T-: as T, the finish handler left alone
        TransactionKeepEnd,     // as T, the end handler left alone
        View,                   // V: only the end and the finish
        Dispose,                // D: the placement brackets
        DisposeKeepFinish,      // as D, the finish handler left alone
        None                    // nothing wired
    };
    // What a start checks first, any of them together.
    enum TCheck : std::uint8_t {
        kNeedSheet = 1,        // S: the mediator shows a sheet
        kNeedDrawing = 2,      // V: the proxy shows a drawing
        kNeedAutoSnap = 4,     // A: automatic snapping is on (else the user is told)
        kNeedCad = 8,          // C: the backdrop is a CAD drawing
        kNeedSingleShape = 16  // L: at most one shape of the sheet is selected
    };
    struct TStartRow {
        std::string_view ClassName;
        std::uint8_t Checks = 0;
        bool InteractionModeZero = false;
        TProfile Profile = TProfile::None;
        bool HandView = true;
        bool DrawModeZero = false;
        bool ExecuteAtOnce = false;
        // Wires the row's own events after the profile.
        void (*Extra)(TCaDisposeCommandManager&, TCaBaseCommand&) = nullptr;
    };
    // The common start sequence for a row.
    bool Start(const TStartRow& Row);

private:
    bool Passes(std::uint8_t Checks) const;
    // True (and OnCommandWaiting told) when the class is not registered but
    // waits for its feature.
    bool ReportsWaiting(std::string_view ClassName) const;
    void WireProfile(TCaBaseCommand& Command, TProfile Profile);
    void HandMediatorAndProxy(TCaBaseCommand& Command) const;
    std::string TransactionCaption(TCaBaseCommand& Command, bool Dispose) const;
    void BeginTransaction(TCaBaseCommand& Command, bool Dispose);
    void FireCommandDone(TCaBaseCommand* Command);
    bool StartPlacement(std::string_view ClassName, std::uint8_t Checks);

    std::weak_ptr<IImageForm> FView;
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
};

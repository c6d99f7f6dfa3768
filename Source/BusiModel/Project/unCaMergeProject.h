#pragma once
// Merging a second project, the source ("待合并工程"), into the open one, the
// target ("当前工程"): the compatibility checks that decide whether the source
// may be merged at all, and the merge itself, which runs as one undo
// transaction "合并工程" whose history is cleared afterwards, so that a merge
// cannot be undone.
//
// The guide through which the user chooses what is merged lives with the
// forms; the engine knows it through ICaMergeGuide and owns it.
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaMergeMediator;
class TCaBaseAxisNet;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaBluePrintMergeItem;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaDocument;
class TCaProject;

// What the engine reads of the merge guide.
class ICaMergeGuide {
public:
    virtual ~ICaMergeGuide() = default;
    // Does nothing unless both are given.
    virtual void LoadProjects(TCaProject* Target, TCaProject* Source) = 0;
    // 1 when the user finished the guide.
    virtual int ShowModal() = 0;
    // The "其余冲突数据" choice: 0 "以当前打开工程为准", 1 "以待合并工程为准".
    virtual int GetConflictChoice() const = 0;
    // The "合并单构件" box.
    virtual bool GetMergeManualInput() const = 0;
    // The source sheet rows, in the guide's order.
    virtual std::vector<TCaBluePrintMergeItem*> GetSourceItems() const = 0;
};

class TCaMergeProject : public TObject {
    KVLD_CLASS(TCaMergeProject, TObject)

public:
    // The guide is owned; documents, projects and mediator are none.
    explicit TCaMergeProject(std::unique_ptr<ICaMergeGuide> Guide);
    ~TCaMergeProject() override;

    // False when either is missing; otherwise both documents and their projects
    // are kept and the guide loads the projects.
    bool SetDocuments(TCaDocument* MainDocument, TCaDocument* SourceDocument);
    // The checks in their order; the first failed one shows its message (none
    // without a source) and answers false.
    bool CheckProjects();
    // False with the message when the axis nets do not agree.
    bool CheckAxisNets();
    // Shows the guide; when it is finished merges and answers true. A cancelled
    // guide changes nothing and answers false.
    bool Execute();

    // The new sheet or the related target sheet of a source row; nullptr for a
    // row that is not merged or whose drawing file cannot be copied.
    TCaBluePrint* PrepareTargetBluePrint(TCaBluePrintMergeItem& Item);
    // Every note of Source is copied onto Target.
    static void CopyNotes(TCaBluePrint& Source, TCaBluePrint& Target);
    // Every hand-entered component of the source joins the target's under a
    // name free there; then OnManualInputMerged hears of it.
    void MergeManualInputComps();
    // Refreshes the main window's panel of hand-entered components.
    std::function<void(TCaProject& Target)> OnManualInputMerged;

    // The chosen sets of a source sheet into its target sheet: each finds its
    // receiving set there or becomes a new one, and its instances on the
    // source sheet are copied.
    void MergeComponentSets(TCaBluePrint& Source, TCaBluePrint& Target, const std::vector<TCaComponentSet*>& Sets);
    // The instances of SourceSet drawn on Source become instances of Receiving
    // drawn on Target; with Overlaps an overlap with a placed component
    // keeps the shape the "其余冲突数据" choice names. Created: Receiving was
    // made by this merge. Hosted instances are hung by MergeComponentSets
    // once all its sets are copied.
    void MergeInstances(TCaComponentSet& SourceSet, TCaComponentSet& Receiving, TCaBluePrint& Source,
                        TCaBluePrint& Target, bool Overlaps, bool Created);
    // Whether a slab steel line stays on Target: negative bars always, other
    // steel lines only where they reach a slab of the sheet.
    static bool IsSteelLineKept(TCaBluePrintComponent& Instance, TCaDigitizerShape& Shape, TCaBluePrint& Target);
    // The drawn steel of Source's girders, for the girders copied, onto Target
    // with the girder labels' references to it.
    void MergeGirderSteelShapes(TCaBluePrint& Source, TCaBluePrint& Target);
    // The source's door and window sets that belong to no floor and have no
    // match in the target join the target without instances.
    void MergeFloorlessDoorWindowSets();

    // The drawing board's mediator, through which instances are drawn; without
    // one the instances are copied without plan shapes.
    void SetImageMediator(ICaMergeMediator* Mediator) { FImageMediator = Mediator; }
    ICaMergeMediator* GetImageMediator() const { return FImageMediator; }
    // "new instance ID path=source instance ID path" per copied instance.
    const std::vector<std::pair<std::string, std::string>>& GetInstanceMap() const { return FInstanceMap; }
    bool GetKeepCurrent() const { return FKeepCurrent; }
    TCaProject* GetMainProject() const { return FMainProject; }
    TCaProject* GetSourceProject() const { return FSourceProject; }
    ICaMergeGuide& GetGuide() const { return *FGuide; }
    // "source row ID=target sheet ID" per prepared target sheet.
    const std::vector<std::pair<std::string, std::string>>& GetBluePrintMap() const { return FBluePrintMap; }

private:
    // The steps that run inside the transaction.
    void MergeAll();
    // The merged project is recalculated with its instances marked not
    // calculated; its observers hear of it in every case.
    void Recalculate();
    // A new target sheet copied from Source with the drawing file found or
    // copied into the target's "图纸" folder; nullptr when the copy fails.
    TCaBluePrint* AddSheetCopy(TCaBluePrint& Source, bool WithFloors);
    // The set of the target that receives Set's instances on Target; nullptr
    // when a new one must be made.
    // The target sheet prepared for a source row; nullptr when none.
    TCaBluePrint* TargetSheetOf(TCaBluePrintMergeItem& Item) const;
    TCaComponentSet* FindReceivingSet(TCaComponentSet& Set, TCaBluePrint& Target) const;
    // A new target set made from Set for Target's floor, without instances.
    TCaComponentSet* AddSetCopy(TCaComponentSet& Set, TCaBluePrint& Target);
    // The placed shapes overlapping the new one go, or the new one does.
    void ResolveOverlaps(TCaBluePrintComponent& Instance, TCaDigitizerShape& Shape, TCaBluePrint& Target);
    // A hosted instance is hung on a host under it, or loses its shape (and an
    // emptied set made by this merge); a slab takes its further outlines.
    void RehostParasitic(TCaBluePrintComponent& Instance, TCaBluePrintComponent& Source, TCaDigitizerShape& Shape,
                         TCaBluePrint& Target, TCaComponentSet& Receiving, bool Created);

    TCaDocument* FMainDocument = nullptr;
    TCaProject* FMainProject = nullptr;
    TCaDocument* FSourceDocument = nullptr;
    TCaProject* FSourceProject = nullptr;
    std::unique_ptr<ICaMergeGuide> FGuide;
    bool FKeepCurrent = false;
    std::vector<std::pair<std::string, std::string>> FInstanceMap;
    std::vector<std::pair<std::string, std::string>> FBluePrintMap;
    // A copied instance whose host is looked for once its sheet's sets are in.
    struct TPendingHost {
        std::string InstancePath;
        TCaBluePrintComponent* Source;
        std::string SetPath;
        bool Created;
    };
    std::vector<TPendingHost> FPendingHosts;
    ICaMergeMediator* FImageMediator = nullptr;
};

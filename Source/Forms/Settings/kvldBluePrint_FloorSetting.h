#pragma once
// What the floors-and-drawings frame decides, without its widgets. It never
// edits the project's lists directly: it loads working copies of the storeys
// and drawings and of the six project elevations, lets the pages edit them,
// and writes everything back in one apply step that its host triggers.
#include "Forms/Settings/kvldBluePrintFilesPage.h"
#include "Forms/Settings/kvldFloorHeightPage.h"
#include "Forms/Settings/kvldMaterialPages.h"
#include "Forms/Settings/kvldSteelBaseFrames.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBluePrintList;
class TCaBuildingFloorList;
class TCaProject;

namespace kvld {

class TDrawingRemoval;

// The six edits of the project values, in the order they are checked.
enum class TFloorSettingEdit { BaseTop, DesignGround, NaturalGround, EavesHeight, GZZLength, GZZDistance };

class TBluePrintFloorSetting {
public:
    TBluePrintFloorSetting();
    ~TBluePrintFloorSetting();
    TBluePrintFloorSetting(const TBluePrintFloorSetting&) = delete;
    TBluePrintFloorSetting& operator=(const TBluePrintFloorSetting&) = delete;

    // False only without a project; else every working copy is loaded and
    // HaveModify is cleared.
    bool LoadProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    // The project closes: the working copies go with it, before the objects
    // they were made among are freed.
    void Unbind();
    void LoadWorkingCopies();

    TCaBuildingFloorList& BuildingFloorList() { return *FStoreys; }
    TCaBluePrintList& WorkingDrawings() { return *FDrawings; }
    TFloorHeightPage& FloorPage() { return FFloorPage; }
    TBluePrintFilesPage& DrawingPage() { return FDrawingPage; }
    TAntiEarthquakeGradeFrame& SeismicFrame() { return FSeismicFrame; }
    TAnchoringFrame& AnchorageFrame() { return FAnchorageFrame; }
    TProtectiveThickSetting& CoverFrame() { return FCoverFrame; }
    TMaterialPages& MaterialPages() { return FMaterials; }

    // The edit texts, shown with the shortest text of each number.
    const std::string& EditText(TFloorSettingEdit Edit) const { return FEdits[static_cast<std::size_t>(Edit)]; }
    void SetEditText(TFloorSettingEdit Edit, std::string Text);
    // "是否生成构造柱": passed from the project's settings and back unchanged.
    bool GetGenerateGZZ() const { return FGenerateGZZ; }

    // The first failing edit is told and shown (OnShowEdit); false then.
    bool ValidateInputs();
    // The working storeys sorted by floor number.
    void SortFloors();
    // Refuses without storeys; asks about floors missing between them.
    bool ConfirmMissingFloors();
    // Writes everything into the project; false (nothing written) when a
    // storey name is too long. Drawing files that only deleted drawings used
    // are kept until ProjectSaved.
    bool ApplyToProject();
    // After the project was saved: the files of deleted drawings go.
    void ProjectSaved();
    // The close question was answered "no": the observers are told.
    void DiscardChanges();

    bool GetHaveModify() const { return FHaveModify; }
    // A set flag stays set: only a load and an apply clear it.
    void SetHaveModify(bool Value);
    bool IsLoadingImages() const { return FLoadingImages; }

    // The edit to show after a failed check.
    std::function<void(TFloorSettingEdit)> OnShowEdit;
    // HaveModify changed (the host's "应用" follows it).
    std::function<void()> OnModifiedChanged;
    // The drawing shown on the board is about to be removed.
    std::function<void()> OnResetView;

private:
    void LoadEdits();
    void StoreEdits();
    void RemoveDeletedDrawings();
    void SaveGenerationSwitches();
    void ClearHaveModify();
    void CommitSteelTables();

    TCaProject* FProject = nullptr;
    std::unique_ptr<TCaBluePrintList> FDrawings;
    std::unique_ptr<TCaBuildingFloorList> FStoreys;
    TFloorHeightPage FFloorPage;
    TBluePrintFilesPage FDrawingPage;
    TAntiEarthquakeGradeFrame FSeismicFrame;
    TAnchoringFrame FAnchorageFrame;
    TProtectiveThickSetting FCoverFrame;
    TMaterialPages FMaterials;
    std::array<std::string, 6> FEdits;
    bool FGenerateGZZ = true;
    bool FHaveModify = false;
    bool FLoadingImages = false;
    // The drawings the last apply removed, whose files go once the project is saved.
    std::unique_ptr<TDrawingRemoval> FRemoval;
};

// Why an edit's text is refused (empty when it passes).
std::string FloorSettingEditError(TFloorSettingEdit Edit, std::string_view Text);

} // namespace kvld

#pragma once
// What the merge guide ("合并工程向导") does without its widgets: the working
// copies of both projects' storeys, the four project elevations and the sheet
// rows of both projects; the checks that keep the floor page, the edits of
// the open project's storeys, the relating of source sheets to open sheets,
// and the finishing, which writes a changed floor page into the open project.
#include "BusiModel/Project/kvldMergeFloorChecks.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBuildingFloorList;
class TCaProject;

namespace kvld {

// The columns of the floor grids.
enum class TMergeFloorColumn { Index, FloorNo, Height, FloorType, BotElevation };

class TMergeGuide {
public:
    // "(空)": the entry of the related-sheet drop-down that relates nothing.
    static constexpr const char* kNoSheet = "(空)";

    TMergeGuide();
    ~TMergeGuide();
    TMergeGuide(const TMergeGuide&) = delete;
    TMergeGuide& operator=(const TMergeGuide&) = delete;

    // Nothing unless both are given: the storeys copied and sorted, the boxes
    // filled from the open project, the sheet rows bound.
    void LoadProjects(TCaProject* Target, TCaProject* Source);
    TCaProject* GetTarget() const { return FTarget; }

    TCaBuildingFloorList& TargetFloors() const { return *FTargetFloors; }
    TCaBuildingFloorList& SourceFloors() const { return *FSourceFloors; }
    TCaBluePrintMergeView& TargetSheets() { return FTargetSheets; }
    TCaBluePrintMergeView& SourceSheets() { return FSourceSheets; }

    // The boxes in their order of testing.
    const std::string& GetBox(TMergeElevationBox Box) const { return FBoxes[static_cast<std::size_t>(Box)]; }
    void SetBox(TMergeElevationBox Box, std::string_view Text);
    // "下一步 >" of the floor page: empty when it may be left; else the message
    // of the first failed box (Failed names it) or of the floor check.
    std::string CheckFloorPage(TMergeElevationBox* Failed = nullptr) const;

    bool GetModified() const { return FModified; }

    // The floor grid of the open project.
    bool CanEditFloor(const TCaBaseFloor& Storey, TMergeFloorColumn Column) const;
    // Empty when the text was stored (then the storey renamed, the list sorted,
    // the elevations recomputed as the column asks); else why not.
    std::string EditFloor(TCaBaseFloor& Storey, TMergeFloorColumn Column, std::string_view Text);
    // "增加楼层"; "插入楼层" relative to the selected storey. The new storey.
    TCaBaseFloor* AddFloor();
    TCaBaseFloor* InsertFloor(const TCaBaseFloor& Selected);
    // Whether "删除楼层" is offered for the storey.
    static bool CanDeleteFloor(const TCaBaseFloor& Storey);
    // Empty when the storey may go; else the refusal.
    std::string DeleteFloorRefusal(const TCaBaseFloor& Storey) const;
    void DeleteFloor(TCaBaseFloor& Storey);

    // The entries of a source row's "关联图纸": kNoSheet, then every open sheet
    // of the same floors whose axis placement fits.
    std::vector<std::string> RelatedSheetOptions(const TCaBluePrintMergeItem& Row);
    // The (trimmed) name of an open sheet, kNoSheet or empty relates the row;
    // false without row.
    bool ChooseRelatedSheet(TCaBluePrintMergeItem* Row, std::string_view Name);
    void ClearRelations();
    void RelateByName() { AutoRelateByName(FTargetSheets, FSourceSheets); }

    // "完成": empty when the guide may close with OK, a changed floor page then
    // written into the open project and the project recalculated; else why not.
    std::string Finish();

private:
    std::vector<std::string> SheetFloors() const;
    TCaBaseFloor* NewFloor(const std::string& FloorNo);
    void Changed();

    TCaProject* FTarget = nullptr;
    TCaProject* FSource = nullptr;
    std::unique_ptr<TCaBuildingFloorList> FTargetFloors;
    std::unique_ptr<TCaBuildingFloorList> FSourceFloors;
    TCaBluePrintMergeView FTargetSheets;
    TCaBluePrintMergeView FSourceSheets;
    std::array<std::string, 4> FBoxes;
    bool FModified = false;
};

} // namespace kvld

#pragma once
// What the drawing page "图纸楼层设置" decides, without its widgets: the working
// drawings (light copies of the project's drawings, and copies still to be
// made), the checks of an edited cell, copying, deleting and moving drawings,
// and the commit that makes the project's drawings follow the working list.
#include "Forms/Settings/kvldFloorHeightPage.h"

#include <string>
#include <string_view>

class TCaBluePrint;
class TCaBluePrintList;
class TCaBuildingFloorList;
class TCaProject;
class TCaTempBluePrint;
class TObject;

namespace kvld {

class TBluePrintFilesPage {
public:
    TBluePrintFilesPage(TCaBluePrintList& Drawings, const TCaBuildingFloorList& Storeys)
        : FDrawings(Drawings), FStoreys(Storeys)
    {
    }

    void SetProject(TCaProject* Project) { FProject = Project; }
    // The working list becomes one light copy per project drawing, in order.
    void LoadDrawings();
    TCaTempBluePrint* DrawingAt(int Index) const;
    int DrawingCount() const;

    // Drawings whose NeedDelete is set are not shown.
    static bool IsShown(const TObject* Drawing);
    // Only a CAD drawing's scale may be edited.
    static bool CanEdit(const TCaBluePrint& Drawing, std::string_view Field);
    // The background of a data cell as a colour number ($00BBGGRR), or -1 for
    // "Index", which keeps the grid's own colours: the current cell and every
    // cell of a selected drawing stand out, the other rows alternate, and a
    // scale that cannot be edited is shaded.
    static int CellBackground(const TCaBluePrint& Drawing, std::string_view Field, int GridRow, bool Current);
    // Enter in the kind column ("图纸分类") goes on to the floor column of the
    // next row, so that a list of drawings is given floors row by row; false
    // when the cell is not in that column or is on the last row (then the
    // grid stays).
    static bool NextCellAfterKind(std::string_view Field, int Row, int LastRow, int& NextRow);
    // Another shown drawing has the name, compared without ASCII case.
    bool IsDrawingNameFree(const TCaBluePrint* Drawing, std::string_view Name) const;
    // Every floor of the range is a single storey of the working storeys;
    // else Missing lists those that are not.
    bool AllFloorsExist(std::string_view Range, std::string& Missing) const;

    // The cell texts of the fields "Name", "BluePrintFloorName",
    // "BluePrintType" and "BluePrintScale".
    static std::string CellText(const TCaBluePrint& Drawing, std::string_view Field);
    TCellEdit BeforeEdit(const TCaTempBluePrint& Drawing, std::string_view Field, std::string_view Text) const;
    // Stores an accepted value; the scale also sets the scale factor.
    static void Store(TCaTempBluePrint& Drawing, std::string_view Field, const std::string& Value);

    // "复制粘贴图纸": a copy of Source appended; nullptr (told) without one or
    // without a project.
    TCaTempBluePrint* CopyDrawing(TCaTempBluePrint* Source);
    // "删除图纸": asked; true when the drawing left the working list.
    bool DeleteDrawing(TCaTempBluePrint* Drawing);
    // "上移" (-1) and "下移" (+1): the new index, or Index when it stays.
    int MoveDrawing(int Index, int Step);
    bool GetDrawingDeleted() const { return FDrawingDeleted; }
    bool GetDrawingsAdded() const { return FDrawingsAdded; }
    // "增加图纸" ran its wizard over the working list.
    void NoteDrawingsAdded() { FDrawingsAdded = true; }

    // A drawing's scale set outside the frame reaches its working copy unless
    // the scale was set there.
    void SyncDrawingScale(TCaBluePrint* ProjectDrawing);

    // The project drawings follow the working list: edited ones take the
    // working state, copies are made, the order becomes the working order.
    void CommitDrawings();

private:
    TCaBluePrint* ProjectDrawing(const TCaBluePrint& Working) const;
    void CreateProjectDrawing(TCaTempBluePrint& Working);
    void CreateCopies();
    void Reorder();

    TCaBluePrintList& FDrawings;
    const TCaBuildingFloorList& FStoreys;
    TCaProject* FProject = nullptr;
    bool FDrawingDeleted = false;
    bool FDrawingsAdded = false;
};

// The editable state of a drawing: name, drawing file, work area, kind,
// scales and floor range.
void CopyDrawingState(TCaBluePrint& Source, TCaBluePrint& Target);

} // namespace kvld

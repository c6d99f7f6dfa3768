#pragma once
// The base of the commands that read a table from the CAD drawing: the user
// frames the table with two corners (clicks or a drag), the table reader
// turns the framed lines and texts into sheet data, and the confirm grid
// shows it; on OK the grid calls back into the command to read the rows into
// row records and apply them. The whole execution is one undo transaction of
// the board: when the grid does not end with OK, the transaction is rolled
// back from inside the execution, once, and the board's commit after it finds
// nothing left to commit.
//
// For the tables that become component definitions the base supplies the
// apply step: every record's definition is found (by name and, except for
// the door/window schedule, by floor) or made from the library entry of the
// record's category and sub-class; the concrete command fills it.
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <vector>

class TCADSheetSimpleObj;
class TCaCADSheetData;
class TCaComponentSet;
class TCaDefaultBaseItemList;
class TCaSysComponentSet;
class TCaWorkColList;
class TCaWorkRowList;

namespace kvld {
class TCadSheetConfirm;
}

class TCaCADSheetDistinguishBaseCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaCADSheetDistinguishBaseCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kSamePoint = "不能在同一点";
    static constexpr const char* kSameVertical = "不能在同一竖直位置";
    static constexpr const char* kSameHorizontal = "不能在同一水平位置";
    static constexpr const char* kRecalcText = "正在计算工程，请稍候....";

    TCaCADSheetDistinguishBaseCommand();
    ~TCaCADSheetDistinguishBaseCommand() override;

    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoStart() override;
    // A loaded CAD drawing with a scale; no axis net is needed.
    bool CanStart() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    virtual void ShowConfirmForm();
    virtual void BindConfirmForm(kvld::TCadSheetConfirm& Grid);
    virtual bool MustKeepExistingDefinition(TCaComponentSet& /*Definition*/) { return false; }
    virtual std::string GetSheetName() = 0;
    virtual int GetSheetKind() = 0;
    virtual bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) = 0;
    virtual void GetColumnCaptions(std::vector<std::string>& Captions) = 0;
    virtual void ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid,
                          std::vector<std::string>& Existing, std::vector<std::string>& Duplicates,
                          TCaDefaultBaseItemList& Records) = 0;
    virtual std::string GetShapeClassName() = 0;
    virtual void ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record) = 0;
    virtual bool GetSplitSizeColumn() = 0;

    // Files a row record (owned by Records afterwards, or freed).
    void AddRowRecord(TCaDefaultBaseItemList& Records, std::vector<std::string>& Duplicates,
                      const std::string& FloorIDPath, std::unique_ptr<TCADSheetSimpleObj> Record,
                      std::vector<std::string>& Existing);
    void ApplyRowRecords(TCaDefaultBaseItemList& Records);
    std::string GetFloorIDPath() const;
    void BeginRecalcProgress();
    void EndRecalcProgress();
    // The apply step's end: the project recalculated under the progress
    // form, then its observers told.
    void RecalcProject();

    // Whether a definition of the name exists (kind 5: any floor; others: the
    // floor's), names compared without case.
    bool DefinitionExists(const std::string& Name, const std::string& FloorIDPath);
    // Whether a record of exactly this name is filed.
    static bool RecordNameTaken(const TCaDefaultBaseItemList& Records, const std::string& Name);
    TCaComponentSet* FindOrCreateDefinition(const std::string& Category, const std::string& SubClass,
                                            std::string& Name, const std::string& FloorIDPath);
    TCaComponentSet* CreateDefinitionFromLibrary(TCaSysComponentSet& Entry);

    TCADSheetSimpleObj* GetCurrentRecord() const { return FCurrentRecord; }
    bool GetApplied() const { return FApplied; }
    TCaSimplePoint GetBoxMin() const { return FBoxMin; }
    TCaSimplePoint GetBoxMax() const { return FBoxMax; }
    TCaCADSheetData& GetSheetData() const { return *FSheetData; }

protected:
    // The framed box from the two collected corners, in drawing units.
    void StoreFramedBox();
    // The table reader ready for the next frame.
    void ResetReader();
    // The cursor's model point the rubber band is painted to.
    void SetCursorPoint(const GPointF& Model) { FCurrent = Model; }

private:
    bool SameAsFirstCorner(double ImageX, double ImageY, bool& SameX, bool& SameY);

    TCaSimplePoint FBoxMin{};
    TCaSimplePoint FBoxMax{};
    GPointF FCurrent{};
    std::unique_ptr<TCaCADSheetData> FSheetData;
    std::unique_ptr<TCaCADSheetDistinguishBase> FReader;
    TCADSheetSimpleObj* FCurrentRecord = nullptr;
    bool FApplied = false;
};

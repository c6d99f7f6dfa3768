#pragma once
// What the report rows share: the shape kind as the report prints it, their
// own expanded state as the field "Expanded", and the row of one model object
// (a component, or the object a group stands for) that takes its texts from
// the component and passes expanding and collapsing on to the object.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class TCaBaseComponent;

namespace kvld {

// 1 "点", 2 "线", 3 "线段", 4 "面"; every other kind (none, line-areas, slab
// steel lines, notes) prints nothing.
std::string ReportDigitizerText(int TypeCode);
// For the field "Expanded" (any case) Value becomes the row's own answer
// (the published property reads the stored flag) and true is answered.
bool AnswerExpanded(const TCaBaseItem& Row, std::string_view Name, TVariant& Value);
// Whether a component's summary sums it, that is its quantities reach the
// statistics. A span made as a copy of its beam line may keep the line's
// summary without being summed there, its quantity being in the line's.
// Each summary's components are read once; for one binding of a view.
class TSummedComponents {
public:
    bool Contains(TCaBaseComponent& Component);

private:
    std::unordered_map<const TObject*, std::unordered_set<const TCaBaseComponent*>> FBySummary;
};

class TLinkedReportRow : public TCaDefaultBaseItemList {
    KVLD_CLASS(TLinkedReportRow, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TLinkedReportRow() = default;

    // The object the row stands for; not owned.
    TCaBaseItem* GetLinked() const { return FLinked; }
    // Links the object; a component also gives the row its name, the code
    // "构件" and its texts (the units of its parameter "工程量", without one
    // those of the quantities the row lists). Nothing for none.
    void Link(TCaBaseItem* Model);

    int GetTypeCode() const { return FTypeCode; }
    std::string GetDigitizerType() const { return ReportDigitizerText(FTypeCode); }
    std::string GetDescription() const { return FDescription; }
    std::string GetQty() const { return FQty; }
    std::string GetDigitalResult() const { return FDigitalResult; }
    std::string GetUnits() const { return FUnits; }
    std::string GetNotes() const { return FNotes; }
    // The texts a template may write (each report publishes its own);
    // writing the shape kind changes nothing.
    void SetDigitizerType(std::string_view) {}
    void SetDescription(std::string_view Value) { FDescription = Value; }
    void SetQty(std::string_view Value) { FQty = Value; }
    void SetDigitalResult(std::string_view Value) { FDigitalResult = Value; }
    void SetNotes(std::string_view Value) { FNotes = Value; }

    // The linked object's state (true without one); expanding or collapsing
    // the row expands or collapses the object itself.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;
    int GetProp(std::string_view Name, TVariant& Value) override;

private:
    std::string FDescription;
    std::string FQty;
    std::string FDigitalResult;
    std::string FNotes;
    TCaBaseItem* FLinked = nullptr;
    int FTypeCode = 0;
    std::string FUnits;
};

} // namespace kvld

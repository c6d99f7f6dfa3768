#pragma once
// The seismic grade table of the steel rules: per component set and floor range,
// the seismic grade (抗震等级) that applies. A row on "全部楼层" may follow the
// project's seismic grade instead of its own. The program keeps one table, the
// global one, which the material tables ask. It is kept in the file
// "抗震等级设置.xml" of the project folder's "钢筋计算规则".
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <array>
#include <string>
#include <string_view>

class TCaDocument;

inline constexpr std::string_view kAllFloors = "全部楼层";

class TCaAntiEarthquakeGradeParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaAntiEarthquakeGradeParam, TCaPersistentBaseItem)

public:
    TCaAntiEarthquakeGradeParam() = default;

    // The texts and both flags.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("AntiEearthquakeGrade"); }
    // <AntiEearthquakeGrade Floor DefaultFloor CompSet DefaultCompSet Grade
    // DefaultGrade IsAnti IC></AntiEearthquakeGrade>
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute must be present.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // Back to the shipped floors and component set, no longer changed; the grade
    // becomes ProjectGrade when the row follows the project, else the shipped one.
    void ResetToDefault(std::string_view ProjectGrade);

    // A floor range text, floor names allowed, or "全部楼层".
    std::string GetFloor() const { return FFloor.str(); }
    void SetFloor(std::string_view Value) { FFloor = Value; }
    std::string GetCompSet() const { return FCompSet.str(); }
    void SetCompSet(std::string_view Value) { FCompSet = Value; }
    std::string GetGrade() const { return FGrade.str(); }
    void SetGrade(std::string_view Value) { FGrade = Value; }
    // What the row had when it was shipped.
    std::string GetDefaultFloor() const { return FDefaultFloor.str(); }
    void SetDefaultFloor(std::string_view Value) { FDefaultFloor = Value; }
    std::string GetDefaultCompSet() const { return FDefaultCompSet.str(); }
    void SetDefaultCompSet(std::string_view Value) { FDefaultCompSet = Value; }
    std::string GetDefaultGrade() const { return FDefaultGrade.str(); }
    void SetDefaultGrade(std::string_view Value) { FDefaultGrade = Value; }
    // The row follows the project's seismic grade.
    bool GetIsAntiComp() const { return FIsAntiComp; }
    void SetIsAntiComp(bool Value) { FIsAntiComp = Value; }
    // The user changed the grade; the row no longer follows the project's.
    bool GetIsChanged() const { return FIsChanged; }
    void SetIsChanged(bool Value) { FIsChanged = Value; }

private:
    // The texts in written order.
    std::array<kvld::TRowField, 6> Fields();

    kvld::PageString FFloor;
    kvld::PageString FDefaultFloor;
    kvld::PageString FCompSet;
    kvld::PageString FDefaultCompSet;
    kvld::PageString FGrade;
    kvld::PageString FDefaultGrade;
    bool FIsAntiComp = false;
    bool FIsChanged = false;
};

class TCaAntiEarthquakeGradeList : public kvld::TSettingRowList<TCaAntiEarthquakeGradeParam, "AntiEearthquakeGrade">,
                                   public kvld::TSettingsStorage {
    KVLD_CLASS(TCaAntiEarthquakeGradeList, TCaDefaultBaseItemList)

public:
    TCaAntiEarthquakeGradeList() : kvld::TSettingsStorage(this, "抗震等级设置.xml") {}

    // Clears, then appends copies of the other table's rows.
    void Assign(TObject* Source) override { AssignRows<TCaAntiEarthquakeGradeList>(Source); }
    // <AntiEearthquakeGradeList>, one AntiEearthquakeGrade per row, </AntiEearthquakeGradeList>
    std::string GetElementName() override { return ElementNameOr("AntiEearthquakeGradeList"); }

    // The grade of the first row of the component set (ASCII case ignored) that
    // matches: a "全部楼层" row always, answering DefaultGrade when it follows the
    // project (IsAntiComp and not IsChanged); any other row when its floors,
    // written as floor numbers, contain every floor of FloorRange. Empty when no
    // row matches; an empty FloorRange matches "全部楼层" rows only.
    std::string GetGrade(std::string_view DefaultGrade, std::string_view ComponentSet,
                         std::string_view FloorRange) const;

    // Every row back to its shipped values (ResetToDefault).
    void ResetAll(std::string_view ProjectGrade);
    // The project's seismic grade changed: every row that follows the project and
    // was not changed by the user takes it, and the table is written to the
    // current document's "钢筋计算规则" folder. Nothing for an empty grade; no
    // file without a current document or while its folder is not yet known.
    void ApplyProjectGrade(std::string_view ProjectGrade);

    // The current document; nullptr when none is open.
    static TCaDocument* GetDocument();
};

// The program's table; nullptr while none is installed. Kept by the
// application context.
TCaAntiEarthquakeGradeList* GlobalAntiEarthquakeGradeList();
// Installs the table (nullptr frees it) and frees the one installed before.
void SetGlobalAntiEarthquakeGradeList(std::unique_ptr<TCaAntiEarthquakeGradeList> List);

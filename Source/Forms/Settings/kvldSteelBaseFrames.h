#pragma once
// What the three frames of the page "钢筋基础数据" decide, without their
// widgets: each edits its own copy of one of the project's steel tables (the
// seismic grades, the concrete cover, the anchorage lengths), checks what is
// typed, restores the defaults into the copy and writes the copy back only
// when the floors-and-drawings frame applies.
#include "Forms/Settings/kvldFloorHeightPage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaAntiEarthquakeGradeList;
class TCaAntiEarthquakeGradeParam;
class TCaBaseAnchoring;
class TCaBaseAnchoringList;
class TCaBuildingFloorList;
class TCaProject;
class TCaProtectiveThickItem;
class TCaProtectiveThickList;

namespace kvld {

// "确定恢复默认吗？" answered.
bool ConfirmRestoreDefaults();

// "抗震等级": the grade per component class and floor.
class TAntiEarthquakeGradeFrame {
public:
    TAntiEarthquakeGradeFrame();
    ~TAntiEarthquakeGradeFrame();

    void Bind(TCaProject* Project, std::filesystem::path File);
    // The storeys offered in "楼层"; nullptr: the project's.
    void SetBuildingFloors(const TCaBuildingFloorList* Floors) { FFloors = Floors; }
    void LoadFromProject();
    // The copy emptied (the project closes).
    void Clear();
    void ApplyToProject();
    int SaveToFile();
    TCaAntiEarthquakeGradeList& Grades() { return *FGrades; }
    TCaAntiEarthquakeGradeParam* Row(int Index) const;

    std::string CellText(int Row, std::string_view Field) const;
    // "全部楼层" and the storeys' names.
    std::vector<std::string> FloorChoices() const;
    // Refused: a floor and class that a row of the project already has.
    TCellEdit BeforeEdit(int Row, std::string_view Field, std::string_view Text) const;
    void Store(int Row, std::string_view Field, const std::string& Value);
    // Asked; every row back to its default, following the project's grade.
    bool RestoreDefaults();

    std::function<void()> OnModified;

private:
    void Modified() const;

    TCaProject* FProject = nullptr;
    std::filesystem::path FFile;
    const TCaBuildingFloorList* FFloors = nullptr;
    std::unique_ptr<TCaAntiEarthquakeGradeList> FGrades;
};

// "保护层厚度": the cover per environment class and component kind.
class TProtectiveThickSetting {
public:
    TProtectiveThickSetting();
    ~TProtectiveThickSetting();

    void Bind(TCaProject* Project) { FProject = Project; }
    void LoadFromProject();
    // The copy emptied (the project closes).
    void Clear();
    void ApplyToProject();
    int SaveToFile();
    TCaProtectiveThickList& Covers() { return *FCovers; }
    TCaProtectiveThickItem* Row(int Index) const;

    std::string CellText(int Row, std::string_view Field) const;
    // The five covers take an integer of 1 to 1000, stored plainly.
    static TCellEdit BeforeEdit(std::string_view Field, std::string_view Text);
    void Store(int Row, std::string_view Field, const std::string& Value);
    // Why the increase box's text is refused on leaving it (it stays stored).
    static std::string IncreaseError(std::string_view Text);
    void SetConcreteLevel(std::string_view Value);
    void SetEntironmentType(std::string_view Value);
    void SetIncrease(std::string_view Value);
    // Asked; the copy takes the shipped table, the project's stays until applied.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);

    std::function<void()> OnModified;

private:
    void Modified() const;

    TCaProject* FProject = nullptr;
    std::unique_ptr<TCaProtectiveThickList> FCovers;
};

// "锚固表": the anchorage length in bar diameters by steel kind, seismic
// level and concrete grade.
class TAnchoringFrame {
public:
    TAnchoringFrame();
    ~TAnchoringFrame();

    void Bind(TCaProject* Project, std::filesystem::path File);
    void LoadFromProject();
    // The copy emptied (the project closes).
    void Clear();
    void ApplyToProject();
    int SaveToFile();
    TCaBaseAnchoringList& Anchors() { return *FAnchors; }
    TCaBaseAnchoring* Row(int Index) const;

    // The grade columns, "ConcreteLevelC20" to "ConcreteLevelMoreThanC60".
    static const std::vector<std::string>& GradeFields();
    // A grade value followed by "d"; a single blank shows "-".
    std::string CellText(int Row, std::string_view Field) const;
    static TCellEdit BeforeEdit(std::string_view Field, std::string_view Text);
    void Store(int Row, std::string_view Field, const std::string& Value);
    // Asked; the copy takes the shipped table.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);

    std::function<void()> OnModified;

private:
    void Modified() const;

    TCaProject* FProject = nullptr;
    std::filesystem::path FFile;
    std::unique_ptr<TCaBaseAnchoringList> FAnchors;
};

} // namespace kvld

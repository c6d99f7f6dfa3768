#include "BusiModel/Project/kvldMergeSettings.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/kvldFloorRangesMinus.h"
#include "BusiModel/Project/kvldMergeCalcSettings.h"
#include "BusiModel/Project/kvldMergePillarItems.h"
#include "BusiModel/Project/kvldMergeSteelSettings.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBaseMaterial.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kvld {

namespace {

TCaBaseMaterial* RowAt(const TCaBaseMaterialList& Table, int Index)
{
    return dynamic_cast<TCaBaseMaterial*>(Table.GetItem(Index));
}

std::vector<std::string> FloorTexts(const TCaBaseMaterialList& Table)
{
    std::vector<std::string> texts;
    for (int i = 0; i < Table.GetCount(); ++i)
        if (TCaBaseMaterial* row = RowAt(Table, i))
            texts.push_back(row->GetFloor());
    return texts;
}

TCaBaseMaterial* RowCovering(const TCaBaseMaterialList& Table, const std::string& Piece)
{
    for (int i = 0; i < Table.GetCount(); ++i)
        if (TCaBaseMaterial* row = RowAt(Table, i); row && FloorRangeContains(row->GetFloor(), Piece))
            return row;
    return nullptr;
}

// A new row of Model's class taking it over, for the floors of Piece, added to Table.
void AddRowCopy(TCaBaseMaterialList& Table, TCaBaseMaterial& Model, const std::string& Piece)
{
    TObject* (*factory)() = Model.ClassInfo().FFactory;
    std::unique_ptr<TObject> made(factory ? factory() : nullptr);
    auto* row = dynamic_cast<TCaBaseMaterial*>(made.get());
    if (!row)
        return;
    row->SetOwner(&Table);
    row->Assign(&Model);
    row->SetFloor(Piece);
    if (Table.Add(row) >= 0)
        made.release();
}

void SetCells(TCaBaseMaterial& Row, const TAnchorCells& Cells)
{
    for (int group = 0; group < kSteelGradeGroupCount; ++group)
        Row.SetSteelGrade(group, Cells[static_cast<std::size_t>(group)]);
}

std::string GradeOf(std::string_view ProjectGrade, std::string_view Component, std::string_view Floor)
{
    const TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
    return grades ? grades->GetGrade(ProjectGrade, Component, Floor) : std::string();
}

// The program's table of the steel rules folder replaced by the source
// project's file of that name, when the file is there and reads.
template <class TTable> void TakeRuleTable(TTable* Current, const fs::path& File)
{
    std::error_code ec;
    if (!Current || !fs::is_regular_file(File, ec))
        return;
    std::unique_ptr<TTable> read = MakeObject<TTable>();
    try {
        if (read->LoadFromFile(File) != 0)
            return;
    } catch (const EReadError&) {
        return;
    }
    Current->Assign(read.get());
}

} // namespace

void MergeMaterialTable(TCaBaseMaterialList& Target, const TCaBaseMaterialList& Source, bool KeepCurrent)
{
    if (dynamic_cast<const TCaBaseFloorMaterialList*>(&Target)) {
        if (KeepCurrent || !dynamic_cast<const TCaBaseFloorMaterialList*>(&Source))
            return;
        for (int i = 0; i < Target.GetCount() && i < Source.GetCount(); ++i)
            if (TCaBaseMaterial* row = RowAt(Target, i))
                row->Assign(Source.GetItem(i));
        return;
    }
    const std::vector<std::string> target = FloorTexts(Target);
    const std::vector<std::string> source = FloorTexts(Source);
    const std::vector<std::string> onlyTarget = FloorRangesMinus(target, source);
    std::vector<std::string> pieces = onlyTarget;
    for (const std::vector<std::string>& more : {FloorRangesMinus(target, onlyTarget), FloorRangesMinus(source, target)})
        pieces.insert(pieces.end(), more.begin(), more.end());
    for (const std::string& piece : pieces) {
        TCaBaseMaterial* t = RowCovering(Target, piece);
        TCaBaseMaterial* s = RowCovering(Source, piece);
        if (KeepCurrent) {
            if (s && !t)
                AddRowCopy(Target, *s, piece);
        } else if (t && s) {
            t->Assign(s);
            t->SetFloor(piece);
        } else if (s) {
            AddRowCopy(Target, *s, piece);
        } else if (t && t->GetFloor().find('-') != std::string::npos && t->GetFloor() != piece) {
            AddRowCopy(Target, *t, piece);
        }
    }
}

void MergeMaterialTables(TCaCompBusiType& Target, TCaCompBusiType& Source, bool KeepCurrent)
{
    const std::pair<TCaBaseMaterialList*, TCaBaseMaterialList*> tables[] = {
        {&Target.GetBaseFloorMaterialList(), &Source.GetBaseFloorMaterialList()},
        {&Target.GetPillarMaterialList(), &Source.GetPillarMaterialList()},
        {&Target.GetGirderMaterialList(), &Source.GetGirderMaterialList()},
        {&Target.GetBoardMaterialList(), &Source.GetBoardMaterialList()},
        {&Target.GetWallMaterialList(), &Source.GetWallMaterialList()},
        {&Target.GetGZZMaterialList(), &Source.GetGZZMaterialList()},
        {&Target.GetQLMaterialList(), &Source.GetQLMaterialList()},
        {&Target.GetGLMaterialList(), &Source.GetGLMaterialList()},
        {&Target.GetDefaultMaterialList(), &Source.GetDefaultMaterialList()},
    };
    for (const auto& [target, source] : tables)
        MergeMaterialTable(*target, *source, KeepCurrent);
}

void UpdateMaterialAnchorage(TCaCompBusiType& Types, std::string_view ProjectGrade)
{
    for (TCaBaseMaterialList* table : {static_cast<TCaBaseMaterialList*>(&Types.GetPillarMaterialList()),
                                       static_cast<TCaBaseMaterialList*>(&Types.GetWallMaterialList()),
                                       static_cast<TCaBaseMaterialList*>(&Types.GetGZZMaterialList()),
                                       static_cast<TCaBaseMaterialList*>(&Types.GetQLMaterialList())})
        for (int i = 0; i < table->GetCount(); ++i)
            if (TCaBaseMaterial* row = RowAt(*table, i))
                SetCells(*row, TCaBaseMaterialList::ComputeDefaultAnchorFactors(
                                   GradeOf(ProjectGrade, row->GetCompSubClass(), row->GetFloor()),
                                   row->GetConcreteLevel()));
    TCaBaseMaterialList& girders = Types.GetGirderMaterialList();
    static constexpr const char* kBeamKinds[] = {"框架梁", "非框架梁", "现浇板"};
    for (int i = 0; i < girders.GetCount(); ++i) {
        auto* row = dynamic_cast<TCaGirderMaterial*>(girders.GetItem(i));
        if (!row)
            continue;
        for (int set = 0; set < TCaGirderMaterial::kCellSetCount; ++set) {
            const TAnchorCells cells = TCaBaseMaterialList::ComputeDefaultAnchorFactors(
                GradeOf(ProjectGrade, kBeamKinds[set], row->GetFloor()), row->GetConcreteLevel());
            for (int group = 0; group < kSteelGradeGroupCount; ++group)
                row->SetCell(set, group, cells[static_cast<std::size_t>(group)]);
        }
    }
    TCaBaseMaterialList& foundations = Types.GetBaseFloorMaterialList();
    static constexpr std::string_view kWithout[] = {"砖外基础", "砖内基础", "垫层", "其他"};
    for (int i = 0; i < foundations.GetCount(); ++i) {
        auto* row = dynamic_cast<TCaBaseFloorMaterial*>(foundations.GetItem(i));
        if (!row || std::find(std::begin(kWithout), std::end(kWithout), row->GetCompType()) != std::end(kWithout))
            continue;
        SetCells(*row, TCaBaseMaterialList::ComputeDefaultAnchorFactors(
                           GradeOf(ProjectGrade, row->GetCompType(), "全部楼层"), row->GetConcreteLevel()));
    }
}

void MergeProjectSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent)
{
    TCaPrjSurvey* targetSurvey = Target.GetPrjSurvey();
    TCaPrjSurvey* sourceSurvey = Source.GetPrjSurvey();
    if (!KeepCurrent && targetSurvey && sourceSurvey)
        targetSurvey->SetKzGrade(sourceSurvey->GetKzGrade());
    MergeCalcSettings(Target, Source, KeepCurrent);
    MergeSteelSettings(Target, Source, KeepCurrent);
    if (!KeepCurrent) {
        const fs::path rules = Source.GetProjectDir() / "钢筋计算规则";
        TakeRuleTable(GlobalAntiEarthquakeGradeList(), rules / "抗震等级设置.xml");
        TakeRuleTable(GlobalBaseAnchoringList(), rules / "基础锚固.xml");
        TakeRuleTable(GlobalProtectiveThickList(), rules / "混凝土保护层.xml");
    }
    TCaCompBusiType& targetTypes = Target.GetCompTypeList();
    TCaCompBusiType& sourceTypes = Source.GetCompTypeList();
    MergeMaterialTables(targetTypes, sourceTypes, KeepCurrent);
    UpdateMaterialAnchorage(targetTypes, targetSurvey ? targetSurvey->GetKzGrade() : std::string());
    MergePillarItems(targetTypes.GetPillarItemList(), sourceTypes.GetPillarItemList());
}

} // namespace kvld

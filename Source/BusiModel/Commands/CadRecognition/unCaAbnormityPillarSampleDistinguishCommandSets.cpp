// The definitions that recognised irregular pillar details make or update:
// the section kind of each outline, its system or custom section, and the
// definition of the same name on the sheet's floor.
#include "BusiModel/Commands/CadRecognition/unCaAbnormityPillarSampleDistinguishCommand.h"

#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

namespace {

// A section whose parameters changed tells its components (down, kind 3).
constexpr int kSectionChanged = 3;
// A definition told to refresh itself (down, kind 1).
constexpr int kRefresh = 1;
// The kind a definition added to the list announces itself with.
constexpr int kDefinitionAdded = 44;
// Names of sections stored for details whose name is no file name.
constexpr const char* kGeneratedShapeName = "柱大样";

std::vector<kvld::cad::TCadEntity> EntitiesOf(const TCaAbnormityPillarSampleDistinguish& Engine,
                                              const std::vector<kvld::cad::TCadEntityHandle>& Handles)
{
    std::vector<kvld::cad::TCadEntity> entities;
    for (const kvld::cad::TCadEntityHandle& handle : Handles)
        if (const kvld::cad::TCadEntity* entity = Engine.Entity(handle))
            entities.push_back(*entity);
    return entities;
}

// The outline's polygon: the start points of its segments; two segments are none.
TArrayGPointF OutlinePolygon(const TCaPillarSampeleInfoGroup& Group)
{
    TArrayGPointF points;
    if (Group.Outline && Group.Outline->size() != 2)
        TCaAbnormityPillarSampleDistinguish::GetOutlinePoints(*Group.Outline, points);
    return points;
}

} // namespace

TCaParameterizeShapeStore& TCaAbnormityPillarSampleDistinguishCommand::GetShapeStore() const
{
    return FShapeStore ? *FShapeStore : GetParameterizeShapeStore();
}

std::string TCaAbnormityPillarSampleDistinguishCommand::GroupName(const TCaPillarSampeleInfoGroup& Group) const
{
    std::string name;
    if (Group.NameGroup)
        FEngine->GetNameText(*Group.NameGroup, name);
    return name;
}

void TCaAbnormityPillarSampleDistinguishCommand::ConvertGroups()
{
    const std::vector<TCaPillarSampeleInfoGroup>& groups = FEngine->GetSampleInfos();
    if (groups.empty())
        return;
    kvld::TShownProgress progress(kConverting, static_cast<int>(groups.size()));
    for (const TCaPillarSampeleInfoGroup& group : groups) {
        ConvertGroup(group);
        progress.Step();
    }
}

void TCaAbnormityPillarSampleDistinguishCommand::ConvertGroup(const TCaPillarSampeleInfoGroup& Group)
{
    const TArrayGPointF polygon = OutlinePolygon(Group);
    const std::string kind = GetShapeKind(polygon);
    const std::vector<kvld::cad::TCadEntity> texts =
        Group.ShapeTextGroup ? EntitiesOf(*FEngine, *Group.ShapeTextGroup) : std::vector<kvld::cad::TCadEntity>{};
    const std::vector<kvld::cad::TCadEntity> lines = EntitiesOf(
        *FEngine, {FEngine->GetTextLayerLines().begin(), FEngine->GetTextLayerLines().end()});
    std::unique_ptr<TCaComponentSet> made;
    if (TCaListParameterizeShape* system = FindSystemShape(kind)) {
        std::vector<std::string> params;
        if (std::unique_ptr<TCaBaseCADSectionParam> measure = GetCADSectionShapeFactory().CreateKind(kind))
            try {
                GetSectionParams(*measure, texts, lines, polygon, params, true, false, {});
            } catch (const std::exception&) {
                // An outline the kind cannot measure keeps the section's defaults.
                params.clear();
            }
        made = CreateSetFromShape(system, params, kind, Group.Angle, Group);
    } else {
        const double scale = texts.empty() ? 0 : GetDimensionRatio(texts, lines);
        const std::string stored = StoreCustomShape(GroupName(Group), polygon, scale);
        if (!stored.empty())
            made = CreateSetFromCustomShape(stored, kind, Group.Angle, Group);
    }
    if (!made)
        return;
    if (TCaComponentSet* existing = FindSameSet(*made))
        UpdateSet(*existing, *made);
    else
        AddSet(std::move(made));
}

std::string TCaAbnormityPillarSampleDistinguishCommand::GetShapeKind(const TArrayGPointF& Polygon) const
{
    if (Polygon.size() < 3)
        return kUnknownShape;
    std::string name;
    GetPatternRecognition().RecognizeShape(Polygon, name);
    if (name.empty() || name == TCaPatternRecognition::kUnknownShape)
        return kUnknownShape;
    if (name == "L形")
        try {
            TCaLagonShapeKind().Classify(Polygon, name);
        } catch (const kvld::Exception&) {
            // No L placing fits: the generic name stays, which no section bears.
        }
    return name;
}

TCaListParameterizeShape* TCaAbnormityPillarSampleDistinguishCommand::FindSystemShape(std::string_view Kind) const
{
    TCaListParameterizeShape* shape = GetShapeStore().FindShape(kShapeCategory, kShapeSubClass, Kind);
    return shape && !shape->IsCustomShape() ? shape : nullptr;
}

std::string TCaAbnormityPillarSampleDistinguishCommand::GetPillarKind(std::string_view Name) const
{
    return ReadPillarKind(Name);
}

TCaSysComponentSet* TCaAbnormityPillarSampleDistinguishCommand::GetSystemSet(std::string_view Name) const
{
    const std::string kind = GetPillarKind(Name);
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* set = store.GetSet(i); set && set->GetCompSubClass() == kind)
            return set;
    return nullptr;
}

std::unique_ptr<TCaComponentSet> TCaAbnormityPillarSampleDistinguishCommand::NewDefinition(
    const TCaPillarSampeleInfoGroup& Group)
{
    auto made = kvld::MakeObject<TCaComponentSet>();
    TCaProject* project = GetProject();
    if (TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr)
        made->SetOwner(list);
    if (TCaSysComponentSet* system = GetSystemSet(GroupName(Group)))
        made->AssignSysCompSet(system);
    if (TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr) {
        // A sheet's definitions are found by the mapping's path, so it is
        // stored after the floor, which would store its own.
        made->SetFloor(mapping);
        made->SetFloorIDPath(mapping->GetIDPath());
    }
    return made;
}

void TCaAbnormityPillarSampleDistinguishCommand::FinishDefinition(TCaComponentSet& Set, std::string_view Kind,
                                                                  double Rotation,
                                                                  const TCaPillarSampeleInfoGroup& Group) const
{
    Set.SetName(GroupName(Group));
    Set.SetCreateCompSetCommand(ClassInfo().FName);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    if (!section)
        return;
    section->SetAngle(Rotation);
    TCaCompSteelParamList* bars = section->GetSteelParamList();
    if (!bars)
        return;
    std::string longBars;
    std::string hoops;
    if (Group.NameGroup) {
        FEngine->GetLongSteelText(*Group.NameGroup, longBars);
        FEngine->GetHoopSteelText(*Group.NameGroup, hoops);
    }
    bars->SetParamExprByCode("全部纵筋", longBars);
    bars->SetParamExprByCode("箍筋", hoops);
    // All long bars stand for the corner and side bars of a rectangle.
    if (Kind == "矩形")
        for (const char* code : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
            bars->SetParamExprByCode(code, "");
}

std::unique_ptr<TCaComponentSet> TCaAbnormityPillarSampleDistinguishCommand::CreateSetFromShape(
    TCaBaseParameterizeShape* SystemShape, const std::vector<std::string>& Params, std::string_view Kind,
    double Rotation, const TCaPillarSampeleInfoGroup& Group)
{
    if (!SystemShape)
        return nullptr;
    try {
        std::unique_ptr<TCaComponentSet> made = NewDefinition(Group);
        std::unique_ptr<TCaBaseParameterizeShape> section = kvld::CreateParameterizeShape(SystemShape->ClassName());
        if (!section)
            return nullptr;
        section->Assign(SystemShape);
        if (auto* list = dynamic_cast<TCaListParameterizeShape*>(section.get()))
            for (const std::string& line : Params)
                if (const std::size_t equals = line.find('='); equals != std::string::npos)
                    list->GetShapeParamList()->SetParamExprByCode(line.substr(0, equals), line.substr(equals + 1));
        SendChangeNotify(section.get(), cdDownward, kSectionChanged);
        section->Calculate();
        made->SetParameterizeShape(std::move(section));
        FinishDefinition(*made, Kind, Rotation, Group);
        return made;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TCaComponentSet> TCaAbnormityPillarSampleDistinguishCommand::CreateSetFromCustomShape(
    std::string_view ShapeName, std::string_view Kind, double Rotation, const TCaPillarSampeleInfoGroup& Group)
{
    TCaListParameterizeShape* stored = GetShapeStore().FindCustomShape(ShapeName, kShapeCategory);
    if (!stored)
        return nullptr;
    try {
        std::unique_ptr<TCaComponentSet> made = NewDefinition(Group);
        std::unique_ptr<TCaBaseParameterizeShape> section = kvld::CreateParameterizeShape(stored->ClassName());
        if (!section)
            return nullptr;
        section->Assign(stored);
        SendChangeNotify(section.get(), cdDownward, kSectionChanged);
        made->SetParameterizeShape(std::move(section));
        SendChangeNotify(made.get(), cdDownward, kRefresh);
        FinishDefinition(*made, Kind, Rotation, Group);
        made->CalcIfNeeded();
        return made;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string TCaAbnormityPillarSampleDistinguishCommand::GeneratedShapeName() const
{
    for (int n = 1;; ++n) {
        std::string name = kGeneratedShapeName + std::to_string(n);
        if (!GetShapeStore().FindCustomShape(name, kShapeCategory))
            return name;
    }
}

std::string TCaAbnormityPillarSampleDistinguishCommand::StoreCustomShape(std::string_view Name,
                                                                         const TArrayGPointF& Polygon, double Scale)
{
    // The name becomes a file name in the store's folder: only a plain one.
    const std::string name = IsValidFileName(Name) ? std::string(Name) : GeneratedShapeName();
    std::unique_ptr<TCaBaseParameterizeShape> made = kvld::CreateParameterizeShape("TCaCustomParameterizeShape");
    auto* shape = dynamic_cast<TCaCustomParameterizeShape*>(made.get());
    if (!shape || Polygon.empty())
        return {};
    const double factor = Scale == 0 ? 1 : 1 / Scale;
    for (const GPointF& p : Polygon)
        shape->AddOutlinePoint(p.X * factor, -p.Y * factor);
    shape->FinishOutline();
    shape->SetShapeName(name);
    shape->SetCategoryValue(kShapeCategory, kShapeSubClass);
    const std::string fileName = shape->GetStorageFileName();
    if (fileName.empty())
        return {};

    TCaParameterizeShapeStore& store = GetShapeStore();
    const std::filesystem::path folder = store.GetCustomFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The new file replaces the old one only once it is complete: a failed
    // save leaves the stored shape and its file as they were.
    try {
        if (shape->SaveToFolder(folder) != 0)
            return {};
    } catch (const std::exception&) {
        return {};
    }
    TCaCustomParameterizeShapeList& list = store.GetCustomList();
    if (TCaListParameterizeShape* old = store.FindCustomShape(name, kShapeCategory)) {
        if (const std::string oldFile = old->GetStorageFileName(); !oldFile.empty() && oldFile != fileName)
            std::filesystem::remove(folder / oldFile, error);
        list.Remove(old);
    }
    std::unique_ptr<TCaBaseParameterizeShape> loaded = kvld::CreateParameterizeShape("TCaCustomParameterizeShape");
    auto* custom = dynamic_cast<TCaListParameterizeShape*>(loaded.get());
    try {
        if (!custom || custom->LoadFromFile(folder / fileName) != 0)
            return {};
    } catch (const std::exception&) {
        return {};
    }
    custom->SetOwner(&list);
    list.Add(custom);
    loaded.release();
    // The list's index names the new file for the next start.
    try {
        list.SaveToFolder(folder);
    } catch (const std::exception&) {
        // The shape is stored; only the index keeps its former content.
    }
    return custom->GetName();
}

TCaComponentSet* TCaAbnormityPillarSampleDistinguishCommand::FindSameSet(const TCaComponentSet& Set) const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    const std::string name = Set.GetName();
    const std::string floorPath = Set.GetFloorIDPath();
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaComponentSet* item = list->GetComponentSet(i);
            item && item != &Set && item->GetName() == name && item->GetFloorIDPath() == floorPath)
            return item;
    return nullptr;
}

void TCaAbnormityPillarSampleDistinguishCommand::AddSet(std::unique_ptr<TCaComponentSet> Set)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!Set || !list)
        return;
    Set->SetOwner(list);
    Set->SetName(list->MakeUniqueNameOnFloor(Set->GetName(), Set->GetFloorIDPath()));
    TCaComponentSet* added = Set.get();
    list->Add(Set.release());
    ForwardChangeNotify(added, added, cdDownward, nullptr, kDefinitionAdded);
    added->CalcIfNeeded();
}

void TCaAbnormityPillarSampleDistinguishCommand::UpdateSet(TCaComponentSet& Existing, TCaComponentSet& Made)
{
    // An instance whose own section was edited keeps it. Asked before the
    // definition takes the new section: a section value counts as edited
    // while it differs from the definition's, and every instance would
    // differ from the new one.
    std::vector<TCaBluePrintComponent*> following;
    TCaTemplateComponent* current = Existing.GetCurrentTemplate();
    if (current)
        for (TObject* instance : current->GetInstances())
            if (auto* component = dynamic_cast<TCaBluePrintComponent*>(instance)) {
                auto* own = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape());
                if (!own || !own->AnyParamChanged())
                    following.push_back(component);
            }
    Existing.SetParameterizeShape(kvld::CopyParameterizeShape(Made.GetParameterizeShape()));
    TCaBaseParameterizeShape* section = Existing.GetParameterizeShape();
    if (current && section) {
        TCaSteelShapeManager& steel = current->GetSteelShapeManager();
        steel.SetAutoGenerated(true);
        steel.Update(false, false);
        for (TObject* instance : current->GetInstances()) {
            auto* component = dynamic_cast<TCaBluePrintComponent*>(instance);
            if (!component)
                continue;
            if (std::ranges::find(following, component) != following.end()) {
                auto copy = kvld::CopyParameterizeShape(section);
                if (copy)
                    copy->MarkAllParamsChanged(false);
                component->SetParameterizeShape(std::move(copy));
            }
            component->GetSteelShapeManager().Assign(&steel);
        }
    }
    for (int i = 0; i < Existing.GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBaseItemNotify*>(Existing.GetInstance(i)))
            SendManagerChangeNotify(instance, cdUpward, 0);
}

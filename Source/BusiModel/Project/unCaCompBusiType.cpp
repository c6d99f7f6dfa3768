/*
 * Holds the project's floor lists and material tables and answers grade questions from them. A
 * question goes either to the foundation table, keyed by a component kind, or to a table chosen
 * from category and sub-class, keyed by the floor number. Saving and reading both walk
 * ForEachChild, so the element names and the lists behind them are set in one place. Copying is
 * split: Assign takes floors and what the base class assigns, CopyMaterialsFrom takes tables, and
 * MergeFloorsAndSpecs merges into what is already there. Each of these three does nothing for a
 * source of another class or for the object itself.
 */
#include "BusiModel/Project/unCaCompBusiType.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaCompBusiType, TCaSimpleCompBusiType, kvld::NewModelObject<TCaCompBusiType>, {})

std::string FoundationMaterialKind(std::string_view SubClass)
{
    // The returned kind is the key of a row in the foundation table, not the sub-class itself. The
    // sub-class 筏板 is answered by the row 基础, while the row 筏板 serves 满堂基础.
    for (const std::string_view footing : {"砼条基", "砖石条基", "独立基础", "设备基础", "桩承台", "筏板"})
        if (SubClass == footing)
            return "基础";
    if (SubClass == "满堂基础")
        return "筏板";
    for (const std::string_view own : {"基础梁", "垫层", "砖内基础", "砖外基础"})
        if (SubClass == own)
            return std::string(SubClass);
    // Every other sub-class ends here, the empty one included.
    return "其它";
}

TCaCompBusiType::TCaCompBusiType()
    : FFloorList(kvld::MakeObject<TCaFloorList>()),
      FBuildingFloorList(kvld::MakeObject<TCaBuildingFloorList>()),
      FBluePrintMapToFloorList(kvld::MakeObject<TCaBluePrintMapToFloorList>()),
      FInterFloorList(kvld::MakeObject<TCaInterFloorList>()),
      FBaseFloorMaterialList(kvld::MakeObject<TCaBaseFloorMaterialList>()),
      FPillarMaterialList(kvld::MakeObject<TCaPillarMaterialList>()),
      FGirderMaterialList(kvld::MakeObject<TCaGirderMaterialList>()),
      FBoardMaterialList(kvld::MakeObject<TCaBoardMaterialList>()),
      FWallMaterialList(kvld::MakeObject<TCaWallMaterialList>()),
      FGZZMaterialList(kvld::MakeObject<TCaGZZMaterialList>()),
      FQLMaterialList(kvld::MakeObject<TCaQLMaterialList>()),
      FGLMaterialList(kvld::MakeObject<TCaGLMaterialList>()),
      FLintelHeightCalcSettingList(kvld::MakeObject<TLintelHeightCalcSettingList>()),
      FDefaultMaterialList(kvld::MakeObject<TCaDefaultMaterialList>()),
      FPillarItemList(kvld::MakeObject<TCaPillarItemList>())
{
    // Only the component floors get their owner during construction; this class gives the other
    // lists theirs in SetOwner.
    FFloorList->SetOwner(this);
}

TCaCompBusiType::~TCaCompBusiType()
{
    // The lists leave in the order they were made, while the type list is whole.
    FFloorList.reset();
    // Left to the compiler, the members would be destroyed in reverse order of declaration, the
    // pillar items first, and only after this body had ended.
    FBuildingFloorList.reset();
    FBluePrintMapToFloorList.reset();
    FInterFloorList.reset();
    FBaseFloorMaterialList.reset();
    FPillarMaterialList.reset();
    FGirderMaterialList.reset();
    FBoardMaterialList.reset();
    FWallMaterialList.reset();
    FGZZMaterialList.reset();
    FQLMaterialList.reset();
    FGLMaterialList.reset();
    FLintelHeightCalcSettingList.reset();
    FDefaultMaterialList.reset();
    FPillarItemList.reset();
}

// The one table of element names. SaveToStream writes in this order and StartElement looks names
// up here, so a renamed entry changes what can be read back from existing data. A new list needs
// an entry here to be saved at all.
template <class TVisit> void TCaCompBusiType::ForEachChild(TVisit Visit) const
{
    Visit("FloorList", FFloorList.get());
    // This list is held by the base class, yet it is written second, between the component floors
    // and the building storeys.
    Visit("SpecList", FCompSpecList.get());
    Visit("BFList", FBuildingFloorList.get());
    Visit("BPFList", FBluePrintMapToFloorList.get());
    Visit("INTERLIST", FInterFloorList.get());
    Visit("PIList", FPillarItemList.get());
    Visit("BFMList", FBaseFloorMaterialList.get());
    Visit("ZBMList", FPillarMaterialList.get());
    Visit("LBMList", FGirderMaterialList.get());
    Visit("BBMList", FBoardMaterialList.get());
    Visit("WBMList", FWallMaterialList.get());
    Visit("GZZMList", FGZZMaterialList.get());
    Visit("QLMList", FQLMaterialList.get());
    Visit("GLMList", FGLMaterialList.get());
    Visit("GLHEIGHTList", FLintelHeightCalcSettingList.get());
    Visit("DBMList", FDefaultMaterialList.get());
}

// ---- the material question --------------------------------------------------

bool TCaCompBusiType::AsksFoundation(std::string_view Category, std::string_view FloorNo)
{
    // Both conditions must hold. Foundation works on another floor fall through to TableFor, which
    // has no branch for that category and gives the default table.
    return Category == "基础工程" && FloorNoToFloorName(FloorNo) == kFloorTypeFoundation;
}

TCaBaseMaterialList& TCaCompBusiType::TableFor(std::string_view Category, std::string_view SubClass) const
{
    // 压顶 is treated like 圈梁 in any category except 柱, which is tested first and returns before the
    // coping flag is looked at.
    const bool coping = kvld::SameText(SubClass, "压顶");
    if (Category == "柱")
        return SubClass == "构造柱" ? static_cast<TCaBaseMaterialList&>(*FGZZMaterialList) : *FPillarMaterialList;
    if (Category == "梁" || coping) {
        if (SubClass == "圈梁" || coping)
            return *FQLMaterialList;
        // Tested after 圈梁; a beam of neither sub-class uses the girder table.
        if (SubClass == "过梁")
            return *FGLMaterialList;
        return *FGirderMaterialList;
    }
    if (Category == "墙")
        return *FWallMaterialList;
    if (Category == "板")
        return *FGirderMaterialList;
    // Categories without a branch above end here, so a question always has a table to go to.
    return *FDefaultMaterialList;
}

void TCaCompBusiType::GetConcreteLevel(std::string_view Category, std::string_view FloorNo,
                                       std::string_view SubClass, std::string& Level)
{
    // Level is overwritten, whatever it held. For 基础工程 with 桩承台 on the foundation floor the
    // foundation table is asked for the kind 基础; on any other floor the default table is asked for
    // FloorNo.
    Level = AsksFoundation(Category, FloorNo)
                ? FBaseFloorMaterialList->GetConcreteLevelByCompType(FoundationMaterialKind(SubClass))
                : TableFor(Category, SubClass).GetConcreteLevel(FloorNo);
}

void TCaCompBusiType::GetBrickLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                                    std::string& Level)
{
    // The route is the same as for concrete. The three questions must keep the same choice of
    // table, or one component would get its grades from different rows.
    Level = AsksFoundation(Category, FloorNo)
                ? FBaseFloorMaterialList->GetBrickLevelByCompType(FoundationMaterialKind(SubClass))
                : TableFor(Category, SubClass).GetBrickLevel(FloorNo);
}

void TCaCompBusiType::GetMortarLevel(std::string_view Category, std::string_view FloorNo,
                                     std::string_view SubClass, std::string& Level)
{
    Level = AsksFoundation(Category, FloorNo)
                ? FBaseFloorMaterialList->GetMortarLevelByCompType(FoundationMaterialKind(SubClass))
                : TableFor(Category, SubClass).GetMortarLevel(FloorNo);
}

// ---- names and floor ranges -------------------------------------------------

void TCaCompBusiType::GetFloorNames(TStrings& Names) const
{
    Names.Clear();
    for (TCaBaseFloor* floor : FFloorList->Floors())
        Names.Add(floor->GetName());
    // A floor may itself bear the name 其它. It is then moved to the end instead of being added
    // twice: A, 其它, B becomes A, B, 其它.
    const int other = Names.IndexOf(kOtherKind);
    if (other < 0)
        Names.Add(kOtherKind);
    else if (other != Names.Count() - 1)
        Names.Move(other, Names.Count() - 1);
    // A single entry can only be 其它, since it was added or moved last. That is the case without
    // floors, and also with one floor of that name; both give an empty list.
    if (Names.Count() == 1)
        Names.Clear();
}

void TCaCompBusiType::GetLevelNames(std::string_view Parent, std::string_view Level, TStrings& Names)
{
    // Parent plays no part for floors, as the floor names do not depend on a discipline or
    // category.
    if (Level == kLevelFloor)
        GetFloorNames(Names);
    else
        TCaSimpleCompBusiType::GetLevelNames(Parent, Level, Names);
}

void TCaCompBusiType::CollectMaterialFloorRanges(TStrings& Ranges) const
{
    // Cleared once here; each table then adds to the same list. The foundation table is left out
    // because it is asked by component type and not by floor. The floor mediator uses the result
    // as places to cut storeys, so a table missing here would not split the component floors.
    Ranges.Clear();
    for (const TCaBaseMaterialList* table :
         {static_cast<const TCaBaseMaterialList*>(FPillarMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FGirderMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FBoardMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FWallMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FGZZMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FQLMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FGLMaterialList.get()),
          static_cast<const TCaBaseMaterialList*>(FDefaultMaterialList.get())})
        table->GetFloorRanges(Ranges);
    FPillarItemList->CollectFloorNames(Ranges);
}

void TCaCompBusiType::CopyMaterialsFrom(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompBusiType*>(Other);
    if (!other || other == this)
        return;
    // The pillar items are not among the copied lists and stay as they are.
    FBaseFloorMaterialList->Assign(other->FBaseFloorMaterialList.get());
    FPillarMaterialList->Assign(other->FPillarMaterialList.get());
    FGirderMaterialList->Assign(other->FGirderMaterialList.get());
    FBoardMaterialList->Assign(other->FBoardMaterialList.get());
    FWallMaterialList->Assign(other->FWallMaterialList.get());
    FGZZMaterialList->Assign(other->FGZZMaterialList.get());
    FQLMaterialList->Assign(other->FQLMaterialList.get());
    FGLMaterialList->Assign(other->FGLMaterialList.get());
    FLintelHeightCalcSettingList->Assign(other->FLintelHeightCalcSettingList.get());
    FDefaultMaterialList->Assign(other->FDefaultMaterialList.get());
}

void TCaCompBusiType::MergeFloorsAndSpecs(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompBusiType*>(Other);
    if (!other || other == this)
        return;
    // Material tables, building storeys and pillar items are not touched by a merge.
    FFloorList->MergeFrom(*other->FFloorList);
    FCompSpecList->MergeFrom(*other->FCompSpecList);
}

// ---- identity, ownership, copying -------------------------------------------

TObject* TCaCompBusiType::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    // The path must begin with this object's own ID; only the rest is handed to the lists.
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    // The first list that knows the path wins, so the order matters if two lists could answer.
    // Building storeys, material tables and pillar items are not searched.
    for (TCaBaseItem* list : {static_cast<TCaBaseItem*>(FCompSpecList.get()),
                              static_cast<TCaBaseItem*>(FFloorList.get()),
                              static_cast<TCaBaseItem*>(FBluePrintMapToFloorList.get()),
                              static_cast<TCaBaseItem*>(FInterFloorList.get())})
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    return nullptr;
}

void TCaCompBusiType::SetOwner(TObject* Owner)
{
    TCaSimpleCompBusiType::SetOwner(Owner);
    // Each list belongs to this type list, not to Owner, so the links stay right whatever Owner
    // is, null included.
    FFloorList->SetOwner(this);
    FBuildingFloorList->SetOwner(this);
    FBluePrintMapToFloorList->SetOwner(this);
    FInterFloorList->SetOwner(this);
    FBaseFloorMaterialList->SetOwner(this);
    FPillarMaterialList->SetOwner(this);
    FGirderMaterialList->SetOwner(this);
    FBoardMaterialList->SetOwner(this);
    FWallMaterialList->SetOwner(this);
    FGZZMaterialList->SetOwner(this);
    FQLMaterialList->SetOwner(this);
    FGLMaterialList->SetOwner(this);
    FLintelHeightCalcSettingList->SetOwner(this);
    FDefaultMaterialList->SetOwner(this);
    FPillarItemList->SetOwner(this);
}

void TCaCompBusiType::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompBusiType*>(Source);
    if (!source || source == this)
        return;
    // The base class knows nothing of the component floors, so they are assigned here. Building
    // storeys and material tables are not assigned here.
    FFloorList->Assign(source->FFloorList.get());
    TCaSimpleCompBusiType::Assign(Source);
}

// ---- XML --------------------------------------------------------------------

int TCaCompBusiType::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, "TYPELIST", TypeListAttributes(), [&] {
        ForEachChild([&](std::string_view Name, TCaPersistentBaseItem* List) { WriteChild(Stream, List, Name); });
    });
    return 0;
}

int TCaCompBusiType::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for this object's own element: its attributes are read and no child
    // takes over.
    if (Name.empty()) {
        ReadTypeListAttributes(Attributes);
        return saxContinue;
    }
    TCaPersistentBaseItem* list = nullptr;
    ForEachChild([&](std::string_view ChildName, TCaPersistentBaseItem* Candidate) {
        // Names are compared without regard to ASCII case, and the first match is kept because the
        // visit cannot be stopped early.
        if (!list && kvld::SameText(Name, ChildName))
            list = Candidate;
    });
    // An unknown element is passed over with Child left as the caller set it.
    if (!list)
        return saxContinue;
    // The list is started with an empty name so that it reads the attributes of its own element,
    // following the same convention as above. Only then does it become the reader of what lies
    // inside, and its return code is passed on.
    TObject* none = nullptr;
    const int code = list->StartElement({}, Attributes, none);
    Child = list;
    return code;
}

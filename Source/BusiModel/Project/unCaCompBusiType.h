#pragma once
// The project's type list: the catalogue together with everything organised by
// floor or by component kind (component floors, building storeys, inter floors,
// sheet-to-floor maps, the per-kind material tables, the lintel heights and the
// pillar table). It answers the material grade questions floors pass up to it.
#include "BusiModel/Floors/unCaMaterialQueryIntf.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <memory>
#include <string>
#include <string_view>

class TCaFloorList;
class TCaBuildingFloorList;
class TCaBluePrintMapToFloorList;
class TCaInterFloorList;
class TCaBaseMaterialList;
class TCaBaseFloorMaterialList;
class TCaPillarMaterialList;
class TCaGirderMaterialList;
class TCaBoardMaterialList;
class TCaWallMaterialList;
class TCaGZZMaterialList;
class TCaQLMaterialList;
class TCaGLMaterialList;
class TCaDefaultMaterialList;
class TLintelHeightCalcSettingList;
class TCaPillarItemList;

class TCaCompBusiType : public TCaSimpleCompBusiType, public ICaMaterialQuery {
    KVLD_CLASS(TCaCompBusiType, TCaSimpleCompBusiType)

public:
    TCaCompBusiType();
    ~TCaCompBusiType() override;

    TCaFloorList& GetFloorList() const { return *FFloorList; }
    TCaBuildingFloorList& GetBuildingFloorList() const { return *FBuildingFloorList; }
    TCaBluePrintMapToFloorList& GetBluePrintMapToFloorList() const { return *FBluePrintMapToFloorList; }
    TCaInterFloorList& GetInterFloorList() const { return *FInterFloorList; }
    TCaBaseFloorMaterialList& GetBaseFloorMaterialList() const { return *FBaseFloorMaterialList; }
    TCaPillarMaterialList& GetPillarMaterialList() const { return *FPillarMaterialList; }
    TCaGirderMaterialList& GetGirderMaterialList() const { return *FGirderMaterialList; }
    TCaBoardMaterialList& GetBoardMaterialList() const { return *FBoardMaterialList; }
    TCaWallMaterialList& GetWallMaterialList() const { return *FWallMaterialList; }
    TCaGZZMaterialList& GetGZZMaterialList() const { return *FGZZMaterialList; }
    TCaQLMaterialList& GetQLMaterialList() const { return *FQLMaterialList; }
    TCaGLMaterialList& GetGLMaterialList() const { return *FGLMaterialList; }
    TLintelHeightCalcSettingList& GetLintelHeightCalcSettingList() const { return *FLintelHeightCalcSettingList; }
    TCaDefaultMaterialList& GetDefaultMaterialList() const { return *FDefaultMaterialList; }
    TCaPillarItemList& GetPillarItemList() const { return *FPillarItemList; }

    // ICaMaterialQuery: the table of the category and sub-class answers for the
    // floor; foundation works on the foundation floor by component type.
    void GetConcreteLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                          std::string& Level) override;
    void GetBrickLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                       std::string& Level) override;
    void GetMortarLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                        std::string& Level) override;

    // The Names of the component floors, then "其它" last; empty when there are
    // no component floors.
    void GetFloorNames(TStrings& Names) const;
    // "楼层": the floor names, whatever the parent; other levels as the catalogue.
    void GetLevelNames(std::string_view Parent, std::string_view Level, TStrings& Names) override;
    // The non-empty floor ranges of the rows of the per-kind tables (not the
    // foundation table), then the floors of the pillar items.
    void CollectMaterialFloorRanges(TStrings& Ranges) const;
    // The material tables and lintel heights of another type list.
    void CopyMaterialsFrom(TObject* Other);
    // Merges another type list's component floors and disciplines.
    void MergeFloorsAndSpecs(TObject* Other);
    void ClearSpecs() { ClearCompSpecs(); }

    // Itself, or in the discipline list, the component floors, the sheet-to-floor
    // maps, then the inter floors.
    TObject* FindByIDPath(std::string_view Path) override;
    // The catalogue's owner rule, then itself as owner of every list it holds.
    void SetOwner(TObject* Owner) override;
    // The component floors, the level names and the disciplines.
    void Assign(TObject* Source) override;

    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element as the catalogue's; each child list of the type list reads
    // the element of its name and becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    // The tables of categories 2 to 6 of the material question.
    TCaBaseMaterialList& TableFor(std::string_view Category, std::string_view SubClass) const;
    // Whether the question goes to the foundation table.
    static bool AsksFoundation(std::string_view Category, std::string_view FloorNo);
    // The child lists with their element names, in the order they are written.
    template <class TVisit> void ForEachChild(TVisit Visit) const;

    std::unique_ptr<TCaFloorList> FFloorList;
    std::unique_ptr<TCaBuildingFloorList> FBuildingFloorList;
    std::unique_ptr<TCaBluePrintMapToFloorList> FBluePrintMapToFloorList;
    std::unique_ptr<TCaInterFloorList> FInterFloorList;
    std::unique_ptr<TCaBaseFloorMaterialList> FBaseFloorMaterialList;
    std::unique_ptr<TCaPillarMaterialList> FPillarMaterialList;
    std::unique_ptr<TCaGirderMaterialList> FGirderMaterialList;
    std::unique_ptr<TCaBoardMaterialList> FBoardMaterialList;
    std::unique_ptr<TCaWallMaterialList> FWallMaterialList;
    std::unique_ptr<TCaGZZMaterialList> FGZZMaterialList;
    std::unique_ptr<TCaQLMaterialList> FQLMaterialList;
    std::unique_ptr<TCaGLMaterialList> FGLMaterialList;
    std::unique_ptr<TLintelHeightCalcSettingList> FLintelHeightCalcSettingList;
    std::unique_ptr<TCaDefaultMaterialList> FDefaultMaterialList;
    std::unique_ptr<TCaPillarItemList> FPillarItemList;
};

// The component type of the foundation table for a foundation sub-class.
std::string FoundationMaterialKind(std::string_view SubClass);

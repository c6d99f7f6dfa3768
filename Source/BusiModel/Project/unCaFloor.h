#pragma once
// The component floor: the floor of the type list on which components are
// placed and quantities summed. Besides the storey data it keeps concrete and
// template texts and the ID paths of its drawing sheets.
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaMaterialList.h"

#include <string>
#include <string_view>

// What the project does when a component floor is about to leave its list: it
// drops the links of the drawing sheets to that floor.
class ICaFloorRemovalNotice {
public:
    virtual void FloorRemoving(TObject* Floor) = 0;

protected:
    ~ICaFloorRemovalNotice() = default;
};

class TCaFloor : public TCaBaseFloor {
    KVLD_CLASS(TCaFloor, TCaBaseFloor)

public:
    TCaFloor();

    std::string GetZQConcrete() const { return FZQConcrete.str(); }
    void SetZQConcrete(std::string_view Value) { FZQConcrete = Value; }
    std::string GetLBConcrete() const { return FLBConcrete.str(); }
    void SetLBConcrete(std::string_view Value) { FLBConcrete = Value; }
    std::string GetConcrete() const { return FConcrete.str(); }
    void SetConcrete(std::string_view Value) { FConcrete = Value; }
    std::string GetStoneType() const { return FStoneType.str(); }
    void SetStoneType(std::string_view Value) { FStoneType = Value; }
    std::string GetConcType() const { return FConcType.str(); }
    void SetConcType(std::string_view Value) { FConcType = Value; }
    std::string GetTempType() const { return FTempType.str(); }
    void SetTempType(std::string_view Value) { FTempType = Value; }

    // The sheet ID paths, each followed by CR LF.
    std::string GetBluePrintNameStr() const { return FBluePrintIDPathList.GetText(); }
    // The sheet ID paths from a comma text.
    void SetBluePrintNameStr(std::string_view Value) { FBluePrintIDPathList.SetCommaText(Value); }
    TStrings& GetBluePrintIDPathList() { return FBluePrintIDPathList; }
    const TStrings& GetBluePrintIDPathList() const { return FBluePrintIDPathList; }
    void SetBluePrintIDPathList(const TStrings& Paths);
    // Replaces the entries of Paths by the floor's sheet ID paths.
    bool CopyBluePrintIDPaths(TStrings& Paths) const;

    // The floor's material rows; the list's owner is the floor.
    TCaMaterialList& GetMaterialList() { return FMaterialList; }
    const TCaMaterialList& GetMaterialList() const { return FMaterialList; }

    // The drawing view's snap points on this floor: transient, never saved,
    // copied or compared.
    TCaSnapPointList& GetSnapPoints() { return FSnapPoints; }
    TCaSnapPointList& GetSecondSnapPoints() { return FSecondSnapPoints; }

    // Tells the project, after the owner check, that the floor is leaving.
    void BeforeRemove(TObject* Sender) override;
    void Assign(TObject* Source) override;
    // Material lists count as equal when both are empty.
    bool Equals(TObject* Other) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "MATERIALLIST": the material list reads it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    void WriteChildren(kvld::TStream* Stream) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    bool SameMaterials(TCaFloor& Other);

    kvld::PageString FZQConcrete;
    kvld::PageString FLBConcrete;
    kvld::PageString FConcrete;
    kvld::PageString FStoneType;
    kvld::PageString FConcType;
    kvld::PageString FTempType;
    TStringList FBluePrintIDPathList;
    TCaMaterialList FMaterialList;
    TCaSnapPointList FSnapPoints;
    TCaSnapPointList FSecondSnapPoints;
};

#pragma once
// A system component set: one entry of a component store, the pattern of a
// component definition (name, code, kind, special code, colour, pictures) with
// its system components. Written inside the store file as "SysComponentSet", or
// as a file of its own (storage GUID + ".xml", element "SysCompSet").
#include "BusiModel/ComponentSets/kvldStorePictures.h"
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/ComponentSets/unCaStoreFolderIntf.h"
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaSysComponent;

class TCaSysComponentSet : public TCaDefaultBaseItemList,
                           public kvld::TGuidFileStorage,
                           public ICaStoreFolder,
                           public ICaCalculate,
                           public ICaNotify {
    KVLD_CLASS(TCaSysComponentSet, TCaDefaultBaseItemList)

public:
    TCaSysComponentSet();
    ~TCaSysComponentSet() override;

    std::string GetCompSpec() const { return FCompSpec.str(); }
    void SetCompSpec(std::string_view Value) { FCompSpec = Value; }
    std::string GetCompCategory() const { return FCompCategory.str(); }
    void SetCompCategory(std::string_view Value) { FCompCategory = Value; }
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    std::string GetSpecialCode() const { return FSpecialCode.str(); }
    void SetSpecialCode(std::string_view Value) { FSpecialCode = Value; }
    TCompSetSoure GetCompSetSoure() const { return FCompSetSoure; }
    void SetCompSetSoure(TCompSetSoure Value) { FCompSetSoure = Value; }
    // The first component's colour, 0 for an empty set.
    int GetCompColor() const;
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    // A set that is not calculated asks each component that is not calculated
    // to calculate; its own flag stays: 0.
    int Calculate() override;
    // Change messages clear the calculated flag; those towards the children go
    // on to every component.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}
    std::string GetStoreFolder() override { return kvld::StoreFolderOf(GetOwner()); }
    std::string GetStorageGUID() const { return GetGUID(); }
    std::filesystem::path GetFileFolder() const { return std::filesystem::path(FFileFolder.str()); }
    // The image pointed at the store folder under the storage GUID.
    TCaComponentImage& GetComponentImage();
    // The three pictures of the set's files in the store folder (read on first
    // use, again after the set is written); nullptr for one without a file.
    kvld::TBitmap32* GetPicture() { return PictureOf(kvld::TComponentPictures::ckPicture); }
    kvld::TBitmap32* GetThumbnail() { return PictureOf(kvld::TComponentPictures::ckThumbnail); }
    kvld::TBitmap32* GetIcon() { return PictureOf(kvld::TComponentPictures::ckIcon); }
    kvld::TBitmap32* PictureOf(kvld::TComponentPictures::TKind Kind);

    TCaSysComponent* GetComponent(int Index) const;
    TCaSysComponent* GetFirstComponent() const { return GetComponent(0); }
    // The set's name: the head of its components' name paths.
    virtual std::string GetComponentNamePath() const { return GetName(); }
    // Renames the set; every component's summary entry is rebuilt.
    void SetName(std::string_view Value) override;
    // A component of that digitizer type ("数字化类型") is in the set.
    bool HasDigitizerType(TDigitizerType Type) const;
    // The set's special code := its name, each component's := the component's.
    void SetSpecialCodesToNames();

    // Only a TCaSysComponent, which the set then owns: appended and told it was
    // inserted; its index (-1 for anything else).
    int Add(TObject* Item) override;
    // The component runs BeforeRemove (it leaves the summary list), then it is freed.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    // Every component leaves the summary list, then all are freed.
    void Clear() override;
    // Inherited, then every component runs BeforeRemove.
    void BeforeRemove(TObject* Sender) override;
    // From another set: kinds, special code, image, storage data (its parent ID
    // the other's GUID) and copies of the components.
    void Assign(TObject* Source) override;
    // From a project definition: name, kinds, special code, image and one
    // system component per template; the set is marked modified.
    void AssignFromComponentSet(TCaComponentSet* Definition);
    bool Equals(TObject*) override { return false; }

    std::string GetElementName() override { return ElementNameOr("SysCompSet"); }
    std::string GetFileName() override { return kvld::TGuidFileStorage::GetFileName(); }
    // The file's folder becomes the file folder, then the file is read: 0, or
    // -1 when it is missing; a malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& File) override;
    // NM CD CS CC CSC CSS SPC, SData, one SysComp per component; the modified
    // flag is cleared.
    int SaveToStream(kvld::TStream* Stream) override;
    // NM, CD, CS, CC and CSC are required (ECaMissingAttribute); GUID of older
    // files is taken into the storage data.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on SysCompSet and SysComponentSet.
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FCompSpec;
    kvld::PageString FCompCategory;
    kvld::PageString FCompSubClass;
    kvld::PageString FSpecialCode;
    kvld::PageString FFileFolder;
    TCaComponentImage FImage;
    kvld::TStorePictures FPictures;
    TCompSetSoure FCompSetSoure = ctSysStore;
    bool FCalculated = false;
};

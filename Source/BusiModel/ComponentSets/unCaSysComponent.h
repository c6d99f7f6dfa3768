#pragma once
// A system component: the pattern of one component of a library definition,
// with its parameter list of default expressions, notes, direction, host
// sub-classes and nested sub-components. A top-level one takes its name and
// kind from its set. Stored as "SysComp" (sub-components as "Item").
#include "BusiModel/ComponentSets/kvldStorePictures.h"
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/ComponentSets/unCaStoreFolderIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaSysComponentSourceIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaComponentStore;
class TCaSysSteelList;
class TCaSysCompSummary;
class TCaSysComponentSet;
class TCaComponent;
class TCaTemplateComponent;

class TCaSysComponent : public TCaBaseComponent, public ICaStoreFolder, public ICaSysComponentSource {
    KVLD_CLASS(TCaSysComponent, TCaBaseComponent)

public:
    TCaSysComponent();
    ~TCaSysComponent() override;

    TCaCompParamList* GetParamList() override { return FParams.get(); }
    TObject* GetSourceParamList() override;
    // Parameters by code: the digitizer type ("数字化类型") and the like.
    std::string ParamExprOf(std::string_view Code) override;
    void SetParamExprOf(std::string_view Code, std::string_view Expr) override;
    std::string GetStoreFolder() override { return kvld::StoreFolderOf(GetOwner()); }
    // The owner when it is a set.
    TCaSysComponentSet* GetOwnerSet() const;
    // The set reached through the owning system components.
    TCaSysComponentSet* GetTopSet() const;
    TCaSysComponent* GetSubComponent(int Index) const;
    // Owned and appended: its index.
    int AddSubComponent(TCaSysComponent* Component);

    // A top-level component answers its set's name, a sub-component its own.
    std::string GetName() const override;
    // A top-level component renames its set (its own stored name stays); a
    // sub-component renames itself.
    void SetName(std::string_view Value) override;
    std::string GetOwnName() const { return FName.str(); }
    void ChangeName(std::string_view Value) { FName = Value; }
    // The set's kinds, through the parent chain; setting them writes the set's
    // and does nothing on a sub-component.
    std::string GetCompSpec() const override;
    std::string GetCompCategory() const override;
    std::string GetCompSubClass() override;
    void SetCompSpec(std::string_view Value) override;
    void SetCompCategory(std::string_view Value) override;
    void SetCompSubClass(std::string_view Value) override;
    // The source of the top set; ctSysStore without one.
    TCompSetSoure GetCompSetSoure() const override;

    // Made (a new GUID text) on first request when empty.
    std::string GetGUID() override;
    std::string GetCompCode() const override { return FCompCode.str(); }
    void SetCompCode(std::string_view Value) { FCompCode = Value; }
    std::string GetSpecialCode() const override { return FSpecialCode.str(); }
    void SetSpecialCode(std::string_view Value) { FSpecialCode = Value; }
    void SetSpecialCodeToName() { FSpecialCode = GetName(); }
    std::string GetNotes() const override { return FNotes.str(); }
    void SetNotes(std::string_view Value) override { FNotes = Value; }
    std::string GetCompModel() const { return FCompModel.str(); }
    void SetCompModel(std::string_view Value) { FCompModel = Value; }
    std::string GetSteelLimbs() const override { return FSteelLimbs.str(); }
    // ---- Steel of the pattern (unCaSysComponentSteel.cpp) ----
    // Owned; written as "SLIST" when it holds items.
    TCaSysSteelList* GetSteelList() const { return FSteelList.get(); }
    // System items first, then shape, other and user items, each kind in order.
    void SortSteelList();
    // The notations of the main-bar parameters "纵筋" and "箍筋" (those of the
    // steel side) fill the steel items through the program's analysers of the
    // component's category and sub-class.
    void ApplyMainSteelNotations();
    // A changed steel parameter other than "箍筋" drops the steel items it made:
    // "侧面纵筋" those of "侧面构造筋" and "侧面受扭筋", another code its own. A
    // "构造柱" keeps its item "构造柱预留筋". Then its notation fills the items
    // again and the list is sorted.
    void ApplySteelParamChange(TCaCompParam* Param);
    // The hoop layout of a limbs code ("444" is read as "0444"): its hoop rows
    // take the place of the items made by parameterized shapes, and the main
    // notations fill them. An empty code changes nothing; a code without a
    // layout keeps the items.
    void SetSteelLimbs(std::string_view Value) override;
    // The same for a code "h/v" of a horizontal and a vertical layout.
    void SetHoopLimbs(std::string_view Value);
    // A ring beam's limbs: the first horizontal hoop figure registered for
    // Notation makes the hoops (in place of those made before, so that a
    // second edit does not double them) and the main notations fill them.
    // False, nothing changed, when no figure is registered for it.
    bool SetRingBeamLimbs(std::string_view Notation);
    std::string GetCustomShapeName() const { return FCustomShapeName.str(); }
    void SetCustomShapeName(std::string_view Value) { FCustomShapeName = Value; }
    TCaCompDirection GetCompDirect() const override { return FDirection; }
    void SetCompDirect(TCaCompDirection Value) override { FDirection = Value; }
    // Parameter "图形颜色" as an integer (0 when none); setting writes it.
    int GetDigitizerColor() const;
    void SetDigitizerColor(int Value);
    // Its own, the "LC" it is saved with.
    std::string GetLocation() override { return FLocation.str(); }
    void SetLocation(std::string_view Value) override { FLocation = Value; }
    // Parameter "描述".
    std::string GetDescription() override;
    void SetDescription(std::string_view Value) override;
    TCaComponentImage& GetImage() { return FImage; }
    // The image pointed at the store folder under the component's GUID.
    TCaComponentImage& GetComponentImage() override;
    // The three pictures the library shows: the component's own files in the
    // store folder under its GUID, and for one it lacks, its set's.
    kvld::TBitmap32* GetPicture() { return PictureOf(kvld::TComponentPictures::ckPicture); }
    kvld::TBitmap32* GetThumbnail() { return PictureOf(kvld::TComponentPictures::ckThumbnail); }
    kvld::TBitmap32* GetIcon() { return PictureOf(kvld::TComponentPictures::ckIcon); }
    kvld::TBitmap32* PictureOf(kvld::TComponentPictures::TKind Kind);

    // "层高" is 1 and found; other names are the parameters' values.
    using TCaBaseComponent::GetVariableValue;
    bool GetVariableValue(std::string_view Name, double& Value);
    // The component itself for a name path without "\" equal to its name
    // (ASCII case ignored), else a sub-component of that name; "a\b" searches
    // the sub-components named a for b.
    TCaSysComponent* FindChildByNamePath(std::string_view Path) override;
    // The inherited search, else the component itself for its own ID text.
    TObject* FindByIDPath(std::string_view Path) override;

    // From another system component: base data, direction, special code, CM
    // text, steel limbs, component code, notes, parameters, image and deep
    // copies of the sub-components. GUID and custom shape name stay.
    void Assign(TObject* Source) override;
    // From a project template (with its notes) or component, recursively.
    void AssignFromTemplate(TCaTemplateComponent* Template);
    // A deep copy of a project component with its sub-components.
    void AssignFromComponent(TCaComponent* Component);
    // Marks the top set's file modified.
    void MarkSetModified();

    // Summary entries, in the summary list of the store at the root (nil or
    // nothing outside a store). The entry that lists the component's GUID.
    TCaSysCompSummary* GetSummary();
    // A parameter is a rule quantity (bill or quota quantity group).
    bool HasSumParam();
    // A component with a rule-quantity parameter is re-filed; Recursive: each
    // sub-component the same way.
    void AddToSummary(bool Recursive);
    // The GUID leaves its entry; an entry left without GUIDs is removed.
    void RemoveFromSummary(bool Recursive);
    // Entering a store that has been read whole files the component tree.
    void AfterInsert(TObject* Sender, int Index) override;
    // Leaving takes the component tree out of the summary list.
    void BeforeRemove(TObject* Sender) override;
    // The summary entry is no longer current: it is rebuilt at once.
    void InvalidateQty(TObject* Param, TObject* Other) override;
    // Re-files the component when its entry is not current; the entry it joins
    // keeps the bill items of the one it left.
    void UpdateQty() override;
    bool GetIsQtyValid() const { return FQtyValid; }

    // Change messages: the component is no longer calculated and its top set's
    // file is modified. Towards the owners the change goes on to a calculated
    // owner, and to the parameter list (towards its parameters) unless it came
    // from there; towards the children it goes to the parameter list.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}

    std::string GetElementName() override { return ElementNameOr("SysComp"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // The element as a document node: NM, CD, CCD, CM, SL and SPC (missing ones
    // empty), CPLIST into the parameter list, SLIST into the steel list, and
    // each Item GUID names the file of a sub-component in the system library's
    // folder (a missing file, or one already being read above, is skipped).
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    // CPLIST is read by the parameter list; Item becomes a sub-component.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on SysComp, Item and CombinSysComp.
    int EndElement(std::string_view Name, int& Action) override;

private:
    // What a copy from a template or a project component takes: the item data,
    // name, codes, steel limbs, direction, parasitic flag, parameters and pictures.
    void AssignDefinitionFrom(TCaBaseComponent& Source, TCaCompParamList* Params, const TCaComponentImage* Image);

    std::unique_ptr<TCaCompParamList> FParams;
    std::unique_ptr<TCaSysSteelList> FSteelList;
    TCaComponentImage FImage;
    kvld::TStorePictures FPictures;
    kvld::PageString FGUID;
    kvld::PageString FCompCode;
    kvld::PageString FSpecialCode;
    kvld::PageString FLocation;
    kvld::PageString FCompModel;
    kvld::PageString FSteelLimbs;
    kvld::PageString FNotes;
    kvld::PageString FCustomShapeName;
    TCaCompDirection FDirection = cdHorizontal;
    bool FQtyValid = true;

    int LoadFromXmlNode(kvld::TXmlNode* Node, std::vector<std::string>& Reading);
    // The parameter's notation through the program's analysers into the steel list.
    void ApplySteelNotationOf(TCaCompParam& Param);
    bool HandleChange(TMessage& Message);
    // The store at the root; nullptr outside one.
    TCaComponentStore* RootStore();
};

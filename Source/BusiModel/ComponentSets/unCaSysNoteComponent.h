#pragma once
// An entry of the note component library: the pattern of a free note component
// with its name, codes, notes, kind and parameter list, but no section shape,
// steel or sub-components. Stored as the element "SysNoteComp".
#include "BusiModel/ComponentSets/unCaStoreFolderIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>

class TCaSysNoteComponent : public TCaBaseComponent, public ICaStoreFolder {
    KVLD_CLASS(TCaSysNoteComponent, TCaBaseComponent)

public:
    TCaSysNoteComponent();
    ~TCaSysNoteComponent() override;

    TCaCompParamList* GetParamList() override { return FParams.get(); }
    std::string GetStoreFolder() override { return kvld::StoreFolderOf(GetOwner()); }

    std::string GetCompCode() const override { return FCompCode.str(); }
    void SetCompCode(std::string_view Value) { FCompCode = Value; }
    std::string GetNotes() const override { return FNotes.str(); }
    void SetNotes(std::string_view Value) override { FNotes = Value; }
    std::string GetCompModel() const { return FCompModel.str(); }
    void SetCompModel(std::string_view Value) { FCompModel = Value; }
    std::string GetSpecialCode() const override { return FSpecialCode.str(); }
    void SetSpecialCode(std::string_view Value) { FSpecialCode = Value; }
    std::string GetLocation() override { return FLocation.str(); }
    void SetLocation(std::string_view Value) override { FLocation = Value; }
    std::string GetCompSpec() const override { return FCompSpec.str(); }
    void SetCompSpec(std::string_view Value) override { SetIfChanged(FCompSpec, Value); }
    std::string GetCompCategory() const override { return FCompCategory.str(); }
    void SetCompCategory(std::string_view Value) override { SetIfChanged(FCompCategory, Value); }
    std::string GetCompSubClass() override { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) override { SetIfChanged(FCompSubClass, Value); }
    TCompSetSoure GetCompSource() const { return FCompSource; }
    void SetCompSource(TCompSetSoure Value) { FCompSource = Value; }
    // Made (a new GUID text) and kept the first time it is asked for while empty.
    std::string GetGUID() override;
    // Parameter "描述".
    std::string GetDescription() override;
    void SetDescription(std::string_view Value) override;
    // Parameter "图形颜色" as an integer, 0 when it is no integer text.
    int GetDigitizerColor() const;
    void SetDigitizerColor(int Value);

    // Stores the name; the base's quantity invalidation does nothing here.
    void SetName(std::string_view Value) override;
    // "层高" (ASCII case ignored) is 1 and found; other names are not variables
    // of a note entry.
    using TCaBaseComponent::GetVariableValue;
    bool GetVariableValue(std::string_view Name, double& Value) const;

    // From another entry: base data, direction, special code, model text, steel
    // limbs, component code, notes, source and parameters; the owner is told it
    // is modified. Location, kind and GUID stay.
    void Assign(TObject* Source) override;
    // Tells an owner that offers the storage interface that it is modified.
    void NotifyOwnerModified(bool Value);
    // Change messages: the entry is no longer calculated and its library is
    // modified; the change goes on to a calculated owner and to the parameter
    // list (towards its parameters) unless it came from there.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}

    std::string GetElementName() override { return "SysNoteComp"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // NM, CD, CCD, CM and NT are required; a missing optional attribute takes
    // its default (COMSRC 1).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // CPLIST clears the parameter list and hands it the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    static void SetIfChanged(kvld::PageString& Field, std::string_view Value)
    {
        if (Field.view() != Value)
            Field = Value;
    }

    std::unique_ptr<TCaCompParamList> FParams;
    kvld::PageString FCompCode;
    kvld::PageString FNotes;
    kvld::PageString FCompModel;
    kvld::PageString FSpecialCode;
    kvld::PageString FLocation;
    kvld::PageString FSteelLimbs;
    kvld::PageString FCompSpec;
    kvld::PageString FCompCategory;
    kvld::PageString FCompSubClass;
    kvld::PageString FGUID;
    TCompSetSoure FCompSource = ctSysStore;
    TCaCompDirection FDirection = cdHorizontal;
};

#pragma once
// The least of a component instance placed on drawing sheets that definitions
// and templates rely on: it is made from a template (name, direction, template
// GUID and ID path, steel shape manager), belongs to one definition, and owns
// its copy of the definition's section shape.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaComponentTemplateLinkIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Steel/unCaSteelParamChangeHookIntf.h"
#include "BusiModel/Steel/unCaSteelShapeManager.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>

class TCaBaseParameterizeShape;
class TCaComponentSet;
class TCaTemplateComponent;

class TCaBluePrintComponent : public TCaBaseComponent,
                              public ICaComponentTemplateLink,
                              public ICaSteelParamChangeHook {
    KVLD_CLASS(TCaBluePrintComponent, TCaBaseComponent)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBluePrintComponent();
    ~TCaBluePrintComponent() override;

    // Name, direction, template GUID and ID path and the steel shape manager of
    // Template; the template link is kept for InitFromTemplate's caller.
    void InitFromTemplate(TCaTemplateComponent* Template);
    // The variant used when a template is applied again.
    virtual void AssignFromTemplate(TCaTemplateComponent* Template) { InitFromTemplate(Template); }
    // Name, direction, template data and a copy of the section shape of another
    // instance; not its definition.
    void Assign(TObject* Source) override;

    TCaComponentSet* GetComponentSetObj() const { return FComponentSet; }
    // Stores the definition (nil clears it).
    void SetComponentSet(TCaComponentSet* Definition) { FComponentSet = Definition; }
    TCaTemplateComponent* GetTemplate() const { return FTemplate; }
    // ICaComponentTemplateLink: the template and the definition.
    TCaBaseComponent* GetLinkedTemplate() override;
    TObject* GetLinkedComponentSet() override;
    std::string GetTemplateGUID() const { return FTemplateGUID.str(); }
    std::string GetTemplateIDPath() const { return FTemplateIDPath.str(); }
    // Drops the template link after an undo; it is found again by ID path.
    void ForgetTemplateCache() { FTemplate = nullptr; }

    TCaBaseParameterizeShape* GetParameterizeShape() const { return FShape.get(); }
    // Takes ownership and frees the old shape.
    void SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape);
    TCaSteelShapeManager& GetSteelShapeManager() { return FSteelShapeManager; }

    // Whether its steel shapes are laid out; until they are, the changes of its
    // section's steel parameters leave them alone.
    bool GetSteelLayout() const { return FSteelLayout; }
    void SetSteelLayout(bool Value) { FSteelLayout = Value; }
    // Whether "截面编辑" changed since the section was laid out.
    bool GetSectionEdited() const { return FSectionEdited; }
    // "箍筋" lays the hoops out again; "截面编辑" marks the section edited;
    // "全部纵筋" of a pillar drops the layout and builds it again.
    void OnSteelParamChanged(std::string_view Code, std::string_view Text) override;

private:
    TCaComponentSet* FComponentSet = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    kvld::PageString FTemplateGUID;
    kvld::PageString FTemplateIDPath;
    // On the ordinary heap: see kvld::THeapChild.
    kvld::THeapChild<TCaBaseParameterizeShape> FShape;
    TCaSteelShapeManager FSteelShapeManager;
    bool FSteelLayout = false;
    bool FSectionEdited = false;
};

#pragma once
// A project answers its definition list through this interface, so that a
// definition finds its equal in another project when it is pasted there; it
// also answers the catalog sub-class object of a kind, to which a definition
// refers, and, as the clipboard project, the floor mapping that pasted
// definitions take.
#include <string_view>

class TCaBaseItem;
class TCaComponentList;
class TCaComponentSetList;
class TObject;

class ICaComponentSetListOwner {
public:
    virtual TCaComponentSetList* GetComponentSetList() const = 0;
    // The catalog's sub-class object of that kind; nullptr when none.
    virtual TObject* FindCompSubClassObj(std::string_view /*Spec*/, std::string_view /*Category*/,
                                         std::string_view /*SubClass*/)
    {
        return nullptr;
    }
    // The floor mapping definitions pasted here take; nullptr for a project
    // that is not the clipboard's.
    virtual TCaBaseItem* GetPasteFloorMapping() { return nullptr; }
    // The project components list, which owns the floor instances of sheet
    // components; nullptr where there is none.
    virtual TCaComponentList* GetPrjComponentList() const { return nullptr; }

protected:
    ~ICaComponentSetListOwner() = default;
};

#pragma once
// A project offers the catalogue of its component kinds through this
// interface; the catalogue's entries find their counterparts in another
// project through it when they are copied there.
class TCaSimpleCompBusiType;

class ICaCompKindCatalogOwner {
public:
    virtual TCaSimpleCompBusiType* GetCompKindCatalog() = 0;

protected:
    ~ICaCompKindCatalogOwner() = default;
};

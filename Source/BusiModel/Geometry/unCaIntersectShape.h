#pragma once
// A placed shape's reference to another placed shape by the other's ID path,
// resolved on demand through the top of the owner chain: the entries of a
// shape's list of intersecting shapes.
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaIntersectShape : public TObject, public IInterfaceRef, public ICaOwner {
    KVLD_CLASS(TCaIntersectShape, TObject)

public:
    TCaIntersectShape() = default;
    TCaIntersectShape(const TCaIntersectShape&) = delete;
    TCaIntersectShape& operator=(const TCaIntersectShape&) = delete;

    TObject* GetSelfObject() override { return this; }

    const std::string& GetIDPath() const { return FIDPath; }
    // A different path drops the cached shape.
    void SetIDPath(std::string_view Text);
    // Drops the cached root; an owner loop is refused.
    void SetOwner(TObject* Owner) override;
    TObject* GetOwner() const override { return FOwner; }

    // The top of the owner chain (ICaOwner links); the object itself when it has
    // no owner, and then searched again on the next call.
    TObject* GetRoot();
    // The shape at IDPath below the root; nullptr when the root offers no ID
    // lookup or nothing lies there. The lookup is asked every time, so that a
    // shape freed since the last answer is never answered.
    TObject* GetShape();
    void SetShape(TObject* Shape) { FShape = Shape; }
    // The referenced shape's sort order; 1000000 without a shape or when it
    // offers no sort order.
    int GetSortOrder();

    // Published-property accessors.
    std::string PropIDPath() const { return FIDPath; }
    void PropSetIDPath(const std::string& Value) { SetIDPath(Value); }

private:
    std::string FIDPath;
    TObject* FOwner = nullptr;
    TObject* FShape = nullptr;
    TObject* FRoot = nullptr;
};

#pragma once
// The elements of a bar figure in drawing order, owned: the digitizer elements
// ("SteelDigitShapeList") and the assistant elements ("SteelAssistantShapeList").
// The topmost element is hit first; selected elements are drawn last by the
// caller, on top.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"

#include <string>
#include <vector>

class TCaSteelStoreShapeList : public TCaPersistentBaseItem, public kvld::THookedEntryList<TCaBaseSteelStoreShape> {
    KVLD_CLASS(TCaSteelStoreShapeList, TCaPersistentBaseItem)

public:
    TCaSteelStoreShapeList() = default;
    ~TCaSteelStoreShapeList() override { ClearEntries(); }

    TCaBaseSteelStoreShape* Items(int Index) const { return EntryAt(Index); }

    virtual void RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY);
    // The selected elements about Center; a centre of exactly (0, 0) turns
    // nothing.
    virtual void RotateSelected(kvld::TGPointF Center, double Angle);
    // From the topmost element down, the first whose HitTest answers a hit.
    virtual TCaBaseSteelStoreShape* FindShapeAt(float X, float Y, float Scale);
    virtual TCaBaseSteelStoreShape* FindShapeHitAt(double X, double Y, float Scale);
    virtual void ClearSelection();

    // ---- IList ----
    // Frees the element and answers the new count.
    int Remove(TObject* Item) override;

    // The unselected elements in order; the selected ones are handed back in
    // Deferred.
    virtual void Draw(kvld::TBitmap32& Bitmap, std::vector<TCaBaseSteelStoreShape*>& Deferred, bool Flag,
                      const kvld::TViewTransform& View);
    void GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const;

    // The item fields, then new elements by the source elements' class names
    // (through the element registry), each assigned from its source.
    void Assign(TObject* Source) override;
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element's ID is a required integer; each child of the list's
    // element kind becomes a new element.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // The element name of the entries and a new entry of the list's kind.
    virtual std::string EntryElementName() const { return {}; }
    virtual TCaBaseSteelStoreShape* NewEntry() { return nullptr; }
};

class TCaSteelStoreDigitShapeList : public TCaSteelStoreShapeList {
    KVLD_CLASS(TCaSteelStoreDigitShapeList, TCaSteelStoreShapeList)

public:
    // A point element that is hit wins over the elements drawn above it;
    // otherwise the topmost element hit.
    TCaBaseSteelStoreShape* FindShapeAt(float X, float Y, float Scale) override;
    std::string GetElementName() override { return "SteelDigitShapeList"; }

protected:
    std::string EntryElementName() const override { return "SteelDigitShape"; }
    TCaBaseSteelStoreShape* NewEntry() override;
};

class TCaSteelStoreAssistantShapeList : public TCaSteelStoreShapeList {
    KVLD_CLASS(TCaSteelStoreAssistantShapeList, TCaSteelStoreShapeList)

public:
    std::string GetElementName() override { return "SteelAssistantShapeList"; }

protected:
    std::string EntryElementName() const override { return "SteelShape"; }
    TCaBaseSteelStoreShape* NewEntry() override;
};

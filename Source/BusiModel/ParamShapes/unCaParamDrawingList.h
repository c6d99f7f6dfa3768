#pragma once
// The factory that makes parameter drawings by class name, the owning list of a
// shape's sketch (written under "PDLIST") and its memento.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/unCaBaseCustomObject.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unClassHash.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseParamDrawing;
class TCaBaseParamDrawingMemenTo;

// Drawing classes by their exact names, in 64 buckets; a later registration of a
// name hides the earlier one until it is removed.
class TCaParamDrawingFactory {
public:
    TCaParamDrawingFactory() : FClasses(64) {}

    void RegisterClass(const kvld::TClassInfo& Class);
    void UnregisterClass(const kvld::TClassInfo& Class);
    const kvld::TClassInfo* FindClass(std::string_view Name);
    // A new drawing of the class registered under Name; nullptr when none is.
    std::unique_ptr<TCaBaseParamDrawing> CreateByName(std::string_view Name);

private:
    TClassHash FClasses;
};

// The single factory, created on first use.
TCaParamDrawingFactory& GetParamDrawingFactory();

class TCaParamDrawingList : public TCaBaseCustomObject, public IList {
    KVLD_CLASS(TCaParamDrawingList, TCaBaseCustomObject)

public:
    TCaParamDrawingList() = default;
    ~TCaParamDrawingList() override;

    // ---- IList: an owning list in drawing order ----
    int Add(TObject* Item) override;
    // Outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}
    // nullptr outside 0..Count-1.
    TCaBaseParamDrawing* GetDrawing(int Index) const;

    // Every drawing in order with the same view; True.
    bool DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    void MoveAll(double DX, double DY);
    // The first drawing whose HitTestAt answers True, else nullptr.
    TCaBaseParamDrawing* FindDrawingAt(int A, int B, int ProbeX, int ProbeY);

    // The owner only.
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }
    // From a drawing list: new drawings made by the source drawings' class names
    // and assigned from them; a class the factory does not know is left out.
    void Assign(TObject* Source) override;
    // "<" tag ">" (tag "PDLIST" without one), every drawing as "PDP", end tag.
    std::string GetElementName() override { return "PDLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A PDP child: its PDTP is required; the drawing is made by that name and
    // reads the element. A name the factory does not know skips the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "PDLIST" or "PDSLIST".
    int EndElement(std::string_view Name, int& Action) override;

private:
    // Takes over a drawing at Index (outside 0..Count: at the end).
    void Place(int Index, std::unique_ptr<TCaBaseParamDrawing> Drawing);

    std::vector<std::unique_ptr<TCaBaseParamDrawing>> FItems;
};

// The undo state of a drawing list: one memento per drawing, in order; restoring
// makes the list again of the saved kinds in the saved order.
class TCaParamDrawingListMemenTo : public TCaBaseItemMemoTo,
                                   public kvld::TMementoChildren<TCaBaseParamDrawingMemenTo> {
    KVLD_CLASS(TCaParamDrawingListMemenTo, TCaBaseItemMemoTo)

public:
    TCaParamDrawingListMemenTo() = default;
    ~TCaParamDrawingListMemenTo() override;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

protected:
    // Only drawing mementos are taken (Add answers -1 for others).
    TCaBaseParamDrawingMemenTo* AdoptChild(TObject* Item) override;
};

namespace kvld {

// Registers the line, cross, area, arrow, dashed line, point marker, arc, note,
// circle, dimension and pile symbol in the drawing factory; called at start-up and
// in the set-up of tests, paired with the unregistration.
void RegisterParamDrawingClasses();
void UnregisterParamDrawingClasses();

} // namespace kvld

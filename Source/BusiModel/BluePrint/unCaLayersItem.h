#pragma once
// The remembered state of the layers of a CAD drawing shown behind a sheet, by
// layer name, so that a layer state can be copied back to the drawing.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// The platform's "no colour" value.
inline constexpr std::int32_t clNone = 0x1FFFFFFF;

// A layer of the CAD drawing as the drawing sheets' CAD layer reads it.
class ICadLayer {
public:
    virtual std::string GetName() const = 0;
    virtual std::int32_t GetColor() const = 0;
    virtual bool GetFrozen() const = 0;
    virtual bool GetIsPlotting() const = 0;
    virtual bool GetVisible() const = 0;

protected:
    ~ICadLayer() = default;
};

} // namespace kvld

// One layer; its name is the item's Name. View state of the sheet, as the
// CAD drawing's own layer flags are: kept outside the undo pages, so that
// showing and hiding layers between the undo steps neither records a step
// nor writes a page a later undo would find changed.
class TCaLayersItem : public TCaBaseItem {
    KVLD_CLASS(TCaLayersItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    std::int32_t GetColor() const { return FColor; }
    void SetColor(std::int32_t Value) { FColor = Value; }
    bool GetFrozen() const { return FFrozen; }
    void SetFrozen(bool Value) { FFrozen = Value; }
    bool GetIsPlotting() const { return FIsPlotting; }
    void SetIsPlotting(bool Value) { FIsPlotting = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }

    // From another layers item: the name and the four states.
    void Assign(TObject* Source) override;

private:
    std::int32_t FColor = kvld::clNone;
    bool FFrozen = false;
    bool FIsPlotting = false;
    bool FVisible = false;
};

class TCaLayersItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaLayersItemList, TCaDefaultBaseItemList)

public:
    // From another layers item list: new copies of its entries, in order.
    void Assign(TObject* Source) override;
    // Deletes the entries from the last to the first.
    void Clear() override;

    TCaLayersItem* GetLayer(int Index) const;
    // The first entry with exactly this name (case counts), nullptr when none.
    TCaLayersItem* FindByName(std::string_view Name) const;
    // The entry of the item's name takes its four states; False when the item is
    // missing, the list is empty or no entry has the name.
    bool UpdateFromLayersItem(const TCaLayersItem* Item);
    // The same for a layer of the CAD drawing.
    bool UpdateFromCadLayer(const kvld::ICadLayer* Layer);
    // Shows or hides every entry; False (nothing done) for an empty list.
    bool SetAllVisible(bool Value);
};

#pragma once
// The saved state of the axis-net list: the list's own item fields and one net
// memento per net, owned here. The axis-net dialog finds the saved state of a
// net by its ID; restoring writes back only the list's own fields.
#include "BusiModel/AxisNet/unCaBaseAxisNetMemento.h"
#include "BusiModel/Foundation/kvldMementoChildren.h"

#include <string_view>

class TCaBaseAxisNetListMemenTo : public TCaBaseItemMemoTo, public kvld::TMementoChildren<TCaBaseAxisNetMemenTo> {
    KVLD_CLASS(TCaBaseAxisNetListMemenTo, TCaBaseItemMemoTo)

public:
    TCaBaseAxisNetListMemenTo() = default;

    // The list's fields, then, from an axis-net list, one net memento per net
    // in order (those saved before are dropped).
    void SaveState(TObject* List) override;
    // Only the list's own fields; the net mementos stay.
    void RestoreState(TObject* List) override;
    // The first net memento whose saved ID, as a decimal integer, is ID.
    TCaBaseAxisNetMemenTo* FindByID(std::string_view ID) const;

    // Anything but a net memento is not inserted.
    void Insert(int Index, TObject* Item) override;

protected:
    TCaBaseAxisNetMemenTo* AdoptChild(TObject* Item) override;
};

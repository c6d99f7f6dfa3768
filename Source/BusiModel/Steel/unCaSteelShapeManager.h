#pragma once
// The steel shapes of a section, owned by templates and placed instances. The
// bars and hoops it draws come with the steel shapes themselves; kept here are
// what the templates use: copying from another manager, rebuilding on request,
// the flag that says whether setting "全部纵筋" clears "箍筋" and "肢数", and its
// memento; and the hoops that a placed instance lays out again when its hoop
// notation changes.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaSteelShapeManager : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelShapeManager, TCaPersistentBaseItem)
    // Lives where its owner lives.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelShapeManager() = default;

    // Whether setting "全部纵筋" empties "箍筋" and "肢数".
    bool GetAllLongClearsHoops() const { return FAllLongClearsHoops; }
    void SetAllLongClearsHoops(bool Value) { FAllLongClearsHoops = Value; }
    // Asks for the shapes to be built again; Forced rebuilds hand-edited ones too.
    void Rebuild(bool Forced);
    int GetRebuildCount() const { return FRebuildCount; }
    // Lays the hoops out again for the hoop notation HoopSteel ("A8@100/200(2)").
    void RebuildHoops(std::string_view HoopSteel);
    std::string GetHoopSteel() const { return FHoopSteel.str(); }
    int GetHoopRebuildCount() const { return FHoopRebuildCount; }

    // From another manager: the flag.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // <SSM ACH=".."></SSM>
    std::string GetElementName() override { return "SSM"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ACH, "F" when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    friend class TCaSteelShapeManagerMemenTo;
    bool FAllLongClearsHoops = false;
    int FRebuildCount = 0;
    // Not stored: the hoops are laid out again from their parameter.
    kvld::PageString FHoopSteel;
    int FHoopRebuildCount = 0;
};

class TCaSteelShapeManagerMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaSteelShapeManagerMemenTo, TCaMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FAllLongClearsHoops = false;
};

#pragma once
// The cases under which the standard steel store files its bar figures: bend
// cases (弯折情况), each with its hook cases (弯钩情况). In both lists the case
// "其它" stays last. Stored in the store's file as
//   <TypeList HL ID><BendedList><Bended Code><Kink Code></Kink>..</Bended>..</BendedList></TypeList>
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <memory>
#include <string>
#include <string_view>

class TCaSteelKink : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelKink, TCaPersistentBaseItem)

public:
    TCaSteelKink() = default;
    std::string GetElementName() override { return "Kink"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int EndElement(std::string_view Name, int& Action) override;
};

// What the bend-case and hook-case lists share.
class TCaSteelCaseList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSteelCaseList, TCaDefaultBaseItemList)

public:
    TCaSteelCaseList() = default;

    // The entry of exactly that code (an empty code stands for "其它"), made
    // and appended when missing; "其它" is then moved to the end.
    TCaBaseItem* FindOrAddCase(std::string_view Code);
    // Exact code; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Code in any letter case; nullptr when none.
    TCaBaseItem* FindCase(std::string_view Code) const;
    // Empty out of range.
    std::string CodeAt(int Index) const;
    // The first entry of that code in any letter case; nothing when none.
    void RemoveByCode(std::string_view Code);

protected:
    virtual std::unique_ptr<TCaBaseItem> NewCase() = 0;
};

class TCaSteelKinkList : public TCaSteelCaseList {
    KVLD_CLASS(TCaSteelKinkList, TCaSteelCaseList)

public:
    TCaSteelKinkList() = default;
    TCaSteelKink* FindOrAdd(std::string_view Code);
    TCaSteelKink* FindByCode(std::string_view Code) const;
    TCaSteelKink* Kinks(int Index) const { return dynamic_cast<TCaSteelKink*>(GetItem(Index)); }

protected:
    std::unique_ptr<TCaBaseItem> NewCase() override;
};

class TCaSteelBended : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelBended, TCaPersistentBaseItem)

public:
    TCaSteelBended();
    ~TCaSteelBended() override;
    TCaSteelKinkList* GetKinkList() const { return FKinks.get(); }

    std::string GetElementName() override { return "Bended"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "Kink" is a new hook case, appended as read.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    std::unique_ptr<TCaSteelKinkList> FKinks;
};

class TCaSteelBendedList : public TCaSteelCaseList {
    KVLD_CLASS(TCaSteelBendedList, TCaSteelCaseList)

public:
    TCaSteelBendedList() = default;
    TCaSteelBended* FindOrAdd(std::string_view Code);
    TCaSteelBended* FindByCode(std::string_view Code) const;
    TCaSteelBended* Bendeds(int Index) const { return dynamic_cast<TCaSteelBended*>(GetItem(Index)); }
    // The hook case of the bend case found in any letter case.
    void RemoveKink(std::string_view BendCode, std::string_view KinkCode);

    std::string GetElementName() override { return "BendedList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "Bended" is a new bend case, appended as read: no merging.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    std::unique_ptr<TCaBaseItem> NewCase() override;
};

class TCaSysSteelBusiType : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSysSteelBusiType, TCaPersistentBaseItem)

public:
    TCaSysSteelBusiType();
    ~TCaSysSteelBusiType() override;

    TCaSteelBendedList* GetSteelBendedList() const { return FBendeds.get(); }
    // A bend case of exactly that code unless one exists.
    void AddBended(std::string_view Code);
    // Under the bend case found in any letter case (made when missing); nothing
    // for an empty bend code.
    void AddKink(std::string_view BendCode, std::string_view KinkCode);

    std::string GetElementName() override { return "TypeList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Only "BendedList" is read; the type list is done at the end of "TypeList".
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    std::unique_ptr<TCaSteelBendedList> FBendeds;
};

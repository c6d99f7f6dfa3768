#pragma once
// The steel data of a foundation beam: the girder labels of a beam, with the
// foundation-beam bar kinds, and the sheet steel shapes drawn for the beam
// ("SSIL") and its additional ones ("ASSIL") as name=ID-path lists.
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Steel/unCaGirderCompSteelData.h"

class TCaJCLCompSteelData : public TCaGirderCompSteelData {
    KVLD_CLASS(TCaJCLCompSteelData, TCaGirderCompSteelData)

public:
    TCaJCLCompSteelData();
    ~TCaJCLCompSteelData() override;

    static std::span<const std::string_view> GetJCLSteelKinds();
    std::span<const std::string_view> GetSteelKinds() const override { return GetJCLSteelKinds(); }

    TStringList& GetSteelShapeList() { return FSteelShapeList; }
    TStringList& GetAdditionalSteelShapeList() { return FAdditionalSteelShapeList; }

    // The sheet steel shapes of both lists leave their sheets with the data.
    void BeforeRemove(TObject* Sender) override;

    // ---- Element "SD": the base attributes, then SSIL and ASSIL ----
    std::string GetXmlAttributes() override;
    // SSIL and ASSIL are optional: without them the lists stay empty.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    TStringList FSteelShapeList;
    TStringList FAdditionalSteelShapeList;
};

// The foundation-beam data under the component word "基础工程"; and back.
void RegisterJCLSteelDataClasses();
void UnregisterJCLSteelDataClasses();

#pragma once
// The pillar's attributes as the recognition commands by name and by point
// take them from the form "识别柱": the name, the section ("b*h" or one
// diameter) and the bar notations. The form is the program's (a Qt window);
// the commands reach it through IPillarAttributeForm, and it reaches its
// command through IPillarAttributeCommand. Without an installed form the
// commands work on a form that only keeps the texts.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaComponentSet;

namespace kvld {

// The boxes of the form, in its order.
enum TPillarAttribute : std::size_t {
    paName,
    paSize,
    paAllLongSteel,
    paCorSteel,
    paBSizeSteel,
    paHSizeSteel,
    paHoopSteel,
    paSteelLimbs,
    paCount
};
using TPillarAttributeTexts = std::array<std::string, paCount>;

// The recognition command as the form reaches it.
class IPillarAttributeCommand {
public:
    virtual ~IPillarAttributeCommand() = default;
    // Only the by-name command looks the confirmed name up and recognises at once.
    virtual bool IsByName() const = 0;
    virtual bool FindPillarByName(std::string_view Name) = 0;
    // Empties the boxes other than the name.
    virtual void ClearFields() = 0;
    virtual void RunConfirmed() = 0;
    // "取消" or closing the form.
    virtual void CloseByForm() = 0;
};

// The form as a command drives it.
class IPillarAttributeForm {
public:
    virtual ~IPillarAttributeForm() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // What the boxes hold now.
    virtual TPillarAttributeTexts GetTexts() const = 0;
    virtual void SetTexts(const TPillarAttributeTexts& Texts) = 0;
    // The form's "确定": its checks, its messages, then what IPillarAttributeCommand is asked.
    virtual void Confirm() = 0;
};

using TPillarAttributeFormFactory = std::function<std::unique_ptr<IPillarAttributeForm>(IPillarAttributeCommand&)>;
// The program installs its form; an empty factory restores the text-only one.
void SetPillarAttributeFormFactory(TPillarAttributeFormFactory Factory);
std::unique_ptr<IPillarAttributeForm> CreatePillarAttributeForm(IPillarAttributeCommand& Command);

// The steel parameter of a steel box; empty for the name and the section.
std::string_view PillarSteelParamOf(TPillarAttribute Attribute);
// The section "b*h" and the six bar boxes from the definition's section (the
// name untouched); all emptied without a definition.
void LoadPillarAttributes(const TCaComponentSet* Set, TPillarAttributeTexts& Texts);
// The filled boxes into the section's steel parameters: all bars clear the
// corner and side bars, corner or side bars clear all bars.
void StorePillarAttributes(const TPillarAttributeTexts& Texts, TCaComponentSet& Set);
// The same on the form's boxes: the name box takes the label.
void ClearFormAttributes(IPillarAttributeForm& Form);
void LoadFormAttributes(IPillarAttributeForm& Form, std::string_view Label, const TCaComponentSet* Set);
// The numbers before and after the first "*"; false without "*".
bool SplitSectionSize(std::string_view Size, double& B, double& H);

} // namespace kvld

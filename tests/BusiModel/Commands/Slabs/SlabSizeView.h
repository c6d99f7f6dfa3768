/*
 * Answers the slab size questions without opening a box: each call is appended to Calls as text
 * and then answered from an optional field that the test fills beforehand. A field without a value
 * makes the call return false and leaves the caller's variables as they were. An answer is not
 * used up, so repeated questions get the same one until the test changes it.
 */
#pragma once
// A recording view that answers the slab size boxes with prepared values.
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"

#include <optional>
#include <string>
#include <utility>

namespace kvld::test {

class TSlabSizeView : public TRecordingImageForm, public ICaSlabSizeDialogs {
public:
    // The answers; nullopt stands for Cancel.
    std::optional<double> SlabRadius;
    std::optional<std::string> OpeningRadius;
    std::optional<std::pair<std::string, std::string>> OpeningSize;

    bool AskSlabRadius(double& Radius) override
    {
        Calls.emplace_back("AskSlabRadius");
        if (SlabRadius)
            Radius = *SlabRadius;
        return SlabRadius.has_value();
    }
    bool AskOpeningRadius(const std::string& Caption, const std::string& Prompt, std::string& Value) override
    {
        Calls.push_back("AskOpeningRadius " + Caption + " " + Prompt);
        if (OpeningRadius)
            Value = *OpeningRadius;
        return OpeningRadius.has_value();
    }
    bool AskOpeningSize(const std::string& Caption, const std::string& Prompt, int MaxLength, std::string& Length,
                        std::string& Width) override
    {
        // The parts are joined by single blanks with the length limit last: caption "A", prompt
        // "B" and limit 5 are recorded as "AskOpeningSize A B 5".
        Calls.push_back("AskOpeningSize " + Caption + " " + Prompt + " " + std::to_string(MaxLength));
        if (OpeningSize)
            std::tie(Length, Width) = *OpeningSize;
        return OpeningSize.has_value();
    }
};

} // namespace kvld::test

#pragma once
// The check of a text typed into a girder label field: bar notations by the
// steel analyses of the girder's kind, the in-situ bottom-bar layouts and the
// limb count. An accepted value is left in its normal form; a refusal
// leaves the message to show. Other fields pass after trimming.
#include <string>
#include <string_view>

class TObject;

class TCaGirderLabelValidCheck {
public:
    // The field (code, any case) of the component's label; Value normalised.
    bool CheckField(std::string_view Field, TObject* Component, std::string& Message, std::string& Value);
    // An in-situ bottom-bar text: one of the layouts 4C20, 2C20+2C22,
    // 4C20+2C22 4/2, 4C22(-1), 4C22 3/(-1) ..., then the bar notation check.
    bool CheckInSituBars(TObject* Component, std::string& Value, std::string& Message);

    const std::string& GetCategory() const { return FCategory; }
    const std::string& GetSubClass() const { return FSubClass; }

private:
    void SetCheckedComponent(TObject* Component);
    bool CheckBarNotation(std::string_view Field, std::string& Value, std::string& Message);
    bool CheckErectionSteel(std::string& Value, std::string& Message);
    bool CheckLimbs(std::string& Value, std::string& Message);
    bool CheckSteel(std::string& Value, std::string& Message, std::string_view Kind);

    std::string FCategory;
    std::string FSubClass;
};

// The program's one label check.
TCaGirderLabelValidCheck& GetGirderLabelValidCheck();

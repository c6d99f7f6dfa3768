#pragma once
// The input boxes the slab and slab-opening commands ask for their sizes.
// The view that hosts a command answers them when it offers this interface
// (reached from the command's view by dynamic_cast), else the boxes the
// board's form gave for its mediator (kvld::SetSlabSizeDialogs); without either no box opens and the click
// creates nothing.
#include <string>

class ICaSlabSizeDialogs {
public:
    // The general number box "请输入半径" / "半径(单位mm):" (at most 20
    // characters, no more than 1000000); true on OK with the number typed.
    virtual bool AskSlabRadius(double& Radius) = 0;
    // The round opening box prepared with Caption and Prompt; true on OK with
    // the text of its evaluated value.
    virtual bool AskOpeningRadius(const std::string& Caption, const std::string& Prompt, std::string& Value) = 0;
    // The rectangle opening box prepared with Caption and Prompt, texts at
    // most MaxLength long; true on OK with the texts of both evaluated values.
    virtual bool AskOpeningSize(const std::string& Caption, const std::string& Prompt, int MaxLength,
                                std::string& Length, std::string& Width) = 0;

protected:
    ~ICaSlabSizeDialogs() = default;
};

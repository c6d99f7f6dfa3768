/*
 * Stands in for the parameter grid's dialogs so that a test can run without a modal window. A test
 * sets the answer fields, hands the object to the editor and triggers a "..." button; the method
 * called appends one line to FCalls and returns the matching field. Answers are not used up, so
 * repeated calls get the same one until the test changes it.
 */
#pragma once
// The "..." dialogs of the parameter grid answered from a script: each call is
// recorded with what it was started with, and answers the prepared choice
// (none: cancelled).
#include "Forms/Properties/kvldPropEditorDialogs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvld::test {

struct TScriptedPropDialogs : IPropEditorDialogs {
    std::vector<std::string> FCalls;
    std::optional<THoopTypeChoice> FHoopType;
    std::optional<THoopLimbsChoice> FHoopLimbs;
    std::optional<int> FLimbLayout;
    // An engaged optional holding a null pointer is a different answer from an empty optional,
    // which means cancelled. The pointer is not owned here.
    std::optional<TCaPictureSet*> FPictureSet;

    std::optional<THoopTypeChoice> HoopSteelSetting(std::string_view Category, std::string_view SubClass) override
    {
        FCalls.push_back("其他箍筋类型设置 " + std::string(Category) + " " + std::string(SubClass));
        return FHoopType;
    }
    std::optional<THoopLimbsChoice> ChooseHoopSteel(std::string_view Limbs, int BFigure, int HFigure) override
    {
        FCalls.push_back("选择箍筋 " + std::string(Limbs) + " " + std::to_string(BFigure) + " " +
                         std::to_string(HFigure));
        return FHoopLimbs;
    }
    std::optional<int> SelectLimbs(std::string_view Limbs, int BFigure) override
    {
        // Title and arguments are joined by single spaces: limbs "2" with figure 2 is recorded as
        // "肢数布置 2 2".
        FCalls.push_back("肢数布置 " + std::string(Limbs) + " " + std::to_string(BFigure));
        return FLimbLayout;
    }
    std::optional<TCaPictureSet*> SelectPictureSetNo(std::string_view Category, std::string_view SubClass,
                                                     std::string_view AtlasName, std::string_view ShapeName) override
    {
        FCalls.push_back("选择图集编号 " + std::string(Category) + " " + std::string(SubClass) + " " +
                         std::string(AtlasName) + " " + std::string(ShapeName));
        return FPictureSet;
    }
    // Makes the section editor when set; none otherwise.
    std::function<std::unique_ptr<ISectionEditor>()> FSectionEditor;

    std::unique_ptr<ISectionEditor> CreateSectionEditor() override
    {
        FCalls.push_back("截面编辑");
        // Calling an empty std::function would throw, so an unset factory gives a null editor
        // instead.
        return FSectionEditor ? FSectionEditor() : nullptr;
    }
};

} // namespace kvld::test

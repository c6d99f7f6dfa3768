#pragma once
// The shipped file "扣减计算相关参数.xml" of "系统数据", read into the program-wide
// deduction-calculation parameter table at start-up. The root
// DeductionCalcParamList holds Item elements, each with a CategoryList of
// Category (Code) elements, whose SubClassList names sub-classes (SubClass,
// Code), and a ParamList of Param (Code) elements. Every entry also lists the
// codes "底标高", "顶标高" and "线宽".
#include <filesystem>

namespace kvld {

class TKindParamCodeTable;

inline constexpr const char* kDeductionCalcParamFileName = "扣减计算相关参数.xml";

// Clears the table and reads File: one table entry per category and sub-class
// of an item; a category without sub-classes stands for all of its sub-classes.
// Answers 0, or -1 when the file does not exist (the table stays empty); a file
// that is no well-formed XML raises EReadError.
int LoadDeductionCalcParamFile(TKindParamCodeTable& Table, const std::filesystem::path& File);

} // namespace kvld

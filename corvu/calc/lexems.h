#pragma once

namespace CorvuCalc {

/// The codes of lexems. A lexem of one character has that character's code.
enum TLexem : int {
    lxEnd,
    lxComment, ///< only from SlackyNext
    lxError,   ///< only from SlackyNext
    lxIdentifier,
    lxInteger,
    lxNumber,
    lxString,

    lxArrow = 128,
    lxIncrement,
    lxDecrement,
    lxShl,
    lxShr,
    lxLessEqual,
    lxMoreEqual,
    lxNotEqual,
    lxEqual,
    lxLogicalAnd,
    lxLogicalOr,
    lxAssignAdd,
    lxAssignSubtract,
    lxAssignMultiply,
    lxAssignDivide,
    lxAssignModulo,
    lxAssignShl,
    lxAssignShr,
    lxAssignAnd,
    lxAssignOr,
    lxAssignXor,

    // The type names stand in the order of TElementaryType.
    lxTypeVoid,
    lxTypeBool,
    lxTypeInt,
    lxTypeFloat,
    lxTypeString,
    lxReturn,
    lxIf,
    lxElse,
    lxFor,
    lxWhile,
    lxDo,
    lxSwitch,
    lxCase,
    lxDefault,
    lxBreak,
    lxContinue,
};

} // namespace CorvuCalc

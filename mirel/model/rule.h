#pragma once

#include "platform/cstring.h"

class TOperation;
class TSequence;

/// The dispatching rules, in the order of their commands.
enum class ERule { ATCS, EDD, MS, FCFS, LPT, SPT, WSPT, CR };

inline constexpr ERule kAllRules[] = {ERule::ATCS, ERule::EDD, ERule::MS,   ERule::FCFS,
                                      ERule::LPT,  ERule::SPT, ERule::WSPT, ERule::CR};

/// Such as "EDD".
CString GetRuleShortName(ERule rule);

/// How the rule ranks the operation as the next one of the sequence: the smallest value goes first. A
/// division by zero gives an infinity or a NaN.
double GetPriority(ERule rule, const TOperation& operation, const TSequence& sequence);

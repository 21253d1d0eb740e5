#pragma once

// The keys and indents of the workspace files. A record of a job, workcenter, machine or schedule starts
// with the key `TID::GetKindName`.

inline constexpr int kFieldIndent = 2;
inline constexpr int kInnerIndent = 4;

inline constexpr char kKeyComment[] = "Comment";
inline constexpr char kKeyColor[] = "RGB";
inline constexpr char kKeyRelease[] = "Release";
inline constexpr char kKeyDue[] = "Due";
inline constexpr char kKeyWeight[] = "Weight";
inline constexpr char kKeyStatus[] = "Status";
inline constexpr char kKeySetup[] = "Setup";
inline constexpr char kKeyOperation[] = "Oper";
inline constexpr char kKeyTime[] = "Time";

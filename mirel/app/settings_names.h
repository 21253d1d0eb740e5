#pragma once

/// The sections and entries of the application's own settings.
namespace Setting {

// Machine-wide
inline constexpr char kVital[] = "Vital";
inline constexpr char kPluginRoot[] = "Algorithms";
inline constexpr char kVendor[] = "Company";
/// Set once the default plug-ins have been listed, so that an emptied list stays empty.
inline constexpr char kInstalled[] = "Installed";

inline constexpr char kView[] = "View";
inline constexpr char kFace[] = "Face";
inline constexpr char kSize[] = "Size";
inline constexpr char kJobSort[] = "Job Sort";
inline constexpr char kScheduleSort[] = "Sch Sort";
inline constexpr char kObjective[] = "Objective";
inline constexpr char kConfirm[] = "Confirm";

/// The main window's place.
inline constexpr char kPlacement[] = "Settings";
inline constexpr char kLeft[] = "X";
inline constexpr char kTop[] = "Y";
inline constexpr char kWidth[] = "CX";
inline constexpr char kHeight[] = "CY";
inline constexpr char kState[] = "State";

enum EState : int { kMinimized, kNormal, kMaximized };

} // namespace Setting

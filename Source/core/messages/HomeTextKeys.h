#pragma once

/// The numbered families of the home window's string tables: the Reading Mode explanations
/// of the table "Wizard" ("exp00" to "exp36") and the tips of the day of the table "Tips"
/// ("tip00" to "tip31").
namespace HomeTextKeys {

inline constexpr const char* kWizardTable = "Wizard";
inline constexpr const char* kExpertFormat = "exp%02d";
inline constexpr int kExpertCount = 37; // exp00, the general text, and one per hot spot

inline constexpr const char* kTipsTable = "Tips";
inline constexpr const char* kTipFormat = "tip%02d";
inline constexpr int kTipCount = 32;

} // namespace HomeTextKeys

#pragma once

/// Keys of the "Wizard" string table: the texts of the home window. The help texts of the
/// Admin tab's rows ("msg240" to "msg318") are named by the administrator task lists, each row
/// carrying its own key.
namespace WizardKeys {

/// The table these keys belong to.
inline constexpr const char* kTable = "Wizard";

} // namespace WizardKeys

#pragma once

#include <QObject>

#include <memory>

class PresetOptionsMenu;
class QMenuBar;
class QWidget;
class SelectCustomOptionsPanel;

/// The controller's preset menu group: the defaults, the productivity and the two education
/// submenus of built-in presets, and the custom option chooser. Each replaces the user's
/// whole reading options and tells the reading window (PresetOptionsMenu).
class PresetMenuCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetMenuCommands)

public:
    /// Connects the Presets menu of the menu bar; the chooser belongs to window.
    PresetMenuCommands(QWidget* window, QMenuBar* menu, QObject* parent = nullptr);
    ~PresetMenuCommands() override;

    void originalOptionSettings();
    void productivityModeSettings(int tag);
    void educationHighlightModeSettings(int tag);
    void educationNonHighlightModeSettings(int tag);
    /// Runs the custom option chooser.
    void customOptionSettings();

    PresetOptionsMenu& model() { return *mMenu; }
    SelectCustomOptionsPanel* selectCustomOptionsPanel() const { return mSelectCustomOptionsPanel; }

private:
    std::unique_ptr<PresetOptionsMenu> mMenu;
    SelectCustomOptionsPanel* mSelectCustomOptionsPanel;
};

#pragma once

#include <QObject>

#include <functional>

class MiscellaneousOptionsPanel;
class MiscellaneousOptionsVeskPanel;
class QWidget;

/// The administrator's site options command (task code 1034): after the administrator check
/// it runs the site options dialog of the edition, the reduced one in the single-user
/// edition. The dialogs are made once, over the window, for the whole run.
class SiteOptionsCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteOptionsCommand)

public:
    using Gate = std::function<bool()>;

    static constexpr int kMiscellaneousOptions = 1034;

    SiteOptionsCommand(QWidget* window, int edition, Gate gate, QObject* parent = nullptr);
    ~SiteOptionsCommand() override;

    /// Registers the command with the task dispatcher, until this object goes.
    void registerTasks();
    void miscellaneousOptions();

    MiscellaneousOptionsPanel* miscellaneousOptionsPanel() const { return mMiscellaneousOptionsPanel; }
    MiscellaneousOptionsVeskPanel* miscellaneousOptionsVeskPanel() const { return mMiscellaneousOptionsVeskPanel; }

private:
    QWidget* mWindow;
    int mEdition;
    Gate mGate;
    MiscellaneousOptionsPanel* mMiscellaneousOptionsPanel = nullptr;
    MiscellaneousOptionsVeskPanel* mMiscellaneousOptionsVeskPanel = nullptr;
    bool mRegistered = false;
};

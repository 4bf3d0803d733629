#pragma once

#include "training/speed/TextPace.h"

#include <QDialog>

#include <memory>
#include <string>

class DrillSessionInfoDetailPanel;
class DrillSessionSpeedOverridePanel;
class QButtonGroup;
class QLabel;
class QPushButton;
struct DrillEntry;

/// Before each drill session: which session comes and at which speed, the choice between the
/// suggested and the manual speed, the session's details, Begin and Abort.
class DrillSessionInfoPanel final : public QDialog {
    Q_OBJECT

public:
    explicit DrillSessionInfoPanel(QWidget* parent = nullptr);
    ~DrillSessionInfoPanel() override;

    /// Session number from 1. Selects the suggested speed again; the manual-speed row is
    /// locked when the site does not allow a manual speed.
    void initialize(const DrillEntry& drill, int session, const std::string& setName, bool isSpeaking);
    /// The sessions to come show the clipboard's text rather than their drill texts, so a
    /// speed in characters cannot be told in the words of the text; until set back.
    void setUsesClipboard(bool clipboard) { m_bClipboard = clipboard; }
    bool aborted() const { return m_bAbort; }
    /// True when the manual-speed row is selected.
    bool override() const;

    DrillSessionSpeedOverridePanel* overridePanel() const { return mDrillSessionSpeedOverridePanel; }
    DrillSessionInfoDetailPanel* detailPanel() const { return mDrillSessionInfoDetailPanel; }

    void BeginDrillButton();
    void AbortDrillButton();
    void SetManualSpeedButton();
    void SessionDetailsButton();
    void setSpeedTextSuggested(bool suggested);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    /// Reads the words and letters of the text the session will show, when it is known
    /// beforehand; once a showing of the dialog, as the text cannot change while it is up.
    TextPace readSessionPace() const;

    QLabel* mDrillSessionTxt;
    QLabel* mSpeedTxt;
    QButtonGroup* mSpeedTypeMatrix;
    QPushButton* mAbortButton;
    QPushButton* mBeginDrillButton;
    QPushButton* mSetManualSpeedButton;
    QPushButton* mSessionDetailButton;
    DrillSessionInfoDetailPanel* mDrillSessionInfoDetailPanel;
    DrillSessionSpeedOverridePanel* mDrillSessionSpeedOverridePanel;
    std::unique_ptr<DrillEntry> m_drill;
    int m_nSession = 0;
    std::string m_nsSetName;
    bool m_bAbort = false;
    bool m_bSpeaking = false;
    bool m_bClipboard = false;
    TextPace mPace; // of the session shown
};

#pragma once

#include "platform/text/MacRomanText.h"
#include "training/ui/results/PanelModalRun.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class ViewFilterOptionsPanel;

/// The base reading speeds of a class or of every user, a line a user, each computed from
/// the user's results under the site's rule. The view filter can be opened from it; the
/// report does not depend on it.
class ViewTestResultsOnlyPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewTestResultsOnlyPanel)

public:
    explicit ViewTestResultsOnlyPanel(QWidget* parent = nullptr);
    ~ViewTestResultsOnlyPanel() override;

    /// Shows the title and the report of the users, in order.
    void initializeWithDescription(const std::string& description, const std::vector<std::string>& userList);

    /// Runs the report modally until Done; it is then ordered out.
    void runModal();

    void DoneButton();
    void FilterOptionsButton();

    /// The report as built: Mac Roman lines ending in carriage returns.
    const platform::MacRomanText& reportText() const { return mReport; }
    QLabel* titleText() const { return mTitleTxt; }
    QTextEdit* textView() const { return mTextView; }
    ViewFilterOptionsPanel* viewFilterOptionsPanel() const { return mViewFilterOptionsPanel; }
    QPushButton* filterOptionsButton() const { return mFilterOptionsButton; }
    QPushButton* doneButton() const { return mDoneButton; }

protected:
    void reject() override { DoneButton(); }

private:
    QLabel* mTitleTxt;
    QTextEdit* mTextView;
    ViewFilterOptionsPanel* mViewFilterOptionsPanel;
    QPushButton* mFilterOptionsButton;
    QPushButton* mDoneButton;
    platform::MacRomanText mReport;
    PanelModalRun mRun;
};

#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

/// The end-user agreement, shown at first start: Accept or Decline.
class LicenseAgreementPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LicenseAgreementPanel)

public:
    explicit LicenseAgreementPanel(QWidget* parent = nullptr);

    /// Fills the text and clears the answer.
    void initialize();
    bool accepted() const { return m_bAccept; }

    QPushButton* acceptButton() const { return mAcceptButton; }
    QPushButton* declineButton() const { return mDeclineButton; }
    QString agreementText() const;

private:
    void AcceptButton();
    void DeclineButton();

    QTextEdit* mTextView;
    QPushButton* mAcceptButton;
    QPushButton* mDeclineButton;
    bool m_bAccept = false;
};

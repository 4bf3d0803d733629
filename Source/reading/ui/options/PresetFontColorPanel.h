#pragma once

#include <QDialog>

struct FontRec;

class QListWidget;
class QPushButton;

/// The sheet of the ten ready-made font and colour combinations (PresetFontInfo), listed by
/// name in a fixed-pitch font; a double click chooses like OK.
class PresetFontColorPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetFontColorPanel)

public:
    explicit PresetFontColorPanel(QWidget* parent = nullptr);

    /// Selects the first preset.
    void initialize();
    /// True when the user chose a preset, false when the sheet was cancelled.
    bool result() const { return m_bResult; }
    /// The chosen preset, whole; the first for a cleared selection.
    FontRec fontAttribute() const;
    int selectedIndex() const;

    QListWidget* fontTraitTable() const { return mFontTraitTable; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

    void OKButton();
    void CancelButton();

public slots:
    void reject() override;

private:
    QListWidget* mFontTraitTable;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
    bool m_bResult = false;
};

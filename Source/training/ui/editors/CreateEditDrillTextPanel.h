#pragma once

#include "training/editors/DrillTextEditorPresenter.h"
#include "training/editors/DrillTextEditorView.h"

#include <QDialog>
#include <QMetaObject>

class LoadDrillTextPanel;
class QLabel;
class QPushButton;
class ReadabilityStatisticsPanel;
class SaveDrillTextPanel;
class SpellCheckedTextView;

/// The drill text editor: one plain text of a drill text set. Built once; the caller
/// initializes it and runs it modally until Done. The rules are DrillTextEditorPresenter's.
/// It observes its own text view while it is on the screen, and no other.
class CreateEditDrillTextPanel final : public QDialog, private DrillTextEditorView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreateEditDrillTextPanel)

public:
    explicit CreateEditDrillTextPanel(QWidget* parent = nullptr);

    void initialize() { mPresenter.initialize(); }
    void initializeBuf(const std::string& utf8, const std::string& setName, const std::string& textName)
    {
        mPresenter.initializeBuf(utf8, setName, textName);
    }
    const DrillTextEditorPresenter& presenter() const { return mPresenter; }

    void DoneButton() { mPresenter.DoneButton(); }
    void NewButton() { mPresenter.NewButton(); }
    void OpenButton() { mPresenter.OpenButton(); }
    void SaveButton() { mPresenter.SaveButton(); }
    void SaveAsButton() { mPresenter.SaveAsButton(); }
    void ReadabilityButton() { mPresenter.ReadabilityButton(); }
    /// Escape and the close box act as Done.
    void reject() override { DoneButton(); }

    // For the tests.
    SpellCheckedTextView* textView() const { return mTextView; }
    QLabel* titleText() const { return mTitleText; }
    QPushButton* button(const QString& objectName) const;
    LoadDrillTextPanel* loadDrillTextPanel() const { return mLoadDrillTextPanel; }
    SaveDrillTextPanel* saveDrillTextPanel() const { return mSaveDrillTextPanel; }
    ReadabilityStatisticsPanel* readabilityStatisticsPanel() const { return mReadabilityStatisticsPanel; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string text() const override;
    void showText(const std::string& utf8) override;
    void showTitle(const std::string& title) override;
    void selectCharacters(std::size_t start, std::size_t end) override;
    std::optional<DrillTextChoice> runLoadDialog() override;
    std::optional<DrillTextName> runSaveDialog(
        const std::optional<std::string>& setName, const std::optional<std::string>& textName) override;
    void runReadability(const platform::MacRomanText& macRoman) override;
    void endEditing() override;

    SpellCheckedTextView* mTextView;
    QLabel* mTitleText;
    LoadDrillTextPanel* mLoadDrillTextPanel;
    SaveDrillTextPanel* mSaveDrillTextPanel;
    ReadabilityStatisticsPanel* mReadabilityStatisticsPanel;
    DrillTextEditorPresenter mPresenter;
    QMetaObject::Connection mObserver;
    bool mShowing = false; // text put in by the program is no edit
};
